// The small widgets of the main window: level bar (also as the settings
// page's, with its icon and pitch), line edit, page column and icon buttons.
#include "testmain.h"
#include "testpaths.h"

#include "core/korinfo.h"
#include "mainwindow/buttonwidget.h"
#include "mainwindow/iconbotton.h"
#include "mainwindow/lriconbotton.h"
#include "mainwindow/mylineedit.h"
#include "mainwindow/volumecontrol.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QVBoxLayout>

namespace {
// Strokes of a rendered bar, read along its middle row: each run of painted
// pixels is one stroke; blue when the run's centre is mostly blue.
struct Strokes
{
    int total = 0;
    int blue = 0;
    QList<int> blueStarts;
};

Strokes readStrokes(VolumeControl &bar)
{
    QImage image(bar.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    bar.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    Strokes s;
    const int y = bar.height() / 2;
    int x = 0;
    while (x < image.width()) {
        if (qAlpha(image.pixel(x, y)) < 128) {
            ++x;
            continue;
        }
        const int start = x;
        while (x < image.width() && qAlpha(image.pixel(x, y)) >= 128)
            ++x;
        const QColor c = QColor::fromRgba(image.pixel((start + x - 1) / 2, y));
        ++s.total;
        if (c.blue() - c.red() > 100) {
            ++s.blue;
            s.blueStarts << start;
        }
    }
    return s;
}

class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};
} // namespace

class TestMainWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(QDir::setCurrent(CapdeckTest::bundleDir())); }

    void levelBar_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("peak");
        QTest::addColumn<bool>("muted");
        QTest::addColumn<int>("strokes");
        QTest::addColumn<int>("blue");
        // 80 px: strokes at x = 1, 5, ..., 77; a stroke is blue while x <= the fill edge.
        QTest::newRow("half") << 80 << 50 << false << 20 << 10;
        QTest::newRow("zero") << 80 << 0 << false << 20 << 0;
        QTest::newRow("negative draws as zero") << 80 << -5 << false << 20 << 0;
        QTest::newRow("full") << 80 << 100 << false << 20 << 20;
        QTest::newRow("over range") << 80 << 150 << false << 20 << 20;
        QTest::newRow("muted") << 80 << 100 << true << 20 << 0;
        QTest::newRow("odd width") << 83 << 33 << false << 21 << 7;
        QTest::newRow("zero width") << 0 << 100 << false << 0 << 0;
    }
    void levelBar()
    {
        QFETCH(int, width);
        QFETCH(int, peak);
        QFETCH(bool, muted);
        QFETCH(int, strokes);
        QFETCH(int, blue);
        VolumeControl bar;
        bar.resize(width, 20);
        bar.set_volume_value(3, "mic", peak, 70, muted);
        QCOMPARE(bar.volumeId(), 3);
        QCOMPARE(bar.name(), QString("mic"));
        QCOMPARE(bar.volume(), 70);
        if (width == 0) {
            // Nothing to render into; the paint must simply not crash.
            QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            bar.render(&image);
            return;
        }
        const Strokes s = readStrokes(bar);
        QCOMPARE(s.total, strokes);
        QCOMPARE(s.blue, blue);
    }

    void levelBarRightToLeftFillsFromTheRight()
    {
        VolumeControl bar;
        bar.setLayoutDirection(Qt::RightToLeft);
        bar.resize(80, 20);
        bar.set_volume_value(1, "sys", 50, 100, false);
        const Strokes s = readStrokes(bar);
        QCOMPARE(s.total, 20);
        QCOMPARE(s.blue, 10);
        for (int start : s.blueStarts)
            QVERIFY2(start >= 40, qPrintable(QString::number(start)));
    }

    // The settings page's meters: the icon at the start (mirrored right to
    // left), then strokes every pitch pixels over the rest, filled to the
    // peak's share of that rest. 100 px, a 14 px icon and 6 px after it
    // leave 80 px: strokes at 1, 8, ..., 78, blue up to 40.
    void levelBarWithIcon_data()
    {
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("left to right") << false;
        QTest::newRow("right to left") << true;
    }
    void levelBarWithIcon()
    {
        QFETCH(bool, rightToLeft);
        // Red on its left half, green on its right half.
        QImage icon(14, 14, QImage::Format_ARGB32);
        icon.fill(Qt::red);
        QPainter(&icon).fillRect(7, 0, 7, 14, Qt::green);
        VolumeControl bar;
        bar.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        bar.resize(100, 20);
        bar.setBarPitch(7);
        bar.setIcon(icon);
        bar.set_volume_value(1, "mic", 50, 100, false);

        QImage image(bar.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        bar.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        const QColor outer = image.pixelColor(rightToLeft ? 97 : 2, 10);
        const QColor inner = image.pixelColor(rightToLeft ? 88 : 11, 10);
        QVERIFY2(outer.red() > 200 && outer.green() < 50, qPrintable(outer.name()));
        QVERIFY2(inner.green() > 200 && inner.red() < 50, qPrintable(inner.name()));

        const Strokes s = readStrokes(bar);
        // The icon reads as one run of its own.
        QCOMPARE(s.total, 12 + 1);
        QCOMPARE(s.blue, 6);
        for (int start : s.blueStarts) {
            if (rightToLeft)
                QVERIFY2(start >= 38 && start < 80, qPrintable(QString::number(start)));
            else
                QVERIFY2(start >= 20 && start <= 61, qPrintable(QString::number(start)));
        }
    }

    void levelBarHiddenStoresWithoutPainting()
    {
        QWidget host;
        auto *bar = new VolumeControl(&host);
        bar->resize(80, 20);
        host.resize(100, 40);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        PaintCounter counter;
        bar->installEventFilter(&counter);
        bar->hide();
        bar->set_volume_value(2, "mic", 80, 100, false);
        QCoreApplication::processEvents();
        QCOMPARE(counter.paints, 0);
        QCOMPARE(bar->peak(), 80);
        bar->show();
        QTRY_VERIFY_WITH_TIMEOUT(counter.paints > 0, 10000);
        QCOMPARE(readStrokes(*bar).blue, 16);
    }

    void lineEditReportsOnce()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *edit = new MyLineEdit(&window);
        auto *other = new QLineEdit(&window);
        layout->addWidget(edit);
        layout->addWidget(other);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window, 10000));
        QSignalSpy finished(edit, &MyLineEdit::editingFinishedSignal);
        QSignalSpy returned(edit, &QLineEdit::returnPressed);

        edit->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(edit->hasFocus());
        QTest::keyClicks(edit, "ab");
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(returned.count(), 0);
        QVERIFY(!edit->hasFocus());
        QCOMPARE(edit->text(), QString("ab"));

        edit->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(edit->hasFocus());
        QTest::keyClick(edit, Qt::Key_Enter);
        QCOMPARE(finished.count(), 2);

        // Focus into a popup (the context menu) keeps editing going; the
        // later move elsewhere reports once.
        edit->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(edit->hasFocus());
        QFocusEvent toPopup(QEvent::FocusOut, Qt::PopupFocusReason);
        QApplication::sendEvent(edit, &toPopup);
        QCOMPARE(finished.count(), 2);
        other->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(other->hasFocus());
        QCOMPARE(finished.count(), 3);

        // Another window active (as a modal dialog just closed leaves it where
        // no window manager hands the focus back): the edit asked for the
        // focus gets none, but keys still reach it as the window's focus
        // widget. Return ends the editing all the same, once.
        QWidget elsewhere;
        elsewhere.show();
        elsewhere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere, 10000));
        const int before = finished.count();
        edit->setFocus(Qt::OtherFocusReason);
        QVERIFY(!edit->hasFocus());
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(finished.count(), before + 1);
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window, 10000));
        QCOMPARE(finished.count(), before + 1);
    }

    void lrIconButtonLooks()
    {
        QWidget parent;
        const QString normalStyle = "QLabel{color: #111111;}";
        const QString activeStyle = "QLabel{color: #222222;}";
        auto *a = new LRIconBotton(&parent, QString(), QString(), QString(), QString(), 1);
        auto *b = new LRIconBotton(&parent, QString(), QString(), QString(), QString(), 1);
        a->setStylesheetInfo("resources/vovizodi/icon/lz_normal.png", "resources/vovizodi/icon/lz_selected.png",
                             normalStyle, activeStyle);
        // Only stored until the next refresh.
        QCOMPARE(a->textLabel()->styleSheet(), QString());
        a->setText("录制");
        QCOMPARE(a->text(), QString("录制"));
        QVERIFY(a->QPushButton::text().isEmpty());

        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(a, &enter);
        QCOMPARE(a->textLabel()->styleSheet(), activeStyle);
        const QImage activePicture = a->iconLabel()->pixmap().toImage();
        QVERIFY(!activePicture.isNull());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(a, &leave);
        QCOMPARE(a->textLabel()->styleSheet(), normalStyle);
        QVERIFY(!a->iconLabel()->pixmap().isNull());
        QVERIFY(a->iconLabel()->pixmap().toImage() != activePicture);

        // Checked keeps the active pair through hover changes; siblings are exclusive.
        a->setChecked(true);
        QCOMPARE(a->textLabel()->styleSheet(), activeStyle);
        QApplication::sendEvent(a, &enter);
        QApplication::sendEvent(a, &leave);
        QCOMPARE(a->textLabel()->styleSheet(), activeStyle);
        b->click();
        QVERIFY(b->isChecked());
        QVERIFY(!a->isChecked());
        QCOMPARE(a->textLabel()->styleSheet(), normalStyle);
        b->click();
        QVERIFY(b->isChecked());

        // A path that does not load leaves an empty picture.
        a->setStylesheetInfo("resources/none.png", "resources/none.png", normalStyle, activeStyle);
        a->updateStylesheet();
        QVERIFY(a->iconLabel()->pixmap().isNull());
    }

    void iconButtonStates()
    {
        IconBotton button;
        button.resize(71, 71);
        button.setIconGeometr("record_pic", 19, 8, 34, 34, false);
        QCOMPARE(button.imageLabel()->geometry(), QRect(19, 8, 34, 34));
        QVERIFY(!button.imageLabel()->isHidden());
        auto picture = [&]() {
            const QString sheet = button.imageLabel()->styleSheet();
            const int from = sheet.indexOf("icon/") + 5;
            return sheet.mid(from, sheet.indexOf(')', from) - from);
        };
        QCOMPARE(picture(), QString("record_pic_normal.png"));
        QEvent enter(QEvent::Enter), leave(QEvent::Leave);
        QApplication::sendEvent(&button, &enter);
        QCOMPARE(picture(), QString("record_pic_hover.png"));
        QApplication::sendEvent(&button, &leave);
        QCOMPARE(picture(), QString("record_pic_normal.png"));

        button.selected = true;
        button.updateStyle();
        QCOMPARE(picture(), QString("record_pic_selected.png"));
        QApplication::sendEvent(&button, &enter);
        QCOMPARE(picture(), QString("record_pic_selected.png"));

        button.setEnabled(false);
        QCOMPARE(picture(), QString("record_pic_disabled.png"));
        QApplication::sendEvent(&button, &leave);
        QApplication::sendEvent(&button, &enter);
        QCOMPARE(picture(), QString("record_pic_disabled.png"));
        button.setEnabled(true);
        QCOMPARE(picture(), QString("record_pic_selected.png"));
        QCOMPARE(button.focusPolicy(), Qt::NoFocus);
        // Every state picture is shipped.
        for (const char *suffix : {"_normal", "_hover", "_selected", "_disabled"})
            QVERIFY(QFile::exists(QString("resources/vovizodi/icon/record_pic%1.png").arg(suffix)));
    }

    void pageColumn()
    {
        ButtonWidget column;
        QCOMPARE(column.currentIndex(), 0);
        QVERIFY(column.recordButton()->isChecked());
        QVERIFY(!column.recordButton()->isHidden());
        QVERIFY(!column.listButton()->isHidden());
        QVERIFY(column.editorButton()->isHidden());
        QVERIFY(column.converterButton()->isHidden());
        QCOMPARE(column.recordButton()->text(), QString("录制"));
        QCOMPARE(column.listButton()->toolTip(), QString("列表"));
        QCOMPARE(column.recordButton()->getMainLayout()->contentsMargins(), QMargins(15, 0, 0, 0));
        QCOMPARE(column.recordButton()->minimumHeight(), 60);

        QSignalSpy changed(&column, &ButtonWidget::currentChangedSignal);
        QSignalSpy editor(&column, &ButtonWidget::openEditorView);
        column.recordButton()->click();
        QCOMPARE(changed.count(), 0);
        QVERIFY(column.recordButton()->isChecked());
        column.listButton()->click();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toInt(), 1);
        column.listButton()->click();
        QCOMPARE(changed.count(), 1);
        QVERIFY(column.listButton()->isChecked());
        QVERIFY(!column.recordButton()->isChecked());

        // Normal edition: the editor page is an ordinary page.
        column.editorButton()->click();
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(1).at(0).toInt(), 2);
        QVERIFY(column.editorButton()->isChecked());
        QCOMPARE(editor.count(), 0);
    }

    void pageColumnEmbeddedEditor()
    {
        const bool was = KORInfo::IS_TOLVO;
        KORInfo::IS_TOLVO = true;
        ButtonWidget column;
        column.listButton()->click();
        QSignalSpy changed(&column, &ButtonWidget::currentChangedSignal);
        QSignalSpy editor(&column, &ButtonWidget::openEditorView);
        column.editorButton()->click();
        QCOMPARE(column.currentIndex(), 1);
        QCOMPARE(changed.count(), 0);
        QVERIFY(column.listButton()->isChecked());
        QVERIFY(!column.editorButton()->isChecked());
        QCOMPARE(editor.count(), 0);
        QVERIFY(editor.wait(10000));
        QTest::qWait(300);
        QCOMPARE(editor.count(), 1);
        KORInfo::IS_TOLVO = was;
    }
};

CAPDECK_TEST_MAIN(TestMainWidgets)
#include "tst_mainwidgets.moc"
