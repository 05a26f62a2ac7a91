// The subtitle viewer on files made by the test: the title's cut name, what
// each button leaves on disk and returns, Escape, and the text size by
// Control and the wheel's horizontal movement.
#include "testmain.h"

#include "subtitles/subtitleviewdialog.h"

#include <QFile>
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

    void missingFileLeavesEditor()
    {
        SubtitleViewDialog d;
        d.form().plainTextEditContent->setPlainText("kept");
        d.setSubtitleFilename(1, dir.filePath("gone.srt"));
        QCOMPARE(d.form().plainTextEditContent->toPlainText(), QStringLiteral("kept"));
    }

    void fontSize_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("control");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("size");
        QTest::newRow("right") << 14 << true << 5 << 15;
        QTest::newRow("at most 40") << 40 << true << 5 << 40;
        QTest::newRow("no sideways") << 14 << true << 0 << 13;
        QTest::newRow("at least 10") << 10 << true << -5 << 10;
        QTest::newRow("without control") << 14 << false << 5 << 14;
    }
    void fontSize()
    {
        QFETCH(int, start);
        QFETCH(bool, control);
        QFETCH(int, dx);
        QFETCH(int, size);
        SubtitleViewDialog d;
        d.onFontSizeChanged(start);
        if (control)
            QTest::keyPress(&d, Qt::Key_Control);
        QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(dx, 0), QPoint(0, 120), Qt::NoButton,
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
