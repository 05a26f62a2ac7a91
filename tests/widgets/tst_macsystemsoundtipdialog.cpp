// The sound-driver notice: its texts, "取消" only closes, and "安装驱动" asks
// the service (here the fake server) for the download address and opens it
// only on a good reply; the dialog closes in every case.
#include "testmain.h"
#include "testpaths.h"
#include "urlcatcher.h"

#include "core/api.h"
#include "core/korinfo.h"
#include "serviceserver/fakeserviceserver.h"
#include "widgets/macsystemsoundtipdialog.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>

namespace {
const char *const kPath = "/api/config/dorvo/value/voice_drive";
const char *const kPage = "https://driver.capdeck.invalid/download";
} // namespace

class TestMacSystemSoundTipDialog : public QObject
{
    Q_OBJECT

    CapdeckFake::ServiceServer server;
    CapdeckTest::UrlCatcher catcher;

private slots:
    void initTestCase()
    {
        QVERIFY(QDir::setCurrent(CapdeckTest::bundleDir()));
        QVERIFY2(server.start(), qPrintable(server.errorText()));
        server.exportServiceBase();
        API::loadDefaults();
    }

    void texts()
    {
        MacSystemSoundTipDialog tip(nullptr);
        QStringList labels;
        for (QLabel *l : tip.findChildren<QLabel *>())
            labels << l->text();
        QVERIFY(labels.contains("未检测到声音驱动！"));
        QVERIFY(labels.contains("需要安装声音驱动来录制系统声音 "));
        QCOMPARE(tip.okButton()->text(), QString("取消"));
        QCOMPARE(tip.installButton()->text(), QString("安装驱动"));
    }

    void cancelOnlyCloses()
    {
        MacSystemSoundTipDialog tip(nullptr);
        tip.show();
        const int asked = server.requests(kPath).size();
        tip.okButton()->click();
        QVERIFY(!tip.isVisible());
        QCOMPARE(server.requests(kPath).size(), asked);
        QVERIFY(catcher.urls.isEmpty());
    }

    void install_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("data");
        QTest::addColumn<bool>("opened");
        QTest::newRow("address") << 0 << kPage << true;
        QTest::newRow("refused") << 1 << kPage << false;
        QTest::newRow("no address") << 0 << "" << false;
        QTest::newRow("not JSON") << -1 << "" << false;
    }
    void install()
    {
        QFETCH(int, code);
        QFETCH(QString, data);
        QFETCH(bool, opened);
        server.setReply(kPath, code < 0 ? CapdeckFake::Reply::text("<html>")
                                        : CapdeckFake::Reply::envelope(code, QString(), data));
        catcher.urls.clear();
        MacSystemSoundTipDialog tip(nullptr);
        tip.show();
        tip.installButton()->click();
        QVERIFY(!tip.isVisible());
        QCOMPARE(catcher.urls, opened ? QList<QUrl>{QUrl(kPage)} : QList<QUrl>());
    }
};

CAPDECK_TEST_MAIN(TestMacSystemSoundTipDialog)
#include "tst_macsystemsoundtipdialog.moc"
