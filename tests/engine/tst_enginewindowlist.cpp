// The window list as JSON on a private X server: titles holding a
// backslash, a quote, a tab, Chinese text and 400 bytes; switching past the
// end of the list keeps the captured window.
#include "enginelibrary.h"
#include "enginetesthelpers.h"
#include "testmain.h"
#include "testpaths.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWidget>

#include <obs.hpp>

#include <memory>
#include <vector>

namespace {
using namespace EngineTest;
using ListCall = const char *(*)();

QStringList windowNames(const QByteArray &reply)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(reply, &error);
    if (!doc.isObject())
        return {QStringLiteral("<invalid: %1>").arg(error.errorString())};
    QStringList out;
    for (const QJsonValue &v : doc.object().value(QStringLiteral("window")).toArray())
        out << v.toString();
    return out;
}

} // namespace

class EngineWindowListTest : public QObject
{
    Q_OBJECT

private:
    EngineLibrary engine;
    std::vector<std::unique_ptr<QWidget>> windows;

    QByteArray list() { return QByteArray(engine.fn<ListCall>("obs_tolvo_list_window")()); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(engine.isLoaded(), qPrintable(engine.error()));
        QCOMPARE(engine.startup(), 0);
    }

    void cleanupTestCase()
    {
        engine.shutdown();
        windows.clear();
    }

    void titlesAreJson_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("listed");
        QTest::newRow("backslashes") << QStringLiteral("C:\\dir\\file") << QStringLiteral("C:/dir/file");
        QTest::newRow("quote") << QStringLiteral("say \"hi\"") << QStringLiteral("say \"hi\"");
        QTest::newRow("tab") << QStringLiteral("tab\there") << QStringLiteral("tab\there");
        QTest::newRow("chinese") << QStringLiteral("录屏测试") << QStringLiteral("录屏测试");
        QTest::newRow("400 bytes") << QString(400, QLatin1Char('w')) << QString(300, QLatin1Char('w'));
        // 1 + 133 x 3 bytes: the cut falls inside a character, which is
        // left out whole (1 + 99 x 3 = 298 bytes).
        QTest::newRow("400 bytes chinese") << QStringLiteral("a") + QString(133, QChar(0x5f55))
                                           << QStringLiteral("a") + QString(99, QChar(0x5f55));
    }
    void titlesAreJson()
    {
        QFETCH(QString, title);
        QFETCH(QString, listed);
        auto window = std::make_unique<QWidget>();
        window->setWindowTitle(title);
        window->resize(200, 120);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        windows.push_back(std::move(window));
        QTRY_VERIFY2_WITH_TIMEOUT(windowNames(list()).contains(listed), list().constData(), 10000);
    }

    void switchPastTheEndKeepsTheWindow()
    {
        QCOMPARE(engine.fn<int (*)(int)>("obs_tolvo_create_window_source")(0), 0);
        obs_source_t *source = obs_get_source_by_name("WindowCaptrueSource");
        QVERIFY(source);
        OBSDataAutoRelease before = obs_source_get_settings(source);
        const QString window = QString::fromUtf8(obs_data_get_string(before, "window"));
        const int count = int(windowNames(list()).size());
        engine.fn<void (*)(int)>("obs_tolvo_switch_window")(count + 3);
        OBSDataAutoRelease after = obs_source_get_settings(source);
        QCOMPARE(QString::fromUtf8(obs_data_get_string(after, "window")), window);
        obs_source_release(source);
        QVERIFY(engineLogs().contains(QStringLiteral("invalid idx:%1, limit:%2").arg(count + 3).arg(count)));
    }
};

CAPDECK_TEST_MAIN(EngineWindowListTest)
#include "tst_enginewindowlist.moc"
