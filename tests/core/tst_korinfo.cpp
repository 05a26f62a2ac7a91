// Process-wide statics (KORInfo) and the shared run-time flags (KORGlobalVariant).

#include "testmain.h"

#include "core/korglobalvariant.h"
#include "core/korinfo.h"

#include <QDir>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

class TestKorInfo : public QObject
{
    Q_OBJECT

private slots:
    // The folders must come from the application's own names, which the test
    // main (like main) sets before the QCoreApplication exists; computed at
    // static initialisation they would sit directly in the data home.
    void userFoldersFollowApplicationNames()
    {
        const QString local = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        QVERIFY2(local.endsWith(QLatin1String("/capdeck/capdeck")), qPrintable(local));
        QCOMPARE(KORInfo::USER_PATH, local);
        QCOMPARE(KORInfo::USER_VIDEO_PATH, local + "/video");
        QCOMPARE(KORInfo::USER_CACHE_FILE_PATH, local + "/cache/ad_list.json");
        QCOMPARE(KORInfo::USER_AD_CACHE_PATH, local + "/temp/ad");
    }

    void foldersAtLoadFollowWorkingFolder()
    {
        // The test never changes its working folder before this point.
        QCOMPARE(KORInfo::PATH, QDir::currentPath());
        QCOMPARE(KORInfo::RESOURCE_PATH, KORInfo::PATH + "/resources");
        QCOMPARE(KORInfo::APP_WATERMARK, KORInfo::PATH + "/resources/logo/tolvoVovizodi.png");
        QCOMPARE(KORInfo::RESOURCE_PATH_BLUE, KORInfo::PATH + "/resources/blue");
        QCOMPARE(KORInfo::EXPORT_WATERMARK_FILENAME, KORInfo::PATH + "/resources/blue/export/watermark.png");
        QCOMPARE(KORInfo::EXT_VIDEO.split(' ').size(), 30);
    }

    void refreshWatermarkPathFollowsNewWorkingFolder()
    {
        const QString before = QDir::currentPath();
        QTemporaryDir contents;
        QVERIFY(contents.isValid());
        QVERIFY(QDir::setCurrent(contents.path()));
        const QString inside = QDir::currentPath();
        KORInfo::refreshWatermarkPath();
        QDir::setCurrent(before);
        QCOMPARE(KORInfo::RESOURCE_PATH, inside + "/resources");
        QCOMPARE(KORInfo::APP_WATERMARK, inside + "/resources/logo/tolvoVovizodi.png");
        // PATH stays the folder at load.
        QCOMPARE(KORInfo::PATH, before);
    }

    // main enters the bundle after the statics were built in the folder the
    // process was started from: every folder built from PATH moves along.
    void refreshBundlePathsMovesEveryBundleFolder()
    {
        const QString before = QDir::currentPath();
        QTemporaryDir contents;
        QVERIFY(contents.isValid());
        QVERIFY(QDir::setCurrent(contents.path()));
        const QString inside = QDir::currentPath();
        KORInfo::refreshBundlePaths();
        QDir::setCurrent(before);
        QCOMPARE(KORInfo::PATH, inside);
        QCOMPARE(KORInfo::RESOURCE_PATH, inside + "/resources");
        QCOMPARE(KORInfo::APP_WATERMARK, inside + "/resources/logo/tolvoVovizodi.png");
        QCOMPARE(KORInfo::RESOURCE_PATH_BLUE, inside + "/resources/blue");
        QCOMPARE(KORInfo::EXPORT_WATERMARK_FILENAME, inside + "/resources/blue/export/watermark.png");
        KORInfo::refreshBundlePaths();
    }

    void userFoldersFromRoot_data()
    {
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("user");
        QTest::newRow("forward slashes") << "/home/u/.local/share/capdeck/capdeck"
                                         << "/home/u/.local/share/capdeck/capdeck";
        QTest::newRow("backslashes") << "C:\\Users\\u\\AppData\\capdeck" << "C:/Users/u/AppData/capdeck";
        QTest::newRow("mixed") << "/data\\save" << "/data/save";
    }

    void userFoldersFromRoot()
    {
        QFETCH(QString, root);
        QFETCH(QString, user);
        KORInfo::initUserPaths(root);
        QCOMPARE(KORInfo::USER_PATH, user);
        QCOMPARE(KORInfo::USER_VIDEO_PATH, user + "/video");
        QCOMPARE(KORInfo::USER_PHOTO_PATH, user + "/photo");
        QCOMPARE(KORInfo::USER_MUSIC_PATH, user + "/music");
        QCOMPARE(KORInfo::USER_MATERIAL_PATH, user + "/material");
        QCOMPARE(KORInfo::USER_PROJECT_PATH, user + "/project");
        QCOMPARE(KORInfo::UESR_TEMP_PATH, user + "/temp");
        QCOMPARE(KORInfo::USER_AD_CACHE_PATH, user + "/temp/ad");
        QCOMPARE(KORInfo::USER_CACHE_FILE_PATH, user + "/cache/ad_list.json");
        KORInfo::initUserPaths();
    }

    void namesPerMode_data()
    {
        QTest::addColumn<bool>("embedded");
        QTest::addColumn<bool>("vendle");
        QTest::addColumn<QString>("serverName");
        QTest::addColumn<QString>("displayName");
        QTest::newRow("normal") << false << false << "dozedozuvud" << QString::fromUtf8("拓沃录屏");
        QTest::newRow("embedded") << true << false << "pindo" << QString::fromUtf8("拓沃");
        QTest::newRow("vendle") << false << true << "vendle" << "Vendle";
        QTest::newRow("vendle embedded") << true << true << "vendle" << "Vendle";
    }

    void namesPerMode()
    {
        QFETCH(bool, embedded);
        QFETCH(bool, vendle);
        QTEST(KORInfo::singleAppServerName(embedded, vendle), "serverName");
        QTEST(KORInfo::displayAppName(embedded, vendle), "displayName");
    }

    // The clipboard key is outside input: kept exactly as given up to the
    // cap, refused above it, and never logged.
    void tolvoKey_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("warns");
        const QString atCap(KORInfo::TOLVOKEY_MAX_LENGTH, 'k');
        QTest::newRow("short key") << "abc123" << "abc123" << false;
        QTest::newRow("query characters stay opaque") << "a&b=c?d#e %" << "a&b=c?d#e %" << false;
        QTest::newRow("at the cap") << atCap << atCap << false;
        QTest::newRow("over the cap") << atCap + "x" << QString() << true;
        QTest::newRow("empty") << QString() << QString() << false;
    }

    void tolvoKey()
    {
        QFETCH(QString, key);
        QFETCH(bool, warns);
        KORInfo::TOLVOKEY = QStringLiteral("previous");
        if (warns)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^KORInfo::setTolvoKey skip: key of \\d+ characters"));
        KORInfo::setTolvoKey(key);
        QTEST(KORInfo::TOLVOKEY, "stored");
        KORInfo::TOLVOKEY.clear();
    }

    void globalVariantDefaults()
    {
        KORGlobalVariant *v = KORGlobalVariant::Obj();
        QCOMPARE(KORGlobalVariant::Obj(), v);
        QVERIFY(v->rootedPaths);
        QVERIFY(v->showAudioPageExtras && v->showMousePageExtras && v->showFunctionPageExtras);
        QVERIFY(v->showMessageEntry);
        QVERIFY(!v->disableHotkey && !v->showRedDotFlag && !v->audition && !v->stopStatusThread);
        QVERIFY(v->launchUrl.isEmpty());
    }

    // Announced flags emit once per change, never on a repeated value.
    void announcedFlags_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("red dot") << 0;
        QTest::newRow("audition") << 1;
        QTest::newRow("hotkeys off") << 2;
    }

    void announcedFlags()
    {
        QFETCH(int, which);
        KORGlobalVariant *v = KORGlobalVariant::Obj();
        std::unique_ptr<QSignalSpy> spy;
        std::function<void(bool)> set;
        std::function<bool()> get;
        switch (which) {
        case 0:
            spy.reset(new QSignalSpy(v, &KORGlobalVariant::showRedDotFlagChanged));
            set = [v](bool b) { v->setShowRedDotFlag(b); };
            get = [v] { return v->showRedDotFlag; };
            break;
        case 1:
            spy.reset(new QSignalSpy(v, &KORGlobalVariant::auditionChangedSignal));
            set = [v](bool b) { v->setAudition(b); };
            get = [v] { return v->audition; };
            break;
        default:
            spy.reset(new QSignalSpy(v, &KORGlobalVariant::disableHotkeyChanged));
            set = [v](bool b) { v->setDisableHotkey(b); };
            get = [v] { return v->disableHotkey; };
            break;
        }
        QVERIFY(spy->isValid());
        set(false); // already false
        QCOMPARE(spy->count(), 0);
        set(true);
        set(true);
        QCOMPARE(spy->count(), 1);
        QVERIFY(get());
        set(false);
        set(false);
        QCOMPARE(spy->count(), 2);
        QVERIFY(!get());
        if (which == 2)
            QCOMPARE(*spy, (QList<QList<QVariant>>{{true}, {false}}));
    }

    void quietSlotsStoreWithoutSignals()
    {
        KORGlobalVariant *v = KORGlobalVariant::Obj();
        QSignalSpy red(v, &KORGlobalVariant::showRedDotFlagChanged);
        QSignalSpy audition(v, &KORGlobalVariant::auditionChangedSignal);
        QSignalSpy hotkey(v, &KORGlobalVariant::disableHotkeyChanged);
        QVERIFY(QMetaObject::invokeMethod(v, "setIgnoreFrame", Q_ARG(bool, true)));
        QVERIFY(QMetaObject::invokeMethod(v, "setNotBringTextAndNotifyWhileAddTrack", Q_ARG(bool, true)));
        QVERIFY(QMetaObject::invokeMethod(v, "setEditingTextBG", Q_ARG(bool, true)));
        QVERIFY(v->ignoreFrame && v->notBringTextAndNotifyWhileAddTrack && v->editingTextBG);
        v->setIgnoreFrame(false);
        QVERIFY(!v->ignoreFrame);
        QCOMPARE(red.count() + audition.count() + hotkey.count(), 0);
    }
};

CAPDECK_TEST_MAIN_CORE(TestKorInfo)
#include "tst_korinfo.moc"
