// The busy dialog: a PNG turns (whatever the case of its extension), anything
// else plays as a movie, one animation at a time; the result state; both
// buttons hide it and report the dismissal once; the turned picture.

#include "testmain.h"

#include "core/globalsignal.h"
#include "widgets/progressdlg.h"

#include <QLabel>
#include <QMovie>
#include <QPainter>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QPushButton>

namespace {

template <typename T>
T *part(QWidget &dialog, const char *name)
{
    return dialog.findChild<T *>(QLatin1String(name));
}

// Rotation timers of the dialog that are running.
QList<QTimer *> runningRotations(ProgressDlg &dialog)
{
    QList<QTimer *> running;
    for (QTimer *timer : dialog.findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (timer->isActive() && timer->interval() == 50)
            running << timer;
    }
    return running;
}

QList<QMovie *> moviesOf(ProgressDlg &dialog)
{
    return dialog.findChildren<QMovie *>(QString(), Qt::FindDirectChildrenOnly);
}

// A 24 x 24 picture, red in the top-left quadrant and blue elsewhere.
QString writeMarker(const QTemporaryDir &dir, const QString &name)
{
    QImage image(24, 24, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    QPainter(&image).fillRect(0, 0, 12, 12, Qt::red);
    const QString path = dir.filePath(name);
    image.save(path, "PNG");
    return path;
}

} // namespace

class TstProgressDlg : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString gifPath;

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        gifPath = dir.filePath(QStringLiteral("spinner.gif"));
        const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        QVERIFY2(!ffmpeg.isEmpty(), "ffmpeg makes the animated fixture");
        QCOMPARE(QProcess::execute(ffmpeg, {"-v", "error", "-y", "-f", "lavfi", "-i",
                                            "testsrc=size=40x40:rate=10", "-frames:v", "5", gifPath}),
                 0);
    }

    void stillPngTurns_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("png") << "loading.png";
        QTest::newRow("PNG") << "LOADING.PNG";
    }
    void stillPngTurns()
    {
        QFETCH(QString, name);
        const QString path = writeMarker(dir, name);
        QWidget owner;
        owner.setGeometry(100, 100, 800, 600);
        owner.show();
        ProgressDlg dialog(&owner);
        auto *label = part<QLabel>(dialog, "gif_label");

        dialog.showCustomGif(QStringLiteral("连接中..."), path, 40, 40, false);
        QVERIFY(dialog.isVisible());
        QVERIFY(part<QToolButton>(dialog, "closeBtn")->isHidden());
        QVERIFY(part<QWidget>(dialog, "widget_2")->isHidden());
        QCOMPARE(part<QLabel>(dialog, "msg_label")->text(), QStringLiteral("连接中..."));
        QCOMPARE(runningRotations(dialog).size(), 1);
        QVERIFY(moviesOf(dialog).isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!label->pixmap().isNull(), 10000);
        // Turning: the red quadrant leaves the top-left corner at some step.
        QTRY_VERIFY_WITH_TIMEOUT(label->pixmap().toImage().pixelColor(3, 3) != QColor(Qt::red), 10000);

        // Shown again without closing: still exactly one rotation.
        dialog.showCustomGif(QStringLiteral("连接中..."), path, 40, 40, true);
        QCOMPARE(runningRotations(dialog).size(), 1);
        // closable leaves the close button as it was (hidden).
        QVERIFY(part<QToolButton>(dialog, "closeBtn")->isHidden());

        dialog.closeGifDlg();
        QVERIFY(!dialog.isVisible());
        QVERIFY(runningRotations(dialog).isEmpty());
    }

    void otherPicturesPlay()
    {
        ProgressDlg dialog(nullptr);
        dialog.showCustomGif(QStringLiteral("摄像头加载中..."), gifPath, 40, 40, true);
        QVERIFY(runningRotations(dialog).isEmpty());
        QCOMPARE(moviesOf(dialog).size(), 1);
        QMovie *movie = moviesOf(dialog).first();
        QCOMPARE(part<QLabel>(dialog, "gif_label")->movie(), movie);
        QCOMPARE(movie->state(), QMovie::Running);

        // From movie to turning picture and back: the old animation goes.
        dialog.showCustomGif(QString(), writeMarker(dir, "marker.png"), 40, 40, true);
        QVERIFY(moviesOf(dialog).isEmpty());
        QCOMPARE(runningRotations(dialog).size(), 1);
        dialog.showCustomGif(QString(), gifPath, 40, 40, true);
        QVERIFY(runningRotations(dialog).isEmpty());
        QCOMPARE(moviesOf(dialog).size(), 1);

        dialog.closeGifDlg();
        QCOMPARE(moviesOf(dialog).first()->state(), QMovie::NotRunning);
    }

    void missingPngDrawsNothing()
    {
        ProgressDlg dialog(nullptr);
        dialog.showCustomGif(QStringLiteral("连接中..."), dir.filePath("absent.png"), 40, 40, false);
        QCOMPARE(runningRotations(dialog).size(), 1);
        QSignalSpy ticks(runningRotations(dialog).first(), &QTimer::timeout);
        QTRY_VERIFY_WITH_TIMEOUT(ticks.size() >= 3, 10000);
        QVERIFY(part<QLabel>(dialog, "gif_label")->pixmap().isNull());
    }

    void resultState()
    {
        QWidget owner;
        owner.setGeometry(300, 200, 600, 400);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        ProgressDlg dialog(&owner);
        const QString still = writeMarker(dir, "ok.png");

        dialog.showCustomGif(QStringLiteral("连接中..."), still, 40, 40, false);
        QTRY_COMPARE(dialog.frameGeometry().center(), owner.frameGeometry().center());
        dialog.closeGifDlg();
        dialog.move(0, 0);

        dialog.set_info(still, QStringLiteral("直播连接成功"));
        part<QToolButton>(dialog, "closeBtn")->show();
        dialog.setProperty("_fistMoved", false);
        dialog.showCenter(&owner);
        QVERIFY(part<QWidget>(dialog, "widget_2")->isVisible());
        QVERIFY(part<QToolButton>(dialog, "closeBtn")->isVisible());
        QCOMPARE(part<QLabel>(dialog, "msg_label")->text(), QStringLiteral("直播连接成功"));
        QCOMPARE(part<QLabel>(dialog, "gif_label")->pixmap().toImage().pixelColor(3, 3), QColor(Qt::red));
        // Centred on the owner again.
        QTRY_COMPARE(dialog.frameGeometry().center(), owner.frameGeometry().center());

        // Empty arguments leave picture and message as they are.
        dialog.set_info(QString(), QString());
        QCOMPARE(part<QLabel>(dialog, "msg_label")->text(), QStringLiteral("直播连接成功"));
        QVERIFY(!part<QLabel>(dialog, "gif_label")->pixmap().isNull());
    }

    void buttonsReportDismissalOnce_data()
    {
        QTest::addColumn<bool>("okButton");
        QTest::addColumn<int>("state"); // 0 fresh, 1 busy, 2 result
        for (int state = 0; state < 3; ++state) {
            const QByteArray name = QByteArray::number(state);
            QTest::newRow("close button, state " + name) << false << state;
            QTest::newRow("OK button, state " + name) << true << state;
        }
    }
    void buttonsReportDismissalOnce()
    {
        QFETCH(bool, okButton);
        QFETCH(int, state);
        ProgressDlg dialog(nullptr);
        if (state == 1)
            dialog.showCustomGif(QStringLiteral("连接中..."), writeMarker(dir, "busy.png"), 40, 40, true);
        if (state == 2) {
            dialog.set_info(QString(), QStringLiteral("连接失败"));
            dialog.show();
        }
        part<QToolButton>(dialog, "closeBtn")->show();
        part<QWidget>(dialog, "widget_2")->show();
        dialog.show();

        QSignalSpy dismissed(GlobalSignal::g, &GlobalSignal::ShowLiveSettingSig);
        QTest::mouseClick(okButton ? part<QWidget>(dialog, "pushButtonOK") : part<QWidget>(dialog, "closeBtn"),
                          Qt::LeftButton);
        QCOMPARE(dismissed.size(), 1);
        QVERIFY(!dialog.isVisible());
        // Nothing keeps turning behind the hidden dialog.
        QVERIFY(runningRotations(dialog).isEmpty());
    }

    void closeWithoutAnimationOnlyHides()
    {
        ProgressDlg dialog(nullptr);
        QSignalSpy dismissed(GlobalSignal::g, &GlobalSignal::ShowLiveSettingSig);
        dialog.show();
        dialog.closeGifDlg();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dismissed.size(), 0);
    }

    void turnedPicture_data()
    {
        QTest::addColumn<int>("angle");
        QTest::addColumn<QSize>("size");
        // Where the source's top-left pixel lands.
        QTest::addColumn<QPoint>("corner");
        QTest::newRow("0") << 0 << QSize(40, 40) << QPoint(0, 0);
        QTest::newRow("90 clockwise") << 90 << QSize(40, 40) << QPoint(39, 0);
        QTest::newRow("450 is 90") << 450 << QSize(40, 40) << QPoint(39, 0);
        QTest::newRow("270") << 270 << QSize(40, 40) << QPoint(0, 39);
        QTest::newRow("180, not square") << 180 << QSize(40, 20) << QPoint(39, 19);
    }
    void turnedPicture()
    {
        QFETCH(int, angle);
        QFETCH(QSize, size);
        QFETCH(QPoint, corner);
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        QPainter(&image).fillRect(0, 0, 4, 4, Qt::red);

        ProgressDlg dialog(nullptr);
        const QImage turned = dialog.getRotatePixmap(QPixmap::fromImage(image), angle).toImage();
        QCOMPARE(turned.size(), size);
        // Away from the anti-aliased edges, 1 pixel in from the corner.
        const QPoint inner(corner.x() == 0 ? 1 : corner.x() - 1, corner.y() == 0 ? 1 : corner.y() - 1);
        QCOMPARE(turned.pixelColor(inner), QColor(Qt::red));
        QCOMPARE(turned.pixelColor(size.width() / 2, size.height() / 2), QColor(Qt::blue));

        QVERIFY(dialog.getRotatePixmap(QPixmap(), 90).isNull());
    }
};

CAPDECK_TEST_MAIN(TstProgressDlg)
#include "tst_progressdlg.moc"
