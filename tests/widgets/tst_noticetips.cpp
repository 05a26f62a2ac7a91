// The notice dialogs: black-screen help, language-change tip, game tip,
// support card, open-editor tip, high-resolution and custom-size tips,
// start-at-login and system-sound tips.
#include "dialogtesthelpers.h"
#include "testmain.h"
#include "testpaths.h"
#include "urlcatcher.h"

#include "serviceserver/fakeserviceserver.h"

#include "core/korinfo.h"
#include "core/settingsmodel.h"
#include "core/settingstore.h"
#include "widgets/blankscreendisposedialog.h"
#include "widgets/changelanguagetipdialog.h"
#include "widgets/gametipdialog.h"
#include "widgets/helpchatdialog.h"
#include "widgets/macautoruntipdialog.h"
#include "widgets/macsystemsoundtipdialog.h"
#include "widgets/openeditortipdialog.h"
#include "widgets/recordhighpixeltipdialog.h"
#include "widgets/recordpixellimitdialog.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

#include <functional>
#include <memory>

namespace {
QPushButton *named(QWidget *w, const char *name)
{
    return w->findChild<QPushButton *>(QLatin1String(name));
}

// The title bar's close button of a KORFrameTitleBar dialog.
QPushButton *titleClose(QWidget *w)
{
    for (QPushButton *b : w->findChildren<QPushButton *>())
        if (b->property("state").toString() == QLatin1String("dialog_close"))
            return b;
    return nullptr;
}

QPushButton *withText(QWidget *w, const QString &text)
{
    for (QPushButton *b : w->findChildren<QPushButton *>())
        if (b->text() == text)
            return b;
    return nullptr;
}

QStringList labelTexts(QWidget *w)
{
    QStringList texts;
    for (QLabel *l : w->findChildren<QLabel *>())
        texts << l->text();
    return texts;
}

QVariant iniValue(const char *key)
{
    QSettings ini(SettingsModel::fileName(), QSettings::IniFormat);
    return ini.value(QLatin1String(key));
}

int autostartEntries()
{
    return QDir(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/autostart"))
        .entryList({QStringLiteral("*.desktop")}, QDir::Files)
        .size();
}
} // namespace

class TestNoticeTips : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(QDir::setCurrent(CapdeckTest::bundleDir()));
        qputenv("CAPDECK_NETWORK_TIMEOUT_MS", "800");
        SettingsModel::Obj();
    }

    void endings_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("press");
        QTest::addColumn<int>("result");
        const auto row = [](const char *dialog, const char *press, int result) {
            QTest::addRow("%s: %s", dialog, press) << QString::fromLatin1(dialog) << QString::fromLatin1(press)
                                                   << result;
        };
        row("blank screen", "ok_btn", 0);
        row("blank screen", "close", 0);
        row("language", "pushbutton_ok", 1);
        row("language", "pushButton_cancel", 0);
        row("language", "close", 0);
        row("game", "ok_btn", 0);
        row("game", "close", 0);
        row("editor", "pushButton_ok", 1);
        row("editor", "pushButton_cancel", 2);
        row("editor", "pushButton_close", 0);
        row("high pixel", "button_ok", 0);
        row("high pixel", "button_close", 0);
        row("pixel limit", "button_ok", 0);
        row("pixel limit", "close", 0);
        row("autorun", "pushButtonCancel", 0);
        row("autorun", "close", 0);
        row("sound", "pushButtonOk", 0);
        row("sound", "close", 0);
        // Escape never ends one of them: the test's own deadline does (99).
        for (const char *dialog : {"blank screen", "language", "game", "editor", "high pixel", "pixel limit",
                                   "autorun", "sound", "help"})
            row(dialog, "escape", 99);
    }

    // Each button, the close button and Escape, with the result of exec().
    void endings()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, press);
        QFETCH(int, result);
        std::unique_ptr<QDialog> d;
        if (dialog == QLatin1String("blank screen"))
            d = std::make_unique<BlankScreenDisposeDialog>();
        else if (dialog == QLatin1String("language"))
            d = std::make_unique<ChangeLanguageTipDialog>();
        else if (dialog == QLatin1String("game"))
            d = std::make_unique<GameTipDialog>();
        else if (dialog == QLatin1String("editor"))
            d = std::make_unique<OpenEditorTipDialog>();
        else if (dialog == QLatin1String("high pixel"))
            d = std::make_unique<RecordHighPixelTipDialog>();
        else if (dialog == QLatin1String("pixel limit"))
            d = std::make_unique<RecordPixelLimitDialog>();
        else if (dialog == QLatin1String("autorun"))
            d = std::make_unique<MacAutoRunTipDialog>();
        else if (dialog == QLatin1String("sound"))
            d = std::make_unique<MacSystemSoundTipDialog>();
        else
            d = std::make_unique<HelpChatDialog>();
        QDialog *w = d.get();
        const int got = DialogTest::execWith(*w, [w, press] {
            if (press == QLatin1String("escape")) {
                QTest::keyClick(w, Qt::Key_Escape);
                QTimer::singleShot(100, w, [w] {
                    if (w->isVisible())
                        w->done(99);
                });
                return;
            }
            QPushButton *button = press == QLatin1String("close") ? titleClose(w) : named(w, qPrintable(press));
            QVERIFY2(button, qPrintable(press));
            QTest::mouseClick(button, Qt::LeftButton);
        });
        QCOMPARE(got, result);
    }

    void texts()
    {
        ChangeLanguageTipDialog language;
        QCOMPARE(language.windowTitle(), QStringLiteral("提示"));
        QVERIFY(labelTexts(&language).contains(QStringLiteral("要更改vendle的界面语言，您应重启它，您要立即重启它吗？")));
        BlankScreenDisposeDialog blank;
        QCOMPARE(blank.windowTitle(), QStringLiteral("黑屏处理"));
        QVERIFY(labelTexts(&blank).join(QString()).contains(QStringLiteral("可尝试以下方式解决您黑屏的问题")));
        OpenEditorTipDialog editor;
        QVERIFY(labelTexts(&editor).contains(QStringLiteral("是否打开\"拓沃影编\"")));
        editor.setFactoryUi();
        QVERIFY(labelTexts(&editor).contains(QStringLiteral("是否打开\"拓沃转码站\"")));
        GameTipDialog game;
        QCOMPARE(game.windowTitle(), QStringLiteral("游戏录制"));
        QVERIFY(game.isModal());
        QVERIFY(game.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!game.parentWidget());
        MacSystemSoundTipDialog sound;
        // On Linux no driver is offered: one button, which only closes.
        QCOMPARE(named(&sound, "pushButtonOk")->text(), QStringLiteral("确定"));
        QVERIFY(!named(&sound, "pushButtonCancel"));
    }

    // Only a press within the strip (36 px inside the shadow) moves the tip.
    void editorTipDragStrip_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("moves");
        QTest::newRow("in the strip") << 30 << true;
        QTest::newRow("below it") << 40 << false;
    }
    void editorTipDragStrip()
    {
        QFETCH(int, y);
        QFETCH(bool, moves);
        OpenEditorTipDialog tip;
        tip.setProperty("_fistMoved", true);
        tip.move(200, 200);
        tip.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tip));
        QTRY_COMPARE(tip.pos(), QPoint(200, 200));
        const QPoint local(100, y);
        QHoverEvent hoverEvent(QEvent::HoverMove, QPointF(local), QPointF(tip.mapToGlobal(local)), QPointF(local));
        QApplication::sendEvent(&tip, &hoverEvent);
        const QPoint global = tip.mapToGlobal(local);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(local), QPointF(global), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&tip, &press);
        QMouseEvent move(QEvent::MouseMove, QPointF(local + QPoint(20, 10)), QPointF(global + QPoint(20, 10)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&tip, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(local), QPointF(global + QPoint(20, 10)),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&tip, &release);
        if (moves)
            QTRY_COMPARE(tip.pos(), QPoint(220, 210));
        else
            QCOMPARE(tip.pos(), QPoint(200, 200));
    }

    // The game tip's box lands in the option store's memory only.
    void gameTipDoNotRemind_data()
    {
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<bool>("byOk");
        QTest::addColumn<bool>("after");
        QTest::newRow("unticked") << false << true << true;
        QTest::newRow("ticked") << true << true << false;
        QTest::newRow("ticked, closed") << true << false << true;
    }
    void gameTipDoNotRemind()
    {
        QFETCH(bool, ticked);
        QFETCH(bool, byOk);
        QFETCH(bool, after);
        SettingStore::Obj()->setOption(QStringLiteral("tip_game_mode"), true);
        SettingStore::Obj()->saveOption();
        GameTipDialog tip;
        DialogTest::execWith(tip, [&] {
            tip.findChild<QCheckBox *>()->setChecked(ticked);
            QTest::mouseClick(byOk ? named(&tip, "ok_btn") : titleClose(&tip), Qt::LeftButton);
        });
        QCOMPARE(SettingStore::Obj()->getOption(QStringLiteral("tip_game_mode")).toBool(), after);
        // Not written until the next save: a store reading the file sees the old value.
        SettingStore fresh;
        QCOMPARE(fresh.getOption(QStringLiteral("tip_game_mode")).toBool(), true);
        SettingStore::Obj()->setOption(QStringLiteral("tip_game_mode"), true);
    }

    // "确认" writes the case's key at once; the later case's texts win, and
    // the frame-rate key wins in either order.
    void highPixelTip_data()
    {
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("title");
        QTest::newRow("2K, unticked") << QStringList() << false << "tip_2k_record" << "2K清晰度对硬件配置要求较高";
        QTest::newRow("2K, ticked") << QStringList() << true << "tip_2k_record" << "2K清晰度对硬件配置要求较高";
        QTest::newRow("4K, ticked") << QStringList{"4k"} << true << "tip_4k_record" << "4K清晰度对硬件配置要求较高";
        QTest::newRow("4K then 60") << QStringList{"4k", "60"} << true << "tip_higher_than_60Fps"
                                    << "视频流畅度60fps以上对硬件配置要求较高";
        QTest::newRow("60 then 4K") << QStringList{"60", "4k"} << true << "tip_higher_than_60Fps"
                                    << "4K清晰度对硬件配置要求较高";
    }
    void highPixelTip()
    {
        QFETCH(QStringList, calls);
        QFETCH(bool, ticked);
        QFETCH(QString, key);
        QFETCH(QString, title);
        for (const char *k : {"tip_2k_record", "tip_4k_record", "tip_higher_than_60Fps"})
            SettingsModel::Obj()->setValue(QString(), QLatin1String(k), true);
        RecordHighPixelTipDialog tip;
        for (const QString &call : calls) {
            if (call == QLatin1String("4k"))
                tip.set_tip_4k();
            else
                tip.set_tip_higher_than_60fps();
        }
        QVERIFY(labelTexts(&tip).contains(title));
        DialogTest::execWith(tip, [&] {
            tip.findChild<QCheckBox *>()->setChecked(ticked);
            QTest::mouseClick(named(&tip, "button_ok"), Qt::LeftButton);
        });
        for (const char *k : {"tip_2k_record", "tip_4k_record", "tip_higher_than_60Fps"}) {
            const bool expected = QLatin1String(k) == key ? !ticked : true;
            QCOMPARE(iniValue(k).toBool(), expected);
        }
    }

    void highPixelTipCloseWritesNothing()
    {
        SettingsModel::Obj()->setValue(QString(), QStringLiteral("tip_2k_record"), true);
        RecordHighPixelTipDialog tip;
        DialogTest::execWith(tip, [&] {
            tip.findChild<QCheckBox *>()->setChecked(true);
            QTest::mouseClick(named(&tip, "button_close"), Qt::LeftButton);
        });
        QCOMPARE(iniValue("tip_2k_record").toBool(), true);
        // The close button stands left of the title.
        QVERIFY(named(&tip, "button_close")->x() < tip.findChild<QLabel *>(QStringLiteral("label_title"))->x());
    }

    // min(max(text width, 44), 372) + 28, from the font the tip measures with.
    void highPixelOkWidth()
    {
        RecordHighPixelTipDialog tip;
        QFont font(QStringLiteral("Microsoft YaHei"));
        font.setPixelSize(12);
        const int w = QFontMetrics(font).horizontalAdvance(named(&tip, "button_ok")->text());
        QCOMPARE(named(&tip, "button_ok")->minimumWidth(), qMin(qMax(w, 44), 372) + 28);
        QCOMPARE(named(&tip, "button_ok")->minimumHeight(), 24);
    }

    void helpCardLinksAndCopy()
    {
        CapdeckTest::UrlCatcher catcher;
        HelpChatDialog card;
        QVERIFY(!card.isModal());
        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card));
        QPushButton *chat = named(&card, "pushButton");
        QTest::mouseClick(chat, Qt::LeftButton);
        QTest::mouseClick(chat, Qt::LeftButton);
        QTRY_COMPARE(catcher.urls.size(), 2);
        QCOMPARE(catcher.urls.first(), QUrl(HelpChatDialog::liveChatUrl()));
        QVERIFY(catcher.urls.first().host().endsWith(QLatin1String(".invalid")));
        QVERIFY(card.isVisible());
        // A right press opens nothing.
        QTest::mouseClick(chat, Qt::RightButton);
        QTest::qWait(100);
        QCOMPARE(catcher.urls.size(), 2);

        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QTest::mouseClick(named(&card, "pushButton_5"), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), HelpChatDialog::serviceMail());
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        card.findChild<QLineEdit *>()->setText(QString());
        QTest::mouseClick(named(&card, "pushButton_5"), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    }

    // "好的" adds the login item once, however often it is accepted.
    void autorunTipAddsOneEntry()
    {
        for (int i = 0; i < 2; ++i) {
            MacAutoRunTipDialog tip;
            QCOMPARE(DialogTest::execWith(tip, [&] { QTest::mouseClick(named(&tip, "pushButtonOk"), Qt::LeftButton); }),
                     0);
        }
        QCOMPARE(autostartEntries(), 1);
        QCOMPARE(SettingStore::Obj()->getOption(QStringLiteral("autoRun")).toBool(), true);
    }
};

CAPDECK_TEST_MAIN(TestNoticeTips)
#include "tst_noticetips.moc"
