// The permission guide, the picture button, the loading bar, the popup tip,
// the list view and the recorder's view.
#include "dialogtesthelpers.h"
#include "testmain.h"
#include "testpaths.h"

#include "core/vovizodicontroller.h"
#include "core/vovizodimodel.h"
#include "widgets/korlistview.h"
#include "widgets/korpermissiondialog.h"
#include "widgets/loadscrollbar.h"
#include "widgets/popuptooltip.h"
#include "widgets/vipbutton.h"
#include "widgets/vovizodiview.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTimer>

namespace {
// Log lines of the platform layer's settings-pane opener, in order.
QStringList g_panes;
QtMessageHandler g_previous = nullptr;

void collectPanes(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    static const QString prefix = QStringLiteral("OpenMacOSPrivacyPreferences skip: Linux has no privacy settings page for ");
    if (text.startsWith(prefix))
        g_panes << text.mid(prefix.size());
    if (g_previous)
        g_previous(type, context, text);
}

// What the guide shows, read from its named widgets.
struct GuideView
{
    explicit GuideView(KORPermissionDialog &d)
        : dialog(d)
    {
    }
    QPushButton *button(const char *name) const { return dialog.findChild<QPushButton *>(QLatin1String(name)); }
    QLabel *label(const char *name) const { return dialog.findChild<QLabel *>(QLatin1String(name)); }
    int page() const
    {
        int checked = -1;
        for (int i = 0; i < 5; ++i) {
            if (button(qPrintable(QStringLiteral("pushButtonPage%1").arg(i + 1)))->isChecked()) {
                if (checked >= 0)
                    return -2; // more than one dot
                checked = i;
            }
        }
        return checked;
    }
    QString mainText() const { return button("pushButtonAllow")->text(); }
    bool backShown() const { return !button("pushButtonAllowPre")->isHidden(); }
    void clickMain() const { QTest::mouseClick(button("pushButtonAllow"), Qt::LeftButton); }
    void clickBack() const { QTest::mouseClick(button("pushButtonAllowPre"), Qt::LeftButton); }
    void clickDot(int page) const
    {
        QTest::mouseClick(button(qPrintable(QStringLiteral("pushButtonPage%1").arg(page + 1))), Qt::LeftButton);
    }

    KORPermissionDialog &dialog;
};

const QString Allow = QStringLiteral("允许授权");
const QString Next = QStringLiteral("已授权，下一步");
const QString Finish = QStringLiteral("完成");

// The blue bar's columns on row 0 of a rendered loading bar.
QList<int> blueColumns(const QImage &image)
{
    QList<int> columns;
    for (int x = 0; x < image.width(); ++x)
        if (QColor(image.pixel(x, 0)) == QColor(QStringLiteral("#0DA5EF")))
            columns << x;
    return columns;
}

class OtherController : public VeveraduZedu::BaseController
{
};

// A recorder view whose controller is of another kind.
class ForeignView : public VeveraduZedu::VovizodiView
{
public:
    explicit ForeignView(VeveraduZedu::BaseController *other) { m_controller = other; }
};
} // namespace

class TestCommonDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(QDir::setCurrent(CapdeckTest::bundleDir()));
        QVERIFY(QFile::exists(QStringLiteral("resources/vovizodi/permission/camera.png")));
        g_previous = qInstallMessageHandler(collectPanes);
    }

    void init()
    {
        g_panes.clear();
        qunsetenv("CAPDECK_DENY_PERMISSIONS");
        qunsetenv("CAPDECK_PERMISSION_STATES");
    }

    void guideFirstPage_data()
    {
        QTest::addColumn<QByteArray>("states");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("text");
        QTest::newRow("all granted") << QByteArray() << 4 << Finish;
        QTest::newRow("camera denied") << QByteArray("camera=denied") << 0 << Allow;
        QTest::newRow("only screen missing") << QByteArray("screen=denied") << 2 << Allow;
        QTest::newRow("microphone restricted") << QByteArray("microphone=restricted") << 1 << Allow;
        QTest::newRow("accessibility not asked") << QByteArray("accessibility=undetermined") << 3 << Allow;
        QTest::newRow("camera and screen") << QByteArray("screen=denied,camera=undetermined") << 0 << Allow;
    }

    // The guide opens on the first missing permission in page order, or on
    // the closing page; the back button shows everywhere but on page 0.
    void guideFirstPage()
    {
        QFETCH(QByteArray, states);
        QFETCH(int, page);
        QFETCH(QString, text);
        qputenv("CAPDECK_PERMISSION_STATES", states);
        KORPermissionDialog dialog;
        GuideView guide(dialog);
        QCOMPARE(dialog.objectName(), QStringLiteral("KORPermissionDialog"));
        QCOMPARE(dialog.size(), QSize(558, 411));
        QVERIFY(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(guide.page(), page);
        QCOMPARE(guide.mainText(), text);
        QCOMPARE(guide.backShown(), page != 0);
        const bool closing = page == 4;
        QCOMPARE(!guide.label("labelTipContent")->isHidden(), closing);
        QCOMPARE(!guide.label("labelTipTitle")->isHidden(), closing);
        QCOMPARE(!guide.label("labelPermissionImage")->isHidden(), !closing);
        QCOMPARE(!guide.label("labelPermissionText")->isHidden(), !closing);
        if (!closing)
            QVERIFY(guide.label("labelPermissionImage")->styleSheet().contains(QLatin1String("./resources/vovizodi/permission/")));
    }

    void guideActions_data()
    {
        QTest::addColumn<QByteArray>("states");
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("panes");
        // The main button's text for the page once the back button returns to it.
        QTest::addColumn<QString>("afterwards");
        QTest::newRow("camera denied: pane") << QByteArray("camera=denied") << 0 << QStringList{"Camera"} << Allow;
        QTest::newRow("camera restricted: pane") << QByteArray("camera=restricted") << 0 << QStringList{"Camera"}
                                                 << Allow;
        QTest::newRow("camera not asked, granted") << QByteArray("camera=undetermined:granted") << 0 << QStringList()
                                                   << Next;
        QTest::newRow("camera not asked, denied") << QByteArray("camera=undetermined:denied") << 0 << QStringList()
                                                  << Allow;
        QTest::newRow("microphone denied: pane") << QByteArray("microphone=denied") << 1
                                                 << QStringList{"Microphone"} << Allow;
        QTest::newRow("microphone not asked, restricted")
            << QByteArray("microphone=undetermined:restricted") << 1 << QStringList() << Allow;
        QTest::newRow("screen denied: pane and request") << QByteArray("screen=denied") << 2
                                                         << QStringList{"ScreenCapture"} << Allow;
        QTest::newRow("screen not asked: pane, then granted") << QByteArray("screen=undetermined") << 2
                                                              << QStringList{"ScreenCapture"} << Next;
        QTest::newRow("accessibility not asked: pane, then denied")
            << QByteArray("accessibility=undetermined:denied") << 3 << QStringList{"Accessibility"} << Allow;
        QTest::newRow("accessibility restricted: pane") << QByteArray("accessibility=restricted") << 3
                                                        << QStringList{"Accessibility"} << Allow;
    }

    // The main button acts on its page's permission (asks, opens the settings
    // pane, or both), then moves on whatever the answer; the page shows the
    // new state when the user comes back to it.
    void guideActions()
    {
        QFETCH(QByteArray, states);
        QFETCH(int, page);
        QFETCH(QStringList, panes);
        QFETCH(QString, afterwards);
        qputenv("CAPDECK_PERMISSION_STATES", states);
        KORPermissionDialog dialog;
        GuideView guide(dialog);
        QCOMPARE(guide.page(), page);
        guide.clickMain();
        QCOMPARE(g_panes, panes);
        QCOMPARE(guide.page(), page + 1);
        QCOMPARE(guide.mainText(), page + 1 == 4 ? Finish : Next);
        guide.clickBack();
        QCOMPARE(guide.page(), page);
        QCOMPARE(guide.mainText(), afterwards);
    }

    void guideGrantedPageOnlyMovesOn()
    {
        qputenv("CAPDECK_PERMISSION_STATES", "screen=denied");
        KORPermissionDialog dialog;
        GuideView guide(dialog);
        guide.clickDot(0);
        QCOMPARE(guide.page(), 0);
        QVERIFY(!guide.backShown());
        QCOMPARE(guide.mainText(), Next);
        guide.clickMain();
        QVERIFY(g_panes.isEmpty());
        QCOMPARE(guide.page(), 1);
        QVERIFY(guide.backShown());
        // The back button stops at page 0.
        guide.clickBack();
        QCOMPARE(guide.page(), 0);
        dialog.findChild<QPushButton *>(QStringLiteral("pushButtonAllowPre"))->click();
        QCOMPARE(guide.page(), 0);
        // A dot jumps straight to the closing page.
        guide.clickDot(4);
        QCOMPARE(guide.page(), 4);
        QCOMPARE(guide.mainText(), Finish);
    }

    void guideClosingPageEndsExec()
    {
        KORPermissionDialog dialog;
        GuideView guide(dialog);
        QCOMPARE(guide.page(), 4);
        const int result = DialogTest::execWith(dialog, [&] { guide.clickMain(); });
        QCOMPARE(result, int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
    }

    void guideWithoutPictures()
    {
        qputenv("CAPDECK_PERMISSION_STATES", "camera=denied");
        const QString here = QDir::currentPath();
        QVERIFY(QDir::setCurrent(QDir::tempPath()));
        KORPermissionDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QImage image = dialog.findChild<QLabel *>(QStringLiteral("labelPermissionImage"))->grab().toImage();
        QVERIFY(QDir::setCurrent(here));
        // An empty picture area: one colour throughout.
        bool uniform = true;
        for (int y = 0; y < image.height() && uniform; y += 7)
            for (int x = 0; x < image.width() && uniform; x += 7)
                uniform = image.pixel(x, y) == image.pixel(0, 0);
        QVERIFY(uniform);
    }

    void vipButtonWithoutMovieIsPlain()
    {
        VipButton button;
        button.setText(QStringLiteral("允许授权"));
        button.resize(200, 40);
        QSignalSpy clicks(&button, &QPushButton::clicked);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        const QList<QLabel *> labels = button.findChildren<QLabel *>();
        QCOMPARE(labels.size(), 2);
        for (QLabel *label : labels) {
            QCOMPARE(label->size(), button.size());
            QVERIFY(label->text().isEmpty());
        }
        QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, QPoint(100, 20));
        QCOMPARE(clicks.count(), 1);
        button.resize(300, 50);
        for (QLabel *label : labels)
            QCOMPARE(label->size(), QSize(300, 50));
        // Plain or not, it paints its own text: the same pixels as a push button.
        QPushButton plain(QStringLiteral("允许授权"));
        plain.resize(300, 50);
        QCOMPARE(button.grab().toImage(), plain.grab().toImage());
    }

    // A 400-pixel bar: 160 blue pixels gliding one pixel per paint; past
    // x = 240 its overflow shows at the left; at 400 it starts again at 0.
    void loadingBarGlidesAndWraps()
    {
        LoadScrollbar bar;
        bar.resize(400, 10);
        QImage image(400, 10, QImage::Format_RGB32);
        bar.render(&image);
        QList<int> blue = blueColumns(image);
        QCOMPARE(blue.size(), 160);
        // The shared position may already have moved (another bar of this
        // process), so the bar's left edge is read from the first paint.
        int left = blue.first() > 0 ? blue.first() : 0;
        for (int i = 1; blue.first() == 0 && i < blue.size(); ++i) {
            if (blue.at(i) != blue.at(i - 1) + 1) {
                left = blue.at(i);
                break;
            }
        }
        if (blue.first() == 0 && left == 0 && blue.size() != 160)
            left = 400; // only the overflow shows
        bool sawOverflow = false;
        bool wrapped = false;
        for (int paint = 0; paint < 900 && !wrapped; ++paint) {
            const int previous = left;
            left = previous < 400 ? previous + 1 : 0;
            bar.render(&image);
            QList<int> expected;
            for (int x = left; x <= qMin(left + 159, 399); ++x)
                expected << x;
            // Once the left edge had passed 0.6 of the width, what runs past
            // the right edge shows again from x = 0.
            if (previous > 240 && previous < 400) {
                QList<int> overflow;
                for (int x = 0; x <= previous + 160 - 400 - 1; ++x)
                    overflow << x;
                expected = overflow + expected;
                sawOverflow = true;
            }
            QCOMPARE(blueColumns(image), expected);
            wrapped = left == 0;
        }
        QVERIFY(sawOverflow);
        QVERIFY(wrapped);
        QCOMPARE(blueColumns(image).size(), 160);
        // Everything else is the dark strip.
        QCOMPARE(QColor(image.pixel(300, 5)), QColor(QStringLiteral("#212735")));
    }

    void loadingBarTimerRepaints()
    {
        LoadScrollbar bar;
        bar.resize(400, 10);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        const QImage before = bar.grab().toImage();
        QTRY_VERIFY(bar.grab().toImage() != before);
    }

    void popupTipTiming()
    {
        QWidget anchor;
        PopupToolTip tip(&anchor);
        QCOMPARE(tip.timeout(), 5000);
        tip.setText(QStringLiteral("提示文字"));
        auto *timer = tip.findChild<QTimer *>();
        QVERIFY(timer);
        QVERIFY(timer->isSingleShot());

        tip.show();
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 5000);
        QTest::qWait(300);
        // A second show of a visible tip does not restart its time.
        QVERIFY(tip.isVisible());
        const int before = timer->remainingTime();
        QVERIFY(before < 4950);
        tip.show();
        QVERIFY(timer->remainingTime() <= before);
        // Hidden and shown again, it gets the full time.
        tip.hide();
        QVERIFY(!timer->isActive());
        tip.show();
        // Restarted: running again, with more time left than before the hide
        // (read without a fixed margin, which a loaded machine can eat).
        QVERIFY(timer->isActive());
        QVERIFY(timer->remainingTime() > before);

        tip.hide();
        tip.setTimeout(0);
        tip.show();
        QVERIFY(!timer->isActive());
        QTest::qWait(100);
        QVERIFY(tip.isVisible());

        tip.hide();
        tip.setTimeout(150);
        tip.show();
        QTRY_VERIFY_WITH_TIMEOUT(!tip.isVisible(), 5000);
    }

    void listViewPressOnEmptySpace()
    {
        QStringListModel model({QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三")});
        KORListView view;
        view.setModel(&model);
        view.resize(300, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSignalSpy current(&view, &KORListView::currentIndexChanged);
        const QRect second = view.visualRect(model.index(1, 0));
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
        QTRY_VERIFY(!current.isEmpty());
        QCOMPARE(current.last().at(0).value<QModelIndex>().row(), 1);
        QCOMPARE(view.currentIndex().row(), 1);

        current.clear();
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 280));
        QVERIFY(view.selectionModel()->selectedIndexes().isEmpty());
        QTRY_VERIFY(!current.isEmpty());
        QVERIFY(!current.last().at(0).value<QModelIndex>().isValid());
        QVERIFY(!view.currentIndex().isValid());
    }

    void recorderTriple()
    {
        auto *parent = new QObject;
        auto *controller = new VeveraduZedu::VovizodiController(parent);
        QPointer<VeveraduZedu::VovizodiView> view = controller->view();
        QVERIFY(view);
        QVERIFY(!view->parentWidget());
        QCOMPARE(view->controller(), controller);
        QVERIFY(controller->model());
        QCOMPARE(controller->model()->controller(), controller);

        OtherController other;
        ForeignView foreign(&other);
        QVERIFY(!foreign.controller());
        VeveraduZedu::VovizodiView orphan;
        QVERIFY(!orphan.controller());

        // The controller takes its view with it.
        delete parent;
        QVERIFY(view.isNull());
    }
};

CAPDECK_TEST_MAIN(TestCommonDialogs)
#include "tst_commondialogs.moc"
