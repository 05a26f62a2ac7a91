// Screens, monitors and the desktop helpers. Registered once per scale factor,
// each on a display of known size: CAPDECK_EXPECT_PHYSICAL is the screen's
// size in device pixels as Qt reports it through its logical size and ratio,
// CAPDECK_EXPECT_FIT "WxH=WxH" a fitting of a size to the screen's ratio.

#include "testmain.h"
#include "testpaths.h"

#include "core/globalsignal.h"
#include "services/monitorinfo.h"
#include "services/screenhelper.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QStorageInfo>
#include <QWidget>

namespace {

QSize sizeFromText(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('x'));
    return parts.size() == 2 ? QSize(parts[0].toInt(), parts[1].toInt()) : QSize();
}

QSize expectedPhysical()
{
    return sizeFromText(qEnvironmentVariable("CAPDECK_EXPECT_PHYSICAL"));
}

bool writeScript(const QString &path, const QByteArray &body)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write("#!/bin/sh\n" + body) < 0)
        return false;
    f.close();
    return f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
}

QString probeFfmpeg(const QString &probe, const QString &workingDir, const QString &path)
{
    QProcess process;
    process.setWorkingDirectory(workingDir);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PATH"), path);
    process.setProcessEnvironment(env);
    process.start(probe, QStringList());
    if (!process.waitForFinished(60000))
        return QStringLiteral("(probe did not finish)");
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        if (line.startsWith("ffmpeg="))
            return QString::fromUtf8(line.mid(7));
    }
    return QString();
}

} // namespace

class TestScreenHelper : public QObject
{
    Q_OBJECT

private:
    QString m_root;

private slots:
    void initTestCase()
    {
        QVERIFY(QGuiApplication::primaryScreen());
        QVERIFY2(expectedPhysical().isValid(), "CAPDECK_EXPECT_PHYSICAL is not set");
        m_root = QDir(CapdeckTest::testDir()).filePath(QStringLiteral("screenhelper"));
        QDir(m_root).removeRecursively();
        QVERIFY(QDir().mkpath(m_root));
    }

    void screenQueries()
    {
        QScreen *primary = QGuiApplication::primaryScreen();
        QCOMPARE(ScreenHelper::get_screen_count(), int(QGuiApplication::screens().size()));
        QCOMPARE(ScreenHelper::get_screen_scale(0), qMax(1.0, primary->devicePixelRatio()));
        QCOMPARE(ScreenHelper::get_screen_scale(-1), ScreenHelper::get_screen_scale(0));
        QCOMPARE(ScreenHelper::get_screen_scale(99), 1.0);
        QCOMPARE(ScreenHelper::get_screen_geom(-1), primary->geometry());
        QCOMPARE(ScreenHelper::get_screen_geom(99), primary->geometry());
        QCOMPARE(ScreenHelper::get_screen(99), primary);
        QCOMPARE(ScreenHelper::get_screen_dpi(0), 96);
        QCOMPARE(ScreenHelper::get_widget_screen_id(nullptr), 0);
        QWidget widget;
        QCOMPARE(ScreenHelper::get_widget_screen_id(&widget), 0);
    }

    void physicalPixels()
    {
        const QSize physical = expectedPhysical();
        int w = -1, h = -1;
        ScreenHelper::get_real_resolution(&w, &h, 0);
        QCOMPARE(QSize(w, h), physical);
        ScreenHelper::get_real_resolution(&w, &h, 42); // primary screen
        QCOMPARE(QSize(w, h), physical);
        QCOMPARE(ScreenHelper::get_primaryScreen_real_resolution(), physical);

        QWidget widget;
        widget.resize(100, 100);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget, 20000));
        const double r = widget.devicePixelRatioF();
        QCOMPARE(r, QGuiApplication::primaryScreen()->devicePixelRatio());
        int rx = -1, ry = -1;
        ScreenHelper::qt_pos_to_real_pos(7, 3, &rx, &ry, &widget);
        QCOMPARE(rx, int(7 * r));
        QCOMPARE(ry, int(3 * r));
        rx = ry = -1;
        ScreenHelper::qt_pos_to_real_pos(7, 3, &rx, &ry, nullptr);
        QCOMPARE(rx, -1);
        QCOMPARE(ScreenHelper::qt_pos_to_real_dot(7, &widget), int(7 * r));
        QCOMPARE(ScreenHelper::qt_pos_to_real_dot(7, nullptr), 7);
    }

    void fitToMainScreen()
    {
        const QStringList fit = qEnvironmentVariable("CAPDECK_EXPECT_FIT").split(QLatin1Char('='));
        QCOMPARE(fit.size(), 2);
        const QSize in = sizeFromText(fit[0]);
        const QSize out = sizeFromText(fit[1]);
        int w = 0, h = 0;
        ScreenHelper::suit_to_main_screen_rate(in.width(), in.height(), &w, &h);
        QCOMPARE(QSize(w, h), out);
        // Nothing fits a non-positive size: it comes back as given.
        ScreenHelper::suit_to_main_screen_rate(0, -4, &w, &h);
        QCOMPARE(QSize(w, h), QSize(0, -4));
        int num = 0, den = 0;
        ScreenHelper::to_num_den(2880, 1800, &num, &den);
        QCOMPARE(QSize(num, den), QSize(8, 5));
        ScreenHelper::to_num_den(0, 1800, &num, &den);
        QCOMPARE(QSize(num, den), QSize(16, 9));
    }

    void monitorList()
    {
        ScreenHelper &helper = ScreenHelper::Get();
        QScreen *primary = QGuiApplication::primaryScreen();
        QCOMPARE(helper.count(), int(QGuiApplication::screens().size()));
        MonitorInfo *m = helper.screenAt(0);
        QVERIFY(m);
        QCOMPARE(helper.screenAt(5), m);
        QCOMPARE(helper.screenAt(-1), m);
        QVERIFY(helper.checkIndex(0));
        QVERIFY(!helper.checkIndex(helper.count()));
        QCOMPARE(m->index, 0);
        QCOMPARE(m->screen, primary);
        QCOMPARE(m->name, primary->name());
        QCOMPARE(m->geometry, primary->geometry());
        QCOMPARE(m->width, primary->geometry().width());
        QVERIFY(m->primary);
        QCOMPARE(m->scale, primary->devicePixelRatio());
        const QSize physical = expectedPhysical();
        QCOMPARE(m->realRect, QRectF(m->x, m->y, physical.width(), physical.height()));
        QCOMPARE(m->description, QStringLiteral("%1: %2x%3 @ %4,%5 (Primary Monitor)")
                                     .arg(primary->name())
                                     .arg(m->width)
                                     .arg(m->height)
                                     .arg(m->x)
                                     .arg(m->y));

        QList<MonitorInfo *> *system = ScreenHelper::get_system_monitor_info();
        QCOMPARE(system->size(), helper.count());
        QCOMPARE(system->first()->width, m->width);
        MonitorInfo elsewhere(3);
        elsewhere.x = -5000;
        QCOMPARE(ScreenHelper::to_system_monitor_index(&elsewhere, system), 3);
        QCOMPARE(ScreenHelper::to_system_monitor_index(m), 0);
        QCOMPARE(ScreenHelper::to_system_monitor_index(nullptr), -1);
        qDeleteAll(*system);
        delete system;
    }

    void monitorFollowsItsScreen()
    {
        MonitorInfo *m = ScreenHelper::Get().screenAt(0);
        QScreen *screen = QGuiApplication::primaryScreen();
        const MonitorInfo copy = *m;
        QCOMPARE(copy.description, m->description);
        QSignalSpy spy(GlobalSignal::g, &GlobalSignal::screenGeometryChanged);

        // Without a screen as sender the slot does nothing.
        m->width = 1;
        QVERIFY(QMetaObject::invokeMethod(m, "onGeometryChanged", Q_ARG(QRect, QRect(0, 0, 5, 5))));
        QCOMPARE(spy.count(), 0);
        QCOMPARE(m->width, 1);

        // From its screen: every field is read again (the copy is not connected).
        emit screen->geometryChanged(QRect(0, 0, 5, 5));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toInt(), 0);
        QCOMPARE(m->width, screen->geometry().width());
        QCOMPARE(m->description, copy.description);
    }

    void monitorText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("expected"); // x, y, width, height
        QTest::newRow("plain") << "Display: 1920x1080 @ 1920,0" << QRect(1920, 0, 1920, 1080);
        QTest::newRow("primary suffix zeroes y") << "Built-in: 1440x900 @ 0,25 (Primary Monitor)"
                                                << QRect(0, 0, 1440, 900);
        QTest::newRow("colon in name") << "HDMI:1: 1920x1080 @ 0,0" << QRect(9, 10, 7, 8);
        QTest::newRow("no x in size") << "Display: 1920 by 1080 @ 5,6" << QRect(5, 6, 7, 8);
        QTest::newRow("no colon") << "Display 1920x1080 @ 5,6" << QRect(9, 10, 7, 8);
        QTest::newRow("not numbers") << "D: axb @ c,d" << QRect(0, 0, 0, 0);
    }
    void monitorText()
    {
        QFETCH(QString, text);
        QFETCH(QRect, expected);
        MonitorInfo m;
        m.x = 9;
        m.y = 10;
        m.width = 7;
        m.height = 8;
        m.scale = 2.0;
        m.analyze_monitor_info(text);
        QCOMPARE(QRect(m.x, m.y, m.width, m.height), expected);
        QCOMPARE(m.description, text);
        QCOMPARE(m.scale, 2.0);
        m.analyze_monitor_info(QString());
        QCOMPARE(m.description, text);

        const MonitorInfo parsed(4, text);
        QCOMPARE(parsed.index, 4);
        QCOMPARE(parsed.description, text);
    }

    void defaultMonitor()
    {
        const MonitorInfo m;
        QCOMPARE(m.index, 0);
        QVERIFY(m.description.isEmpty());
        QCOMPARE(m.scale, 1.0);
        QVERIFY(m.geometry.isNull());
        QVERIFY(!m.screen);
        QVERIFY(!m.primary);
        QCOMPARE(m.realRect, QRectF(0, 0, 0, 0));
        QVERIFY(QMetaType::fromType<MonitorInfo>().isValid());
        MonitorInfo moved;
        moved.set_index(2);
        QCOMPARE(moved.index, 2);
    }

    void placement()
    {
        QWidget w;
        w.resize(200, 100);
        const QRect g = ScreenHelper::get_screen_geom(0);
        ScreenHelper::move_to_screen_centre(&w, 0);
        QCOMPARE(w.pos(), QPoint(g.x() + (g.width() - 200) / 2, g.y() + (g.height() - 100) / 2));
        ScreenHelper::center_in_desktop(&w);
        const QRect a = w.screen()->availableGeometry();
        QCOMPARE(w.pos(), QPoint((a.width() - 200) / 2, (a.height() - 100) / 2));

        QWidget ref;
        const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
        ref.setGeometry(100, 100, 400, 300);
        QCOMPARE(ScreenHelper::getValidGeometry(&w, &ref), QRect(200, 200, 200, 100));
        ref.move(-300, -300);
        QCOMPARE(ScreenHelper::getValidGeometry(&w, &ref), QRect(0, 0, 200, 100));
        ref.move(avail.width() - 10, avail.height() - 10);
        QCOMPARE(ScreenHelper::getValidGeometry(&w, &ref), QRect(avail.width() - 200, avail.height() - 100, 200, 100));

        ScreenHelper::centra_in_parent_not_show(&w, &ref); // keeps 99 px on the parent's screen
        const QRect sg = ref.screen()->geometry();
        QCOMPARE(w.pos(), QPoint(sg.right() - 99, sg.bottom() - 99));
        QVERIFY(!w.isVisible());
        QCOMPARE(ScreenHelper::get_centra_in_parent(&w, nullptr), QPoint(0, 0));
        QCOMPARE(ScreenHelper::getValidGeometry(nullptr, &ref), QRect());
    }

    void timeText_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("hour, minute, seconds") << 3725 << "01:02:05";
        QTest::newRow("negative") << -5 << "00:00:00";
        QTest::newRow("long") << 360000 << "100:00:00";
        QTest::newRow("zero") << 0 << "00:00:00";
        QTest::newRow("59") << 59 << "00:00:59";
    }
    void timeText()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(ScreenHelper::convertToMinutes(seconds), text);
    }

    void twoDigits()
    {
        QCOMPARE(ScreenHelper::twoDigitFormatter(0), QStringLiteral("00"));
        QCOMPARE(ScreenHelper::twoDigitFormatter(7), QStringLiteral("07"));
        QCOMPARE(ScreenHelper::twoDigitFormatter(10), QStringLiteral("10"));
        QCOMPARE(ScreenHelper::twoDigitFormatter(-3), QStringLiteral("0-3"));
    }

    void subFolder_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("dir");
        QTest::addColumn<bool>("below");
        QTest::newRow("case ignored") << "/Users/a/Movies/x" << "/Users/A/movies" << true;
        QTest::newRow("same folder") << "/Users/a/Movies" << "/Users/a/Movies/" << false;
        QTest::newRow("sibling with longer name") << "/Users/a/Movies2" << "/Users/a/Movies" << false;
        QTest::newRow("backslashes") << "C:\\rec\\video" << "c:/REC" << true;
        QTest::newRow("empty folder") << "/a" << "" << false;
        QTest::newRow("empty path") << "" << "/a" << false;
    }
    void subFolder()
    {
        QFETCH(QString, path);
        QFETCH(QString, dir);
        QFETCH(bool, below);
        QCOMPARE(ScreenHelper::is_sub_dir(path, dir), below);
    }

    void hiddenPaths()
    {
        QVERIFY(!ScreenHelper::is_path_hidden(m_root));
        const QString file = m_root + QStringLiteral("/file.txt");
        QVERIFY(writeScript(file, "x"));
        QVERIFY(ScreenHelper::is_path_hidden(file));
        QVERIFY(ScreenHelper::is_path_hidden(m_root + QStringLiteral("/missing")));
        ScreenHelper::set_path_hidden(m_root, true);
        QVERIFY(!ScreenHelper::is_path_hidden(m_root));
        QVERIFY(ScreenHelper::findRegOpenKey(QStringLiteral("k"), QStringLiteral("n")).isEmpty());
        QVERIFY(ScreenHelper::get_tolvo_app(QStringLiteral("n")).isEmpty());
    }

    void diskSpace()
    {
        const QStorageInfo storage(m_root);
        double total = -1, free = -1;
        ScreenHelper::GetDiskSpace(m_root, total, free);
        QCOMPARE(total, storage.bytesTotal() / (1024.0 * 1024.0 * 1024.0));
        QVERIFY(free > 0);
        QVERIFY(qAbs(free - storage.bytesAvailable() / (1024.0 * 1024.0 * 1024.0)) < 0.5);
        // A save folder not created yet is measured on the volume it would use.
        double laterTotal = -1, laterFree = -1;
        ScreenHelper::GetDiskSpace(m_root + QStringLiteral("/not/yet/made"), laterTotal, laterFree);
        QCOMPARE(laterTotal, total);
        QVERIFY(laterFree > 0);
        ScreenHelper::GetDiskSpace(QString(), laterTotal, laterFree);
        QCOMPARE(laterTotal, 0.0);
        QCOMPARE(laterFree, 0.0);
    }

    void audioExtraction()
    {
        const QString dir = m_root + QStringLiteral("/audio");
        QVERIFY(QDir().mkpath(dir));
        QProcess make;
        make.setWorkingDirectory(dir);
        make.start(QStringLiteral("ffmpeg"),
                   {QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                    QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                    QStringLiteral("testsrc=size=160x120:rate=10"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                    QStringLiteral("-i"), QStringLiteral("sine=frequency=440:sample_rate=44100"),
                    QStringLiteral("-t"), QStringLiteral("1"), QStringLiteral("-c:v"), QStringLiteral("mpeg4"),
                    QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("-y"),
                    QStringLiteral("./-clip.mp4")});
        QVERIFY(make.waitForFinished(120000));
        QCOMPARE(make.exitCode(), 0);

        // Names that start with "-", given relative to the working folder.
        const QString saved = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir));
        ScreenHelper::video_to_audio_by_fmpeg(QStringLiteral("-clip.mp4"), QStringLiteral("-clip.mp3"));
        QVERIFY(QDir::setCurrent(saved));

        QProcess probe;
        probe.start(QStringLiteral("ffprobe"),
                    {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_streams"),
                     QStringLiteral("-of"), QStringLiteral("json"), dir + QStringLiteral("/-clip.mp3")});
        QVERIFY(probe.waitForFinished(60000));
        QCOMPARE(probe.exitCode(), 0);
        const QJsonArray streams = QJsonDocument::fromJson(probe.readAllStandardOutput()).object()
                                       .value(QStringLiteral("streams")).toArray();
        QCOMPARE(streams.size(), 1);
        QCOMPARE(streams.first().toObject().value(QStringLiteral("codec_type")).toString(), QStringLiteral("audio"));
        QCOMPARE(streams.first().toObject().value(QStringLiteral("codec_name")).toString(), QStringLiteral("mp3"));
    }

    // Beside the executable, else the system's own program; never what the
    // working folder or a PATH entry holds, which may be anyone's.
    void ffmpegLookupOrder()
    {
        const QString work = m_root + QStringLiteral("/work");
        const QString bin = m_root + QStringLiteral("/bin");
        const QString copied = m_root + QStringLiteral("/app/platformprobe");
        QVERIFY(writeScript(work + QStringLiteral("/MacOS/ffmpeg"), "exit 0\n"));
        QVERIFY(writeScript(work + QStringLiteral("/ffmpeg"), "exit 0\n"));
        QVERIFY(writeScript(bin + QStringLiteral("/ffmpeg"), "exit 0\n"));
        const QString path = bin + QStringLiteral(":.:/usr/bin:/bin");
        const QString probe = QStringLiteral(CAPDECK_PLATFORM_PROBE);

        QCOMPARE(probeFfmpeg(probe, work, path), QStringLiteral("/usr/bin/ffmpeg"));
        QVERIFY(QDir().mkpath(QFileInfo(copied).absolutePath()));
        QVERIFY(QFile::copy(probe, copied));
        QVERIFY(writeScript(m_root + QStringLiteral("/app/ffmpeg"), "exit 0\n"));
        QCOMPARE(probeFfmpeg(copied, work, path), m_root + QStringLiteral("/app/ffmpeg"));
        // A file beside the executable that cannot be run is passed over.
        QVERIFY(QFile::setPermissions(m_root + QStringLiteral("/app/ffmpeg"), QFileDevice::ReadOwner));
        QCOMPARE(probeFfmpeg(copied, work, path), QStringLiteral("/usr/bin/ffmpeg"));
    }
};

CAPDECK_TEST_MAIN(TestScreenHelper)
#include "tst_screenhelper.moc"
