// The file and folder chooser on Qt's own dialog: every way of ending the
// wait, the paths it answers, and the application running on meanwhile.
#include "testmain.h"
#include "testpaths.h"

#include "widgets/korfiledialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace {
using Step = std::function<void(KORFileDialog *)>;

// Runs `step` on the shown dialog once the application has been seen running
// (a timer of the caller's window ticked) during the wait.
void whenShown(KORFileDialog &dialog, int &ticks, const Step &step)
{
    QTimer::singleShot(0, &dialog, [&dialog, &ticks, step] {
        if (!QTest::qWaitFor([&] { return dialog.isVisible() && ticks >= 3; }, 10000)) {
            QTest::qFail("the chooser did not show, or the application stood still", __FILE__, __LINE__);
            dialog.close();
            return;
        }
        step(&dialog);
        // Whatever the step left open ends the wait.
        QTimer::singleShot(5000, &dialog, [&dialog] { dialog.close(); });
    });
}

// Types `path` into the name field, as a user would.
void type(KORFileDialog *dialog, const QString &path)
{
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    name->setText(path);
}

QPushButton *button(KORFileDialog *dialog, QDialogButtonBox::StandardButton which)
{
    auto *box = dialog->findChild<QDialogButtonBox *>();
    return box ? box->button(which) : nullptr;
}

// Clicks the accepting button (Open / Choose) once Qt's dialog enabled it.
void clickAccept(KORFileDialog *dialog)
{
    QPushButton *open = button(dialog, QDialogButtonBox::Open);
    QVERIFY(open);
    QTRY_VERIFY_WITH_TIMEOUT(open->isEnabled(), 10000);
    open->click();
}
} // namespace

class TestKORFileDialog : public QObject
{
    Q_OBJECT

private:
    QString m_root;

private slots:
    void initTestCase()
    {
        QVERIFY(QDir::setCurrent(CapdeckTest::bundleDir()));
        m_root = QDir(CapdeckTest::testDir()).filePath("chooser");
        QVERIFY(QDir().mkpath(m_root + "/folder with space 目录"));
        for (const char *name : {"picture.png", "a b 图片.png"}) {
            QFile file(m_root + "/" + QString::fromUtf8(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("x");
        }
    }

    void endings_data()
    {
        QTest::addColumn<bool>("folderMode");
        QTest::addColumn<QString>("pick");  // relative to the root; empty: nothing picked
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QString>("expected");  // relative to the root; "-": empty answer
        QTest::newRow("cancel") << false << "picture.png" << "cancel" << "-";
        QTest::newRow("escape") << false << "picture.png" << "escape" << "-";
        QTest::newRow("window closed") << false << "picture.png" << "close" << "-";
        QTest::newRow("accepted with nothing selected") << false << "" << "accept" << "-";
        QTest::newRow("a file") << false << "picture.png" << "open" << "picture.png";
        QTest::newRow("spaces and Chinese") << false << "a b 图片.png" << "open" << "a b 图片.png";
        QTest::newRow("a folder in folder mode") << true << "folder with space 目录" << "open"
                                                 << "folder with space 目录";
        QTest::newRow("the shown folder in folder mode") << true << "" << "open" << "";
        QTest::newRow("folder mode cancelled") << true << "folder with space 目录" << "cancel" << "-";
    }

    void endings()
    {
        QFETCH(bool, folderMode);
        QFETCH(QString, pick);
        QFETCH(QString, ending);
        QFETCH(QString, expected);
        QWidget owner;
        owner.show();
        int ticks = 0;
        QTimer running;
        connect(&running, &QTimer::timeout, &owner, [&ticks] { ++ticks; });
        running.start(10);

        KORFileDialog dialog(&owner, "choose", m_root, folderMode ? QString() : "Pictures (*.png)");
        bool nonNative = false;
        bool onTop = false;
        whenShown(dialog, ticks, [&](KORFileDialog *d) {
            nonNative = d->testOption(QFileDialog::DontUseNativeDialog) && d->findChild<QDialogButtonBox *>();
            onTop = d->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            if (!pick.isEmpty())
                type(d, m_root + "/" + pick);
            if (ending == "cancel")
                button(d, QDialogButtonBox::Cancel)->click();
            else if (ending == "escape")
                QTest::keyClick(d, Qt::Key_Escape);
            else if (ending == "close")
                d->close();
            else if (ending == "accept")
                d->accept();
            else
                clickAccept(d);
        });
        const QString answer = folderMode ? dialog.getExistingDirectoryPub() : dialog.getOpenFileNamePub();
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(nonNative);
        QVERIFY(onTop);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.fileMode(), folderMode ? QFileDialog::Directory : QFileDialog::ExistingFile);
        if (folderMode)
            QVERIFY(dialog.testOption(QFileDialog::ShowDirsOnly));
        if (expected == "-")
            QVERIFY2(answer.isEmpty(), qPrintable(answer));
        else
            QCOMPARE(answer, QDir::cleanPath(m_root + "/" + expected));
        QVERIFY(!answer.contains('%'));
    }

    // Open on a folder while picking a file goes into the folder.
    void folderEnteredWhilePickingAFile()
    {
        int ticks = 3;
        KORFileDialog dialog(nullptr, "choose", m_root, QString());
        QString shown;
        whenShown(dialog, ticks, [&](KORFileDialog *d) {
            type(d, m_root + "/folder with space 目录");
            clickAccept(d);
            QVERIFY(d->isVisible());
            shown = d->directory().absolutePath();
            button(d, QDialogButtonBox::Cancel)->click();
        });
        QVERIFY(dialog.getOpenFileNamePub().isEmpty());
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(shown, m_root + "/folder with space 目录");
    }
};

CAPDECK_TEST_MAIN(TestKORFileDialog)
#include "tst_korfiledialog.moc"
