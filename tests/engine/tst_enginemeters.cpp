// Volume meters on the session's PulseAudio sine source ("capdeck_sine",
// the default source): levels, volume, mute, renaming and the list answer.
#include "enginelibrary.h"
#include "testmain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
using GetFn = int (*)(const char *, char *, const char *);
using SetFn = int (*)(const char *, const char *);
} // namespace

class EngineMetersTest : public QObject
{
    Q_OBJECT

private:
    EngineLibrary engine;
    QString micIndex;

    int get(const char *key, const QString &arg, QByteArray &answer)
    {
        char out[1024] = {};
        const int result = engine.fn<GetFn>("obs_tolvo_get_volume_control_property")(key, out, arg.toUtf8().constData());
        answer = QByteArray(out);
        return result;
    }
    QByteArray value(const char *key, const QString &arg)
    {
        QByteArray answer;
        get(key, arg, answer);
        return answer;
    }
    int set(const char *key, const QByteArray &value)
    {
        return engine.fn<SetFn>("obs_tolvo_set_volume_control_property")(key, value.constData());
    }
    QJsonArray audioList()
    {
        QByteArray answer;
        if (get("audiolist", QString(), answer) != 0)
            return {};
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(answer, &error);
        if (error.error != QJsonParseError::NoError)
            qWarning() << "audiolist is not JSON:" << answer;
        return doc.array();
    }
    QList<int> peak(const QString &index)
    {
        QList<int> values;
        for (const QByteArray &part : value("peak", index).split('|'))
            values << part.toInt();
        return values;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(engine.isLoaded(), qPrintable(engine.error()));
        QCOMPARE(engine.startup(), 0);
        // Channel 3, the microphone, on the default source.
        engine.fn<void (*)(const char *, int)>("obs_tolvo_set_int")("AudioDevice", 2);
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (const QJsonValue &entry : audioList()) {
                    const QJsonObject object = entry.toObject();
                    const QString index = object.begin().value().toString();
                    if (value("type", index) == "pulse_input_capture") {
                        micIndex = index;
                        return true;
                    }
                }
                return false;
            }(),
            30000);
    }

    void cleanupTestCase() { engine.shutdown(); }

    void listIsBoundedJson()
    {
        QByteArray answer;
        QCOMPARE(get("audiolist", QString(), answer), 0);
        QVERIFY(answer.size() < 1024);
        QVERIFY2(answer.startsWith('[') && answer.endsWith(']'), answer.constData());
        const QJsonArray list = QJsonDocument::fromJson(answer).array();
        QVERIFY(!list.isEmpty());
        for (int i = 0; i < list.size(); i++)
            QCOMPARE(list.at(i).toObject().begin().value().toString(), QString::number(i));
    }

    void sineSourceMovesTheMeter()
    {
        // Levels arrive on libobs's audio thread; the sine is far above -60 dB.
        QTRY_VERIFY_WITH_TIMEOUT(peak(micIndex).value(1, 0) > 0, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(peak(micIndex).value(0, 0) > 0, 30000);
        const QList<int> values = peak(micIndex);
        QCOMPARE(values.size(), 4);
        QVERIFY(values[1] <= 100 && values[2] >= values[1] - 1);
        QVERIFY(values[3] > -60 && values[3] <= 0);
    }

    void resetClearsTheLevels()
    {
        QCOMPARE(engine.fn<int (*)(const char *)>("obs_tolvo_reset_peak_by_resetLevels")(micIndex.toUtf8()), 0);
        QCOMPARE(engine.fn<int (*)(const char *)>("obs_tolvo_reset_peak_by_resetLevels")("99"), -1);
    }

    void unknownMeters_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QString>("arg");
        QTest::addColumn<int>("result");
        QTest::newRow("peak, past the end") << QByteArray("peak") << QStringLiteral("7") << -1;
        QTest::newRow("peak, negative") << QByteArray("peak") << QStringLiteral("-1") << -1;
        QTest::newRow("peak, not a number") << QByteArray("peak") << QStringLiteral("x") << -1;
        QTest::newRow("volume") << QByteArray("volume") << QStringLiteral("5") << 0;
        QTest::newRow("muted") << QByteArray("muted") << QStringLiteral("5") << 0;
        QTest::newRow("name") << QByteArray("name") << QStringLiteral("5") << 0;
        QTest::newRow("unknown key") << QByteArray("loudness") << QStringLiteral("0") << -1;
        QTest::newRow("empty key") << QByteArray("") << QStringLiteral("0") << -1;
    }

    void unknownMeters()
    {
        QFETCH(QByteArray, key);
        QFETCH(QString, arg);
        QFETCH(int, result);
        char out[1024] = "untouched";
        QCOMPARE(engine.fn<GetFn>("obs_tolvo_get_volume_control_property")(key.constData(), out, arg.toUtf8()),
                 result);
        QCOMPARE(QByteArray(out), QByteArray("untouched"));
    }

    void volumeMuteAndName()
    {
        QCOMPARE(set("volume", micIndex.toUtf8() + "|0.5"), 0);
        QCOMPARE(value("volume", micIndex), QByteArray("0.500"));
        QCOMPARE(set("volume", micIndex.toUtf8() + "|1"), 0);
        QCOMPARE(value("volume", micIndex), QByteArray("1.000"));

        QCOMPARE(set("muted", micIndex.toUtf8() + "|1"), 0);
        QCOMPARE(value("muted", micIndex), QByteArray("1"));
        QCOMPARE(set("muted", micIndex.toUtf8() + "|2"), 0); // only 1 mutes
        QCOMPARE(value("muted", micIndex), QByteArray("0"));

        QCOMPARE(set("rename", micIndex.toUtf8() + "|New Name"), 0);
        QCOMPARE(value("name", micIndex), QByteArray("New"));
        // A name longer than the host's buffer is cut, not overrun.
        QCOMPARE(set("rename", micIndex.toUtf8() + "|" + QByteArray(3000, 'n')), 0);
        QCOMPARE(value("name", micIndex).size(), 1023);
        QCOMPARE(set("rename", micIndex.toUtf8() + "|Mic\\\"Aux\""), 0);
        bool found = false;
        for (const QJsonValue &entry : audioList())
            found |= entry.toObject().contains(QStringLiteral("Mic\\\"Aux\""));
        QVERIFY(found);

        QCOMPARE(set("volume", "9|0.1"), 0); // no such meter: nothing changes
        QCOMPARE(set("loudness", "0|1"), -1);
        QCOMPARE(engine.fn<SetFn>("obs_tolvo_set_volume_control_property")("volume", nullptr), -1);
    }
};

CAPDECK_TEST_MAIN(EngineMetersTest)
#include "tst_enginemeters.moc"
