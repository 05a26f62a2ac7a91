// The splash screen: its command frames written to its real standard input
// (a pipe in place of this process's stdin) with their effects on the
// window, and the executable in splash mode as a process: the announcement on
// the instance channel, showing from standard input and its three ends.

#include "capdeckprocess.h"
#include "instancerecorder.h"
#include "testmain.h"
#include "testpaths.h"

#include "core/korinfo.h"
#include "main/splashscreen.h"
#include "services/localsockethelper.h"

#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace CapdeckTest;

namespace {

const QString kInstanceName = QStringLiteral("dozedozuvud");
int g_stdinWriter = -1; // the write end of the pipe that is now fd 0

QByteArray frame(const QByteArray &json)
{
    return '<' + QByteArray::number(json.size()) + '>' + json;
}

QByteArray showAt(const QDateTime &time)
{
    return frame("{\"task\":\"show\",\"time\":\"" + time.toString(Qt::ISODateWithMs).toUtf8() + "\"}");
}

bool writeStdin(const QByteArray &bytes)
{
    return ::write(g_stdinWriter, bytes.constData(), size_t(bytes.size())) == bytes.size();
}

} // namespace

class TestSplashScreen : public QObject
{
    Q_OBJECT

private:
    QLocalServer m_instance;
    QLocalSocket *m_instanceEnd = nullptr;
    std::unique_ptr<SplashScreen> m_splash;

    QLabel *label(const char *name) { return m_splash->findChild<QLabel *>(QLatin1String(name)); }
    QWidget *child(const char *name) { return m_splash->findChild<QWidget *>(QLatin1String(name)); }

private slots:
    void initTestCase()
    {
        // As its driver starts it: in the bundle, whose pictures it reads.
        QVERIFY(QDir::setCurrent(bundleDir()));
        KORInfo::SingleAppSeverName = kInstanceName;
        QVERIFY(LocalSocketHelper::listen(&m_instance, kInstanceName));
        m_splash = std::make_unique<SplashScreen>();
        QVERIFY(m_instance.waitForNewConnection(5000));
        m_instanceEnd = m_instance.nextPendingConnection();
        QByteArray announced;
        QTRY_COMPARE((announced += m_instanceEnd->readAll()), QByteArray("SplashScreen"));
        QVERIFY(!m_splash->isVisible());
        QCOMPARE(m_splash->size(), QSize(664, 381));
        QCOMPARE(label("ver_label")->text(), QStringLiteral("版本 2.0.0"));
        QCOMPARE(child("widget")->height(), 10);
    }

    void cleanupTestCase()
    {
        m_splash.reset();
    }

    void frames_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QString>("loadText");
        QTest::addColumn<QString>("version");

        const QDateTime now = QDateTime::currentDateTime();
        const QByteArray loading = frame("{\"task\":\"loadinfo\",\"text\":\"Loading \\u5f55\"}");
        QTest::newRow("show now") << showAt(now) + '\n' << true << "" << "";
        QTest::newRow("show without a time") << frame("{\"task\":\"show\"}") + '\n' << true << "" << "";
        QTest::newRow("show 10 s ago") << showAt(now.addMSecs(-10500)) + '\n' << false << "" << "";
        QTest::newRow("show with a time that is no date") << frame("{\"task\":\"show\",\"time\":\"soon\"}") + '\n'
                                                          << true << "" << "";
        QTest::newRow("two frames, in order") << showAt(now) + loading + '\n' << true << "Loading 录" << "";
        QTest::newRow("show then hide") << showAt(now) + frame("{\"task\":\"hide\"}") + '\n' << false << "" << "";
        QTest::newRow("text around frames") << "junk " + loading + " <x> <3>{}} <" + '\n' << false << "Loading 录" << "";
        QTest::newRow("versions") << frame("{\"task\":\"versions\",\"ver\":\"3.1.4\"}") + '\n' << false << ""
                                  << "版本 3.1.4";
        QTest::newRow("versions without ver") << frame("{\"task\":\"versions\"}") + '\n' << false << "" << "版本 9.9.9";
        QTest::newRow("no task, unknown task, not JSON, not an object")
            << frame("{\"text\":\"x\"}") + frame("{\"task\":\"Show\"}") + frame("{\"task\":") + frame("[1]")
                   + frame("{\"task\":7}") + '\n'
            << false << "" << "";
        QTest::newRow("length not a number") << "<a1>{\"task\":\"show\"}" + loading + '\n' << false << "Loading 录"
                                             << "";
        // The first frame's text holds "<": it is not taken as a frame.
        QTest::newRow("frame text with <") << frame("{\"task\":\"loadinfo\",\"text\":\"a<17>b\"}") + '\n' << false
                                           << "a<17>b" << "";
    }
    void frames()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, visible);
        QFETCH(QString, loadText);
        QFETCH(QString, version);

        m_splash->hide();
        label("load_label")->clear();
        label("ver_label")->clear();
        // A marker command on the next line: once it is done, so is the line.
        // It sets the label that the row does not look at (a move would race
        // with the X server's late answer to the centring of a show).
        QVERIFY(writeStdin(line));
        if (loadText.isEmpty()) {
            QVERIFY(writeStdin(frame("{\"task\":\"loadinfo\",\"text\":\"marker\"}") + '\n'));
            QTRY_COMPARE_WITH_TIMEOUT(label("load_label")->text(), QStringLiteral("marker"), 10000);
            QCOMPARE(label("ver_label")->text(), version);
        } else {
            QVERIFY(writeStdin(frame("{\"task\":\"versions\",\"ver\":\"marker\"}") + '\n'));
            QTRY_COMPARE_WITH_TIMEOUT(label("ver_label")->text(), QStringLiteral("版本 marker"), 10000);
            QCOMPARE(label("load_label")->text(), loadText);
            QVERIFY(version.isEmpty());
        }
        QCOMPARE(m_splash->isVisible(), visible);
    }

    void oldShowKeepsItsTime()
    {
        m_splash->hide();
        const QDateTime old = QDateTime::currentDateTime().addSecs(-60);
        QVERIFY(writeStdin(showAt(old) + '\n'));
        QTRY_COMPARE_WITH_TIMEOUT(m_splash->startTime().toMSecsSinceEpoch(), old.toMSecsSinceEpoch(), 10000);
        QVERIFY(!m_splash->isVisible());
    }

    void showCentres()
    {
        m_splash->hide();
        m_splash->move(0, 0);
        QVERIFY(writeStdin(frame("{\"task\":\"show\"}") + '\n'));
        QTRY_VERIFY_WITH_TIMEOUT(m_splash->isVisible(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(m_splash->geometry().center(), m_splash->screen()->geometry().center(), 10000);
    }

    void switchSkin_data()
    {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("textStrip");

        QTest::newRow("main") << QByteArray("{\"task\":\"switch\",\"width\":500,\"height\":300,\"main\":true,"
                                            "\"url\":\"#pic#\"}")
                              << QSize(500, 300) << true;
        QTest::newRow("main missing") << QByteArray("{\"task\":\"switch\",\"width\":420,\"height\":260,"
                                                    "\"url\":\"#pic#\"}")
                                      << QSize(420, 260) << true;
        QTest::newRow("not main") << QByteArray("{\"task\":\"switch\",\"width\":400,\"height\":250,\"main\":false,"
                                                "\"url\":\"#pic#\"}")
                                  << QSize(400, 250) << false;
    }
    void switchSkin()
    {
        QFETCH(QByteArray, command);
        QFETCH(QSize, size);
        QFETCH(bool, textStrip);

        const QString picture = sourceDir() + QStringLiteral("/resources/vovizodi/blue/update/bg.png");
        command.replace("#pic#", picture.toUtf8());
        m_splash->hide();
        QVERIFY(writeStdin(frame(command) + '\n'));
        QTRY_VERIFY_WITH_TIMEOUT(m_splash->isVisible(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(m_splash->size(), size, 10000);
        QCOMPARE(child("info_widget")->isVisible(), textStrip);
        QVERIFY(child("widget")->isVisible());
        QCOMPARE(child("bg_widget")->styleSheet(),
                 QStringLiteral("QWidget#bg_widget{background:url('%1') center no-repeat;}").arg(picture));
    }
};

// The executable in splash mode; the instance channel is a server of the
// test's own.
class TestSplashProcess : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder{testDir() + QStringLiteral("/splash-XXXXXX")};

private slots:
    void announcesAndQuitsOnCommand()
    {
        InstanceRecorder instance(kInstanceName);
        CapdeckProcess splash;
        splash.workingDirectory = m_folder.path();
        QVERIFY(splash.start({QStringLiteral("-SplashScreen")}));
        QVERIFY2(splash.waitForText(QStringLiteral("SplashScreen::_announce connected"), 60000), qPrintable(splash.output));
        QTRY_COMPARE_WITH_TIMEOUT(instance.allConnections(), QList<QByteArray>{"SplashScreen"}, 10000);
        QCOMPARE(instance.openConnections(), 1);
        QVERIFY(splash.findWindow().isNull());

        // Junk and half frames change nothing; the process keeps reading.
        splash.process.write("not a frame\n<12>{\"task\"\n<5>[1,2]\n");
        splash.process.write(frame("{\"task\":\"show\"}") + frame("{\"task\":\"move\",\"x\":40,\"y\":50}") + '\n');
        QRect shown;
        QTRY_VERIFY_WITH_TIMEOUT((shown = splash.findWindow()).isValid(), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(splash.findWindow().topLeft(), QPoint(40, 50), 10000);
        QCOMPARE(shown.size(), QSize(664, 381));

        splash.process.write(frame("{\"task\":\"quit\"}") + '\n');
        QCOMPARE(splash.exitCodeAfter(30000), 0);
    }

    void endsWithTheInstance()
    {
        InstanceRecorder instance(kInstanceName);
        CapdeckProcess splash;
        splash.workingDirectory = m_folder.path();
        QVERIFY(splash.start({QStringLiteral("-SplashScreen")}));
        QVERIFY2(splash.waitForText(QStringLiteral("SplashScreen::_announce connected"), 60000), qPrintable(splash.output));
        QTRY_COMPARE_WITH_TIMEOUT(instance.openConnections(), 1, 10000);
        // Still there while the instance is.
        QVERIFY(!splash.waitForExit(500));
        instance.closeOpenConnections();
        QCOMPARE(splash.exitCodeAfter(30000), 0);
    }

    void endsWithoutInstance()
    {
        QFile::remove(LocalSocketHelper::socketPath(kInstanceName));
        CapdeckProcess splash;
        splash.workingDirectory = m_folder.path();
        QVERIFY(splash.start({QStringLiteral("-SplashScreen")}));
        QCOMPARE(splash.exitCodeAfter(30000), 0);
        QVERIFY2(splash.output.contains(QStringLiteral("SplashScreen::_announce skip: no instance")), qPrintable(splash.output));
    }
};

int main(int argc, char **argv)
{
    CapdeckTest::setApplicationNames();
    // The splash reads fd 0: a pipe of the test's own takes its place.
    int fds[2];
    if (::pipe(fds) != 0 || ::dup2(fds[0], STDIN_FILENO) < 0)
        return 1;
    ::close(fds[0]);
    g_stdinWriter = fds[1];
    QApplication app(argc, argv);
    int rc = 0;
    {
        TestSplashScreen window;
        rc |= QTest::qExec(&window, argc, argv);
    }
    {
        TestSplashProcess process;
        rc |= QTest::qExec(&process, argc, argv);
    }
    ::close(g_stdinWriter);
    return rc;
}

#include "tst_splashscreen.moc"
