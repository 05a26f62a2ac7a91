// The annotation board window on a display of its own: the refusal without a
// compositing manager, then with xcompmgr started there the settings file,
// the shortcuts with the board shown and hidden, the saved marked PNG and its
// library item, masks and fill alpha, the toolbar and popup placement, a
// known pattern seen through the board in a screen grab, and a real click
// (XTest through xdotool) passing through in the mouse tool and taken in a
// drawing tool.

#include "testcompositor.h"
#include "core/globalsignal.h"
#include "core/korglobalvariant.h"
#include "core/settingstore.h"
#include "media/datacenter.h"
#include "testmain.h"
#include "testpaths.h"
#include "tools/drawingboard.h"
#include "tools/drawingboardcontrol.h"
#include "tools/drawingboardview.h"
#include "widgets/korwarningdialog.h"

#include <QButtonGroup>
#include <QGraphicsItem>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>

#include <memory>

namespace {

// A window under the board painted in a known colour, counting the presses
// that reach it.
class Pattern : public QWidget
{
public:
    int presses = 0;
    QColor color = QColor(20, 200, 60);

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), color); }
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};

bool xdotool(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    return p.waitForFinished(10000) && p.exitCode() == 0;
}

void stroke(DrawingBoardView *view, QPoint from, QPoint to)
{
    QWidget *target = view->viewport();
    auto send = [&](QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(p), QPointF(target->mapToGlobal(p)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

KORWarningDialog *shownWarning()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<KORWarningDialog *>(w); d && d->isVisible())
            return d;
    return nullptr;
}

QString allText(QWidget *w)
{
    QString text;
    for (QLabel *label : w->findChildren<QLabel *>())
        text += label->text();
    return text;
}

} // namespace

class TestDrawingBoard : public QObject
{
    Q_OBJECT

private:
    CapdeckTest::TestCompositor compositor;
    std::unique_ptr<DrawingBoard> board;
    QTemporaryDir shots;

    void showBoard(const QRect &geometry)
    {
        board->setGeometry(geometry);
        board->changeDrawType(Info::DRAW_PEN);
        board->show();
        QVERIFY(QTest::qWaitForWindowExposed(board.get()));
    }

    QColor grabAt(QPoint p)
    {
        return QGuiApplication::primaryScreen()->grabWindow(0, p.x(), p.y(), 1, 1).toImage().pixelColor(0, 0);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(QDir::setCurrent(CapdeckTest::bundleDir()));
        QVERIFY(shots.isValid());
        SettingStore::Obj()->setOption(QStringLiteral("screenshot_path"), shots.path());
        QVERIFY(compositor.stop());
    }

    void cleanup()
    {
        board.reset();
        if (KORWarningDialog *w = shownWarning())
            w->close();
        KORGlobalVariant::Obj()->drawingBoardVisible = false;
    }

    void refusedWithoutCompositor()
    {
        board = std::make_unique<DrawingBoard>();
        QSignalSpy visible(GlobalSignal::g, &GlobalSignal::drawingBoardIsVisibleChanged);
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^DrawingBoard::checkCanShow skip: no compositing manager")));
        QVERIFY(!board->checkCanShow());
        KORWarningDialog *warning = shownWarning();
        QVERIFY(warning);
        QVERIFY2(allText(warning).contains(QStringLiteral("xcompmgr")), qPrintable(allText(warning)));
        warning->close();

        // A show that skipped the check is refused the same way.
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^DrawingBoard::checkCanShow skip")));
        board->setGeometry(100, 100, 400, 300);
        board->show();
        QTest::qWait(200);
        QVERIFY(!board->isVisible());
        QVERIFY(!board->property("shown").toBool());
        QVERIFY(!KORGlobalVariant::Obj()->drawingBoardVisible);
        QVERIFY(!board->control()->isVisible());
        QCOMPARE(visible.size(), 0);
    }

    void startCompositor() { QVERIFY2(compositor.start(), "xcompmgr did not take the display"); }

    void settingsFile_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("tool");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<int>("size");
        QTest::newRow("no file, pen") << QString() << 6 << QColor("#FA4040") << 2;
        QTest::newRow("no file, highlighter") << QString() << 8 << QColor("#FFFF00") << 16;
        QTest::newRow("no file, arrow") << QString() << 9 << QColor("#FA4040") << 6;
        QTest::newRow("stored") << "PenColor=#4c8fff\nPenSize=12\n" << 6 << QColor("#4C8FFF") << 12;
        QTest::newRow("bad colour and size") << "HighlightColor=nothing\nHighlightSize=wide\n" << 8 << QColor("#FFFF00") << 16;
        QTest::newRow("short colour text") << "RectColor=#12345\nRectSize=4\n" << 10 << QColor("#FA4040") << 4;
        QTest::newRow("size below 1") << "ArrowColor=#76e963\nArrowSize=-3\n" << 9 << QColor("#76E963") << 1;
        QTest::newRow("size out of reach") << "PenSize=100000\n" << 6 << QColor("#FA4040") << 2;
        QTest::newRow("size without a button") << "PenSize=5\n" << 6 << QColor("#FA4040") << 5;
    }

    void settingsFile()
    {
        QFETCH(QString, file);
        QFETCH(int, tool);
        QFETCH(QColor, color);
        QFETCH(int, size);
        QFile::remove(DrawingBoard::settingsFilePath());
        if (!file.isEmpty()) {
            QDir().mkpath(QFileInfo(DrawingBoard::settingsFilePath()).absolutePath());
            QFile f(DrawingBoard::settingsFilePath());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("[Draw]\n" + file.toUtf8());
        }
        QVERIFY(DrawingBoard::settingsFilePath().startsWith(
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
        board = std::make_unique<DrawingBoard>();
        board->changeDrawType(Info::DRAW_TYPE(tool));
        QCOMPARE(board->view()->penColor(), color);
        QCOMPARE(board->view()->penWidth(), size);
        QVERIFY(!QFile::exists(CapdeckTest::bundleDir() + QStringLiteral("/.draw.settings")));
    }

    void choicesAreWrittenAtOnce()
    {
        QFile::remove(DrawingBoard::settingsFilePath());
        board = std::make_unique<DrawingBoard>();
        board->changeDrawType(Info::DRAW_HIGHLIGHT);
        board->onColorChanged(QColor("#4C8FFF"));
        board->onPenSizeChanged(20);
        {
            QSettings disk(DrawingBoard::settingsFilePath(), QSettings::IniFormat);
            QCOMPARE(disk.value(QStringLiteral("Draw/HighlightColor")).toString(), QStringLiteral("#4c8fff"));
            QCOMPARE(disk.value(QStringLiteral("Draw/HighlightSize")).toInt(), 20);
        }
        // The line tool reads nothing and writes nothing: the pen keeps the
        // highlighter's colour and width.
        board->changeDrawType(Info::DRAW_LINE);
        QCOMPARE(board->view()->penColor(), QColor("#4C8FFF"));
        QCOMPARE(board->view()->penWidth(), 20);
        const QByteArray before = [] {
            QFile f(DrawingBoard::settingsFilePath());
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        board->onColorChanged(QColor("#76E963"));
        board->onPenSizeChanged(3);
        board->changeDrawType(Info::DRAW_TYPE(7));
        board->onColorChanged(QColor("#FFFFFF"));
        QFile f(DrawingBoard::settingsFilePath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
    }

    void shortcutsHiddenAndShown()
    {
        board = std::make_unique<DrawingBoard>();
        // Hidden: the tool shortcut only logs, the save stores nothing.
        const int shotsBefore = DataCenter::Obj()->screenshotList()->size();
        QTest::ignoreMessage(QtDebugMsg, "DrawingBoard::onShotcutClicked skip: not visible");
        emit board->shortcuts().at(4)->activated();
        QCOMPARE(board->drawType(), int(Info::DRAW_MOUSE));
        board->onSaveShortcut();
        QCOMPARE(DataCenter::Obj()->screenshotList()->size(), shotsBefore);

        showBoard(QRect(100, 100, 500, 400));
        board->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(board.get()));
        const QList<QPair<int, int>> keys{{Qt::Key_5, 9}, {Qt::Key_4, 8}, {Qt::Key_7, 3}, {Qt::Key_2, 4},
                                          {Qt::Key_6, 10}, {Qt::Key_1, 0}, {Qt::Key_3, 6}};
        for (const auto &[key, tool] : keys) {
            QTest::keyClick(board.get(), Qt::Key(key), Qt::ControlModifier | Qt::AltModifier);
            QCOMPARE(board->drawType(), tool);
        }
        QCOMPARE(board->control()->buttonGroup()->checkedButton(), board->control()->form().pen_tbtn);

        // Esc closes half a second later, clearing the marks at once.
        stroke(board->view(), QPoint(50, 50), QPoint(120, 90));
        QCOMPARE(board->view()->allItems().size(), 1);
        QSignalSpy visible(GlobalSignal::g, &GlobalSignal::drawingBoardIsVisibleChanged);
        QTest::keyClick(board.get(), Qt::Key_Escape);
        QVERIFY(board->view()->allItems().isEmpty());
        QVERIFY(board->isVisible());
        QTRY_COMPARE(visible.size(), 1);
        QCOMPARE(visible.first().at(0).toBool(), false);
        QVERIFY(!board->isVisible());
        QVERIFY(!KORGlobalVariant::Obj()->drawingBoardVisible);
    }

    void savesAMarkedPng()
    {
        board = std::make_unique<DrawingBoard>();
        showBoard(QRect(100, 100, 400, 300));
        board->onColorChanged(QColor(0, 0, 255));
        stroke(board->view(), QPoint(50, 50), QPoint(150, 50));
        const int before = DataCenter::Obj()->screenshotList()->size();
        board->onSaveShortcut();
        QCOMPARE(DataCenter::Obj()->screenshotList()->size(), before + 1);
        const MediaItem item = *DataCenter::Obj()->screenshotList()->first();
        const QString path = DataCenter::resolvedPath(QStringLiteral("screenshot"), item.value("path").toString());
        QVERIFY2(path.endsWith(QStringLiteral(".png")) && path.startsWith(shots.path()), qPrintable(path));
        const QImage image(path);
        QCOMPARE(image.size(), QSize(400, 300));
        QCOMPARE(image.pixelColor(100, 50).blue(), 255);
        QCOMPARE(image.pixelColor(100, 50).alpha(), 255);
        QCOMPARE(image.pixelColor(300, 200).alpha(), 0);
        QVERIFY(QFile::exists(DataCenter::Obj()->screenshotListFile()));
    }

    void unwritableFolderKeepsTheMarks()
    {
        board = std::make_unique<DrawingBoard>();
        showBoard(QRect(100, 100, 400, 300));
        stroke(board->view(), QPoint(50, 50), QPoint(150, 50));
        // A folder below a plain file can be neither made nor written (even as root).
        QFile plain(shots.filePath(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        SettingStore::Obj()->setOption(QStringLiteral("screenshot_path"), plain.fileName() + QStringLiteral("/shots"));
        const int before = DataCenter::Obj()->screenshotList()->size();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot create")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^DrawingBoard::onSaveShortcut skip: cannot write")));
        board->onSaveShortcut();
        SettingStore::Obj()->setOption(QStringLiteral("screenshot_path"), shots.path());
        QCOMPARE(DataCenter::Obj()->screenshotList()->size(), before);
        QCOMPARE(board->view()->allItems().size(), 1);
        QTRY_VERIFY(shownWarning());
    }

    void masksAndFill()
    {
        board = std::make_unique<DrawingBoard>();
        showBoard(QRect(100, 100, 400, 300));
        // A drawing tool: alpha 1 everywhere, the mask is the board.
        QCOMPARE(board->fillColor(), QColor(0, 0, 0, 1));
        QVERIFY(board->mask().contains(QPoint(200, 150)));
        stroke(board->view(), QPoint(50, 50), QPoint(150, 50));
        // The mouse tool: transparent, only the marks keep the board.
        board->changeDrawType(Info::DRAW_MOUSE);
        QCOMPARE(board->fillColor().alpha(), 0);
        QVERIFY(board->mask().contains(QPoint(100, 50)));
        QVERIFY(!board->mask().contains(QPoint(300, 200)));
        board->view()->onClearAllItems();
        board->updateMaskAuto();
        QVERIFY(board->mask().isEmpty());
        // Opening a popup keeps alpha 1.
        board->changeDrawType(Info::DRAW_PEN);
        board->control()->form().color_btn->click();
        QCOMPARE(board->drawControlType(), int(Info::CONTROL_COLOR));
        QCOMPARE(board->fillColor(), QColor(0, 0, 0, 1));
    }

    void toolbarInsideFullScreenBoardLeavesAHole()
    {
        board = std::make_unique<DrawingBoard>();
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        showBoard(screen);
        const QRect toolbar = board->control()->frameGeometry();
        QCOMPARE(toolbar.x(), screen.x() + screen.width() - 1 - board->control()->width());
        QVERIFY(!board->mask().contains(toolbar.center()));
        QVERIFY(board->mask().contains(screen.center()));
    }

    void toolbarPlacement_data()
    {
        QTest::addColumn<QRect>("board");
        QTest::addColumn<int>("x");
        const QRect s(0, 0, 1280, 720);
        QTest::newRow("room on the right") << QRect(100, 100, 400, 300) << 500;
        QTest::newRow("exactly fits right") << QRect(834, 100, 400, 300) << 1234;
        QTest::newRow("only left") << QRect(835, 100, 400, 300) << 789;
        QTest::newRow("neither side") << s << 1279 - 46;
        Q_UNUSED(s)
    }

    void toolbarPlacement()
    {
        QFETCH(QRect, board);
        QFETCH(int, x);
        QCOMPARE(DrawingBoard::toolbarX(board, 46, QRect(0, 0, 1280, 720)), x);
    }

    void popupPlacement_data()
    {
        QTest::addColumn<QRect>("toolbar");
        QTest::addColumn<QRect>("board");
        QTest::addColumn<QPoint>("pos");
        const QSize popup(38, 168);
        Q_UNUSED(popup)
        QTest::newRow("toolbar right of the board") << QRect(500, 100, 46, 440) << QRect(100, 100, 400, 300)
                                                     << QPoint(545, 539 - 168);
        QTest::newRow("toolbar left of the board") << QRect(789, 100, 46, 440) << QRect(835, 100, 400, 300)
                                                    << QPoint(789 - 38, 539 - 168);
        QTest::newRow("left, no room for the popup") << QRect(10, 100, 46, 440) << QRect(60, 100, 400, 300)
                                                      << QPoint(55, 539 - 168);
        QTest::newRow("no room right of the toolbar") << QRect(1233, 100, 46, 440) << QRect(0, 0, 1280, 720)
                                                       << QPoint(1233 - 38, 539 - 168);
        QTest::newRow("near the top") << QRect(500, 0, 46, 100) << QRect(100, 0, 400, 300) << QPoint(545, 0);
        QTest::newRow("reaching the bottom") << QRect(500, 400, 46, 440) << QRect(100, 100, 400, 300)
                                              << QPoint(545, 719 - 168);
    }

    void popupPlacement()
    {
        QFETCH(QRect, toolbar);
        QFETCH(QRect, board);
        QFETCH(QPoint, pos);
        QCOMPARE(DrawingBoard::popupPos(toolbar, board, QSize(38, 168), QRect(0, 0, 1280, 720)), pos);
    }

    void patternShowsThroughAndClicks()
    {
        Pattern pattern;
        pattern.setWindowFlags(Qt::FramelessWindowHint);
        pattern.setGeometry(0, 0, 800, 600);
        pattern.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pattern));
        board = std::make_unique<DrawingBoard>();
        showBoard(QRect(50, 50, 600, 400));
        QTest::qWait(300);

        // The alpha-1 fill leaves the pattern as it is (within rounding).
        const QColor seen = grabAt(QPoint(300, 300));
        QVERIFY2(std::abs(seen.green() - 200) <= 2 && std::abs(seen.red() - 20) <= 2, qPrintable(seen.name()));

        // A drawing tool takes a real click.
        QVERIFY(xdotool({"mousemove", "200", "200"}));
        QVERIFY(xdotool({"mousedown", "1"}));
        QVERIFY(xdotool({"mousemove", "260", "230"}));
        QVERIFY(xdotool({"mousemove", "320", "260"}));
        QVERIFY(xdotool({"mouseup", "1"}));
        QTRY_COMPARE(board->view()->allItems().size(), 1);
        QCOMPARE(pattern.presses, 0);
        QTRY_VERIFY(grabAt(QPoint(260, 230)) != seen);

        // The mouse tool lets it through, except over the mark.
        board->changeDrawType(Info::DRAW_MOUSE);
        QTest::qWait(200);
        QVERIFY(xdotool({"mousemove", "500", "400"}));
        QVERIFY(xdotool({"click", "1"}));
        QTRY_COMPARE(pattern.presses, 1);
        QCOMPARE(board->view()->allItems().size(), 1);
    }

    void noMarksLetsEveryClickThrough()
    {
        Pattern pattern;
        pattern.setWindowFlags(Qt::FramelessWindowHint);
        pattern.setGeometry(0, 0, 800, 600);
        pattern.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pattern));
        board = std::make_unique<DrawingBoard>();
        showBoard(QRect(50, 50, 600, 400));
        board->changeDrawType(Info::DRAW_MOUSE);
        QVERIFY(board->mask().isEmpty());
        QTest::qWait(200);
        QVERIFY(xdotool({"mousemove", "300", "300"}));
        QVERIFY(xdotool({"click", "1"}));
        QTRY_COMPARE(pattern.presses, 1);
    }
};

CAPDECK_TEST_MAIN(TestDrawingBoard)
#include "tst_drawingboard.moc"
