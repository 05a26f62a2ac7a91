// The options page with the real engine on the shared display: building the
// page starts libkestrel, and its preview shows the screen live in the native
// preview widget (read back from the X server).
#include "testmain.h"
#include "testpaths.h"

#include "core/settingstore.h"
#include "mainwindow/vovizodiwidget.h"
#include "recording/obstolvo.h"
#include "recording/obsvovizodi.h"
#include "recording/previewlabel.h"
#include "recording/recordpreview.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPalette>
#include <QScreen>
#include <QWindow>

#include <memory>

namespace {
// Share of strongly red pixels in an image.
double redShare(const QImage &image)
{
    if (image.isNull() || image.width() == 0 || image.height() == 0)
        return 0;
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 180 && c.green() < 80 && c.blue() < 80)
                ++red;
        }
    return double(red) / (image.width() * image.height());
}
} // namespace

class TestVovizodiWidgetEngine : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> marker;
    std::unique_ptr<QWidget> window;
    VovizodiWidget *page = nullptr;

private slots:
    void initTestCase()
    {
        QVERIFY(QFileInfo::exists(CapdeckTest::engineLibraryPath()));
        OBSTolvo::setLibraryPath(CapdeckTest::engineLibraryPath());
        QVERIFY(QDir::setCurrent(CapdeckTest::bundleDir()));
        SettingStore::Obj()->setOption("saveRootPath", CapdeckTest::testDir() + "/save");
        SettingStore::Obj()->setOption("recordLogo", false);
    }

    void cleanupTestCase()
    {
        if (page)
            page->preview->close();
        window.reset();
        marker.reset();
    }

    void previewShowsTheScreen()
    {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // A red block on the left of the screen for the preview to show.
        marker = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
        marker->setAutoFillBackground(true);
        QPalette palette = marker->palette();
        palette.setColor(QPalette::Window, Qt::red);
        marker->setPalette(palette);
        marker->setGeometry(screen.x(), screen.y(), screen.width() * 2 / 5, screen.height());
        marker->show();
        QVERIFY(QTest::qWaitForWindowExposed(marker.get()));

        window = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
        window->setGeometry(screen.right() - 880, screen.y() + 20, 872, 440);
        page = new VovizodiWidget(window.get());
        page->resize(872, 440);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        OBSVovizodi *controller = page->preview->controller();
        // Started: a real record state, not the bridge's fallback.
        QCOMPARE(controller->get_obs_record_state(), 0);
        controller->getMonitorList();
        controller->refreshRecordData();

        PreviewLabel *label = page->preview->label();
        QVERIFY(label->windowHandle());
        QElapsedTimer timer;
        timer.start();
        double share = 0;
        QImage shot;
        while (timer.elapsed() < 60000) {
            QCoreApplication::processEvents();
            shot = label->windowHandle()->screen()->grabWindow(label->winId()).toImage();
            share = redShare(shot);
            if (share > 0.05)
                break;
            QTest::qWait(100);
        }
        if (share <= 0.05)
            shot.save(CapdeckTest::testDir() + "/preview.png");
        QVERIFY2(share > 0.05, qPrintable(QString("red share %1 of %2x%3").arg(share).arg(shot.width()).arg(shot.height())));

        // The red comes from the engine's drawing, not from the page: the
        // page's own column left of the preview holds none.
        const QImage own = window->grab().toImage();
        QVERIFY(redShare(own.copy(0, 0, 300, 400)) < 0.01);
    }
};

CAPDECK_TEST_MAIN(TestVovizodiWidgetEngine)
#include "tst_vovizodiwidget_engine.moc"
