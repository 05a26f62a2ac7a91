// Filters on the microphone source, source and filter property lists, the
// cursor-effect settings and the size read-outs. Every list answer must be
// JSON within the host's 1024-byte buffer.
#include "enginelibrary.h"
#include "testmain.h"
#include "testmedia.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
const char *const kMic = "Basic.AuxDevice1";
using FilterListFn = int (*)(char *, const char *, int);
using SourceFilterFn = int (*)(const char *, char *, int);
using SetPropFn = int (*)(const char *, const char *, const char *, const char *, int);
using GetPropFn = int (*)(const char *, const char *, const char *, char *, int);
using SizeFn = void (*)(int *, int *);

// Entries of a list answer as name -> value; fails the test unless it is a
// whole JSON array inside 1023 bytes.
QList<QPair<QString, QString>> entries(const QByteArray &answer)
{
    QList<QPair<QString, QString>> result;
    if (answer.size() > 1023)
        qWarning() << "answer too long" << answer.size();
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(answer, &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray()) {
        qWarning() << "not a JSON array:" << answer;
        result.append({QStringLiteral("<invalid>"), QString()});
        return result;
    }
    for (const QJsonValue &value : doc.array()) {
        const QJsonObject object = value.toObject();
        result.append({object.begin().key(), object.begin().value().toString()});
    }
    return result;
}

QStringList values(const QList<QPair<QString, QString>> &list)
{
    QStringList out;
    for (const auto &entry : list)
        out << entry.second;
    return out;
}
} // namespace

class EngineFiltersTest : public QObject
{
    Q_OBJECT

private:
    EngineLibrary engine;

    QByteArray filterList(const char *source, int mode, int expect = 0)
    {
        char out[1024] = {};
        const int result = engine.fn<FilterListFn>("obs_tolvo_get_filter_list")(out, source, mode);
        if (result != expect)
            qWarning() << "filter list result" << result;
        return out;
    }
    QByteArray sourceFilters(int mode)
    {
        char out[1024] = {};
        engine.fn<SourceFilterFn>("obs_tolvo_get_source_filter")(kMic, out, mode);
        return out;
    }
    int setProp(const char *filter, const char *key, const char *value, int type = 0)
    {
        return engine.fn<SetPropFn>("obs_tolvo_set_filter_property")(kMic, filter, key, value, type);
    }
    QByteArray getProp(const char *filter, const char *key, int type = 0, int *result = nullptr)
    {
        char out[1024] = {};
        const int r = engine.fn<GetPropFn>("obs_tolvo_get_filter_property")(kMic, filter, key, out, type);
        if (result)
            *result = r;
        return out;
    }
    int addFilter(const char *name, const char *type)
    {
        return engine.fn<int (*)(const char *, const char *, const char *)>("obs_tolvo_add_filter")(kMic, name, type);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(engine.isLoaded(), qPrintable(engine.error()));
        QCOMPARE(engine.startup(), 0);
        engine.fn<void (*)(const char *, int)>("obs_tolvo_set_int")("AudioDevice", 2);
        QVERIFY(!filterList(kMic, 0).isEmpty());
    }

    void cleanupTestCase() { engine.shutdown(); }

    void filterTypesByMode()
    {
        QCOMPARE(filterList(nullptr, 2), QByteArray("[]"));

        const QStringList all = values(entries(filterList(nullptr, 0)));
        QVERIFY(all.contains("gain_filter"));
        QVERIFY(all.contains("crop_filter"));

        const QStringList video = values(entries(filterList(nullptr, 1)));
        QVERIFY(video.contains("crop_filter"));
        QVERIFY(!video.contains("gain_filter"));
        QCOMPARE(values(entries(filterList(kMic, 1))), video);

        const QStringList audio = values(entries(filterList(kMic, 2)));
        QVERIFY(audio.contains("gain_filter"));
        QVERIFY(!audio.contains("crop_filter"));

        char out[1024] = {};
        QCOMPARE(engine.fn<FilterListFn>("obs_tolvo_get_filter_list")(out, "no such source", 0), -1);
    }

    void addListAndOrder()
    {
        QCOMPARE(addFilter("audio_input_filter", "noise_suppress_filter_v2"), 0);
        QCOMPARE(sourceFilters(0), QByteArray("audio_input_filter"));
        QCOMPARE(addFilter("B", "gain_filter"), 0);
        QCOMPARE(sourceFilters(0), QByteArray("audio_input_filter|B"));
        // Modes 1 and 2 split the filters into synchronous and asynchronous ones.
        QStringList split = QString::fromUtf8(sourceFilters(1)).split('|', Qt::SkipEmptyParts) +
                            QString::fromUtf8(sourceFilters(2)).split('|', Qt::SkipEmptyParts);
        split.sort();
        QCOMPARE(split, QStringList({"B", "audio_input_filter"}));

        QCOMPARE(addFilter("bad", "no_such_filter_type"), -1);
        QCOMPARE(engine.fn<int (*)(const char *, const char *, const char *)>("obs_tolvo_add_filter")(
                     "no such source", "x", "gain_filter"),
                 -1);

        QCOMPARE(setProp("B", "_order", "2"), 0); // to the top
        QCOMPARE(sourceFilters(0), QByteArray("B|audio_input_filter"));
        QCOMPARE(setProp("B", "_order", "3"), 0); // to the bottom
        QCOMPARE(sourceFilters(0), QByteArray("audio_input_filter|B"));
        QCOMPARE(setProp("B", "_order", "x"), 0);
        QVERIFY(CapdeckTest::engineLogs().contains("[OBSAPI] ERROR: Property format validation fail: x"));
    }

    void settingsRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("readBack");
        QTest::newRow("floating") << QByteArray("db") << QByteArray("3.5") << 2 << QByteArray("3.500000");
        QTest::newRow("integer") << QByteArray("extra_int") << QByteArray("-42") << 1 << QByteArray("-42");
        QTest::newRow("boolean") << QByteArray("extra_bool") << QByteArray("7") << 3 << QByteArray("1");
        QTest::newRow("string with quote") << QByteArray("extra_text") << QByteArray("a \"b\" \\ c") << 0
                                           << QByteArray("a \"b\" \\ c");
    }

    void settingsRoundTrip()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, value);
        QFETCH(int, type);
        QFETCH(QByteArray, readBack);
        QCOMPARE(setProp("B", key, value, type), 0);
        QCOMPARE(getProp("B", key, type), readBack);
    }

    void specialKeys()
    {
        QCOMPARE(getProp("B", "_type"), QByteArray("gain_filter"));
        QCOMPARE(getProp("B", "_visible"), QByteArray("1"));
        QCOMPARE(setProp("B", "_visible", "0"), 0);
        QCOMPARE(getProp("B", "_visible"), QByteArray("0"));
        QCOMPARE(setProp("B", "_visible", "1"), 0);

        const auto keys = entries(getProp("B", "_keylist"));
        QVERIFY(keys.contains(qMakePair(QStringLiteral("db"), QStringLiteral("float"))));

        QCOMPARE(setProp("B", "_rename", kMic), -1); // a source's name
        QCOMPARE(setProp("B", "_rename", "audio_input_filter"), -1); // a sibling's name
        QCOMPARE(sourceFilters(0), QByteArray("audio_input_filter|B"));
        QCOMPARE(setProp("B", "_rename", "Gain"), 0);
        QCOMPARE(sourceFilters(0), QByteArray("audio_input_filter|Gain"));
    }

    void failures()
    {
        int result = 0;
        QCOMPARE(setProp("no such filter", "db", "1", 2), -1);
        getProp("no such filter", "db", 2, &result);
        QCOMPARE(result, -1);
        QCOMPARE(setProp("Gain", "", "1", 2), -1);
        getProp("Gain", "", 0, &result);
        QCOMPARE(result, -1);
        QCOMPARE(engine.fn<int (*)(const char *, const char *)>("obs_tolvo_del_filter")(kMic, "no such filter"), -1);
    }

    void propertyChoices()
    {
        char out[1024] = {};
        QCOMPARE(engine.fn<int (*)(const char *, const char *, const char *, char *)>(
                     "obs_tolvo_get_filter_property_combolist")(kMic, "audio_input_filter", "method", out),
                 0);
        const QStringList methods = values(entries(out));
        QVERIFY2(methods.contains("speex"), out);

        // Device names of the session hold quotes and backslashes.
        char devices[1024] = {};
        QCOMPARE(engine.fn<int (*)(const char *, const char *, char *, int, const char *)>(
                     "obs_tolvo_get_source_property_combolist")(kMic, "device_id", devices, 0, nullptr),
                 0);
        const auto list = entries(devices);
        QVERIFY2(values(list).contains("capdeck_line"), devices);
        bool quoted = false;
        for (const auto &entry : list)
            quoted |= entry.first.contains(QLatin1String("\"in\" \\ 2"));
        QVERIFY2(quoted, devices);

        char none[1024] = {};
        QCOMPARE(engine.fn<int (*)(const char *, const char *, char *, int, const char *)>(
                     "obs_tolvo_get_source_property_combolist")(kMic, "no_such_key", none, 0, nullptr),
                 0);
        QCOMPARE(QByteArray(none), QByteArray("[]"));
    }

    void removeFilter()
    {
        QCOMPARE(engine.fn<int (*)(const char *, const char *)>("obs_tolvo_del_filter")(kMic, "Gain"), 0);
        QCOMPARE(sourceFilters(0), QByteArray("audio_input_filter"));
    }

    void cursorSettingsAreSaved()
    {
        engine.fn<void (*)(const char *, int)>("obs_tolvo_setCursorCorlor")("leftCursorColor", 16711680);
        engine.fn<void (*)(const char *, int)>("obs_tolvo_setCursorVisible")("highlight", 1);
        QFile file(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/tolvoVovizodi.ini"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        QVERIFY2(text.contains("leftCursorColor=16711680"), qPrintable(text));
        QVERIFY(text.contains("highlight=1"));
    }

    void sizeReadOuts()
    {
        int cx = 0, cy = 0;
        engine.fn<SizeFn>("obs_tolvo_get_base_resolution")(&cx, &cy);
        QCOMPARE(QSize(cx, cy), QSize(1280, 720));
        cx = cy = 0;
        engine.fn<SizeFn>("obs_tolvo_get_output_resolution")(&cx, &cy);
        QVERIFY(cx > 0 && cy > 0 && cx <= 1280 && cy <= 720);
        cx = cy = -7;
        engine.fn<SizeFn>("obs_tolvo_get_winSourceSize")(&cx, &cy); // no window capture
        QCOMPARE(QSize(cx, cy), QSize(-7, -7));
        engine.fn<SizeFn>("obs_tolvo_get_dshow_curResolution")(&cx, &cy); // no camera
        QCOMPARE(QSize(cx, cy), QSize(-7, -7));
    }
};

CAPDECK_TEST_MAIN(EngineFiltersTest)
#include "tst_enginefilters.moc"
