// The two transient tips: the test-recording bubble hides itself the display
// time after each show, and clicks over either tip reach the window
// underneath (real X input: this entry has a display of its own).

#include "logcapture.h"
#include "testmain.h"
#include "testpaths.h"

#include "widgets/transparenttipdialog.h"
#include "widgets/tryrecordtipdialog.h"

#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <memory>

namespace {

class ClickCounter : public QWidget
{
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};

QTimer *countdownOf(TryRecordTipDialog &tip)
{
    const QList<QTimer *> timers = tip.findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly);
    return timers.size() == 1 ? timers.first() : nullptr;
}

} // namespace

class TstTipDialogs : public QObject
{
    Q_OBJECT

    std::unique_ptr<CapdeckTest::LogCapture> log;

private slots:
    void initTestCase()
    {
        // The dialogs' pictures are named relative to Contents, the
        // program's working folder.
        QVERIFY(QDir::setCurrent(CapdeckTest::bundleDir()));
        log = std::make_unique<CapdeckTest::LogCapture>();
    }

    void cleanupTestCase()
    {
        const QStringList failed = log->failedPictures();
        QVERIFY2(failed.isEmpty(), qPrintable(failed.join(QLatin1Char('\n'))));
    }

    void hidesAfterDisplayTime_data()
    {
        QTest::addColumn<int>("msec");
        QTest::newRow("zero: next turn of the loop") << 0;
        QTest::newRow("300 ms") << 300;
    }
    void hidesAfterDisplayTime()
    {
        QFETCH(int, msec);
        TryRecordTipDialog tip(QStringLiteral("试试录制一段视频"), msec, nullptr);
        tip.show();
        QVERIFY(tip.isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!tip.isVisible(), 15000);
        // Shown again, it hides again.
        tip.show();
        QVERIFY(tip.isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!tip.isVisible(), 15000);
    }

    void countdownRestartsOnlyFromHidden()
    {
        const int full = 60000;
        TryRecordTipDialog tip(QStringLiteral("提示"), full, nullptr);
        QTimer *countdown = countdownOf(tip);
        QVERIFY(countdown);
        QVERIFY(!countdown->isActive());

        tip.show();
        QVERIFY(countdown->isActive());
        QTRY_VERIFY_WITH_TIMEOUT(countdown->remainingTime() < full - 300, 15000);

        // Shown while visible: the countdown goes on.
        const int before = countdown->remainingTime();
        tip.show();
        QVERIFY(countdown->remainingTime() <= before);

        // A new interval waits for the next show, which starts from the full
        // new time (the timer may be coarse: up to 5% early).
        tip.set_interval(30000);
        QVERIFY(countdown->remainingTime() > 30000);
        tip.hide();
        tip.show();
        QCOMPARE(countdown->interval(), 30000);
        QVERIFY(countdown->remainingTime() <= 30000);
        QVERIFY(countdown->remainingTime() > 30000 * 9 / 10);

        tip.set_tip_message(QStringLiteral("新的提示"));
        bool found = false;
        for (QLabel *label : tip.findChildren<QLabel *>())
            found = found || label->text() == QStringLiteral("新的提示");
        QVERIFY(found);
    }

    void clicksReachWindowUnderneath_data()
    {
        QTest::addColumn<int>("kind");
        // The bare window shows that the click itself arrives.
        QTest::newRow("no tip") << 0;
        QTest::newRow("test-recording tip") << 1;
        QTest::newRow("text tip") << 2;
    }
    void clicksReachWindowUnderneath()
    {
        QFETCH(int, kind);
        const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        if (xdotool.isEmpty())
            QSKIP("xdotool is not installed");

        ClickCounter below;
        below.setGeometry(100, 100, 500, 300);
        below.show();
        QVERIFY(QTest::qWaitForWindowExposed(&below));

        std::unique_ptr<QDialog> tip;
        if (kind == 1) {
            tip = std::make_unique<TryRecordTipDialog>(QStringLiteral("试试录制一段视频"), 60000, nullptr);
        } else if (kind == 2) {
            auto *text = new TransparentTipDialog(nullptr);
            text->set_text(QStringLiteral("已切换到全屏录制"));
            tip.reset(text);
        }
        QPoint centre(350, 250);
        if (tip) {
            tip->adjustSize();
            tip->move(250, 200);
            tip->show();
            QVERIFY(QTest::qWaitForWindowExposed(tip.get()));
            tip->raise();
            centre = tip->frameGeometry().center();
        }

        QVERIFY(below.frameGeometry().contains(centre));
        QCOMPARE(QProcess::execute(xdotool, {QStringLiteral("mousemove"), QString::number(centre.x()),
                                             QString::number(centre.y()), QStringLiteral("click"),
                                             QStringLiteral("1")}),
                 0);
        QTRY_COMPARE_WITH_TIMEOUT(below.presses, 1, 15000);
    }
};

CAPDECK_TEST_MAIN(TstTipDialogs)
#include "tst_tipdialogs.moc"
