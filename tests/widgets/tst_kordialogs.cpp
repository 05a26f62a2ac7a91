#include "testmain.h"

#include "widgets/korconfirmdialog.h"
#include "widgets/korwarningdialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {
QPushButton *button(QWidget *dialog, const QString &text)
{
    for (QPushButton *b : dialog->findChildren<QPushButton *>()) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

QPushButton *closeButton(QWidget *dialog)
{
    for (QPushButton *b : dialog->findChildren<QPushButton *>()) {
        if (b->property("state").toString() == QLatin1String("dialog_close"))
            return b;
    }
    return nullptr;
}

// Runs `action` once exec() has started; a dialog left open ends with 99.
int execWith(QDialog &dialog, std::function<void()> action)
{
    QTimer::singleShot(0, &dialog, std::move(action));
    QTimer::singleShot(20000, &dialog, [&dialog] { dialog.done(99); });
    return dialog.exec();
}
} // namespace

class TestKORDialogs : public QObject
{
    Q_OBJECT

private slots:
    void defaultsAndTexts()
    {
        KORWarningDialog dialog(QString(), QStringLiteral("消息"), QString(), nullptr, nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("提示"));
        QVERIFY(button(&dialog, QStringLiteral("确定")));
        QLabel *message = dialog.findChild<QLabel *>(QStringLiteral("msg_lb"));
        QVERIFY(message);
        QCOMPARE(message->text(), QStringLiteral("消息"));
        QVERIFY(message->property("warningMessage").toBool());
        QVERIFY(button(&dialog, QStringLiteral("确定"))->property("NORMAL_BUTTON_12").toBool());
        QCOMPARE(dialog.size(), QSize(310, 190));
        QVERIFY(dialog.findChild<QWidget *>(QStringLiteral("check_widget"))->isHidden());

        KORConfirmDialog confirm(QStringLiteral("标题"), QStringLiteral("问题"), QStringLiteral("好"),
                                 QString(), nullptr, nullptr, nullptr);
        QCOMPARE(confirm.windowTitle(), QStringLiteral("标题"));
        QVERIFY(button(&confirm, QStringLiteral("好")));
        QPushButton *cancel = button(&confirm, QStringLiteral("取消"));
        QVERIFY(cancel);
        QCOMPARE(cancel->minimumSize(), QSize(52, 24));
        // The row reads: spacer, OK, Cancel, spacer.
        auto *row = confirm.findChild<QHBoxLayout *>(QStringLiteral("horizontalLayout"));
        QVERIFY(row);
        QCOMPARE(row->indexOf(cancel), 2);
        QCOMPARE(row->indexOf(button(&confirm, QStringLiteral("好"))), 1);
    }

    void resultCodes_data()
    {
        QTest::addColumn<QString>("press");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("okRuns");
        QTest::addColumn<int>("cancelRuns");
        QTest::newRow("ok") << QStringLiteral("确定") << 1 << 1 << 0;
        QTest::newRow("cancel") << QStringLiteral("取消") << 2 << 0 << 1;
        QTest::newRow("close button") << QString() << 0 << 0 << 0;
    }
    void resultCodes()
    {
        QFETCH(QString, press);
        QFETCH(int, result);
        QFETCH(int, okRuns);
        QFETCH(int, cancelRuns);
        int okCount = 0;
        int cancelCount = 0;
        bool hiddenWhenCalled = false;
        KORConfirmDialog *self = nullptr;
        KORConfirmDialog dialog(
            QString(), QStringLiteral("继续吗"), QString(), QString(),
            [&] {
                ++okCount;
                hiddenWhenCalled = !self->isVisible();
            },
            [&] {
                ++cancelCount;
                hiddenWhenCalled = !self->isVisible();
            },
            nullptr);
        self = &dialog;
        dialog.showCenter(nullptr);
        const int code = execWith(dialog, [&] {
            QPushButton *target = press.isEmpty() ? closeButton(&dialog) : button(&dialog, press);
            QVERIFY(target);
            QTest::mouseClick(target, Qt::LeftButton);
        });
        QCOMPARE(code, result);
        QCOMPARE(okCount, okRuns);
        QCOMPARE(cancelCount, cancelRuns);
        if (okRuns + cancelRuns)
            QVERIFY(hiddenWhenCalled);

        // Shown again, the buttons only end it: the callbacks are used up.
        if (!press.isEmpty()) {
            const int again = execWith(dialog, [&] { QTest::mouseClick(button(&dialog, press), Qt::LeftButton); });
            QCOMPARE(again, result);
            QCOMPARE(okCount, okRuns);
            QCOMPARE(cancelCount, cancelRuns);
        }
    }

    void escapeLeavesDialogOpen()
    {
        KORWarningDialog dialog(QString(), QStringLiteral("消息"), QString(), nullptr, nullptr);
        bool visibleAfterEscape = false;
        const int code = execWith(dialog, [&] {
            QTest::keyClick(&dialog, Qt::Key_Escape);
            QCoreApplication::processEvents();
            visibleAfterEscape = dialog.isVisible();
            dialog.onOk();
        });
        QVERIFY(visibleAfterEscape);
        QCOMPARE(code, 1);
    }

    void checkBoxOffered()
    {
        KORWarningDialog dialog(QString(), QStringLiteral("消息"), QString(), nullptr, nullptr);
        dialog.setCheck(false);
        QWidget *row = dialog.findChild<QWidget *>(QStringLiteral("check_widget"));
        QVERIFY(!row->isHidden());
        QCOMPARE(dialog.findChild<QCheckBox *>()->text(), QStringLiteral("不再提示"));
        execWith(dialog, [&] {
            dialog.findChild<QCheckBox *>()->click();
            QTest::mouseClick(button(&dialog, QStringLiteral("确定")), Qt::LeftButton);
        });
        QVERIFY(dialog.isChecked());
        dialog.setCheck(true);
        QVERIFY(row->isHidden());
        QVERIFY(dialog.isChecked());
    }

    void hideOkButton()
    {
        KORWarningDialog dialog(QString(), QStringLiteral("消息"), QStringLiteral("知道了"), nullptr, nullptr);
        dialog.hideOkBtn();
        QVERIFY(button(&dialog, QStringLiteral("知道了"))->isHidden());
    }

    void stressShows()
    {
        QWidget owner;
        owner.setWindowFlag(Qt::FramelessWindowHint);
        owner.setGeometry(100, 100, 710, 590);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        QTRY_COMPARE(owner.pos(), QPoint(100, 100));

        KORConfirmDialog dialog(QString(), QStringLiteral("问题"), QString(), QString(), nullptr, nullptr, nullptr);
        dialog.stressOkShow(&owner);
        const QString style = QStringLiteral(
            "QPushButton{background-color:#FFFFFF; border: 1px solid #666666;color: #666666;}");
        QCOMPARE(button(&dialog, QStringLiteral("确定"))->styleSheet(), style);
        QCOMPARE(button(&dialog, QStringLiteral("取消"))->styleSheet(), QString());
        QTRY_COMPARE(dialog.pos(), QPoint(100 + (710 - 310) / 2, 100 + (590 - 190) / 2));
        dialog.hide();

        KORConfirmDialog other(QString(), QStringLiteral("问题"), QString(), QString(), nullptr, nullptr, nullptr);
        other.stressCancelShow(&owner);
        QCOMPARE(button(&other, QStringLiteral("取消"))->styleSheet(), style);
        QCOMPARE(button(&other, QStringLiteral("确定"))->styleSheet(), QString());
        other.hideCancelButton();
        QVERIFY(button(&other, QStringLiteral("取消"))->isHidden());
    }

    void messageOnlyConfirm_data()
    {
        QTest::addColumn<bool>("flag");
        QTest::newRow("false") << false;
        QTest::newRow("true") << true;
    }
    void messageOnlyConfirm()
    {
        QFETCH(bool, flag);
        KORConfirmDialog dialog(QStringLiteral("只有确定"), flag, nullptr);
        QVERIFY(!button(&dialog, QStringLiteral("取消")));
        dialog.hideCancelButton();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("提示"));
        QCOMPARE(execWith(dialog, [&] { QTest::mouseClick(button(&dialog, QStringLiteral("确定")), Qt::LeftButton); }), 1);
    }

    // A long message wraps in the fixed width and the dialog grows to its
    // lines (a short one keeps the form's height).
    void longMessageWrapsInFixedWidth()
    {
        KORWarningDialog dialog(QString(), QString(200, QChar(0x5B57)), QString(), nullptr, nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.width(), 310);
        QVERIFY2(dialog.height() > 190, qPrintable(QString::number(dialog.height())));
        QLabel *message = dialog.findChild<QLabel *>(QStringLiteral("msg_lb"));
        QVERIFY(message->wordWrap());
        QVERIFY(message->width() <= 310 - 70);
        QVERIFY(message->heightForWidth(message->width()) <= message->height());
        KORWarningDialog shortOne(QString(), QStringLiteral("字"), QString(), nullptr, nullptr);
        QCOMPARE(shortOne.size(), QSize(310, 190));
    }
};

CAPDECK_TEST_MAIN(TestKORDialogs)
#include "tst_kordialogs.moc"
