// The main window base and its dialog twin: geometry, drag strip, Escape and
// the definition button.
#include "testmain.h"

#include "core/settingstore.h"
#include "mainwindow/abstractrovidovididialog.h"
#include "mainwindow/abstractrovidovidiwindow.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>

class TestAbstractRovidovidiWindow : public QObject
{
    Q_OBJECT

private slots:
    void geometry()
    {
        AbstractRovidovidiWindow window;
        QCOMPARE(window.size(), QSize(872, 518));
        QCOMPARE(window.minimumSize(), QSize(872, 518));
        QCOMPARE(window.maximumSize(), QSize(872, 518));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(screen, QRect(0, 0, 1920, 1080));
        QCOMPARE(window.geometry().topLeft(), QPoint(524, 281));
        QCOMPARE(window.dragRect(), QRectF(0, 0, 872, 55));
        QVERIFY(window.definitionButton()->isHidden());
        window.resize(400, 300);
        QCOMPARE(window.size(), QSize(872, 518));

        AbstractRovidovidiDialog dialog;
        QCOMPARE(dialog.size(), QSize(872, 518));
        QCOMPARE(dialog.geometry().topLeft(), QPoint(524, 281));
        QCOMPARE(dialog.dragRect(), QRectF(0, 0, 872, 55));
    }

    void escapeIsIgnored()
    {
        AbstractRovidovidiWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(window.isVisible());
        QCOMPARE(window.size(), QSize(872, 518));

        AbstractRovidovidiDialog dialog;
        QSignalSpy rejected(&dialog, &QDialog::rejected);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        QCOMPARE(rejected.count(), 0);
        // Other keys keep QDialog's behaviour (Return presses a default button).
        auto *ok = new QPushButton("OK", &dialog);
        ok->setDefault(true);
        ok->show();
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
        QTest::keyClick(&dialog, Qt::Key_Return);
        QCOMPARE(accepted.count(), 1);
    }

    void definitionTexts_data()
    {
        QTest::addColumn<QString>("quality");
        QTest::addColumn<QString>("text");
        QTest::newRow("480") << "480" << "480P";
        QTest::newRow("720") << "720" << "720P";
        QTest::newRow("1080") << "1080" << "1080P";
        QTest::newRow("lossless") << "100%" << "无损";
        QTest::newRow("custom") << "*" << "1600x900";
        QTest::newRow("1440") << "1440" << "2K";
        QTest::newRow("2160") << "2160" << "4K";
        QTest::newRow("size") << "1280:720" << "1280x720";
        QTest::newRow("unknown") << "abc" << "";
        QTest::newRow("case matters") << "100P" << "";
        QTest::newRow("empty") << "" << "";
    }
    void definitionTexts()
    {
        QFETCH(QString, quality);
        QFETCH(QString, text);
        SettingStore::Obj()->setOption("customsize", "1600:900");
        AbstractRovidovidiWindow window;
        AbstractRovidovidiDialog dialog;
        window.add_definition_btn();
        dialog.add_definition_btn();
        QVERIFY(window.definitionButton()->isHidden());
        window.set_definition(quality);
        dialog.set_definition(quality);
        QCOMPARE(window.definitionButton()->text(), text);
        QCOMPARE(dialog.definitionButton()->text(), text);

        QFont font("Microsoft YaHei");
        font.setPixelSize(12);
        const int w = QFontMetrics(font).boundingRect(text).width();
        QCOMPARE(window.definitionButton()->geometry(), QRect(241 + (62 - w) / 2, 7, w + 18, 24));
        QCOMPARE(dialog.definitionButton()->geometry(), window.definitionButton()->geometry());
        if (text.isEmpty())
            QCOMPARE(window.definitionButton()->geometry(), QRect(272, 7, 18, 24));
        SettingStore::Obj()->setOption("customsize", "1280:720");
    }

    void definitionButtonWiring()
    {
        AbstractRovidovidiWindow window;
        window.add_definition_btn();
        QRadioButton *button = window.definitionButton();
        QCOMPARE(button->layoutDirection(), Qt::RightToLeft);
        QVERIFY(button->styleSheet().contains("arrow_down_normal.png"));
        QCOMPARE(button->text(), AbstractRovidovidiWindow::definitionText(SettingStore::Obj()->getQuality(false)));
        QSignalSpy clicked(&window, &AbstractRovidovidiWindow::definition_click);
        button->click();
        QCOMPARE(clicked.count(), 1);
    }
};

CAPDECK_TEST_MAIN(TestAbstractRovidovidiWindow)
#include "tst_abstractrovidovidiwindow.moc"
