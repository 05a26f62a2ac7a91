// The subtitle viewer on files made by the test: the title's cut name, what
// each button leaves on disk and returns, a save that fails, Escape, and the
// text size by Control and the wheel.
#include "testmain.h"

#include "../mainwindow/modaldriver.h"

#include "subtitles/subtitleviewdialog.h"

#include <QDir>

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>

namespace {
const QByteArray kText = "1\n00:00:00,000 --> 00:00:01,000\nhello\n";

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

bool write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QString title(const SubtitleViewDialog &d)
{
    for (QLabel *l : d.findChildren<QLabel *>())
        if (l->text().startsWith(QStringLiteral("查看字幕")))
            return l->text();
    return QString();
}
} // namespace

class TestSubtitleViewDialog : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }

    void titleCutsLongNames_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("shown");
        QTest::newRow("50") << 50 << QString(46, QLatin1Char('a')) + ".srt";
        QTest::newRow("51") << 51 << QString(47, QLatin1Char('a')).left(50) + ".sr...";
    }
    void titleCutsLongNames()
    {
        QFETCH(int, length);
        QFETCH(QString, shown);
        const QString name = QString(length - 4, QLatin1Char('a')) + ".srt";
        SubtitleViewDialog d;
        QCOMPARE(title(d), QStringLiteral("查看字幕"));
        d.setSubtitleFilename(0, dir.filePath(name));
        QCOMPARE(title(d), QStringLiteral("查看字幕 - %1").arg(shown));
    }

    void buttons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("saved");
        QTest::newRow("cancel") << "pushButtonCancel" << 0 << false;
        QTest::newRow("save") << "pushButtonOk" << 0 << true;
        QTest::newRow("add to video") << "pushButtonAddSubtitleToVideo" << 1 << true;
        QTest::newRow("escape") << "" << 0 << false;
    }
    void buttons()
    {
        QFETCH(QString, button);
        QFETCH(int, result);
        QFETCH(bool, saved);
        const QString path = dir.filePath("take.srt");
        QVERIFY(write(path, kText));
        SubtitleViewDialog d;
        d.setSubtitleFilename(3, path);
        QCOMPARE(d.form().plainTextEditContent->toPlainText(), QString::fromUtf8(kText));
        QTimer::singleShot(100, &d, [&]() {
            d.form().plainTextEditContent->setPlainText(QStringLiteral("edited ü"));
            if (button.isEmpty())
                QTest::keyClick(&d, Qt::Key_Escape);
            else
                d.findChild<QPushButton *>(button)->click();
        });
        QCOMPARE(d.exec(), result);
        QCOMPARE(readAll(path), saved ? QStringLiteral("edited ü").toUtf8() : kText);
    }

    // The folder went away after loading: the save says so and names the
    // file; the dialog stays open with the edits and returns no 1.
    void failedSaveKeepsDialog_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("save") << "pushButtonOk";
        QTest::newRow("add to video") << "pushButtonAddSubtitleToVideo";
    }
    void failedSaveKeepsDialog()
    {
        QFETCH(QString, button);
        QTemporaryDir folder(dir.filePath("gone-XXXXXX"));
        const QString path = folder.filePath("take.srt");
        QVERIFY(write(path, kText));
        SubtitleViewDialog d;
        d.setSubtitleFilename(2, path);
        QVERIFY(folder.remove());
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        ModalDriver driver; // closes the warning
        d.form().plainTextEditContent->setPlainText(QStringLiteral("edited"));
        d.findChild<QPushButton *>(button)->click(); // returns once the warning is answered
        QVERIFY(d.isVisible());
        QVERIFY(d.result() != 1);
        QCOMPARE(d.form().plainTextEditContent->toPlainText(), QStringLiteral("edited"));
        QVERIFY2(driver.sawText(path), qPrintable(driver.seen.join(" | ")));
        QVERIFY(!QFileInfo::exists(path));
    }

    // A save replaces the file whole; an empty editor leaves an empty file.
    void saveReplacesWhole()
    {
        const QString path = dir.filePath("whole.srt");
        QVERIFY(write(path, kText));
        SubtitleViewDialog d;
        d.setSubtitleFilename(0, path);
        d.form().plainTextEditContent->clear();
        QTimer::singleShot(0, &d, [&]() { d.form().pushButtonOk->click(); });
        QCOMPARE(d.exec(), 0);
        QCOMPARE(readAll(path), QByteArray());
        QCOMPARE(QDir(dir.path()).entryList({"whole.srt*"}, QDir::Files | QDir::Hidden), QStringList{"whole.srt"});
    }

    void missingFileLeavesEditor()
    {
        SubtitleViewDialog d;
        d.form().plainTextEditContent->setPlainText("kept");
        d.setSubtitleFilename(1, dir.filePath("gone.srt"));
        QCOMPARE(d.form().plainTextEditContent->toPlainText(), QStringLiteral("kept"));
    }

    // A touchpad's sideways movement when the event has pixels; an ordinary
    // wheel on X11 has none, so its turn decides; neither shrinks.
    void fontSize_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("control");
        QTest::addColumn<QPoint>("pixels");
        QTest::addColumn<QPoint>("angle");
        QTest::addColumn<int>("size");
        QTest::newRow("right") << 14 << true << QPoint(5, 0) << QPoint(0, -120) << 15;
        QTest::newRow("at most 40") << 40 << true << QPoint(5, 0) << QPoint(0, 120) << 40;
        QTest::newRow("pixels without sideways") << 14 << true << QPoint(0, 7) << QPoint(0, 120) << 13;
        QTest::newRow("at least 10") << 10 << true << QPoint(-5, 0) << QPoint(0, 120) << 10;
        QTest::newRow("without control") << 14 << false << QPoint(5, 0) << QPoint(0, 120) << 14;
        QTest::newRow("wheel up") << 14 << true << QPoint() << QPoint(0, 120) << 15;
        QTest::newRow("wheel down") << 14 << true << QPoint() << QPoint(0, -120) << 13;
        QTest::newRow("wheel sideways only") << 14 << true << QPoint() << QPoint(120, 0) << 13;
        QTest::newRow("wheel without control") << 14 << false << QPoint() << QPoint(0, 120) << 14;
    }
    void fontSize()
    {
        QFETCH(int, start);
        QFETCH(bool, control);
        QFETCH(QPoint, pixels);
        QFETCH(QPoint, angle);
        QFETCH(int, size);
        SubtitleViewDialog d;
        d.onFontSizeChanged(start);
        if (control)
            QTest::keyPress(&d, Qt::Key_Control);
        QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), pixels, angle, Qt::NoButton,
                          control ? Qt::ControlModifier : Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&d, &wheel);
        QCOMPARE(d.fontSize(), size);
        QVERIFY(d.form().plainTextEditContent->styleSheet().contains(QStringLiteral("font-size: %1px").arg(size)));
    }

    void fontSizeClamped()
    {
        SubtitleViewDialog d;
        d.onFontSizeChanged(5);
        QCOMPARE(d.fontSize(), 10);
        d.onFontSizeChanged(99);
        QCOMPARE(d.fontSize(), 40);
    }
};

CAPDECK_TEST_MAIN(TestSubtitleViewDialog)
#include "tst_subtitleviewdialog.moc"
