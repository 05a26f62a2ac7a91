// What a user sees of the main window (record and list pages), the region
// frame with its toolbar and its size menu, the countdown, the floating
// toolbar, the drawing toolbar, the settings dialog on each tab that holds a
// page, the schedule dialog, a common message dialog and the recovery notice,
// the delete confirmation and the tutorial, each without and then with a
// compositing manager on this entry's own display, and the drawing board's
// toolbar and popups (only with one: the board refuses to show without).
// Every view is saved as a PNG under the entry's folder for review, and
// checked for what a machine can tell: no button draws nothing (one flat
// colour, or all black), no two different buttons show the same picture, no
// text is wider than its widget (nor a combo box's entry than its field), no
// picture failed to load and no style sheet made Qt's parser complain.
//
// CAPDECK_TEST_LANGUAGE (for example "en_US") runs it in that translation.

#include "testcompositor.h"
#include "logcapture.h"
#include "testmain.h"
#include "testpaths.h"

#include "../mainwindow/modaldriver.h"
#include "../recording/fakeengine.h"

#include "ui_rovidovidimainwindow.h"

#include "capturearea/comboboxbuttonmenu.h"
#include "capturearea/redframe.h"
#include "core/korinfo.h"
#include "core/settingstore.h"
#include "main/installtranslation.h"
#include "main/vovizodiapp.h"
#include "mainwindow/buttonwidget.h"
#include "mainwindow/lriconbotton.h"
#include "mainwindow/rovidovidiwindow.h"
#include "media/datacenter.h"
#include "mainwindow/mylineedit.h"
#include "media/editorwidget.h"
#include "widgets/elidedpushbutton.h"
#include "media/listwidget.h"
#include "media/listwidgetpage.h"
#include "media/locallistview.h"
#include "recording/obsvovizodi.h"
#include "recording/recordtimerdialog.h"
#include "settings/settingdialog.h"
#include "tools/drawingboard.h"
#include "tools/drawingboardcolorcontrol.h"
#include "tools/drawingboardcontrol.h"
#include "tools/drawingboardsizecontrol.h"
#include "tools/floatwindow.h"
#include "tools/reciprocalwindow.h"
#include "widgets/deletefiletipdialog.h"
#include "widgets/gifplayer.h"
#include "widgets/korwarningdialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QIcon>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextDocument>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// Texts drawn elided on purpose, and widgets that draw their text themselves.
bool drawsItsOwnText(const QWidget *w)
{
    return w->inherits("ElidedPushButton") || w->inherits("ElidedLabel") || w->inherits("KORElidedLabel");
}

bool isFlat(const QImage &image)
{
    if (image.isNull())
        return true;
    const QImage img = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb first = img.pixel(0, 0);
    for (int y = 0; y < img.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (line[x] != first)
                return false;
    }
    return true;
}

bool isAllBlack(const QImage &image)
{
    const QImage img = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(line[x]) != 0 && (qRed(line[x]) | qGreen(line[x]) | qBlue(line[x])) > 24)
                return false;
    }
    return true;
}

QString describe(const QWidget *w)
{
    QString name = w->objectName();
    for (const QWidget *p = w->parentWidget(); name.isEmpty() && p; p = p->parentWidget())
        if (!p->objectName().isEmpty())
            name = QStringLiteral("child of ") + p->objectName();
    const QRect r(w->mapTo(w->window(), QPoint(0, 0)), w->size());
    return QStringLiteral("%1 \"%2\" at %3,%4 %5x%6")
        .arg(QString::fromLatin1(w->metaObject()->className()), name)
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

QList<QWidget *> shownChildren(QWidget *window, const char *type)
{
    QList<QWidget *> found;
    const auto all = window->findChildren<QWidget *>();
    for (QWidget *w : all) {
        // Shown now, in this window (not in a dialog it owns).
        if (w->inherits(type) && w->isVisible() && w->window() == window && w->width() > 0 && w->height() > 0)
            found.append(w);
    }
    return found;
}

// A button's picture without its text: what tells its action apart when the
// text does not.
QImage pictureOf(QAbstractButton *button)
{
    const QString text = button->text();
    button->setText(QString());
    const QImage picture = button->grab().toImage();
    button->setText(text);
    return picture;
}

QString plainText(const QString &text, Qt::TextFormat format)
{
    if (format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument doc;
        doc.setHtml(text);
        return doc.toPlainText();
    }
    return text;
}

// How wide a text's ink is in a widget's own (style-sheet) font, its widest
// line.
int textWidth(const QWidget *w, const QString &text)
{
    const QFontMetrics fm(w->font());
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, fm.boundingRect(QString(line).remove(QLatin1Char('&'))).width());
    return widest;
}

// Text reads when it stands this far from its background in luminance
// (0-255): #333333 on white is 204; dark text on a black box is about 50.
constexpr int kReadableContrast = 120;

// The background is the commonest grey inside the widget (its edge left
// out: a frame is not the background); the text is the grey farthest from
// it that covers at least a few pixels (a stroke, not noise).
// What the screen shows of a widget, with `margin` pixels around it.
QImage seenOnScreen(const QWidget *w, int margin = 0)
{
    const QRect area = QRect(w->mapToGlobal(QPoint(0, 0)), w->size()).adjusted(-margin, -margin, margin, margin);
    return w->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
}

int commonestGrey(const QImage &image, const QRect &inside, const QRect &without = QRect())
{
    const QImage img = image.convertToFormat(QImage::Format_RGB32);
    int count[256] = {};
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (!without.contains(x, y))
                ++count[qGray(img.pixel(x, y))];
    return int(std::max_element(count, count + 256) - count);
}

int contrastOf(const QImage &image)
{
    const QImage img = image.convertToFormat(QImage::Format_RGB32);
    int count[256] = {};
    int total = 0;
    for (int y = 2; y < img.height() - 2; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 2; x < img.width() - 2; ++x) {
            ++count[qGray(line[x])];
            ++total;
        }
    }
    const int background = int(std::max_element(count, count + 256) - count);
    const int enough = qMax(3, total / 200);
    int farthest = 0;
    for (int g = 0; g < 256; ++g)
        if (count[g] >= enough)
            farthest = qMax(farthest, qAbs(g - background));
    return farthest;
}

// How much of a widget's width its ancestors leave showing in `top`.
int shownWidth(const QWidget *w, const QWidget *top)
{
    QRect r = w->rect();
    for (const QWidget *p = w; p != top && p->parentWidget(); p = p->parentWidget())
        r = r.translated(p->pos()) & p->parentWidget()->rect();
    return r.width();
}

// How much of a widget's height its ancestors leave showing in `top`.
int shownHeight(const QWidget *w, const QWidget *top)
{
    QRect r = w->rect();
    for (const QWidget *p = w; p != top && p->parentWidget(); p = p->parentWidget())
        r = r.translated(p->pos()) & p->parentWidget()->rect();
    return r.height();
}

// Anti-aliasing may bleed a pixel past each side of the room a text is given.
constexpr int kBleed = 2;

} // namespace

class TestAppearance : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeEngine> fake;
    std::unique_ptr<CapdeckTest::LogCapture> log;
    CapdeckTest::TestCompositor compositor;
    RovidovidiWindow *window = nullptr;
    QDir shots;

    struct View
    {
        QString name;
        std::function<QWidget *()> show;  // shows the view, returns its window
        std::function<void()> hide;
        bool needsCompositor = false;
    };
    QList<View> viewList;
    std::unique_ptr<RedFrame> frame;
    std::unique_ptr<ReciprocalWindow> countdown;
    std::unique_ptr<FloatWindow> toolbar;
    std::unique_ptr<KORWarningDialog> warning;
    std::unique_ptr<DrawingBoard> board;
    std::unique_ptr<RecordTimerDialog> schedule;
    std::unique_ptr<DrawingBoardControl> drawingTools;
    std::unique_ptr<DeleteFileTipDialog> deletion;
    std::unique_ptr<GIFPlayer> tutorial;

    void checkView(QWidget *top, const QString &view);
    DrawingBoard *showBoard();

private slots:
    void initTestCase();
    void cleanupTestCase();
    void views_data();
    void views();
    void fileNameReadable_data();
    void fileNameReadable();
    void loginTextReadable();
    void trayIconsTellStatesApart();
    void noPictureFailedToLoad();
    void noStyleSheetWarning();
};

void TestAppearance::initTestCase()
{
    log = std::make_unique<CapdeckTest::LogCapture>();
    fake = std::make_unique<FakeEngine>();
    QVERIFY2(fake->isLoaded(), qPrintable(fake->error()));
    QVERIFY(QDir::setCurrent(CapdeckTest::bundleDir()));
    qApp->setStyleSheet(VovizodiApp::readStyleSheet());
    QVERIFY2(!qApp->styleSheet().isEmpty(), "no application style sheet in the bundle");
    shots = QDir(CapdeckTest::testDir() + QStringLiteral("/shots"));
    QVERIFY(shots.mkpath(QStringLiteral(".")));
    qInfo("TestAppearance: pictures go to %s", qPrintable(shots.absolutePath()));

    const QString save = CapdeckTest::testDir() + QStringLiteral("/save");
    QVERIFY(QDir().mkpath(save));
    SettingStore::Obj()->setOption(QStringLiteral("saveRootPath"), save);
    SettingStore::Obj()->setOption(QStringLiteral("reciprocal"), false);
    fake->setText("obs_tolvo_list_output_audio_device", "{\"device\":[\"Default\",\"Speakers\"]}");
    // Encoders for the settings' record page, with its longest names.
    fake->setText("obs_tolvo_get_config_property_combolist:RecEncoder",
                  "[{\"UseStreamEncoder\":\"none\"},{\"x264\":\"obs_x264\"},"
                  "{\"QuickSync H.264\":\"obs_qsv11\"},{\"QuickSync H.264\":\"obs_qsv11_soft\"}]");
    window = RovidovidiWindow::getInstance();
    QVERIFY(window);
    window->recorder()->setDiskSpaceFunction([](const QString &) { return 100.0; });
    // The first show runs the launch's login step, which ends in the login
    // window without a signed-in user; it is closed here.
    {
        ModalDriver launchLogin;
        window->onShowWindow();
        QTRY_VERIFY_WITH_TIMEOUT(launchLogin.sawWindowOf("KORLoginRegister"), 30000);
    }

    // One recording in the list, so that its row (name field and buttons) shows.
    DataCenter::Obj()->refreshPath();
    const QString clip = KORInfo::USER_VIDEO_PATH + QStringLiteral("/录制 2026-01-02 10-20-30.mp4");
    QVERIFY(QDir().mkpath(KORInfo::USER_VIDEO_PATH));
    QCOMPARE(QProcess::execute(QStringLiteral("ffmpeg"),
                               {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-f"),
                                QStringLiteral("lavfi"), QStringLiteral("-i"),
                                QStringLiteral("testsrc=size=320x180:rate=10:duration=1"), clip}),
             0);
    DataCenter::Obj()->_addRecordVideo({{QStringLiteral("path"), QFileInfo(clip).fileName()},
                                        {QStringLiteral("time"), 1}},
                                       true);

    Ui::RovidovidiMainWindow *ui = window->form();
    // The page column's buttons, as a user switches pages.
    auto page = [this, ui](int index) {
        return [this, ui, index]() -> QWidget * {
            window->onShowWindow();
            (index == 0 ? ui->widget_left_btn->recordButton() : ui->widget_left_btn->listButton())->click();
            return window;
        };
    };
    viewList = {
        {QStringLiteral("main_record"), page(0), [] {}},
        {QStringLiteral("main_list"), page(1), [ui] { ui->widget_left_btn->recordButton()->click(); }},
        {QStringLiteral("region_frame"),
         [this]() -> QWidget * {
             frame = std::make_unique<RedFrame>();
             frame->show();
             return frame.get();
         },
         [this] { frame.reset(); }},
        // Wide enough for the toolbar's labelled form.
        {QStringLiteral("region_frame_wide"),
         [this]() -> QWidget * {
             frame = std::make_unique<RedFrame>();
             frame->show();
             frame->resize(1200, 600);
             return frame.get();
         },
         [this] { frame.reset(); }},
        {QStringLiteral("countdown"),
         [this]() -> QWidget * {
             countdown = std::make_unique<ReciprocalWindow>(nullptr);
             countdown->show();
             return countdown.get();
         },
         [this] {
             countdown->hotkey();
             countdown.reset();
         }},
        {QStringLiteral("floating_toolbar"),
         [this]() -> QWidget * {
             toolbar = std::make_unique<FloatWindow>(nullptr);
             toolbar->show();
             return toolbar.get();
         },
         [this] { toolbar.reset(); }},
        // A common dialog with its title bar's close button.
        {QStringLiteral("warning_dialog"),
         [this]() -> QWidget * {
             warning = std::make_unique<KORWarningDialog>(QString(), QStringLiteral("消息"), QString(), nullptr, nullptr);
             warning->show();
             return warning.get();
         },
         [this] { warning.reset(); }},
        // The drawing board's toolbar and its two popups, on a board shown
        // as a user opens it.
        {QStringLiteral("drawing_board_toolbar"), [this] { return showBoard()->control(); }, [this] { board.reset(); },
         true},
        {QStringLiteral("drawing_board_colours"),
         [this]() -> QWidget * {
             showBoard()->onShowColorControl();
             return board->colorControl();
         },
         [this] { board.reset(); }, true},
        {QStringLiteral("drawing_board_sizes"),
         [this]() -> QWidget * {
             showBoard()->onShowSizeControl();
             return board->sizeControl();
         },
         [this] { board.reset(); }, true},
        // The recovery notice naming two takes: the message keeps clear of the
        // title strip and the OK button.
        {QStringLiteral("recovery_notice"),
         [this]() -> QWidget * {
             const QString take = QStringLiteral("/home/someone/.local/share/capdeck/capdeck/save/video/20260102-1020.mp4");
             const QString text = QCoreApplication::translate("TakeNote", "上次录制未正常结束，录制的文件已加入列表：\n%1")
                                      .arg(take + QLatin1Char('\n') + QString(take).replace("1020", "1021"));
             warning = std::make_unique<KORWarningDialog>(QString(), text, QString(), nullptr, nullptr);
             warning->show();
             return warning.get();
         },
         [this] { warning.reset(); }},
        {QStringLiteral("schedule"),
         [this]() -> QWidget * {
             schedule = std::make_unique<RecordTimerDialog>(nullptr);
             schedule->show();
             return schedule.get();
         },
         [this] { schedule.reset(); }},
        {QStringLiteral("region_size_menu"),
         [this]() -> QWidget * {
             frame = std::make_unique<RedFrame>();
             frame->show();
             frame->resize(1200, 600);
             frame->form().button_size->click();
             return frame->sizeMenu();
         },
         [this] { frame.reset(); }},
        {QStringLiteral("drawing_toolbar"),
         [this]() -> QWidget * {
             drawingTools = std::make_unique<DrawingBoardControl>(nullptr);
             drawingTools->show();
             return drawingTools.get();
         },
         [this] { drawingTools.reset(); }},
        {QStringLiteral("delete_confirmation"),
         [this]() -> QWidget * {
             deletion = std::make_unique<DeleteFileTipDialog>(nullptr);
             deletion->show();
             return deletion.get();
         },
         [this] { deletion.reset(); }},
        {QStringLiteral("tutorial"),
         [this]() -> QWidget * {
             tutorial = std::make_unique<GIFPlayer>(nullptr);
             tutorial->play(QCoreApplication::translate("RovidovidiWindow",
                                                        "resources/vovizodi/guidemap/vovizodi_guide.gif"));
             return tutorial.get();
         },
         [this] { tutorial.reset(); }},
    };
    // The settings dialog on each tab that holds a page (an empty tab holds a
    // plain QWidget).
    auto *settingTabs = window->settingsDialog()->findChild<QTabWidget *>();
    QVERIFY(settingTabs);
    const QStringList tabNames{QStringLiteral("record"), QStringLiteral("audio"), QStringLiteral("function"),
                               QStringLiteral("storage"), QStringLiteral("live"), QStringLiteral("mouse"),
                               QStringLiteral("hotkeys")};
    QCOMPARE(settingTabs->count(), tabNames.size());
    for (int i = 0; i < settingTabs->count(); ++i) {
        if (qstrcmp(settingTabs->widget(i)->metaObject()->className(), "QWidget") == 0)
            continue;
        viewList.append({QStringLiteral("settings_") + tabNames.at(i),
                         [this, settingTabs, i]() -> QWidget * {
                             window->onShowWindow();
                             // Opened as the settings button does: the pages refreshed.
                             window->onSettingBtnClick();
                             settingTabs->setCurrentIndex(i);
                             return window->settingsDialog();
                         },
                         [this] { window->settingsDialog()->hide(); }});
    }
}

DrawingBoard *TestAppearance::showBoard()
{
    board = std::make_unique<DrawingBoard>();
    board->setGeometry(QGuiApplication::primaryScreen()->geometry().adjusted(200, 100, -200, -100));
    board->changeDrawType(Info::DRAW_PEN);
    board->show();
    return board.get();
}

void TestAppearance::cleanupTestCase()
{
    compositor.stop();
}

void TestAppearance::views_data()
{
    QTest::addColumn<bool>("composited");
    QTest::addColumn<int>("view");
    for (bool composited : {false, true})
        for (int i = 0; i < viewList.size(); ++i)
            if (composited || !viewList[i].needsCompositor)
                QTest::addRow("%s %s", composited ? "composited" : "plain", qPrintable(viewList[i].name)) << composited << i;
}

void TestAppearance::views()
{
    QFETCH(bool, composited);
    QFETCH(int, view);
    if (composited && !compositor.isRunning())
        QVERIFY2(compositor.start(), "xcompmgr did not start");
    if (!composited)
        QVERIFY(CapdeckTest::TestCompositor::waitFor(false));
    const View &v = viewList[view];
    QWidget *top = v.show();
    QVERIFY(QTest::qWaitForWindowExposed(top));
    // Let queued style refreshes and the first paint land.
    QTest::qWait(300);
    const QString file = shots.filePath(QStringLiteral("%1_%2.png").arg(v.name, composited ? QStringLiteral("composited")
                                                                                          : QStringLiteral("plain")));
    const QRect area = top->frameGeometry();
    QVERIFY(top->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).save(file));
    checkView(top, v.name);
    v.hide();
}

// The file list's name field as the user meets it: as plain text, in the
// selected row, under the pointer, and while it is edited.
void TestAppearance::fileNameReadable_data()
{
    QTest::addColumn<QString>("state");
    for (const char *state : {"plain", "selected", "hover", "editing"})
        QTest::newRow(state) << QString::fromLatin1(state);
}

void TestAppearance::fileNameReadable()
{
    QFETCH(QString, state);
    Ui::RovidovidiMainWindow *ui = window->form();
    window->onShowWindow();
    ui->widget_left_btn->listButton()->click();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    LocalListView *list = window->fileListPage()->videoPane()->listView();
    EditorWidget *row = nullptr;
    QTRY_VERIFY((row = list->findChild<EditorWidget *>()) != nullptr);
    QTRY_VERIFY(row->isVisible());
    row->editName(false);
    list->clearSelection();
    QTest::mouseMove(window, QPoint(5, window->height() - 5));
    QWidget *field = row->nameButton();
    if (state == QLatin1String("selected")) {
        list->setCurrentIndex(list->model()->index(0, 0));
    } else if (state == QLatin1String("hover")) {
        QTest::mouseMove(field, field->rect().center());
        QTRY_VERIFY(field->underMouse());
    } else if (state == QLatin1String("editing")) {
        row->editName(true);
        field = row->nameEdit();
        QTRY_VERIFY(field->isVisible());
    }
    QTest::qWait(200);
    const QImage seen = seenOnScreen(field);
    QVERIFY(seen.save(shots.filePath(QStringLiteral("file_name_%1.png").arg(state))));
    const int contrast = contrastOf(seen);
    QVERIFY2(contrast >= kReadableContrast,
             qPrintable(QStringLiteral("the name field reads poorly (contrast %1)").arg(contrast)));
    row->editName(false);
    ui->widget_left_btn->recordButton()->click();
}

// The head bar's login text on the dark bar.
void TestAppearance::loginTextReadable()
{
    window->onShowWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *login = window->findChild<QPushButton *>(QStringLiteral("nickName_btn"));
    QVERIFY(login);
    QTRY_VERIFY(login->isVisible());
    QTest::qWait(200);
    // With a margin of the bar around it: the text stands on the bar itself,
    // not on a box of its own.
    constexpr int margin = 4;
    const QImage seen = seenOnScreen(login, margin);
    QVERIFY(seen.save(shots.filePath(QStringLiteral("login.png"))));
    const QRect button = seen.rect().adjusted(margin, margin, -margin, -margin);
    const int contrast = contrastOf(seen.copy(button));
    QVERIFY2(contrast >= kReadableContrast,
             qPrintable(QStringLiteral("the login text reads poorly (contrast %1)").arg(contrast)));
    // The button's own ground: its top and bottom rows, which the text leaves free.
    const QRect top(button.left(), button.top() + 1, button.width(), 2);
    const QRect bottom(button.left(), button.bottom() - 2, button.width(), 2);
    const int bar = commonestGrey(seen, seen.rect(), button);
    const int offset = qMax(qAbs(commonestGrey(seen, top) - bar), qAbs(commonestGrey(seen, bottom) - bar));
    QVERIFY2(offset < 24,
             qPrintable(QStringLiteral("the login text sits on a box (%1 from the bar's grey %2)").arg(offset).arg(bar)));
}

// The tray's idle, recording and paused icons, at the sizes panels draw them.
void TestAppearance::trayIconsTellStatesApart()
{
    for (int size : {16, 22}) {
        QList<QImage> seen;
        for (auto type : {VovizodiApp::NormalIcon, VovizodiApp::RecordingIcon, VovizodiApp::PausedIcon}) {
            const QIcon icon(VovizodiApp::trayIconFile(type));
            QVERIFY2(!icon.isNull(), qPrintable(VovizodiApp::trayIconFile(type)));
            const QImage image = icon.pixmap(size, size).toImage();
            QCOMPARE(image.size(), QSize(size, size));
            QVERIFY(!isFlat(image));
            QVERIFY(contrastOf(image) >= kReadableContrast);
            for (const QImage &other : std::as_const(seen))
                QVERIFY(image != other);
            seen.append(image);
            QVERIFY(image.save(shots.filePath(QStringLiteral("tray_%1_%2.png").arg(int(type)).arg(size))));
        }
    }
}

void TestAppearance::checkView(QWidget *top, const QString &view)
{
    QStringList faults;
    QHash<QByteArray, QList<QWidget *>> pictures;
    for (QWidget *w : shownChildren(top, "QAbstractButton")) {
        auto *button = static_cast<QAbstractButton *>(w);
        const QImage look = button->grab().toImage();
        if (isFlat(look) || isAllBlack(look))
            faults.append(QStringLiteral("%1 draws nothing").arg(describe(button)));
        const QImage picture = pictureOf(button);
        if (isFlat(picture))
            continue;  // a text button: its text tells it apart
        // Switches without text look alike in the same state; the text
        // beside each tells them apart.
        if (button->isCheckable() && button->text().isEmpty() && button->icon().isNull())
            continue;
        QByteArray key = QByteArray::number(picture.width()) + 'x' + QByteArray::number(picture.height()) + ':';
        const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
        key += QByteArray(reinterpret_cast<const char *>(argb.constBits()), argb.sizeInBytes());
        pictures[key].append(button);
    }
    for (const QList<QWidget *> &same : std::as_const(pictures)) {
        if (same.size() < 2)
            continue;
        // Buttons that also share their tooltip do one thing on different
        // rows (the storage page's folder buttons), and their rows tell them
        // apart.
        const QString tip = same.first()->toolTip();
        if (!tip.isEmpty() && std::all_of(same.cbegin(), same.cend(), [&tip](QWidget *w) { return w->toolTip() == tip; }))
            continue;
        QStringList names;
        for (QWidget *w : same)
            names.append(describe(w));
        faults.append(QStringLiteral("one picture for different buttons: ") + names.join(QStringLiteral(", ")));
    }
    for (QWidget *w : shownChildren(top, "QLabel") + shownChildren(top, "QAbstractButton")) {
        if (drawsItsOwnText(w))
            continue;
        QString text;
        int room = w->width();
        if (auto *label = qobject_cast<QLabel *>(w)) {
            if (!label->pixmap().isNull())
                continue;
            if (label->wordWrap()) {
                // Wrapped lines must fit its height (the rest would run
                // under what lies around it) and show there.
                const int needed = label->heightForWidth(label->width());
                const int shown = qMin(label->height(), shownHeight(label, top));
                if (!label->text().trimmed().isEmpty() && needed > shown + kBleed)
                    faults.append(QStringLiteral("%1 clips its wrapped text: %2 px of lines in %3 px high")
                                      .arg(describe(label))
                                      .arg(needed)
                                      .arg(shown));
                continue;
            }
            text = plainText(label->text(), label->textFormat());
            room = label->contentsRect().width() - 2 * label->margin();
        } else if (auto *button = qobject_cast<QPushButton *>(w)) {
            text = button->text();
            // The style sheet's padding and border leave this much; none at
            // all is an icon-only form whose text is never drawn.
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = text;
            option.icon = button->icon();
            option.iconSize = button->iconSize();
            room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
            if (!button->icon().isNull())
                room -= button->iconSize().width() + 4;
            if (room <= 0)
                continue;
        } else {
            text = static_cast<QAbstractButton *>(w)->text();
        }
        if (text.trimmed().isEmpty())
            continue;
        // A widget wider than what holds it is cut where its holder ends.
        room -= qMax(0, w->width() - shownWidth(w, top));
        const int needed = textWidth(w, text);
        if (needed > room + kBleed)
            faults.append(QStringLiteral("%1 clips \"%2\": %3 px of text in %4 px").arg(describe(w), text).arg(needed).arg(room));
        // Nor may its holder cut it at the top or the bottom, or its lines
        // run past its own height (a button's border or a label's last line).
        const int shown = shownHeight(w, top);
        const int lines = int(text.count(QLatin1Char('\n'))) + 1;
        const int tall = QFontMetrics(w->font()).height() * lines;
        if (shown < w->height())
            faults.append(QStringLiteral("%1 is cut: %2 of its %3 px high show").arg(describe(w)).arg(shown).arg(w->height()));
        else if (tall > w->height() + kBleed)
            faults.append(QStringLiteral("%1 clips \"%2\": %3 px of lines in %4 px high").arg(describe(w), text).arg(tall).arg(w->height()));
    }
    // A combo box shows its current entry in its edit field, cut where the
    // field ends.
    for (QWidget *w : shownChildren(top, "QComboBox")) {
        auto *combo = static_cast<QComboBox *>(w);
        if (combo->isEditable() || combo->currentText().trimmed().isEmpty())
            continue;
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.currentText = combo->currentText();
        option.currentIcon = combo->itemIcon(combo->currentIndex());
        option.iconSize = combo->iconSize();
        int room = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width();
        if (!option.currentIcon.isNull())
            room -= option.iconSize.width() + 4;
        room -= qMax(0, combo->width() - shownWidth(combo, top));
        const int needed = textWidth(combo, combo->currentText());
        if (needed > room + kBleed)
            faults.append(QStringLiteral("%1 clips \"%2\": %3 px of text in %4 px")
                              .arg(describe(combo), combo->currentText())
                              .arg(needed)
                              .arg(room));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(view + QStringLiteral(":\n  ") + faults.join(QStringLiteral("\n  "))));
}

void TestAppearance::noPictureFailedToLoad()
{
    const QStringList failed = log->failedPictures();
    QVERIFY2(failed.isEmpty(), qPrintable(failed.join(QLatin1Char('\n'))));
}

// A rule the parser drops (an unknown colour, a broken selector) leaves a
// look other than the one written.
void TestAppearance::noStyleSheetWarning()
{
    QStringList complaints = log->linesWith(QStringLiteral("QCssParser"));
    complaints += log->linesWith(QStringLiteral("Could not parse"));
    QVERIFY2(complaints.isEmpty(), qPrintable(complaints.join(QLatin1Char('\n'))));
}

int main(int argc, char **argv)
{
    CapdeckTest::setApplicationNames();
    VovizodiApp app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    const QString language = qEnvironmentVariable("CAPDECK_TEST_LANGUAGE");
    if (!language.isEmpty()) {
        QDir::setCurrent(CapdeckTest::bundleDir());
        installTranslation(&app, language);
    }
    TestAppearance tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_appearance.moc"
