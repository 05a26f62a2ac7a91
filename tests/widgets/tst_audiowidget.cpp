// The microphone picker: the confirm button reports the chosen device by the
// engine's name and leaves the picker open; the close button and the notice
// page's button reject it without a choice.

#include "testmain.h"
#include "dialogtesthelpers.h"

#include "widgets/audiowidget.h"

#include <QComboBox>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>

class TstAudioWidget : public QObject
{
    Q_OBJECT

private slots:
    void confirmReportsEngineName_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("emitted");
        const QStringList devices{QStringLiteral("系统默认设备"), QStringLiteral("CapdeckMicrophone"),
                                  QStringLiteral("Line \"in\" \\ 2")};
        QTest::newRow("default device") << devices << 0 << "Default";
        QTest::newRow("named device") << devices << 1 << "CapdeckMicrophone";
        QTest::newRow("quotes and backslash") << devices << 2 << "Line \"in\" \\ 2";
        QTest::newRow("default as a longer name") << QStringList{QStringLiteral("系统默认设备 2")} << 0
                                                  << "系统默认设备 2";
        QTest::newRow("empty list") << QStringList() << -1 << "";
    }
    void confirmReportsEngineName()
    {
        QFETCH(QStringList, entries);
        QFETCH(int, current);
        QFETCH(QString, emitted);

        AudioWidget picker(nullptr);
        auto *list = picker.findChild<QComboBox *>(QStringLiteral("comboBox"));
        QVERIFY(list);
        QVERIFY(qobject_cast<QListView *>(list->view()));
        QCOMPARE(picker.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentIndex(), 0);
        list->addItems(entries);
        list->setCurrentIndex(current);
        picker.showCenter(nullptr);

        QSignalSpy chosen(&picker, &AudioWidget::startAuidoClicked);
        QTest::mouseClick(picker.findChild<QPushButton *>(QStringLiteral("startRecordBtn")), Qt::LeftButton);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.first().first().toString(), emitted);
        // The owner closes the picker once it has applied the choice.
        QVERIFY(picker.isVisible());
    }

    void dismissRejects_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("page");
        QTest::newRow("close button") << "closeToolBtn" << 0;
        QTest::newRow("notice page's confirm") << "okBtn" << 1;
    }
    void dismissRejects()
    {
        QFETCH(QString, button);
        QFETCH(int, page);

        AudioWidget picker(nullptr);
        picker.findChild<QComboBox *>(QStringLiteral("comboBox"))->addItem(QStringLiteral("CapdeckMicrophone"));
        picker.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->setCurrentIndex(page);
        QSignalSpy chosen(&picker, &AudioWidget::startAuidoClicked);

        QAbstractButton *target = picker.findChild<QAbstractButton *>(button);
        QVERIFY(target);
        QCOMPARE(DialogTest::execWith(picker, [target] { QTest::mouseClick(target, Qt::LeftButton); }),
                 int(QDialog::Rejected));
        QVERIFY(chosen.isEmpty());
    }
};

CAPDECK_TEST_MAIN(TstAudioWidget)
#include "tst_audiowidget.moc"
