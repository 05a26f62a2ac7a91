// The elided and copyable labels and the elided button: what they show, the
// tool tips they keep or replace, and what lands on the clipboard.
#include "testmain.h"

#include "widgets/elidedlabel.h"
#include "widgets/elidedpushbutton.h"
#include "widgets/korelidedlabel.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QMenu>
#include <QTimer>
#include <QToolTip>

namespace {
const QString kLong = QStringLiteral("录制的视频文件名称非常非常长 a very long recording name that cannot fit");
const QString kShort = QStringLiteral("短名");

// The same rule as the widgets, from the font's metrics at run time.
QString elided(const QWidget &w, const QString &text)
{
    return QFontMetrics(w.font()).elidedText(text, Qt::ElideRight, qMax(0, w.width() - 11));
}

void clearClipboard() { QGuiApplication::clipboard()->setText(QStringLiteral("before")); }
QString clipboardText() { return QGuiApplication::clipboard()->text(); }

void leftClick(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5)); }

// Clicks "复制" in the label's context menu (KORElidedLabel's menu waits in exec).
template <class Label>
void copyThroughMenu(Label &label)
{
    QTimer::singleShot(0, &label, [&label] {
        QMenu *menu = label.menu();
        if (QTest::qWaitFor([menu] { return menu->isVisible(); }, 5000))
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(label.copyAction()).center());
        menu->hide();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), label.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&label, &event);
    QTRY_VERIFY(!label.menu()->isVisible());
}
} // namespace

class TestElidedLabels : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QToolTip::hideText(); }

    void elision_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("ElidedLabel") << "label";
        QTest::newRow("ElidedPushButton") << "button";
    }

    void elision()
    {
        QFETCH(QString, kind);
        ElidedLabel label;
        ElidedPushButton button;
        QWidget *w = kind == "label" ? static_cast<QWidget *>(&label) : static_cast<QWidget *>(&button);
        auto setText = [&](const QString &t) {
            if (kind == "label")
                label.setText(t);
            else
                button.setText(t);
        };
        auto shown = [&] { return kind == "label" ? label.text() : button.text(); };
        w->resize(100, 30);
        QVERIFY(QFontMetrics(w->font()).horizontalAdvance(kLong) > 200);

        setText(kLong);
        QCOMPARE(shown(), elided(*w, kLong));
        QVERIFY(shown().endsWith(QChar(0x2026)));
        QVERIFY(QFontMetrics(w->font()).horizontalAdvance(shown()) <= 89);
        QCOMPARE(w->toolTip(), kLong);
        // A text that fits shows whole; the longer text's tip stays.
        setText(kShort);
        QCOMPARE(shown(), kShort);
        QCOMPARE(w->toolTip(), kLong);
        // Elided again at the new width on request only.
        w->resize(1000, 30);
        setText(kLong);
        QCOMPARE(shown(), kLong);
        w->resize(60, 30);
        QCOMPARE(shown(), kLong);
        if (kind == "label")
            label.refreshText();
        else
            button.refreshText();
        QCOMPARE(shown(), elided(*w, kLong));
        // Empty: nothing shown, the tip kept; no width at all: nothing breaks.
        setText(QString());
        QVERIFY(shown().isEmpty());
        QCOMPARE(w->toolTip(), kLong);
        w->resize(0, 0);
        setText(kShort);
        QCOMPARE(shown(), elided(*w, kShort));
    }

    void korLabelShowsWholeText()
    {
        KORElidedLabel label;
        label.resize(40, 20);
        label.setText(kLong);
        QCOMPARE(label.text(), kLong);
        QCOMPARE(label.toolTip(), kLong);
        label.setText(QString());
        QVERIFY(label.text().isEmpty());
        QCOMPARE(label.toolTip(), kLong);
        label.enableClipToCopy(true);
        QCOMPARE(label.toolTip(), QString("单击复制文本"));
        label.enableClipToCopy(false);
        QVERIFY(label.toolTip().isEmpty());
        ElidedLabel other;
        other.enable_clip_to_copy(true);
        QCOMPARE(other.toolTip(), QString("点击复制"));
    }

    void copying_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("clickToCopy");
        QTest::addColumn<QString>("copyText");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("expected");  // on the clipboard; "before": nothing copied
        QTest::addColumn<bool>("tip");
        for (const char *kind : {"KORElidedLabel", "ElidedLabel"}) {
            const QString k = kind;
            QTest::addRow("%s click, full text", kind) << k << true << "" << "click" << kLong << true;
            QTest::addRow("%s click, copy text", kind) << k << true << "12345" << "click" << "12345" << true;
            QTest::addRow("%s click while off", kind) << k << false << "" << "click" << "before" << false;
            QTest::addRow("%s right click", kind) << k << true << "" << "right" << "before" << false;
            QTest::addRow("%s menu", kind) << k << true << "12345" << "menu" << "12345" << true;
            QTest::addRow("%s menu while off", kind) << k << false << "" << "menu" << kLong << false;
        }
    }

    void copying()
    {
        QFETCH(QString, kind);
        QFETCH(bool, clickToCopy);
        QFETCH(QString, copyText);
        QFETCH(QString, how);
        QFETCH(QString, expected);
        QFETCH(bool, tip);
        KORElidedLabel kor;
        ElidedLabel plain;
        QWidget *w = kind == "KORElidedLabel" ? static_cast<QWidget *>(&kor) : static_cast<QWidget *>(&plain);
        w->resize(120, 30);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        kor.enableClipToCopy(clickToCopy);
        plain.enable_clip_to_copy(clickToCopy);
        kor.setText(kLong);
        plain.setText(kLong);
        kor.copyText = copyText;
        plain.set_copy_text(copyText);
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
        clearClipboard();

        if (how == "click")
            leftClick(w);
        else if (how == "right")
            QTest::mouseClick(w, Qt::RightButton, {}, QPoint(5, 5));
        else if (w == &kor)
            copyThroughMenu(kor);
        else
            copyThroughMenu(plain);

        QTRY_COMPARE(clipboardText(), expected);
        if (tip) {
            QTRY_VERIFY(QToolTip::isVisible());
            QCOMPARE(QToolTip::text(), QString("已复制"));
        } else {
            QVERIFY(!QToolTip::isVisible() || QToolTip::text() != "已复制");
        }
    }

    void nothingToCopy()
    {
        KORElidedLabel label;
        label.enableClipToCopy(true);
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        clearClipboard();
        leftClick(&label);
        label.onCopy();
        QCOMPARE(clipboardText(), QString("before"));
        QVERIFY(!QToolTip::isVisible() || QToolTip::text() != "已复制");
    }
};

CAPDECK_TEST_MAIN(TestElidedLabels)
#include "tst_elidedlabels.moc"
