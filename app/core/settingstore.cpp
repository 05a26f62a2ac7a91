#include "core/settingstore.h"

#include "core/korinfo.h"
#include "services/korgeometry.h"
#include "services/privatefile.h"
#include "services/securityhelper.h"
#include "services/usernotice.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QStandardPaths>

namespace {

QJsonObject hotkey(bool ctrl, bool alt, bool shift, const char *vcode)
{
    return QJsonObject{{QStringLiteral("ctrl"), ctrl},
                       {QStringLiteral("alt"), alt},
                       {QStringLiteral("shift"), shift},
                       {QStringLiteral("vcode"), QString::fromLatin1(vcode)}};
}

QString firstStandardLocation(QStandardPaths::StandardLocation location)
{
    return QStandardPaths::standardLocations(location).value(0);
}

} // namespace

SettingStore *SettingStore::Obj()
{
    // Constructed without loading: loading may wait for the credential store
    // in a local event loop, and a timer or socket handler that asks for the
    // store meanwhile must get this instance, not re-enter the static's
    // initialisation.
    static SettingStore instance(DeferLoad{}, DateSource());
    instance.ensureLoaded();
    return &instance;
}

SettingStore::SettingStore(DateSource today) : SettingStore(DeferLoad{}, std::move(today))
{
    ensureLoaded();
}

SettingStore::SettingStore(DeferLoad, DateSource today) : QObject(nullptr), m_today(std::move(today))
{
    buildDefaults();
}

SettingStore::~SettingStore() = default;

void SettingStore::ensureLoaded()
{
    if (m_loadState != LoadState::NotLoaded)
        return;
    m_loadState = LoadState::Loading;
    _loadSettings();
    applyNewDayRule();
    m_loadState = LoadState::Loaded;
}

void SettingStore::buildDefaults()
{
    QJsonObject &d = m_defaults;

    // Account and sign-in. auto_login and remember_pwd are numbers here, but
    // the login window stores bools; readers take true or non-zero as on.
    d.insert(QStringLiteral("auto_login"), 1);
    d.insert(QStringLiteral("remember_pwd"), 1);
    d.insert(QStringLiteral("username"), QString());
    d.insert(QStringLiteral("password"), QString());
    d.insert(QStringLiteral("loginToken"), QString());
    d.insert(QStringLiteral("cookies"), QString());
    d.insert(QStringLiteral("account_list"), QJsonArray());
    d.insert(QStringLiteral("mobileBindTipCount"), 0);
    d.insert(QStringLiteral("mobileBindTipDate"), QString());
    d.insert(QStringLiteral("login_dlg_show_count"), 0);

    // Storage folders.
    d.insert(QStringLiteral("saveRootPath"), QString());
    d.insert(QStringLiteral("screenshot_path"), QString());
    d.insert(QStringLiteral("openpath"), firstStandardLocation(QStandardPaths::MoviesLocation));
    d.insert(QStringLiteral("open_photo_path"), firstStandardLocation(QStandardPaths::PicturesLocation));
    d.insert(QStringLiteral("open_music_path"), firstStandardLocation(QStandardPaths::MusicLocation));

    // Recording quality and capture.
    d.insert(QStringLiteral("fps"), QStringLiteral("30"));
    d.insert(QStringLiteral("customFps"), 25);
    d.insert(QStringLiteral("bitrate"), 5000);
    d.insert(QStringLiteral("customBitrate"), 8000);
    d.insert(QStringLiteral("rate"), 5000);
    d.insert(QStringLiteral("RateControl"), QStringLiteral("CRF"));
    d.insert(QStringLiteral("quality"), QStringLiteral("100%"));
    d.insert(QStringLiteral("customsize"), QStringLiteral("1280:720"));
    d.insert(QStringLiteral("preset"), QStringLiteral("ultrafast"));
    d.insert(QStringLiteral("video_codec"), QStringLiteral("obs_x264"));
    d.insert(QStringLiteral("video_format"), QStringLiteral(".mp4"));
    d.insert(QStringLiteral("sampleRate"), 44100);
    d.insert(QStringLiteral("capture_modle"), 0);
    d.insert(QStringLiteral("fixBlackScreen"), false);
    d.insert(QStringLiteral("recordLogo"), true);

    // Audio.
    d.insert(QStringLiteral("recordVolumeFlag"), true);
    d.insert(QStringLiteral("recordVolume"), 100);
    d.insert(QStringLiteral("recordVoiceFlag"), true);
    d.insert(QStringLiteral("recordVoice"), 100);
    d.insert(QStringLiteral("recordVoiceDevice"), QString());
    d.insert(QStringLiteral("outVoiceDevice"), QString());
    d.insert(QStringLiteral("recordVoiceIndex"), -1);
    d.insert(QStringLiteral("audio_filter_level"), -1);
    d.insert(QStringLiteral("audio_filter_value"), -30);
    d.insert(QStringLiteral("voiceRepeatSelection"), 0);

    // Mouse and key display.
    d.insert(QStringLiteral("recordMouse"), true);
    d.insert(QStringLiteral("mouseClickEffect"), false);
    d.insert(QStringLiteral("leftClickEffectColor"), 1);
    d.insert(QStringLiteral("rightClickEffectColor"), 2);
    d.insert(QStringLiteral("mouseHighlight"), false);
    d.insert(QStringLiteral("mouseHighlightColor"), 1);
    d.insert(QStringLiteral("enableKeyboard"), false);
    d.insert(QStringLiteral("keyboardFontColor"), QStringLiteral("#FFFFFF"));
    d.insert(QStringLiteral("keyboardBgColor"), QStringLiteral("#000000"));
    d.insert(QStringLiteral("keyboardFontSize"), QStringLiteral("24"));

    // Hotkeys: vcode is a macOS virtual key code as decimal text (stored
    // settings keep those codes on every platform); ctrl is Command there.
    d.insert(QStringLiteral("hotkeySound"), false);
    d.insert(QStringLiteral("hotkey_start"), hotkey(true, false, false, "23"));
    d.insert(QStringLiteral("hotkey_stop"), hotkey(true, false, false, "22"));
    d.insert(QStringLiteral("hotkey_cancel"), hotkey(true, false, false, "20"));
    d.insert(QStringLiteral("hotkey_show_window"), hotkey(true, false, false, "21"));
    d.insert(QStringLiteral("hotkey_start_living"), hotkey(true, false, false, "18"));
    d.insert(QStringLiteral("hotkey_stop_living"), hotkey(true, false, false, "19"));
    d.insert(QStringLiteral("hotkey_screenshot"), hotkey(false, true, true, "15"));
    d.insert(QStringLiteral("hotkey_pause"), hotkey(true, false, false, "26"));
    d.insert(QStringLiteral("hotkey_webcam"), hotkey(false, true, true, "1"));
    d.insert(QStringLiteral("hotkey_zoom"), hotkey(false, true, true, "3"));
    d.insert(QStringLiteral("hotkey_drawing"), hotkey(false, true, true, "2"));
    d.insert(QStringLiteral("hotkey_rect_record"), hotkey(false, true, true, "0"));

    // Recording tools and behaviour.
    d.insert(QStringLiteral("reciprocal"), true);
    d.insert(QStringLiteral("suspension"), 0);
    d.insert(QStringLiteral("camera_pip_separate_model"), false);
    d.insert(QStringLiteral("text_image"), QString());
    d.insert(QStringLiteral("record_rect"), QJsonObject());
    d.insert(QStringLiteral("autoRun"), false);
    d.insert(QStringLiteral("tip_game_mode"), true);
    d.insert(QStringLiteral("tip_win_capture_mode"), false);
    d.insert(QStringLiteral("hasTipUsingAddSubtitle"), false);

    // Live streaming and messages.
    d.insert(QStringLiteral("streamUrl"), QString());
    d.insert(QStringLiteral("streamKey"), QString());
    d.insert(QStringLiteral("lastShowMsgTime"), QStringLiteral("2022-04-28"));
    d.insert(QStringLiteral("last_show_message_dlg_timestamp"), QStringLiteral("1660207984150"));
}

QString SettingStore::today() const
{
    return m_today ? m_today() : KOR::getDate();
}

void SettingStore::applyNewDayRule()
{
    const QString date = today();
    if (getOption(QStringLiteral("propel_date")).toString() == date)
        return;
    setPropelDate(date);
    setSaveCount(1);
}

QJsonValue SettingStore::getOption(const QString &key, const QJsonValue &defaultValue) const
{
    const auto it = m_options.constFind(key);
    return it == m_options.constEnd() ? defaultValue : it.value();
}

bool SettingStore::setOption(const QString &key, const QJsonValue &value)
{
    m_options.insert(key, value);
    return true;
}

bool SettingStore::saveOption(bool flag)
{
    Q_UNUSED(flag)
    return _saveToFile();
}

QString SettingStore::_getSettingsFilename() const
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                               .replace(QLatin1Char('\\'), QLatin1Char('/'));
    return folder + (KORInfo::IS_TOLVO ? QStringLiteral("/.pindo.vovizodi.settings")
                                       : QStringLiteral("/.pindo.settings"));
}

void SettingStore::_loadSettings()
{
    const QString path = _getSettingsFilename();
    QByteArray scrambled;
    QString why;
    const PrivateFile::State state = PrivateFile::read(path, &scrambled, &why);
    if (state == PrivateFile::State::Refused) {
        // A link or another user's file: never read, copied or replaced.
        qWarning() << "SettingStore::_loadSettings skip: left alone" << path << why;
        UserNotice::tell(tr("设置文件 %1 已保持原样（%2），本次使用默认设置且不保存更改。")
                             .arg(QDir::toNativeSeparators(path), why));
        m_options = m_defaults;
        loadCredentials();
        return;
    }
    const QByteArray bytes = SecurityHelper::decrypt(scrambled, SecurityHelper::builtInKey());

    if (bytes.isEmpty()) {
        if (state == PrivateFile::State::Failed) {
            qWarning() << "SettingStore::_loadSettings cannot read" << path << why << ", reset to default values";
            m_keepAsidePending = true;
        }
        m_options = m_defaults;
        loadCredentials();
        _saveToFile();
        return;
    }

    // The size only: the bytes may hold an older version's credentials.
    qInfo() << "SettingStore::_loadSettings bytes" << bytes.size();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        m_options = m_defaults;
        m_keepAsidePending = true;
        qWarning() << "SettingStore::_loadSettings data from file error, reset to default values";
    } else {
        m_options = document.object();
        if (!document.isObject()) {
            // Not this program's form; keep it for whoever made it.
            m_keepAsidePending = true;
            qWarning() << "SettingStore::_loadSettings file holds no JSON object, options take their defaults";
        }
        qInfo() << "SettingStore::_loadSettings data from file success";
        for (auto it = m_defaults.constBegin(); it != m_defaults.constEnd(); ++it) {
            if (m_options.contains(it.key()))
                continue;
            m_options.insert(it.key(), it.value());
            qInfo() << "SettingStore::_loadSettings data end, fill the default value to settings that not containes"
                    << it.key() << it.value();
        }
    }
    loadCredentials();
}

bool SettingStore::_saveToFile()
{
    // The credential store may run a local event loop, in which a handler can
    // ask for another write: that one is done right after this one, from the
    // options as they are then.
    if (m_saving) {
        m_saveAgain = true;
        return true;
    }
    m_saving = true;
    bool written = false;
    do {
        m_saveAgain = false;
        QJsonObject copy = m_options;
        storeCredentials(copy);

        const QString path = _getSettingsFilename();
        PrivateFile::makeFolder(QFileInfo(path).absolutePath());
        if (m_keepAsidePending)
            keepUnreadableFileAside();
        written = PrivateFile::write(path, SecurityHelper::encrypt(QJsonDocument(copy).toJson(QJsonDocument::Indented),
                                                                   SecurityHelper::builtInKey()));
        if (written)
            m_keepAsidePending = false;
        else
            qWarning() << "SettingStore::_saveToFile cannot write" << path << ", options stay in memory";
    } while (m_saveAgain);
    m_saving = false;
    return written;
}

void SettingStore::keepUnreadableFileAside()
{
    const QString path = _getSettingsFilename();
    // Never replaces an earlier copy: each unreadable file is kept.
    const QString aside = PrivateFile::setAside(path, QStringLiteral(".corrupt"));
    if (!aside.isEmpty())
        qWarning() << "SettingStore::_saveToFile unreadable settings kept as" << aside;
    else if (PrivateFile::inspect(path) == PrivateFile::State::Usable)
        qWarning() << "SettingStore::_saveToFile cannot keep the unreadable settings file aside:" << path;
}
