// The program in the system's language, for each language the entries are
// registered with (English, German): the language set-up on that system
// locale (no language file yet, the language service unreachable) picks it,
// and the real windows then read in it, without a Chinese character left: the
// main window's record button and every other text it holds, a confirmation
// dialog's buttons and the tray menu. The expected texts are written out here,
// not read from the catalogues under test.

#include "../mainwindow/modaldriver.h"
#include "testmain.h"
#include "testpaths.h"

#include "core/korinfo.h"
#include "core/settingstore.h"
#include "main/installtranslation.h"
#include "main/languagetype.h"
#include "main/vovizodiapp.h"
#include "mainwindow/footbarwidget.h"
#include "mainwindow/iconbotton.h"
#include "mainwindow/rovidovidiwindow.h"
#include "widgets/confirmdialog.h"
#include "widgets/macsystemsoundtipdialog.h"
#include "ui_rovidovidimainwindow.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QtTest>

namespace {

VovizodiApp *vApp()
{
    return VovizodiApp::current();
}

// What a user of that system language reads.
struct Language
{
    QLocale::Language locale;
    QString code;
    QString appName;
    QString soundTip;
    QString record;
    QStringList confirmButtons; // sorted
    QStringList trayMenu;
};

const Language &expected()
{
    static const QList<Language> languages{
        {QLocale::English, LanguageType::English, QStringLiteral("Tolvo Screen Recorder"),
         QStringLiteral("No sound server answers!"), QStringLiteral("Start recording"),
         {QStringLiteral("Cancel"), QStringLiteral("OK")},
         {QStringLiteral("Start recording"), QStringLiteral("Open main window"), QStringLiteral("Settings"),
          QStringLiteral("Quit Tolvo")}},
        {QLocale::German, LanguageType::Deutsch, QStringLiteral("Tolvo Bildschirmrekorder"),
         QStringLiteral("Kein Soundserver antwortet!"), QStringLiteral("Aufnahme starten"),
         {QStringLiteral("Abbrechen"), QStringLiteral("OK")},
         {QStringLiteral("Aufnahme starten"), QStringLiteral("Hauptfenster öffnen"), QStringLiteral("Einstellungen"),
          QStringLiteral("Tolvo beenden")}},
    };
    for (const Language &language : languages)
        if (language.locale == QLocale::system().language())
            return language;
    qFatal("TestLanguageWindows: no expected texts for the system language %s",
           qPrintable(QLocale::languageToString(QLocale::system().language())));
}

QStringList actionTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions())
        if (!action->isSeparator() && action->isVisible())
            texts << action->text();
    return texts;
}

bool hasChinese(const QString &text)
{
    static const QRegularExpression han(QStringLiteral("[\\x{3000}-\\x{303f}\\x{4e00}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    return han.match(text).hasMatch();
}

// Every text the window's widgets hold, shown now or on another page:
// captions, tooltips, titles and the entries of its boxes, each with the
// object that holds it.
QStringList chineseTexts(QWidget *window)
{
    QStringList found;
    const auto check = [&found](const QObject *owner, const QString &what, const QString &text) {
        if (hasChinese(text))
            found << QStringLiteral("%1 %2 (%3): %4")
                         .arg(QString::fromLatin1(owner->metaObject()->className()), owner->objectName(), what, text);
    };
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *w : widgets) {
        check(w, QStringLiteral("tooltip"), w->toolTip());
        check(w, QStringLiteral("title"), w->windowTitle());
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            check(w, QStringLiteral("text"), button->text());
        if (auto *label = qobject_cast<QLabel *>(w))
            check(w, QStringLiteral("text"), label->text());
        if (auto *box = qobject_cast<QComboBox *>(w))
            for (int i = 0; i < box->count(); ++i)
                check(w, QStringLiteral("entry"), box->itemText(i));
        for (const QAction *action : w->actions())
            check(w, QStringLiteral("action"), action->text());
    }
    return found;
}

} // namespace

class TestLanguageWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void mainWindowReadsInItsLanguage();
    void confirmationButtons();
    void trayMenu();
    void tutorialPicture();
};

void TestLanguageWindows::initTestCase()
{
    QVERIFY(vApp());
    // The program reads its catalogues and pictures relative to the bundle.
    QVERIFY(QDir::setCurrent(CapdeckTest::bundleDir()));
    LanguageType::DEAFAULT_LANGUAGE = LanguageType::Chinese; // as the process's first step sets it
    KORInfo::IS_TOLVO = false;
    // As the normal start-up does: translators first, then the name again in that language.
    installTranslation(vApp(), QString());
    QCOMPARE(KORInfo::APP_LANGUAGE, expected().code);
    KORInfo::DISPLAY_APPNAME = KORInfo::displayAppName(KORInfo::IS_TOLVO, KORInfo::IS_VENDLE);
    QCOMPARE(KORInfo::DISPLAY_APPNAME, expected().appName);

    // A user who has seen the tutorial: its modal player would come up over
    // the window after the launch-time login (its picture is checked below).
    SettingStore::Obj()->setOption(QStringLiteral("_isShowedGuidemap"), true);
    // No engine runs here, so the system-sound tip comes up after the
    // window, without a modal loop; in that language too.
    ModalDriver tips;
    vApp()->init();
    QTRY_VERIFY_WITH_TIMEOUT(RovidovidiWindow::getInstance()->isVisible(), 30000);
    MacSystemSoundTipDialog *tip = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((tip = shownWindow<MacSystemSoundTipDialog>()) != nullptr, 30000);
    QVERIFY2(labelTextsOf(tip).contains(expected().soundTip), qPrintable(labelTextsOf(tip)));
    QVERIFY2(!tips.sawText(expected().soundTip), qPrintable(tips.seen.join(QLatin1Char('|'))));
    tip->okButton()->click();
    // Without a signed-in user the launch's login step ends in the login
    // window, which is closed here too.
    QTRY_VERIFY_WITH_TIMEOUT(tips.sawWindowOf("KORLoginRegister"), 30000);
}

void TestLanguageWindows::mainWindowReadsInItsLanguage()
{
    RovidovidiWindow *window = RovidovidiWindow::getInstance();
    auto *footBar = window->findChild<FootBarWidget *>();
    QVERIFY(footBar);
    QCOMPARE(footBar->recordButton->text(), expected().record);
    // The main window and every other window the start-up made (toolbars,
    // frames, tips, menus).
    QStringList chinese;
    for (QWidget *top : QApplication::topLevelWidgets())
        chinese << chineseTexts(top);
    QVERIFY2(chinese.isEmpty(), qPrintable(QStringLiteral("Chinese in the %1 windows:\n  ")
                                               .arg(QLocale::languageToString(expected().locale))
                                           + chinese.join(QStringLiteral("\n  "))));

    // The texts fit where the widths are fixed: the whole name in the head
    // bar (beside its 35 px logo) and every tool tile's caption.
    QLabel *title = window->form()->logo_label;
    QCOMPARE(title->text(), expected().appName);
    QVERIFY2(title->width() >= title->fontMetrics().horizontalAdvance(title->text()) + 35,
             qPrintable(QStringLiteral("title %1 px wide").arg(title->width())));
    int tiles = 0;
    QStringList cut;
    for (IconBotton *tile : window->findChildren<IconBotton *>()) {
        if (!tile->isVisibleTo(window) || tile->text().isEmpty())
            continue;
        ++tiles;
        const int needed = tile->fontMetrics().horizontalAdvance(tile->text());
        if (needed > tile->width() - 2)
            cut << QStringLiteral("%1 (%2 px in %3)").arg(tile->text()).arg(needed).arg(tile->width() - 2);
    }
    QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("tile captions cut: ") + cut.join(QStringLiteral(", "))));
    QVERIFY(tiles >= 8);
}

void TestLanguageWindows::confirmationButtons()
{
    ConfirmDialog dialog(QStringLiteral("Delete it?"), RovidovidiWindow::getInstance());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QStringList captions;
    for (const QAbstractButton *button : dialog.findChildren<QAbstractButton *>())
        if (button->isVisible() && !button->text().isEmpty())
            captions << button->text();
    captions.sort();
    QCOMPARE(captions, expected().confirmButtons);
    const QStringList chinese = chineseTexts(&dialog);
    QVERIFY2(chinese.isEmpty(), qPrintable(chinese.join(QStringLiteral("\n  "))));
    dialog.close();
}

void TestLanguageWindows::trayMenu()
{
    VovizodiApp *app = vApp();
    QVERIFY(app->trayMenu());
    QCOMPARE(actionTexts(app->trayMenu()), expected().trayMenu);
}

void TestLanguageWindows::tutorialPicture()
{
    // The tutorial's pages hold text: every language but Chinese names the
    // English picture, which the bundle has.
    const QString picture =
        QCoreApplication::translate("RovidovidiWindow", "resources/vovizodi/guidemap/vovizodi_guide.gif");
    QCOMPARE(picture, QStringLiteral("resources/vovizodi/guidemap/vovizodi_guide_en.gif"));
    QVERIFY(QFileInfo::exists(picture));
}

int main(int argc, char **argv)
{
    CapdeckTest::setApplicationNames();
    VovizodiApp app(argc, argv);
    TestLanguageWindows tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_languagewindows.moc"
