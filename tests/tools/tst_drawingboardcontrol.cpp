// The annotation board's toolbar and its colour and size popups: what each
// button reports, the tool selection by code, the enabled colour and size
// buttons, the Linux tooltips, the logo row, and the popups' checked buttons.

#include "core/globalsignal.h"
#include "core/settingstore.h"
#include "testmain.h"
#include "testpaths.h"
#include "tools/drawingboardcolorcontrol.h"
#include "tools/drawingboardcontrol.h"
#include "tools/drawingboardsizecontrol.h"

#include <QButtonGroup>
#include <QColorDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>

class TestDrawingBoardControl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Pictures are read relative to the bundle, as the program does.
        QVERIFY(QDir::setCurrent(CapdeckTest::bundleDir()));
    }

    void buttonsReport_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QList<int>>("states");
        QTest::addColumn<QList<int>>("tools");
        QTest::newRow("mouse") << "select_tbtn" << QList<int>{0} << QList<int>{0};
        QTest::newRow("move") << "move_btn" << QList<int>{3} << QList<int>{4};
        QTest::newRow("pen") << "pen_tbtn" << QList<int>{3} << QList<int>{6};
        QTest::newRow("highlighter") << "highlight_btn" << QList<int>{3} << QList<int>{8};
        QTest::newRow("arrow") << "arrow_btn" << QList<int>{3} << QList<int>{9};
        QTest::newRow("rectangle") << "rect_btn" << QList<int>{3} << QList<int>{10};
        QTest::newRow("eraser") << "eraser_tbtn" << QList<int>{3} << QList<int>{3};
        QTest::newRow("colour") << "color_btn" << QList<int>{3, 1} << QList<int>{};
        QTest::newRow("size") << "size_btn" << QList<int>{3, 2} << QList<int>{};
    }

    void buttonsReport()
    {
        QFETCH(QString, button);
        QFETCH(QList<int>, states);
        QFETCH(QList<int>, tools);
        DrawingBoardControl control(nullptr);
        control.onDrawTypeChanged(Info::DRAW_PEN);
        QSignalSpy stateSpy(&control, &DrawingBoardControl::drawControlTypeChanged);
        QSignalSpy toolSpy(&control, &DrawingBoardControl::drawTypeChanged);
        auto *b = control.findChild<QToolButton *>(button);
        QVERIFY(b);
        b->click();
        QList<int> gotStates, gotTools;
        for (const auto &args : stateSpy)
            gotStates << args.at(0).toInt();
        for (const auto &args : toolSpy)
            gotTools << args.at(0).toInt();
        QCOMPARE(gotStates, states);
        QCOMPARE(gotTools, tools);
    }

    void toolByCode_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("colourAndSize");
        QTest::newRow("mouse") << 0 << "select_tbtn" << 0 << false;
        QTest::newRow("select") << 1 << "" << 0 << false;
        QTest::newRow("eraser") << 3 << "eraser_tbtn" << 3 << false;
        QTest::newRow("move") << 4 << "move_btn" << 3 << false;
        QTest::newRow("line") << 5 << "" << 3 << true;
        QTest::newRow("pen") << 6 << "pen_tbtn" << 3 << true;
        QTest::newRow("highlighter") << 8 << "highlight_btn" << 3 << true;
        QTest::newRow("arrow") << 9 << "arrow_btn" << 3 << true;
        QTest::newRow("rectangle") << 10 << "rect_btn" << 3 << true;
    }

    void toolByCode()
    {
        QFETCH(int, tool);
        QFETCH(QString, checked);
        QFETCH(int, state);
        QFETCH(bool, colourAndSize);
        DrawingBoardControl control(nullptr);
        QList<QPair<QString, int>> order;
        connect(&control, &DrawingBoardControl::drawControlTypeChanged, this,
                [&](Info::DRAW_CONTROL_TYPE s) { order.append({"state", int(s)}); });
        connect(&control, &DrawingBoardControl::drawTypeChanged, this,
                [&](Info::DRAW_TYPE t) { order.append({"tool", int(t)}); });
        control.changeDrawTypeAndSendSignal(Info::DRAW_TYPE(tool));
        QCOMPARE(order, (QList<QPair<QString, int>>{{"state", state}, {"tool", tool}}));
        QAbstractButton *on = control.buttonGroup()->checkedButton();
        QCOMPARE(on ? on->objectName() : QString(), checked);
        QCOMPARE(control.form().color_btn->isEnabled(), colourAndSize);
        QCOMPARE(control.form().size_btn->isEnabled(), colourAndSize);
    }

    void tooltipsKeepTheKeyNames()
    {
        DrawingBoardControl control(nullptr);
        QCOMPARE(control.form().select_tbtn->toolTip(), QStringLiteral("鼠标 (Ctrl+Alt+1)"));
        QCOMPARE(control.form().eraser_tbtn->toolTip(), QStringLiteral("清除 (Ctrl+Alt+7)"));
        QCOMPARE(control.form().move_btn->toolTip(), QStringLiteral("移动标记的内容 (Ctrl+Alt+2)"));
        QCOMPARE(control.form().color_btn->toolTip(), control.form().color_btn->text());
        for (QAbstractButton *b : control.buttonGroup()->buttons()) {
            QVERIFY2(!b->toolTip().contains(QChar(0x2318)), qPrintable(b->toolTip()));
            QVERIFY2(!b->icon().isNull(), qPrintable(b->objectName()));
        }
    }

    void logoRow_data()
    {
        QTest::addColumn<bool>("logo");
        QTest::addColumn<QSize>("size");
        QTest::newRow("logo on") << true << QSize(46, 466);
        QTest::newRow("logo off") << false << QSize(46, 440);
    }

    void logoRow()
    {
        QFETCH(bool, logo);
        QFETCH(QSize, size);
        SettingStore::Obj()->setOption(QStringLiteral("recordLogo"), logo);
        DrawingBoardControl control(nullptr);
        control.show();
        QVERIFY(QTest::qWaitForWindowExposed(&control));
        QCOMPARE(control.size(), size);
        QCOMPARE(control.form().widget_2->isVisible(), logo);

        // The option changes while the toolbar is shown.
        SettingStore::Obj()->setOption(QStringLiteral("recordLogo"), !logo);
        emit GlobalSignal::g->recordLogoChanged();
        QCOMPARE(control.size(), logo ? QSize(46, 440) : QSize(46, 466));

        QSignalSpy remove(GlobalSignal::g, &GlobalSignal::requestRemoveLogo);
        control.form().logo_btn->click();
        QCOMPARE(remove.size(), 1);
    }

    void sizeButtonIcon()
    {
        DrawingBoardControl control(nullptr);
        const QImage generic = QIcon(QStringLiteral("resources/vovizodi/draw/size.png")).pixmap(20, 20).toImage();
        control.onPenSizeChanged(5);
        QCOMPARE(control.form().size_btn->icon().pixmap(20, 20).toImage(), generic);
        control.onPenSizeChanged(8);
        QVERIFY(control.form().size_btn->icon().pixmap(20, 20).toImage() != generic);
    }

    void colourPopupChecks_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("checked");
        QTest::newRow("red") << QColor("#FA4040") << "pushButtonRed";
        QTest::newRow("lower-case name") << QColor("#4c8fff") << "pushButtonBlue";
        QTest::newRow("white") << QColor("#ffffff") << "pushButtonCurrent";
        QTest::newRow("other") << QColor("#123456") << "pushButtonSelect";
    }

    void colourPopupChecks()
    {
        QFETCH(QColor, color);
        QFETCH(QString, checked);
        DrawingBoardColorControl popup(nullptr);
        popup.onColorChanged(color);
        QCOMPARE(popup.currentColor(), color);
        QVERIFY(popup.findChild<QPushButton *>(checked)->isChecked());
        // An invalid colour changes no button.
        popup.onColorChanged(QColor());
        QVERIFY(popup.findChild<QPushButton *>(checked)->isChecked());
    }

    void colourPopupReports()
    {
        DrawingBoardColorControl popup(nullptr);
        QSignalSpy spy(&popup, &DrawingBoardColorControl::colorChanged);
        popup.form().pushButtonGreen->click();
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.last().at(0).value<QColor>(), QColor("#76E963"));

        // The dialog closed without accepting still reports what it showed.
        QTimer::singleShot(0, this, [] {
            QTRY_VERIFY(qobject_cast<QColorDialog *>(QApplication::activeModalWidget()));
            auto *dialog = qobject_cast<QColorDialog *>(QApplication::activeModalWidget());
            dialog->setCurrentColor(QColor("#102030"));
            dialog->reject();
        });
        popup.form().pushButtonSelect->click();
        QCOMPARE(spy.size(), 2);
        QCOMPARE(spy.last().at(0).value<QColor>(), QColor("#102030"));
    }

    void sizePopup()
    {
        DrawingBoardSizeControl popup(nullptr);
        QSignalSpy spy(&popup, &DrawingBoardSizeControl::penSizeChanged);
        popup.findChild<QPushButton *>(QStringLiteral("pushButton14px"))->click();
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.last().at(0).toInt(), 14);
        popup.onPenSizeChanged(20);
        QCOMPARE(popup.buttonGroup()->checkedButton()->objectName(), QStringLiteral("pushButton20px"));
        // A size no button offers leaves none checked.
        popup.onPenSizeChanged(5);
        QVERIFY(!popup.buttonGroup()->checkedButton());
        QCOMPARE(popup.buttonGroup()->buttons().size(), 12);
    }
};

CAPDECK_TEST_MAIN(TestDrawingBoardControl)
#include "tst_drawingboardcontrol.moc"
