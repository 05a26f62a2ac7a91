// The executable in update-check mode as a real process: the update check
// against the fake update service, the update dialog clicked with real
// pointer events on the test's own display, and the exact bytes of every
// connection to a test server posing as the running instance.

#include "capdeckprocess.h"
#include "instancerecorder.h"
#include "testfiles.h"
#include "testmain.h"
#include "testpaths.h"

#include "serviceserver/fakeserviceserver.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(CapdeckFake::Reply)

using CapdeckFake::Reply;
using CapdeckFake::ServiceServer;
using namespace CapdeckTest;

using CapdeckTest::writeFile;

namespace {

const QString kInstanceName = QStringLiteral("dozedozuvud");
const QString kRemotePath = QStringLiteral("/update/remote.xml");

enum Click { NoClick, CloseButton, UpdateButton };

// The two buttons' centres in the 575 x 362 dialog: the close button at the
// right end of the title row, "update now" near the middle of the bottom row
// (a little further right when the details link is hidden).
const QPoint kCloseButton(547, 27);
const QPoint kUpdateButton(284, 309);

// The messages as the instance receives them, whole, one per connection.
const QByteArray kNotNeeded = "update:{\n    \"code\": 2,\n    \"data\": {\n    }\n}\n";
const QByteArray kCheckError = "update:{\n    \"code\": 4,\n    \"data\": {\n    }\n}\n";
const QByteArray kChosen = "update:{\n    \"code\": 5,\n    \"data\": {\n    }\n}\n";
const QByteArray kExit = "update:{\n    \"code\": 6,\n    \"data\": {\n    }\n}\n";
const QByteArray kNeed = "update:{\n    \"code\": 3,\n    \"data\": {\n        \"lastVersion\": \"2.5.0\"\n    }\n}\n";

QByteArray startMessage(const QByteArray &important)
{
    return "update:{\n    \"code\": 1,\n    \"data\": {\n        \"changeLog\": \"Faster 中文\",\n"
           "        \"important\": \""
           + important + "\",\n        \"version\": \"2.4.0\"\n    }\n}\n";
}

} // namespace

class TestVOVedoRoroziRiz : public QObject
{
    Q_OBJECT

private:
    ServiceServer m_server;

    // A bundle of the test's own to run: the built executable, a local
    // update file naming the remote description, and the build's resources
    // (pictures, channel file) and catalogues.
    std::unique_ptr<QTemporaryDir> runFolder()
    {
        auto dir = std::make_unique<QTemporaryDir>(testDir() + QStringLiteral("/run-XXXXXX"));
        const QString contents = dir->filePath(QStringLiteral("Contents"));
        CapdeckTest::placeExecutable(bundleDir() + QStringLiteral("/MacOS/capdeck"),
                                     contents + QStringLiteral("/MacOS/capdeck"));
        writeFile(contents + QStringLiteral("/update.xml"),
                  "<update><version>2.3.0</version><url>" + m_server.url(kRemotePath).toString().toUtf8()
                      + "</url></update>");
        QFile::link(bundleDir() + QStringLiteral("/resources"), contents + QStringLiteral("/resources"));
        QFile::link(bundleDir() + QStringLiteral("/translations"), contents + QStringLiteral("/translations"));
        return dir;
    }
    // The program of the bundle runFolder made, started in its folder.
    static void useBundleOf(CapdeckProcess &process, const QTemporaryDir &folder)
    {
        process.program = folder.filePath(QStringLiteral("Contents/MacOS/capdeck"));
        process.workingDirectory = folder.path();
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QFile::exists(bundleDir() + QStringLiteral("/MacOS/capdeck")), "capdeck is not built");
        QVERIFY2(!xdotool({QStringLiteral("version")}).isEmpty(), "xdotool is missing");
        QVERIFY2(m_server.start(), qPrintable(m_server.errorText()));
        m_server.exportServiceBase();
        qputenv("CAPDECK_NETWORK_TIMEOUT_MS", "3000");
    }

    void sequences_data()
    {
        QTest::addColumn<Reply>("query");
        QTest::addColumn<Reply>("description");
        QTest::addColumn<int>("click");
        QTest::addColumn<QList<QByteArray>>("messages");

        const Reply due = Reply::json({{"is_update", 1}, {"last_version", "2.5.0"}});
        auto description = [](const QByteArray &important) {
            return Reply::text("<r><version>2.4.0</version><changelog>Faster 中文</changelog><important>" + important
                               + "</important></r>");
        };
        QTest::newRow("none needed") << Reply::json({{"is_update", 0}}) << description("0") << int(NoClick)
                                     << QList<QByteArray>{kNotNeeded};
        QTest::newRow("no answer from the service") << Reply::never() << description("0") << int(NoClick)
                                                    << QList<QByteArray>{kNotNeeded};
        QTest::newRow("check error") << due << Reply::text("<r><version>2.4.0</version></r>") << int(NoClick)
                                     << QList<QByteArray>{kCheckError};
        QTest::newRow("mandatory, closed") << due << description("1") << int(CloseButton)
                                           << QList<QByteArray>{startMessage("1"), kNeed, kExit};
        QTest::newRow("optional, closed") << due << description("0") << int(CloseButton)
                                          << QList<QByteArray>{startMessage("0"), kNeed};
        QTest::newRow("not a number is optional") << due << description("yes") << int(CloseButton)
                                                  << QList<QByteArray>{startMessage("yes"), kNeed};
        QTest::newRow("mandatory, update chosen") << due << description("1") << int(UpdateButton)
                                                  << QList<QByteArray>{startMessage("1"), kNeed, kChosen};
    }
    void sequences()
    {
        QFETCH(Reply, query);
        QFETCH(Reply, description);
        QFETCH(int, click);
        QFETCH(QList<QByteArray>, messages);

        m_server.clearReplies();
        m_server.setFallbackReply(query);
        m_server.setReply(kRemotePath, description);
        InstanceRecorder instance(kInstanceName);
        QVERIFY(instance.isListening());
        const auto folder = runFolder();
        CapdeckProcess update;
        useBundleOf(update, *folder);
        QVERIFY(update.start({QStringLiteral("-update")}));

        if (click != NoClick) {
            // Codes 1 and 3 arrive while the dialog is open.
            QTRY_COMPARE_WITH_TIMEOUT(instance.closedConnections().size(), 2, 60000);
            QRect dialog;
            QTRY_VERIFY_WITH_TIMEOUT((dialog = update.findWindow()).isValid(), 30000);
            QCOMPARE(dialog.size(), QSize(575, 362));
            clickAt(dialog.topLeft() + (click == CloseButton ? kCloseButton : kUpdateButton));
        }
        // The click ends the process: one that went unanswered leaves it running.
        QCOMPARE(update.exitCodeAfter(), 0);
        QVERIFY2(update.output.contains(QStringLiteral("start app: update")), qPrintable(update.output));
        QTRY_COMPARE_WITH_TIMEOUT(instance.closedConnections().size(), messages.size(), 10000);
        QCOMPARE(instance.closedConnections(), messages);
        QCOMPARE(instance.openConnections(), 0);
    }

    void noInstance()
    {
        m_server.clearReplies();
        m_server.setFallbackReply(Reply::json({{"is_update", 0}}));
        QFile::remove(QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).filePath(kInstanceName));
        const auto folder = runFolder();
        CapdeckProcess update;
        useBundleOf(update, *folder);
        QVERIFY(update.start({QStringLiteral("-update")}));
        QCOMPARE(update.exitCodeAfter(), 0);
        QVERIFY2(update.output.contains(QStringLiteral("VOVedoRoroziRiz::_connectToServiceAndData failed")),
                 qPrintable(update.output));
    }
};

CAPDECK_TEST_MAIN_CORE(TestVOVedoRoroziRiz)
#include "tst_vovedororoziriz.moc"
