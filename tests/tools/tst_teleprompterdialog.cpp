// The teleprompter: the capture-exclusion option with its signal and its
// requests to the engine (stand-in), the toggle and the option's way into the
// settings file, the text limit, the font size by popup and Control + wheel,
// giving up stay-on-top while a modal window is open, and Esc.
#include "../recording/fakeengine.h"
#include "testmain.h"
#include "testpaths.h"

#include "core/settingstore.h"
#include "tools/teleprompterdialog.h"
#include "widgets/korslider.h"
#include "widgets/popupfontslider.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextCursor>
#include <QWheelEvent>

namespace {

const char *const kOption = "hide_teleprompter";

QList<bool> affinitySignals(const QSignalSpy &spy)
{
    QList<bool> values;
    for (const QList<QVariant> &args : spy)
        values << args.at(0).toBool();
    return values;
}

void sendWheel(QWidget *widget, int delta)
{
    const QPointF pos(widget->width() / 2.0, widget->height() / 2.0);
    QWheelEvent event(pos, widget->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::ControlModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

int fontSizeOf(QPlainTextEdit *edit)
{
    const QString sheet = edit->styleSheet();
    const int at = sheet.indexOf(QStringLiteral("font-size: ")) + 11;
    return sheet.mid(at, sheet.indexOf(QStringLiteral("px"), at) - at).toInt();
}

} // namespace

class TestTeleprompterDialog : public QObject
{
    Q_OBJECT

    FakeEngine fake;

private slots:
    void initTestCase()
    {
        QVERIFY2(fake.isLoaded(), qPrintable(fake.error()));
        QVERIFY(QDir::setCurrent(CapdeckTest::bundleDir()));
    }
    void init() { fake.reset(); }

    void affinityFollowsTheOption_data()
    {
        QTest::addColumn<QJsonValue>("option");
        QTest::addColumn<bool>("hide");
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << false;
        QTest::newRow("false") << QJsonValue(false) << false;
        QTest::newRow("true") << QJsonValue(true) << true;
    }
    void affinityFollowsTheOption()
    {
        QFETCH(QJsonValue, option);
        QFETCH(bool, hide);
        SettingStore::Obj()->setOption(kOption, option);
        QCOMPARE(TeleprompterDialog::isDisplayAffinity(), hide);

        TeleprompterDialog dialog;
        QCOMPARE(dialog.visibilityButton()->isFlat(), hide);
        QVERIFY(dialog.visibilityButton()->isHidden());
        const QString verb = hide ? "true" : "false";
        QCOMPARE(fake.calls("obs_tolvo_exclude_from_capture"), QStringList{"obs_tolvo_exclude_from_capture(ptr," + verb + ")"});

        // Every show lets the window in and, with the option on, keeps it out
        // again.
        QSignalSpy spy(&dialog, &TeleprompterDialog::displayAffinityChanged);
        for (int round = 0; round < 2; ++round) {
            spy.clear();
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            const QList<bool> expected = hide ? QList<bool>{false, true} : QList<bool>{false};
            QTRY_COMPARE(affinitySignals(spy), expected);
            QCOMPARE(dialog.visibilityButton()->isFlat(), hide);
            dialog.hide();
        }
        QVERIFY(fake.calls("obs_tolvo_exclude_from_capture").endsWith("obs_tolvo_exclude_from_capture(ptr," + verb + ")"));
    }

    void toggleChangesTheOptionAndReachesTheFile()
    {
        SettingStore::Obj()->setOption(kOption, false);
        TeleprompterDialog dialog;
        QSignalSpy spy(&dialog, &TeleprompterDialog::displayAffinityChanged);
        dialog.visibilityButton()->click();
        QCOMPARE(affinitySignals(spy), QList<bool>{true});
        QVERIFY(TeleprompterDialog::isDisplayAffinity());
        QVERIFY(dialog.visibilityButton()->isFlat());

        // Hiding the window saves the options.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.hide();
        QCOMPARE(SettingStore().getOption(kOption, false).toBool(), true);

        dialog.visibilityButton()->click();
        QCOMPARE(affinitySignals(spy).last(), false);
        QVERIFY(!TeleprompterDialog::isDisplayAffinity());
        QVERIFY(!dialog.visibilityButton()->isFlat());
    }

    void textIsCutAt5000()
    {
        TeleprompterDialog dialog;
        QPlainTextEdit *edit = dialog.textEdit();
        QVERIFY(!edit->placeholderText().isEmpty());
        QString text;
        for (int i = 0; i < 6000; ++i)
            text += QChar(u'a' + i % 26);
        edit->insertPlainText(text);
        QCOMPARE(edit->toPlainText(), text.left(5000));
        QCOMPARE(edit->textCursor().position(), 5000);
        edit->setPlainText(text.left(4999));
        QCOMPARE(edit->toPlainText().size(), 4999);
    }

    void fontSizeByWheelAndPopup()
    {
        TeleprompterDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QPlainTextEdit *edit = dialog.textEdit();
        QCOMPARE(fontSizeOf(edit), 20);

        // Without Control held the wheel changes nothing.
        sendWheel(&dialog, 120);
        QCOMPARE(dialog.fontSize(), 20);

        QTest::keyPress(&dialog, Qt::Key_Control, Qt::ControlModifier);
        sendWheel(&dialog, 120);
        QCOMPARE(dialog.fontSize(), 21);
        QCOMPARE(fontSizeOf(edit), 21);
        for (int i = 0; i < 30; ++i)
            sendWheel(&dialog, 120);
        QCOMPARE(dialog.fontSize(), 40);
        for (int i = 0; i < 40; ++i)
            sendWheel(&dialog, -120);
        QCOMPARE(dialog.fontSize(), 12);
        sendWheel(&dialog, 120);
        QTest::keyRelease(&dialog, Qt::Key_Control);
        sendWheel(&dialog, 120);
        QCOMPARE(dialog.fontSize(), 13);

        // The popup opens at the current size, below the font button, and
        // keeps itself out of the capture.
        fake.clearCalls();
        dialog.fontSettingsButton()->click();
        PopupFontSlider *popup = dialog.fontPopup();
        QVERIFY(popup->isVisible());
        QCOMPARE(popup->value(), 13);
        const QPoint button = dialog.fontSettingsButton()->mapToGlobal(QPoint(0, 0));
        QCOMPARE(popup->pos(), QPoint(button.x() + (24 - popup->width()) / 2, button.y() + 24));
        QTRY_COMPARE(fake.calls("obs_tolvo_exclude_from_capture"),
                     (QStringList{"obs_tolvo_exclude_from_capture(ptr,false)", "obs_tolvo_exclude_from_capture(ptr,true)"}));
        popup->slider()->setValue(33);
        QCOMPARE(dialog.fontSize(), 33);
        QCOMPARE(fontSizeOf(edit), 33);
        popup->hide();
    }

    void modalWindowsAndEsc()
    {
        TeleprompterDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        dialog.textEdit()->setPlainText(QStringLiteral("第一句台词"));

        dialog.onModalDialogCountChanged(1);
        QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(dialog.isVisible());
        dialog.onModalDialogCountChanged(2);
        QVERIFY(dialog.isVisible());
        dialog.onModalDialogCountChanged(0);
        QVERIFY(dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(dialog.isVisible());

        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        dialog.show();
        QCOMPARE(dialog.textEdit()->toPlainText(), QStringLiteral("第一句台词"));
    }
};

CAPDECK_TEST_MAIN(TestTeleprompterDialog)
#include "tst_teleprompterdialog.moc"
