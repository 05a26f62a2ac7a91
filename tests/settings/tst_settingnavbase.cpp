// The storage tab of the settings dialog in both editions, over temporary
// folders whose names hold blanks and Chinese: the folder chooser's checks
// (inside the current root, in other letter case, a sibling sharing a prefix,
// the root itself, above it, a refused character, a cancelled chooser), the
// refusals while recording, the open buttons through a recording xdg-open
// stand-in first on PATH, the standalone Apply (only existing, changed
// folders; the media lists written in the new root; the default screenshot
// folder following the root; a root that holds no files; a folder others can
// write), the Vendle page's language file and restart question, and in the
// embedded mode the messages to a host played by a local server.
#include "../mainwindow/modaldriver.h"
#include "dialogdriver.h"
#include "embeddedhost.h"
#include "openerstandin.h"
#include "settingdialogprobe.h"
#include "testfiles.h"
#include "testmain.h"
#include "testpaths.h"

#include "core/globalsignal.h"
#include "core/korinfo.h"
#include "core/settingstore.h"
#include "main/installtranslation.h"
#include "main/vovizodiapp.h"
#include "media/datacenter.h"
#include "media/screenshotlistfile.h"
#include "media/xmlhelper.h"
#include "services/remotedevice.h"
#include "services/usernotice.h"
#include "settings/isettingnavbase.h"
#include "settings/settingdialog.h"
#include "settings/settingnavbase.h"
#include "settings/settingnavbasevendle.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <memory>

using CapdeckTest::DialogDriver;

namespace {

constexpr int kWaitMs = 20000;
const QString kRoot = QStringLiteral("root");
const QString kShots = QStringLiteral("screenshots");
const QString kCancel = QStringLiteral("<cancel>");

SettingStore *store() { return SettingStore::Obj(); }
QString option(const char *key) { return store()->getOption(QLatin1String(key)).toString(); }

QStringList opened() { return CapdeckTest::openedByStandIn(); }

QString idOfFirst(const MediaItemList *items) { return items->first()->value("id").toString(); }

// The immutable flag, which keeps even root from replacing a file.
bool setImmutable(const QString &path, bool on)
{
    return QProcess::execute("chattr", {on ? "+i" : "-i", path}) == 0;
}

} // namespace

class TestSettingNavBase : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir{CapdeckTest::testDir() + "/存储 pages-XXXXXX"};
    QString m_base; // the temporary folder, canonical
    QString m_root; // the user root every test starts in
    std::unique_ptr<SettingDialog> m_dialog;
    QStringList m_told; // what the stores told or asked the user
    bool m_answer = false;
    QLocalServer m_host;
    QLocalSocket *m_peer = nullptr;
    QByteArray m_received;

    ISettingNavBase *page() const { return m_dialog->findChild<ISettingNavBase *>(); }
    bool vendle() const { return qobject_cast<SettingNavBaseVendle *>(page()); }
    QLineEdit *row(const QString &kind) const
    {
        return page()->findChild<QLineEdit *>(kind == kRoot ? "lineEdit_path" : "lineEdit_screenshot_path");
    }
    QPushButton *chooseButton(const QString &kind) const
    {
        return page()->findChild<QPushButton *>(kind == kRoot ? "pushButton_browser" : "pushButton_screenshot_browser");
    }
    QPushButton *openButton(const QString &kind) const
    {
        return page()->findChild<QPushButton *>(kind == kRoot ? "pushButton_open" : "pushButton_screenshot_open");
    }
    QComboBox *languages() const { return page()->findChild<QComboBox *>("comboBox_language"); }

    // The dialog as the main window opens it, on the storage tab.
    void open(bool vendleEdition)
    {
        KORInfo::IS_VENDLE = vendleEdition;
        m_dialog = std::make_unique<SettingDialog>(nullptr);
        m_dialog->showCenter(nullptr);
        m_dialog->refresh();
        m_dialog->setCurrentTab("存储");
    }
    void apply() { SettingDialogProbe::button(m_dialog.get(), "应用")->click(); }

    QString folder(const QString &name)
    {
        const QString path = name.isEmpty() ? m_base : m_base + "/" + name;
        return QDir().mkpath(path) ? path : QString();
    }

    // Clicks the row's choose button and answers its chooser with `chosen`
    // (kCancel: cancels it). The application's chooser is not modal; the
    // Vendle page's platform dialog is, and is answered by `modal`.
    void choose(ModalDriver &modal, const QString &kind, const QString &chosen)
    {
        const auto answer = [chosen](QWidget *widget) {
            auto *dialog = qobject_cast<QFileDialog *>(widget);
            if (!dialog)
                widget->close();
            else if (chosen == kCancel)
                dialog->reject();
            else
                CapdeckTest::pickShownFolder(dialog, chosen);
        };
        DialogDriver chooser;
        const int seen = modal.seen.size();
        if (vendle())
            modal.queue(answer);
        else
            chooser.when<QFileDialog>([answer](QFileDialog *dialog) { answer(dialog); });
        chooseButton(kind)->click();
        QVERIFY(vendle() || chooser.done());
        // What the tests count are the messages; the chooser comes first.
        if (vendle() && modal.seen.size() > seen)
            modal.seen.removeAt(seen);
    }

    // The "change" messages the host received, once `count` of them came
    // (and nothing more for a moment); with 0, what came within that moment.
    void hostMessages(int count, QStringList &messages)
    {
        messages.clear();
        const auto take = [&] {
            m_peer->waitForReadyRead(50);
            m_received += m_peer->readAll();
            if (m_received.startsWith("tolvo_new_vovizodi"))
                m_received.remove(0, int(qstrlen("tolvo_new_vovizodi")));
            for (const QString &message : RemoteDevice::takeMessages(m_received))
                if (message.startsWith("change"))
                    messages << message;
        };
        QTRY_VERIFY_WITH_TIMEOUT((take(), messages.size() >= count), kWaitMs);
        QTest::qWait(300);
        take();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir::setCurrent(CapdeckTest::bundleDir()));
        m_base = QFileInfo(m_dir.path()).canonicalFilePath();
        m_root = folder("录像 rec");
        QVERIFY(!m_root.isEmpty());
        UserNotice::setHandler([this](const QString &text, bool question) {
            m_told << text;
            return question && m_answer;
        });
    }

    void init()
    {
        GlobalSignal::g->setRecording(false);
        KORInfo::IS_TOLVO = false;
        KORInfo::IS_VENDLE = false;
        KORInfo::unsupportProjectPathText.clear();
        store()->setOption("saveRootPath", m_root);
        store()->setOption("screenshot_path", QString());
        DataCenter *media = DataCenter::Obj();
        media->refreshPath();
        for (const QString type : {"video", "screenshot"}) {
            QStringList ids;
            for (const MediaItemPtr &item : *media->list(type))
                ids << item->value("id").toString();
            media->deleteItems(type, ids, false);
        }
        QFile::remove(userLanguageFile());
        CapdeckTest::clearOpenedByStandIn();
        m_told.clear();
        m_answer = false;
    }

    void cleanup()
    {
        m_dialog.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        GlobalSignal::g->setRecording(false);
        KORInfo::IS_TOLVO = false;
        KORInfo::IS_VENDLE = false;
    }

    // --- Choosing -------------------------------------------------------------

    // The chosen root is checked against the stored one: inside it (however
    // its letters are cased) or with a refused character it is refused with
    // a warning; a sibling whose name only begins like the root, the root
    // itself and a folder above it are taken into the row. Nothing is stored
    // before Apply, and Apply with the root itself changes nothing.
    void choosingTheRoot_data()
    {
        QTest::addColumn<QString>("name"); // under the temporary folder; kCancel cancels
        QTest::addColumn<QString>("refusedCharacters");
        QTest::addColumn<QString>("warning"); // empty: taken
        const QString inside = "新目录不能选在旧目录之下，请重新选择";
        QTest::newRow("inside") << "录像 rec/子 folder" << "" << inside;
        QTest::newRow("inside, other letter case") << "录像 REC/sub" << "" << inside;
        QTest::newRow("sibling sharing a prefix") << "录像 record" << "" << "";
        QTest::newRow("the root itself") << "录像 rec" << "" << "";
        QTest::newRow("above") << "" << "" << "";
        QTest::newRow("a refused character") << "a#b 目录" << "#" << "no # here";
        QTest::newRow("cancelled") << kCancel << "" << "";
    }

    void choosingTheRoot()
    {
        QFETCH(QString, name);
        QFETCH(QString, refusedCharacters);
        QFETCH(QString, warning);
        KORInfo::unsupportProjectPathText = refusedCharacters;
        KORInfo::unsupportProjectPathTextTip = "no # here";
        const auto restore = qScopeGuard([] { KORInfo::unsupportProjectPathTextTip = "unsupport path"; });
        const QString chosen = name == kCancel ? kCancel : folder(name);
        QVERIFY(!chosen.isEmpty());
        open(false);
        const QString videoList = DataCenter::Obj()->videoListFile();
        ModalDriver modal;
        choose(modal, kRoot, chosen);

        const bool taken = warning.isEmpty() && chosen != kCancel;
        QTRY_COMPARE_WITH_TIMEOUT(modal.seen.size(), warning.isEmpty() ? 0 : 1, kWaitMs);
        if (!warning.isEmpty())
            QVERIFY2(modal.seen.first().contains(warning), qPrintable(modal.seen.first()));
        QCOMPARE(row(kRoot)->text(), taken ? chosen : m_root);
        QCOMPARE(row(kRoot)->toolTip(), row(kRoot)->text());
        QCOMPARE(row(kRoot)->cursorPosition(), 0);
        QCOMPARE(option("saveRootPath"), m_root);

        if (chosen == m_root) {
            apply();
            QCOMPARE(option("saveRootPath"), m_root);
            QCOMPARE(KORInfo::USER_PATH, m_root);
            QCOMPARE(DataCenter::Obj()->videoListFile(), videoList);
        }
        QVERIFY(m_told.isEmpty());
    }

    // While a recording runs neither folder can be chosen, on either page:
    // a warning and no chooser. The open buttons still open the folders.
    void refusalsWhileRecording_data()
    {
        QTest::addColumn<bool>("vendleEdition");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("warning");
        for (const bool v : {false, true}) {
            const QByteArray edition = v ? "Vendle, " : "";
            QTest::newRow(edition + "root") << v << kRoot << "录制过程中，不允许修改视频存储路径";
            QTest::newRow(edition + "screenshots") << v << kShots << "录制过程中，不允许修改截屏存储路径";
        }
    }

    void refusalsWhileRecording()
    {
        QFETCH(bool, vendleEdition);
        QFETCH(QString, kind);
        QFETCH(QString, warning);
        open(vendleEdition);
        GlobalSignal::g->setRecording(true);
        bool chooserSeen = false;
        DialogDriver chooser;
        chooser.when<QFileDialog>([&chooserSeen](QFileDialog *dialog) {
            chooserSeen = true;
            dialog->reject();
        });
        ModalDriver modal;
        chooseButton(kind)->click();
        QTRY_COMPARE_WITH_TIMEOUT(modal.seen.size(), 1, kWaitMs);
        QVERIFY2(modal.seen.first().contains(warning), qPrintable(modal.seen.first()));
        QVERIFY(!chooserSeen);
        QCOMPARE(row(kRoot)->text(), m_root);
        QCOMPARE(row(kShots)->text(), m_root + "/screenshot");

        openButton(kRoot)->click();
        QTRY_COMPARE_WITH_TIMEOUT(opened(), QStringList{m_root + "/video"}, kWaitMs);
        openButton(kShots)->click();
        QTRY_COMPARE_WITH_TIMEOUT(opened(), QStringList({m_root + "/video", m_root + "/screenshot"}), kWaitMs);
    }

    // The video open button opens the root's video folder, or the root
    // itself when it has none.
    void openFallsBackToTheRoot()
    {
        const QString bare = folder("没有 video");
        open(false);
        ModalDriver modal;
        choose(modal, kRoot, bare);
        openButton(kRoot)->click();
        QTRY_COMPARE_WITH_TIMEOUT(opened(), QStringList{bare}, kWaitMs);
        QVERIFY(QDir().mkpath(bare + "/video"));
        CapdeckTest::clearOpenedByStandIn();
        openButton(kRoot)->click();
        QTRY_COMPARE_WITH_TIMEOUT(opened(), QStringList{bare + "/video"}, kWaitMs);
    }

    // --- Apply, standalone ----------------------------------------------------

    // Apply stores the folders that exist and changed: the root goes the one
    // road of a root change, so both media lists are written in the new root
    // and read back from there; a folder removed after it was chosen is
    // skipped without a message. The rows then show the folders in use.
    void standaloneSave_data()
    {
        QTest::addColumn<bool>("vendleEdition");
        QTest::addColumn<QString>("gone"); // the folder removed before Apply
        for (const bool v : {false, true}) {
            const QByteArray edition = v ? "Vendle, " : "";
            QTest::newRow(edition + "both changed") << v << "";
            QTest::newRow(edition + "the root gone") << v << kRoot;
            QTest::newRow(edition + "the screenshot folder gone") << v << kShots;
        }
    }

    void standaloneSave()
    {
        QFETCH(bool, vendleEdition);
        QFETCH(QString, gone);
        DataCenter *media = DataCenter::Obj();
        QVERIFY(CapdeckTest::writeFile(KORInfo::USER_VIDEO_PATH + "/take 1.mp4", "not really a video"));
        media->_addRecordVideo({{"path", "take 1.mp4"}, {"time", 2}}, false);
        const QString shot = media->getNewScreenshotFilename("jpg");
        media->add_screenshot(shot, true, false, false, QString());
        const QString take = idOfFirst(media->videoList());
        const QString newRoot = folder(QString("新 root %1").arg(QTest::currentDataTag()));
        const QString newShots = folder(QString("截图 shots %1").arg(QTest::currentDataTag()));
        open(vendleEdition);
        ModalDriver modal;
        choose(modal, kRoot, newRoot);
        choose(modal, kShots, newShots);
        QCOMPARE(row(kRoot)->text(), newRoot);
        QCOMPARE(row(kShots)->text(), newShots);
        QCOMPARE(option("saveRootPath"), m_root);
        QCOMPARE(option("screenshot_path"), QString());
        if (!gone.isEmpty())
            QVERIFY(QDir(gone == kRoot ? newRoot : newShots).removeRecursively());

        apply();
        QTest::qWait(200);
        QCOMPARE(modal.seen, QStringList());
        QVERIFY(m_told.isEmpty());
        const QString root = gone == kRoot ? m_root : newRoot;
        const QString shots = gone == kShots ? QString() : newShots;
        QCOMPARE(option("saveRootPath"), root);
        QCOMPARE(option("screenshot_path"), shots);
        QCOMPARE(KORInfo::USER_PATH, root);
        QCOMPARE(row(kRoot)->text(), root);
        QCOMPARE(row(kShots)->text(), shots.isEmpty() ? root + "/screenshot" : shots);
        SettingStore fromFile;
        QCOMPARE(fromFile.getOption("saveRootPath").toString(), root);
        QCOMPARE(fromFile.getOption("screenshot_path").toString(), shots);
        // Written at once in the root: a restart finds the library there.
        QCOMPARE(media->videoListFile(), root + "/video/video_list.vz");
        XmlHelper list;
        QVERIFY(list.readDecryptFile(root + "/video/video_list.vz", "item"));
        QCOMPARE(list.itemDatas().first().value("id").toString(), take);
        const QList<QVariantMap> shotList = ScreenshotListFile::read(root + "/screenshot.json", false, nullptr);
        QCOMPARE(shotList.size(), 1);
        QCOMPARE(shotList.first().value("path").toString(), shot);
    }

    // A screenshot folder the user never chose is the root's: after a root
    // change, the next screenshot is taken in the new root, whether or not
    // one was taken before; the option stays unset.
    void defaultScreenshotFolderFollowsTheRoot_data()
    {
        QTest::addColumn<bool>("shotBefore");
        QTest::newRow("before a first screenshot") << false;
        QTest::newRow("after a first screenshot") << true;
    }

    void defaultScreenshotFolderFollowsTheRoot()
    {
        QFETCH(bool, shotBefore);
        DataCenter *media = DataCenter::Obj();
        if (shotBefore) {
            const QString first = media->getNewScreenshotFilename("jpg");
            QCOMPARE(QFileInfo(first).absolutePath(), m_root + "/screenshot");
        }
        const QString newRoot = folder(QString("moved %1").arg(shotBefore));
        open(false);
        ModalDriver modal;
        choose(modal, kRoot, newRoot);
        apply();

        QCOMPARE(option("saveRootPath"), newRoot);
        QCOMPARE(option("screenshot_path"), QString());
        QCOMPARE(QFileInfo(media->getNewScreenshotFilename("jpg")).absolutePath(), newRoot + "/screenshot");
        QCOMPARE(row(kShots)->text(), newRoot + "/screenshot");
        QCOMPARE(SettingStore().getOption("screenshot_path").toString(), QString());
    }

    // A root whose paths would be too long for the files under it gets the
    // file list's message at Apply and is not stored.
    void rootThatHoldsNoFilesIsRefused()
    {
        const QString parts = CapdeckTest::foldersInParts(4060 - int(m_base.size()) - 1);
        const QString longRoot = m_base + "/" + parts;
        QVERIFY(QDir().mkpath(longRoot));
        const QString top = m_base + "/" + parts.section('/', 0, 0);
        const auto removeLong = qScopeGuard([top] { QDir(top).removeRecursively(); });
        open(false);
        // The chooser's road is that of the other cases.
        row(kRoot)->setText(longRoot);
        ModalDriver modal;
        apply();
        QTRY_COMPARE_WITH_TIMEOUT(modal.seen.size(), 1, kWaitMs);
        QVERIFY2(modal.seen.first().contains("该文件夹的路径过长，无法在其中保存文件，存储目录未修改"),
                 qPrintable(modal.seen.first()));
        QVERIFY(modal.seen.first().contains(longRoot.right(40)));
        QCOMPARE(option("saveRootPath"), m_root);
        QCOMPARE(KORInfo::USER_PATH, m_root);
        QCOMPARE(row(kRoot)->text(), m_root);
    }

    // A folder that others can write is used only when the user agrees to
    // the store's warning at Apply.
    void folderOthersCanWriteNeedsConsent_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("agree");
        for (const QString &kind : {kRoot, kShots}) {
            QTest::newRow(qPrintable(kind + ", refused")) << kind << false;
            QTest::newRow(qPrintable(kind + ", agreed")) << kind << true;
        }
    }

    void folderOthersCanWriteNeedsConsent()
    {
        QFETCH(QString, kind);
        QFETCH(bool, agree);
        const QString open777 = folder(QString("公共 %1 %2").arg(kind).arg(agree));
        QCOMPARE(::chmod(QFile::encodeName(open777).constData(), 0777), 0);
        m_answer = agree;
        open(false);
        ModalDriver modal;
        choose(modal, kind, open777);
        apply();
        QCOMPARE(m_told.size(), 1);
        QVERIFY2(m_told.first().contains(open777), qPrintable(m_told.first()));
        const char *key = kind == kRoot ? "saveRootPath" : "screenshot_path";
        const QString before = kind == kRoot ? m_root : QString();
        QCOMPARE(option(key), agree ? open777 : before);
        QCOMPARE(row(kind)->text(), agree ? open777 : (kind == kRoot ? m_root : m_root + "/screenshot"));
    }

    // --- The language (Vendle) ------------------------------------------------

    // The languages that have a name, in display order, each with its code;
    // the one the language file names is current, English without a usable
    // file (a code with a line end is none).
    void languageListAndItsDefault_data()
    {
        QTest::addColumn<QByteArray>("file"); // null: no file
        QTest::addColumn<QString>("current");
        QTest::newRow("no file") << QByteArray() << "English";
        QTest::newRow("Japanese") << QByteArray("jp") << "日本語";
        QTest::newRow("German") << QByteArray("de_DE") << "Deutsch";
        QTest::newRow("with a line end") << QByteArray("jp\n") << "English";
        QTest::newRow("Chinese, not offered") << QByteArray("cn") << "English";
    }

    void languageListAndItsDefault()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, current);
        if (!file.isNull())
            QVERIFY(CapdeckTest::writeFile(userLanguageFile(), file));
        open(true);
        QVERIFY(vendle());
        QStringList entries;
        for (int i = 0; i < languages()->count(); ++i)
            entries << languages()->itemText(i) + "=" + languages()->itemData(i).toString();
        QCOMPARE(entries, QStringList({"لغة عربية=ar_AR", "Deutsch=de_DE", "English=en", "France=fr_FR",
                                       "Italiano=it_IT", "Español=es_ES", "日本語=jp"}));
        QCOMPARE(languages()->currentText(), current);
        // Other editions have no language on this tab.
        m_dialog.reset();
        open(false);
        QVERIFY(qobject_cast<SettingNavBase *>(page()));
        QVERIFY(!languages());
    }

    // Apply writes the chosen code with no line end; only a change asks to
    // restart, and only agreeing restarts. A second Apply with the same
    // choice asks nothing.
    void applyWritesTheLanguage_data()
    {
        QTest::addColumn<QByteArray>("file"); // null: no file
        QTest::addColumn<QString>("choice");  // empty: untouched
        QTest::addColumn<QString>("answer");  // the button of the restart question
        QTest::addColumn<bool>("asked");
        QTest::newRow("untouched, no file") << QByteArray() << "" << "" << false;
        QTest::newRow("Japanese, not now") << QByteArray() << "jp" << "取消" << true;
        QTest::newRow("German, restart") << QByteArray("en") << "de_DE" << "确定" << true;
        QTest::newRow("the same as before") << QByteArray("es_ES") << "es_ES" << "" << false;
        QTest::newRow("English over a code with a line end") << QByteArray("jp\n") << "en" << "" << false;
    }

    void applyWritesTheLanguage()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, choice);
        QFETCH(QString, answer);
        QFETCH(bool, asked);
        if (!file.isNull())
            QVERIFY(CapdeckTest::writeFile(userLanguageFile(), file));
        open(true);
        if (!choice.isEmpty())
            languages()->setCurrentIndex(languages()->findData(choice));
        const QString code = languages()->currentData().toString();
        QSignalSpy restart(GlobalSignal::g, &GlobalSignal::restartNow);
        ModalDriver modal;
        if (!answer.isEmpty())
            modal.queue(ModalDriver::clickButton(answer));
        apply();
        QCOMPARE(CapdeckTest::fileBytes(userLanguageFile()), code.toUtf8());
        QCOMPARE(modal.seen.size(), asked ? 1 : 0);
        if (asked)
            QVERIFY(modal.sawText("要更改vendle的界面语言，您应重启它，您要立即重启它吗？"));
        QTest::qWait(100);
        QCOMPARE(restart.count(), answer == "确定" ? 1 : 0);

        apply();
        QTest::qWait(100);
        QCOMPARE(modal.seen.size(), asked ? 1 : 0);
        QCOMPARE(CapdeckTest::fileBytes(userLanguageFile()), code.toUtf8());
    }

    // A language file that cannot be replaced keeps its language, and no
    // restart is offered.
    void unwritableLanguageFileIsKept()
    {
        QVERIFY(CapdeckTest::writeFile(userLanguageFile(), "de_DE"));
        if (!setImmutable(userLanguageFile(), true))
            QSKIP("the file system has no immutable flag here (chattr)");
        const auto restore = qScopeGuard([] { setImmutable(userLanguageFile(), false); });
        open(true);
        languages()->setCurrentIndex(languages()->findData("jp"));
        ModalDriver modal;
        page()->save();
        QTest::qWait(200);
        QCOMPARE(CapdeckTest::fileBytes(userLanguageFile()), QByteArray("de_DE"));
        QCOMPARE(modal.seen, QStringList());
    }

    // --- Embedded mode (last: the parent link stays open) ---------------------

    // The host owns the folders: Apply sends the changed ones, the screenshot
    // folder first, and stores nothing; unchanged folders send nothing. The
    // Vendle page writes no language file there.
    void embeddedModeTellsTheHost_data()
    {
        QTest::addColumn<bool>("vendleEdition");
        QTest::newRow("standard") << false;
        QTest::newRow("Vendle") << true;
    }

    void embeddedModeTellsTheHost()
    {
        QFETCH(bool, vendleEdition);
        if (!m_peer) {
            KORInfo::SingleAppSeverName = QString("capdeck-storage-host-%1").arg(QCoreApplication::applicationPid());
            m_peer = CapdeckTest::joinEmbeddedHost(&m_host);
            QVERIFY(m_peer);
        }
        KORInfo::IS_TOLVO = true;
        const QString hostRoot = folder(QString("host 根 %1").arg(vendleEdition));
        const QString hostShots = folder(QString("host 截图 %1").arg(vendleEdition));
        open(vendleEdition);
        ModalDriver modal;
        choose(modal, kRoot, hostRoot);
        choose(modal, kShots, hostShots);
        if (vendleEdition)
            languages()->setCurrentIndex(languages()->findData("jp"));
        apply();
        QStringList messages;
        hostMessages(2, messages);
        QCOMPARE(messages, QStringList({"changeScreenshotPath " + hostShots, "changeUserPath " + hostRoot}));
        QCOMPARE(option("saveRootPath"), m_root);
        QCOMPARE(option("screenshot_path"), QString());
        QVERIFY(!QFileInfo::exists(userLanguageFile()));
        QCOMPARE(modal.seen, QStringList());

        m_dialog->refresh();
        apply();
        hostMessages(0, messages);
        QCOMPARE(messages, QStringList());
    }
};

int main(int argc, char **argv)
{
    CapdeckTest::setApplicationNames();
    if (!CapdeckTest::installOpenerStandIn(QDir(CapdeckTest::testDir()).filePath(QStringLiteral("storage-opener"))))
        return 1;
    VovizodiApp app(argc, argv);
    TestSettingNavBase tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_settingnavbase.moc"
