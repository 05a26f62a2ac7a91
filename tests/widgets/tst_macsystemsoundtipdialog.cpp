// The system-sound notice on Linux: it says that no sound server answers, so
// system sound cannot be recorded; its one button closes it, and nothing asks
// the service for a driver (there is none to install).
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
        QVERIFY2(labels.contains("没有声音服务响应！"), qPrintable(labels.join('|')));
        QVERIFY2(labels.contains("因此无法录制系统声音。"), qPrintable(labels.join('|')));
        QCOMPARE(tip.okButton()->text(), QString("确定"));
        // No driver to offer.
        QList<QPushButton *> shown;
        for (QPushButton *b : tip.findChildren<QPushButton *>())
            if (!b->text().isEmpty())
                shown << b;
        QCOMPARE(shown, QList<QPushButton *>{tip.okButton()});
    }

    void okOnlyCloses()
    {
        MacSystemSoundTipDialog tip(nullptr);
        tip.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tip));
        tip.okButton()->click();
        QVERIFY(!tip.isVisible());
        QTest::qWait(200);
        QCOMPARE(server.requests(kPath).size(), 0);
        QVERIFY(catcher.urls.isEmpty());
    }
};

CAPDECK_TEST_MAIN(TestMacSystemSoundTipDialog)
#include "tst_macsystemsoundtipdialog.moc"
