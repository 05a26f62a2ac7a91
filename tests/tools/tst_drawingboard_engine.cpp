// The drawing board as the recording sees it: with xcompmgr on this entry's
// own display, a known pattern under the board (in a drawing tool, so with
// its invisible alpha-1 fill) comes through in the engine's capture of the
// screen, and so does a mark drawn on the board.

#include "testcompositor.h"
#include "enginelibrary.h"
#include "kestrel.h"
#include "testmain.h"
#include "testpaths.h"
#include "tools/drawingboard.h"
#include "tools/drawingboardview.h"

#include <QFileInfo>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace {

class Pattern : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), QColor(20, 200, 60)); }
};

} // namespace

class TestDrawingBoardEngine : public QObject
{
    Q_OBJECT

private:
    EngineLibrary engine;
    CapdeckTest::TestCompositor compositor;

private slots:
    void initTestCase()
    {
        QVERIFY(QDir::setCurrent(CapdeckTest::bundleDir()));
        QVERIFY2(engine.isLoaded(), qPrintable(engine.error()));
        QVERIFY2(compositor.start(), "xcompmgr did not take the display");
    }

    void cleanupTestCase() { engine.shutdown(); }

    void patternAndMarkReachTheCapture()
    {
        Pattern pattern;
        pattern.setWindowFlags(Qt::FramelessWindowHint);
        pattern.setGeometry(QGuiApplication::primaryScreen()->geometry());
        pattern.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pattern));

        DrawingBoard board;
        board.setGeometry(100, 100, 600, 400);
        board.changeDrawType(Info::DRAW_PEN);
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        board.onColorChanged(QColor(0, 0, 255));
        board.onPenSizeChanged(30);
        QWidget *canvas = board.view()->viewport();
        for (const auto &[type, p, buttons] :
             {std::tuple{QEvent::MouseButtonPress, QPoint(100, 200), Qt::LeftButton},
              std::tuple{QEvent::MouseMove, QPoint(300, 200), Qt::LeftButton},
              std::tuple{QEvent::MouseButtonRelease, QPoint(300, 200), Qt::NoButton}}) {
            QMouseEvent event(type, QPointF(p), QPointF(canvas->mapToGlobal(p)),
                              type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
            QApplication::sendEvent(canvas, &event);
        }
        QCOMPARE(board.view()->allItems().size(), 1);
        QTest::qWait(300);

        QCOMPARE(engine.startup(), 0);
        QCOMPARE(engine.fn<decltype(&obs_tolvo_create_monitor_source)>("obs_tolvo_create_monitor_source")(), 0);
        int cx = 0, cy = 0;
        engine.fn<decltype(&obs_tolvo_get_output_resolution)>("obs_tolvo_get_output_resolution")(&cx, &cy);
        QVERIFY(cx > 0 && cy > 0);
        const QString path = CapdeckTest::testDir() + QStringLiteral("/capture.jpg");
        QCOMPARE(engine.fn<decltype(&obs_tolvo_get_thumbnail)>("obs_tolvo_get_thumbnail")(path.toUtf8().constData(),
                                                                                       cx, cy, 95),
                 0);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(path), 30000);
        const QImage image = QImageReader(path).read();
        QVERIFY(!image.isNull());
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        const auto at = [&](QPoint p) {
            return image.pixelColor(p.x() * image.width() / screen.width(), p.y() * image.height() / screen.height());
        };
        // Under the board, away from the mark: the pattern, not black.
        const QColor through = at(QPoint(600, 400));
        QVERIFY2(through.green() > 170 && through.red() < 60 && through.blue() < 100, qPrintable(through.name()));
        // On the mark: its blue.
        const QColor mark = at(QPoint(300, 300));
        QVERIFY2(mark.blue() > 170 && mark.green() < 100, qPrintable(mark.name()));
    }
};

CAPDECK_TEST_MAIN(TestDrawingBoardEngine)
#include "tst_drawingboard_engine.moc"
