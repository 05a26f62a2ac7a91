#include "services/jsonhelper.h"

#include "testmain.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

class TstJsonHelper : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    static QByteArray fileBytes(const QString &file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void fileRoundTripKeepsNonAscii()
    {
        QJsonObject object;
        object.insert(QStringLiteral("标题"), QStringLiteral("录屏 – ä ☃ 😀"));
        object.insert(QStringLiteral("n"), 7);
        const QString file = path("round.json");
        JsonHelper::writeFileByObject(object, file);

        QCOMPARE(JsonHelper::readFileToObject(file), object);
        // On disk: indented UTF-8, not \u escapes.
        const QByteArray bytes = fileBytes(file);
        QVERIFY(bytes.contains(QStringLiteral("录屏 – ä ☃ 😀").toUtf8()));
        QCOMPARE(bytes, QJsonDocument(object).toJson(QJsonDocument::Indented));
    }

    void writeFileTruncates()
    {
        const QString file = path("truncate.json");
        QJsonObject big;
        big.insert("long", QString(500, QLatin1Char('x')));
        JsonHelper::writeFileByObject(big, file);
        JsonHelper::writeFileByObject(QJsonObject{{"a", 1}}, file);
        QCOMPARE(JsonHelper::readFileToObject(file), (QJsonObject{{"a", 1}}));
    }

    void readFileEmptyOrBad_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("create");
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("garbage") << QByteArray("{ nope") << true;
    }
    void readFileEmptyOrBad()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, create);
        const QString file = path(QString("bad-%1.json").arg(QTest::currentDataTag()));
        if (create) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        QVERIFY(JsonHelper::readFile(file).isNull());
        QVERIFY(JsonHelper::readFileToObject(file).isEmpty());
    }

    void readFileToObjectOfArrayIsEmpty()
    {
        const QString file = path("array.json");
        JsonHelper::writeFile(QJsonDocument(QJsonArray{1, 2}), file);
        QVERIFY(JsonHelper::readFile(file).isArray());
        QVERIFY(JsonHelper::readFileToObject(file).isEmpty());
    }

    void writeIntoMissingFolderDoesNothing()
    {
        const QString file = path("no/such/folder/x.json");
        JsonHelper::writeFileByObject(QJsonObject{{"a", 1}}, file);
        QVERIFY(!QFile::exists(file));
    }

    void toObjectAndOk_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QJsonObject>("object");
        QTest::newRow("object") << R"({"code":0,"msg":"好"})" << true
                                << QJsonObject{{"code", 0}, {"msg", QStringLiteral("好")}};
        QTest::newRow("array parses but is no object") << "[1,2]" << true << QJsonObject();
        QTest::newRow("lone brace") << "{" << false << QJsonObject();
        QTest::newRow("empty") << "" << false << QJsonObject();
    }
    void toObjectAndOk()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(QJsonObject, object);
        bool parsed = !ok;
        QCOMPARE(JsonHelper::toObject(text, &parsed), object);
        QCOMPARE(parsed, ok);
        QCOMPARE(JsonHelper::toObject(text), object); // null ok pointer is allowed
        QJsonParseError error;
        JsonHelper::toDocument(text, &error);
        QCOMPARE(error.error == QJsonParseError::NoError, ok);
    }

    void toMap_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("decode");
        QTest::addColumn<QVariantMap>("map");
        QTest::newRow("object") << R"({"device":["a"],"n":2})" << false
                                << QVariantMap{{"device", QVariantList{"a"}}, {"n", 2}};
        QTest::newRow("array of texts by index") << R"(["a",7])" << false
                                                 << QVariantMap{{"0", "a"}, {"1", ""}};
        QTest::newRow("bad") << "{x" << false << QVariantMap();
        QTest::newRow("percent-encoded")
            << QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral(R"({"名":"值 ä"})"))) << true
            << QVariantMap{{QStringLiteral("名"), QStringLiteral("值 ä")}};
        QTest::newRow("percent-encoded not decoded")
            << QString::fromLatin1(QUrl::toPercentEncoding(R"({"a":1})")) << false << QVariantMap();
    }
    void toMap()
    {
        QFETCH(QString, text);
        QFETCH(bool, decode);
        QFETCH(QVariantMap, map);
        const QVariantMap result = JsonHelper::toMap(text, decode);
        QCOMPARE(QJsonObject::fromVariantMap(result), QJsonObject::fromVariantMap(map));
    }

    void mapLists()
    {
        const QString objectText = R"({"a":1})";
        QCOMPARE(JsonHelper::toMapList(objectText).size(), 1);
        QCOMPARE(JsonHelper::toMapList(objectText).first().value("a").toInt(), 1);

        const QString mixed = R"([{"a":"x"}, 5])";
        const QList<QVariantMap> kept = JsonHelper::toMapList(mixed);
        QCOMPARE(kept.size(), 2);
        QCOMPARE(kept.at(0).value("a").toString(), QString("x"));
        QVERIFY(kept.at(1).isEmpty());
        QCOMPARE(JsonHelper::stringToVariantMaps(mixed).size(), 1);
        QCOMPARE(JsonHelper::stringToVariantMaps(objectText).size(), 0);
        QCOMPARE(JsonHelper::toMapList(QStringLiteral("[")).size(), 0);

        const QJsonArray array = QJsonDocument::fromJson(mixed.toUtf8()).array();
        QCOMPARE(JsonHelper::toMapList(array).size(), 2);
        QCOMPARE(JsonHelper::jsonArrayToVariantMapList(array).size(), 1);

        const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(mixed));
        QCOMPARE(JsonHelper::stringToVariantMaps(encoded, true).size(), 1);
        QCOMPARE(JsonHelper::stringToVariantMaps(encoded, false).size(), 0);
    }

    void writingRoundTrips()
    {
        QVariantMap first{{"name", QStringLiteral("会议 ä")}, {"size", 12}};
        QVariantMap second{{"path", "/x/y.mp4"}};
        const QList<QVariantMap> maps{first, second};

        const QString text = JsonHelper::maplistToString(maps);
        QCOMPARE(text, QString::fromUtf8(QJsonDocument(JsonHelper::toJsonValue(maps).toArray())
                                             .toJson(QJsonDocument::Indented)));
        const QList<QVariantMap> back = JsonHelper::toMapList(text);
        QCOMPARE(back.size(), 2);
        QCOMPARE(back.at(0).value("name").toString(), QStringLiteral("会议 ä"));
        QCOMPARE(back.at(1).value("path").toString(), QString("/x/y.mp4"));

        QCOMPARE(JsonHelper::maplistToString(QList<QVariantMap *>{&first, &second}), text);
        QCOMPARE(JsonHelper::variantMapsToStrint(maps, false), text);
        QCOMPARE(JsonHelper::variantMapsToStrint(maps, true),
                 QString::fromLatin1(QUrl::toPercentEncoding(text)));
        QCOMPARE(JsonHelper::stringToVariantMaps(JsonHelper::variantMapsToStrint(maps, true), true).size(), 2);

        QCOMPARE(JsonHelper::mapToString(first, false), JsonHelper::toJson(QJsonObject::fromVariantMap(first)));
        QCOMPARE(JsonHelper::toMap(JsonHelper::mapToString(first, true), true).value("name").toString(),
                 QStringLiteral("会议 ä"));
    }

    void percentEncodingOfEmptyMap()
    {
        QVariantMap empty;
        // Indented empty object is "{\n}\n"; only unreserved characters stay.
        QCOMPARE(JsonHelper::mapToString(empty, true), QString("%7B%0A%7D%0A"));
        QCOMPARE(JsonHelper::toJson(QJsonObject()), QString("{\n}\n"));
    }
};

CAPDECK_TEST_MAIN_CORE(TstJsonHelper)
#include "tst_jsonhelper.moc"
