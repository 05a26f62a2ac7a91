// Output settings, quality, cursor effects, the noise filter, audio devices,
// volumes and level meters: the user's options turned into the engine's named
// settings, read from the option store at the moment of use.
#include "recording/obsvovizodi.h"

#include "core/globalsignal.h"
#include "core/info.h"
#include "core/modellocator.h"
#include "recording/obsexception.h"
#include "recording/obstolvo.h"
#include "recording/recordingoptions.h"
#include "services/jsonhelper.h"
#include "services/monitorinfo.h"
#include "services/screenhelper.h"

#include <QDebug>

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

using namespace RecordingOptions;

// The microphone source and the noise filter the recorder puts on it.
const char kMicSource[] = "Basic.AuxDevice1";
const char kNoiseFilterName[] = "audio_input_filter";
const char kNoiseFilterType[] = "noise_suppress_filter_v2";
// Custom frame rates at or below this are raised to it.
constexpr int kMinimumCustomFps = 10;
// The bit rate sent with constant quality: x264 ignores it there, but the
// engine keeps a sane value in its encoder settings.
constexpr int kCrfBitRate = 500;

int roundUpToEven(int v) { return v % 2 == 0 ? v : v + 1; }

QString sizeText(double w, double h) { return QStringLiteral("%1:%2").arg(w).arg(h); }

} // namespace

void OBSVovizodi::refreshRecordData()
{
    // The logo follows its option at once, also during a recording.
    if (SettingStore::Obj()->getRecordLogo())
        addLogo();
    else
        engine->remove_image_source();
    if (GlobalSignal::g->isRecording()) {
        refreshPending = true;
        return;
    }

    const QString codec = textOption(QStringLiteral("video_codec"));
    const QByteArray codecUtf8 = codec.toUtf8();
    engine->setConfigProperty("AdvOut", "RecEncoder", codecUtf8.constData());
    refreshFixBlackScreen();
    const int sampleRate = intOption(QStringLiteral("sampleRate"));

    float fps = 0;
    const QString fpsText = SettingStore::Obj()->getFps();
    if (fpsText != QLatin1String("*")) {
        fps = fpsText.toFloat();
    } else {
        int custom = qMin(intOption(QStringLiteral("customFps")), Info::Get()->MAX_CUSTOM_FPS);
        if (custom <= kMinimumCustomFps)
            custom = kMinimumCustomFps;
        fps = float(custom);
    }
    refreshMouseOption();

    const QString rc = textOption(QStringLiteral("RateControl"));
    if (rc != QLatin1String("CRF")) {
        const QByteArray rcText = rc.toLocal8Bit();
        engine->set_string("RateControl", rcText.constData());
        engine->set_int("VideoBitRate", intOption(QStringLiteral("rate")));
    } else {
        engine->set_string("RateControl", "CRF");
        engine->set_int("VideoBitRate", kCrfBitRate);
    }

    bool fractional = false;
    for (float rate : GlobalSignal::g->fractionalFrameRates) {
        if (rate > kMinimumCustomFps && rate < Info::Get()->MAX_CUSTOM_FPS && std::fabs(fps - rate) < 0.001f)
            fractional = true;
    }
    if (fractional)
        engine->set_float("FrameRate", fps);
    else
        engine->set_int("FrameRate", int(fps));

    engine->set_int("SampleRate", sampleRate);
    if (codec != QLatin1String("ffmpeg_nvenc")) {
        const QByteArray preset = textOption(QStringLiteral("preset")).toUtf8();
        engine->set_string("Preset", preset.constData());
    }
    if (codec != QLatin1String("obs_x264") && codec != QLatin1String("ffmpeg_nvenc"))
        engine->clearEncoderJsonData();
    refreshCaptureModel();
    refreshAudioFilter();
}

void OBSVovizodi::refreshQuality(bool apply, bool exact)
{
    const QString quality = SettingStore::Obj()->getQuality();
    MonitorInfo *screen = ScreenHelper::Get().screenAt(GlobalSignal::g->screenIndex);
    QString size;
    const int mode = ModelLocator::Get()->getRecordMode();
    bool send = false;
    if (screen && mode == Info::Get()->RECORD_MODE_FULL_SCREEN) {
        if (windowMode) {
            if (apply)
                adjustOutputSizeToSource();
        } else {
            send = true;
            if (quality == QLatin1String("100%")) {
                size = sizeText(screen->realRect.width(), screen->realRect.height());
            } else if (quality == QLatin1String("*")) {
                size = textOption(QStringLiteral("customsize"));
            } else {
                const int h = quality.toInt();
                const int gh = screen->geometry.height();
                const int w = gh > 0 ? roundUpToEven(screen->geometry.width() * h / gh) : 0;
                size = sizeText(w, h);
            }
        }
    } else if (screen && mode == Info::Get()->RECORD_MODE_AREA) {
        send = true;
        const QMap<QString, int> margins = ModelLocator::Get()->getRecordWindowSize();
        const int W = roundUpToEven(int(std::trunc(screen->realRect.width() - margins.value(QStringLiteral("left"))
                                                   - margins.value(QStringLiteral("right")))));
        const int H = roundUpToEven(int(std::trunc(screen->realRect.height() - margins.value(QStringLiteral("top"))
                                                   - margins.value(QStringLiteral("bottom")))));
        if (quality == QLatin1String("100%") || exact) {
            size = sizeText(W, H);
        } else if (quality == QLatin1String("*")) {
            size = textOption(QStringLiteral("customsize"));
        } else {
            const int h = quality.toInt();
            const int w = H > 0 ? roundUpToEven(W * h / H) : 0;
            size = sizeText(w, h);
        }
    }
    if (send && apply) {
        const QByteArray text = size.toUtf8();
        engine->set_string("VideoSize", text.constData());
    }
    recordSize = size;
}

QString OBSVovizodi::get_record_size()
{
    if (windowMode) {
        int cx = 0;
        int cy = 0;
        getBaseResolution(&cx, &cy);
        recordSize = QStringLiteral("%1:%2").arg(cx).arg(cy);
    } else if (!GlobalSignal::g->isRecording()) {
        refreshQuality(true, true);
    }
    return recordSize;
}

void OBSVovizodi::refreshFixBlackScreen()
{
    engine->set_bool("Compatibility", boolOption(QStringLiteral("fixBlackScreen")));
}

void OBSVovizodi::refreshMouseOption()
{
    const bool cursor = boolOption(QStringLiteral("recordMouse"));
    engine->set_bool("CaptureCursor", cursor);
    const bool click = cursor && boolOption(QStringLiteral("mouseClickEffect"));
    engine->setCursorVisible(QStringLiteral("clickeffect"), click);
    if (click) {
        engine->setCursorCorlor(QStringLiteral("leftCursorColor"), intOption(QStringLiteral("leftClickEffectColor")));
        engine->setCursorCorlor(QStringLiteral("rightCursorColor"), intOption(QStringLiteral("rightClickEffectColor")));
    }
    const bool highlight = cursor && boolOption(QStringLiteral("mouseHighlight"));
    engine->setCursorVisible(QStringLiteral("highlight"), highlight);
    if (highlight)
        engine->setCursorCorlor(QStringLiteral("commonCursorColor"), intOption(QStringLiteral("mouseHighlightColor")));
}

void OBSVovizodi::refreshAudioFilter()
{
    const int level = intOption(QStringLiteral("audio_filter_level"));
    const QString source = QString::fromLatin1(kMicSource);
    if (level > 0) {
        if (noiseFilterName.isEmpty()) {
            // Remembered even when the engine refuses: only level 0 clears it.
            noiseFilterName = QString::fromLatin1(kNoiseFilterName);
            engine->addFilter(source, noiseFilterName, QString::fromLatin1(kNoiseFilterType));
        }
        if (level == 1) {
            engine->setFilterProperty(source, noiseFilterName, QStringLiteral("method"), QStringLiteral("rnnoise"), 0);
        } else if (level == 2) {
            engine->setFilterProperty(source, noiseFilterName, QStringLiteral("method"), QStringLiteral("speex"), 0);
            engine->setFilterProperty(source, noiseFilterName, QStringLiteral("suppress_level"),
                                      QString::number(intOption(QStringLiteral("audio_filter_value"))), 1);
        }
    } else if (!noiseFilterName.isEmpty()) {
        engine->removeFilter(source, noiseFilterName);
        noiseFilterName.clear();
    }
}

const char *OBSVovizodi::get_audio_list(const char *kind) { return engine->get_audio_list(kind); }

void OBSVovizodi::set_audio_device(const char *kind, int index)
{
    engine->set_audio_device(kind, index);
    if (kind && std::strcmp(kind, "input") == 0)
        engine->reset_peak("0");
    else if (kind && std::strcmp(kind, "output") == 0)
        engine->reset_peak("1");
}

void OBSVovizodi::setAudioDevice(int mask)
{
    if (engine)
        engine->set_int("AudioDevice", mask);
}

namespace {
QByteArray volumeText(int id, int percent)
{
    // Percentages give at most "2:100.00"; the buffer bounds anything else.
    char buffer[10];
    const float value = percent < 1 ? 0.0f : float(percent) / 100.0f;
    std::snprintf(buffer, sizeof buffer, "%d:%.2f", id, double(value));
    return QByteArray(buffer);
}
} // namespace

void OBSVovizodi::desktopAudioDeviceVolumeChanged(int percent)
{
    if (!engine)
        return;
    const QByteArray text = volumeText(1, percent);
    engine->set_string("AudioVolume", text.constData());
}

void OBSVovizodi::auxAudioDeviceVolumeChanged(int percent)
{
    if (!engine)
        return;
    const QByteArray text = volumeText(2, percent);
    engine->set_string("AudioVolume", text.constData());
}

QList<QVariantMap> OBSVovizodi::update_volume_info()
{
    QList<QVariantMap> meters;
    try {
        const QList<QVariantMap> list = JsonHelper::toMapList(engine->get_volume("audiolist", ""));
        for (const QVariantMap &entry : list) {
            if (entry.isEmpty())
                continue;
            const QString name = entry.firstKey();
            const QString id = entry.first().toString();
            const QByteArray idText = id.toUtf8();
            const QStringList peakFields = engine->get_volume("peak", idText.constData()).split(QLatin1Char('|'));
            QVariantMap meter;
            meter.insert(QStringLiteral("volume_id"), id);
            meter.insert(QStringLiteral("name"), name);
            meter.insert(QStringLiteral("peak"), peakFields.size() > 1 ? peakFields.at(1).toInt() : 0);
            meter.insert(QStringLiteral("volume"), engine->get_volume("volume", idText.constData()).toFloat());
            meter.insert(QStringLiteral("muted"), engine->get_volume("muted", idText.constData()).toInt() != 0);
            meters.append(meter);
        }
    } catch (const OBSException &) {
        qWarning() << "OBSVovizodi::update_volume_info skip: the meter walk ended early";
    }
    return meters;
}

void OBSVovizodi::setRecordMode(int mode)
{
    if (engine)
        engine->set_int("RecordMode", mode);
}

void OBSVovizodi::registerHotkey(const char *name, const char *value)
{
    if (engine)
        engine->set_string(name, value);
}

void OBSVovizodi::onCameraSizeChanged(const char *posAndSize) { engine->set_string("DshowInputPosSize", posAndSize); }

void OBSVovizodi::setCropZoneMargin(const char *margins) { engine->set_string("CropZoneMargin", margins); }
