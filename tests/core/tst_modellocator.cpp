// The settings dialog's option tables and the shared capture geometry.

#include "testmain.h"

#include "core/info.h"
#include "core/modellocator.h"

#include <QSignalSpy>
#include <QTranslator>

namespace {

using Table = QList<QVariantMap> ModelLocator::*;

Table tableNamed(const QString &name)
{
    if (name == QLatin1String("quality"))
        return &ModelLocator::qualityList;
    if (name == QLatin1String("fps"))
        return &ModelLocator::fpsList;
    return &ModelLocator::formatList;
}

// How the settings page preselects: the row whose value text equals the
// stored option.
int rowOf(const QList<QVariantMap> &table, const QString &option)
{
    for (int i = 0; i < table.size(); ++i) {
        if (table.at(i).value(QStringLiteral("value")).toString() == option)
            return i;
    }
    return -1;
}

using Sizes = QMap<QString, int>;

// Marks every text of one context, so that a label shows whether it went
// through the translation and when.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "ModelLocator") != 0)
            return QString();
        return QStringLiteral("T:") + QString::fromUtf8(source);
    }
    bool isEmpty() const override { return false; }
};

} // namespace

class TestModelLocator : public QObject
{
    Q_OBJECT

private slots:
    void tableRows_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("value");
        const QList<std::pair<const char *, const char *>> quality = {
            {"标清 480P", "480"}, {"高清 720P", "720"}, {"超清 1080P", "1080"}, {"极致 2K", "1440"},
            {"极致 4K", "2160"}, {"无损画质", "100%"}, {"自定义", "*"}};
        const QList<std::pair<const char *, const char *>> fps = {
            {"20 fps", "20"}, {"23.976 fps", "23.976"}, {"24 fps", "24"}, {"25 fps", "25"},
            {"29.97 fps", "29.97"}, {"30 fps (推荐)", "30"}, {"60 fps", "60"}, {"120 fps", "120"},
            {"自定义 (最高200 fps)", "*"}};
        const QList<std::pair<const char *, const char *>> format = {
            {"mp4 (推荐)", ".mp4"}, {"flv", ".flv"}, {"mov", ".mov"}, {"mkv", ".mkv"}};
        const QList<std::pair<const char *, QList<std::pair<const char *, const char *>>>> all = {
            {"quality", quality}, {"fps", fps}, {"format", format}};
        for (const auto &[name, rows] : all) {
            for (int i = 0; i < rows.size(); ++i) {
                QTest::addRow("%s %d", name, i) << QString::fromLatin1(name) << i
                                                << QString::fromUtf8(rows.at(i).first)
                                                << QString::fromUtf8(rows.at(i).second);
            }
        }
    }

    void tableRows()
    {
        QFETCH(QString, table);
        QFETCH(int, row);
        QFETCH(QString, label);
        QFETCH(QString, value);
        const QList<QVariantMap> &rows = ModelLocator::Get()->*tableNamed(table);
        QVERIFY(row < rows.size());
        const QVariantMap entry = rows.at(row);
        QCOMPARE(entry.size(), 2);
        QCOMPARE(entry.value("label").toString(), label);
        // Option values are texts, never numbers: "30" and 30.0 must not meet.
        QCOMPARE(entry.value("value").metaType(), QMetaType::fromType<QString>());
        QCOMPARE(entry.value("value").toString(), value);
        QCOMPARE(entry.value("label").metaType(), QMetaType::fromType<QString>());
    }

    void tableSizes()
    {
        ModelLocator *m = ModelLocator::Get();
        QCOMPARE(m->qualityList.size(), 7);
        QCOMPARE(m->fpsList.size(), 9);
        QCOMPARE(m->formatList.size(), 4);
    }

    void optionsSelectRowsByText_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("row");
        QTest::newRow("default quality") << "quality" << "100%" << 5;
        QTest::newRow("default fps") << "fps" << "30" << 5;
        QTest::newRow("default format") << "format" << ".mp4" << 0;
        QTest::newRow("custom quality") << "quality" << "*" << 6;
        QTest::newRow("custom fps") << "fps" << "*" << 8;
        QTest::newRow("fractional fps") << "fps" << "29.97" << 4;
        QTest::newRow("fps as float text") << "fps" << "30.0" << -1;
        QTest::newRow("format without dot") << "format" << "mp4" << -1;
        QTest::newRow("empty option") << "quality" << "" << -1;
    }

    void optionsSelectRowsByText()
    {
        QFETCH(QString, table);
        QFETCH(QString, option);
        QFETCH(int, row);
        QCOMPARE(rowOf(ModelLocator::Get()->*tableNamed(table), option), row);
    }

    void labelsAreTranslatedWhenBuilt()
    {
        MarkingTranslator translator;
        QVERIFY(QCoreApplication::installTranslator(&translator));
        ModelLocator translated;
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(translated.qualityList.at(5).value("label").toString(), QStringLiteral("T:无损画质"));
        QCOMPARE(translated.fpsList.at(5).value("label").toString(), QStringLiteral("T:30 fps (推荐)"));
        QCOMPARE(translated.formatList.at(1).value("label").toString(), QStringLiteral("T:flv"));
        // Values are never translated.
        QCOMPARE(translated.qualityList.at(5).value("value").toString(), QStringLiteral("100%"));

        // A translation installed later does not reach an object built before.
        ModelLocator before;
        QVERIFY(QCoreApplication::installTranslator(&translator));
        QCOMPARE(before.qualityList.at(5).value("label").toString(), QStringLiteral("无损画质"));
        QCoreApplication::removeTranslator(&translator);
    }

    void initialState()
    {
        ModelLocator m;
        QCOMPARE(m.getRecordMode(), Info::Get()->RECORD_MODE_FULL_SCREEN);
        QCOMPARE(m.getRecordMode(), 1);
        QCOMPARE(m.getCameraFlag(), false);
        QCOMPARE(m.isExiting, false);
        QCOMPARE(m.getRecordWindowSize(), Sizes({{"left", 0}, {"right", 0}, {"top", 0}, {"bottom", 0}}));
        QCOMPARE(m.getCameraSize(), Sizes({{"x", 0}, {"y", 120}, {"width", 160}, {"height", 120}}));
    }

    void recordWindowSizeAnnounced_data()
    {
        QTest::addColumn<Sizes>("insets");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << Sizes() << "0:0:0:0";
        QTest::newRow("bottom missing") << Sizes({{"left", -3}, {"right", 10}, {"top", 0}}) << "-3:10:0:0";
        QTest::newRow("all four") << Sizes({{"top", 30}, {"bottom", 40}, {"left", 100}, {"right", 2000}})
                                  << "100:2000:30:40";
        QTest::newRow("other keys") << Sizes({{"width", 5}, {"left", 7}}) << "7:0:0:0";
    }

    void recordWindowSizeAnnounced()
    {
        QFETCH(Sizes, insets);
        QFETCH(QString, text);
        ModelLocator m;
        QSignalSpy spy(&m, &ModelLocator::recordSizeChangedSignal);
        m.setRecordWindowSize(insets);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), text);
        // Stored exactly as given: missing keys stay missing.
        QCOMPARE(m.getRecordWindowSize(), insets);
        // Announced again even when nothing changed.
        m.setRecordWindowSize(insets);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).toString(), text);
    }

    void cameraSizeAnnouncedAndStored()
    {
        ModelLocator m;
        QSignalSpy spy(&m, &ModelLocator::recordCameraSizeChangeSignal);
        QSignalSpy region(&m, &ModelLocator::recordSizeChangedSignal);
        const Sizes size({{"x", 12}, {"width", 320}, {"height", -1}});
        m.setCameraSize(size);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("12:0:320:-1"));
        QCOMPARE(m.getCameraSize(), size);
        QCOMPARE(region.count(), 0);
    }

    void modeAndFlagsWithoutSignals()
    {
        ModelLocator m;
        QSignalSpy region(&m, &ModelLocator::recordSizeChangedSignal);
        QSignalSpy camera(&m, &ModelLocator::recordCameraSizeChangeSignal);
        m.setRecordMode(Info::Get()->RECORD_MODE_AREA);
        QCOMPARE(m.getRecordMode(), 2);
        m.setRecordMode(7);
        QCOMPARE(m.getRecordMode(), 7);
        m.setCameraFlag(true);
        QVERIFY(m.getCameraFlag());
        QCOMPARE(region.count() + camera.count(), 0);
    }

    void sharedInstance()
    {
        ModelLocator *m = ModelLocator::Get();
        QCOMPARE(ModelLocator::Get(), m);
        QVERIFY(!m->parent());
        m->setRecordMode(2);
        QCOMPARE(ModelLocator::Get()->getRecordMode(), 2);
        m->setRecordMode(1);
    }
};

CAPDECK_TEST_MAIN_CORE(TestModelLocator)
#include "tst_modellocator.moc"
