// The older frame families: the dark frame with its title-bar variant, the
// nine-slice shadow dialogs, and the message boxes built on them.
#include "dialogtesthelpers.h"
#include "testmain.h"
#include "testpaths.h"
#include "urlcatcher.h"
#include "widgettesthelpers.h"

#include "services/platformcompositing.h"
#include "widgets/abstractshadowdialog.h"
#include "widgets/abstractshadowradiusdialog.h"
#include "widgets/confirmdialog.h"
#include "widgets/frametitlebarplus.h"
#include "widgets/iframe.h"
#include "widgets/shadowdialog.h"
#include "widgets/styledpushbutton.h"
#include "widgets/warningdialog.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QToolButton>

using namespace WidgetTest;

namespace {
enum Kind { Plain, Rounded, RadiusFirst, Dark, Frame };

class RoundedShadowDialog : public AbstractShadowDialog
{
public:
    RoundedShadowDialog() { radius = 4; }
};

class DraggableFrame : public IFrame
{
public:
    DraggableFrame()
    {
        draggable = true;
        resize(300, 200);
    }
};

QWidget *make(Kind kind, const QSize &size)
{
    QWidget *w = nullptr;
    switch (kind) {
    case Plain: w = new AbstractShadowDialog; break;
    case Rounded: w = new RoundedShadowDialog; break;
    case RadiusFirst: w = new AbstractShadowRadiusDialog; break;
    case Dark: return new ShadowDialog(size.width() - 20, size.height() - 20);
    case Frame: w = new IFrame; break;
    }
    w->resize(size);
    return w;
}

QColor at(const QImage &image, int x, int y)
{
    return QColor::fromRgba(image.pixel(x, y));
}

template <typename T> T *child(QWidget *w, const char *cls)
{
    for (T *c : w->findChildren<T *>())
        if (qstrcmp(c->metaObject()->className(), cls) == 0)
            return c;
    return nullptr;
}

QPushButton *buttonWithText(QWidget *w, const QString &text)
{
    for (QPushButton *b : w->findChildren<QPushButton *>())
        if (b->text() == text)
            return b;
    return nullptr;
}
} // namespace

class TestOlderFrames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Tiles are read relative to the bundle's Contents folder.
        QVERIFY(QDir::setCurrent(CapdeckTest::bundleDir()));
        QVERIFY(QFile::exists(QStringLiteral("resources/shadow/top.png")));
        QVERIFY(QFile::exists(QStringLiteral("resources/icon/lb_left_top.png")));
    }

    void paintsBodyAndTiles_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("cornerShows");
        QTest::addColumn<int>("shadow");
        QTest::newRow("shadow dialog, square") << int(Plain) << "#ffffff" << false << 10;
        QTest::newRow("shadow dialog, radius 4") << int(Rounded) << "#ffffff" << true << 10;
        QTest::newRow("radius dialog") << int(RadiusFirst) << "#ffffff" << true << 10;
        QTest::newRow("dark dialog") << int(Dark) << "#212735" << true << 10;
        QTest::newRow("dark frame") << int(Frame) << "#212735" << false << 10;
    }

    // A 100 x 60 window: the body (s, s, W - 2s, H - 2s) in its colour, the
    // shadow band drawn by the tiles, the corner colour only behind a
    // rounded body.
    void paintsBodyAndTiles()
    {
        QFETCH(int, kind);
        QFETCH(QString, body);
        QFETCH(bool, cornerShows);
        QFETCH(int, shadow);
        QScopedPointer<QWidget> w(make(Kind(kind), QSize(100, 60)));
        QCOMPARE(w->size(), QSize(100, 60));
        const QImage image = w->grab().toImage();
        const QColor bodyColour(body);
        QCOMPARE(at(image, 50, 30).rgb(), bodyColour.rgb());
        QCOMPARE(at(image, shadow, 30).rgb(), bodyColour.rgb());
        QCOMPARE(at(image, 100 - shadow - 1, 60 - shadow - 1 - 4).rgb(), bodyColour.rgb());
        // The top edge tile fills (s, 0, W - 2s, s): shadow next to the body,
        // nothing at the outer edge.
        if (w->testAttribute(Qt::WA_TranslucentBackground)) {
            QVERIFY(at(image, 50, shadow - 1).alpha() > 0);
            QCOMPARE(at(image, 50, 0).alpha(), 0);
        } else {
            QVERIFY(at(image, 50, shadow - 1).rgb() != bodyColour.rgb());
        }
        const QColor corner = at(image, shadow, shadow);
        if (cornerShows)
            QVERIFY2(corner.rgb() != bodyColour.rgb(), qPrintable(corner.name()));
        else
            QCOMPARE(corner.rgb(), bodyColour.rgb());
    }

    void paintsWithoutTilesOrRoom_data()
    {
        QTest::addColumn<int>("kind");
        for (const auto &[name, kind] : {std::pair{"shadow dialog", Plain}, {"radius dialog", RadiusFirst},
                                         {"dark dialog", Dark}, {"dark frame", Frame}})
            QTest::newRow(name) << int(kind);
    }

    // A missing tile leaves its slice empty; a window narrower than twice the
    // shadow paints its corners and no edge, without a warning.
    void paintsWithoutTilesOrRoom()
    {
        QFETCH(int, kind);
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        {
            QScopedPointer<QWidget> narrow(make(Kind(kind), QSize(24, 60)));
            const QImage image = narrow->grab().toImage();
            QCOMPARE(image.size(), QSize(24, 60));
        }
        const QString here = QDir::currentPath();
        QVERIFY(QDir::setCurrent(QDir::tempPath()));
        QScopedPointer<QWidget> w(make(Kind(kind), QSize(100, 60)));
        const QImage image = w->grab().toImage();
        QVERIFY(QDir::setCurrent(here));
        if (w->testAttribute(Qt::WA_TranslucentBackground))
            QCOMPARE(at(image, 50, 5).alpha(), 0);
        QVERIFY(at(image, 50, 30).alpha() == 255);
    }

    void sizesFromContent()
    {
        ShadowDialog dark(300, 200);
        QCOMPARE(dark.size(), QSize(320, 220));
        QCOMPARE(dark.minimumSize(), dark.maximumSize());

        FrameTitleBarPlus frame;
        QVERIFY(frame.isModal());
        auto *content = frame.findChild<ContentWidget *>();
        QVERIFY(content);
        content->resize(QSize(300, 200));
        QCOMPARE(content->size(), QSize(300, 200));
        QCOMPARE(frame.size(), QSize(320, 253));
        frame.resize(400, 300);
        QCOMPARE(frame.size(), QSize(420, 320));
        frame.setWindowTitle(QStringLiteral("标题"));
        QCOMPARE(frame.windowTitle(), QStringLiteral("标题"));
        QVERIFY(frame.findChild<QLabel *>()->text() == QStringLiteral("标题"));
    }

    void frameDefaults()
    {
        IFrame frame;
        QVERIFY(!frame.isModal());
        QVERIFY(frame.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(frame.metaObject()->superClass(), &QDialog::staticMetaObject);
        // It stays where it was put, also over a parent.
        QWidget parent;
        parent.setGeometry(300, 300, 600, 400);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        IFrame child(&parent);
        child.resize(200, 100);
        child.move(40, 50);
        child.show();
        QVERIFY(QTest::qWaitForWindowExposed(&child));
        QTRY_COMPARE(child.pos(), QPoint(40, 50));
        // Shown on a display without a compositing manager, it is opaque.
        QCOMPARE(child.testAttribute(Qt::WA_TranslucentBackground),
                 PlatformCompositing::isCompositingManagerRunning());
    }

    void escape_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("closes");
        QTest::newRow("shadow dialog") << int(Plain) << false;
        QTest::newRow("radius dialog") << int(RadiusFirst) << false;
        QTest::newRow("dark dialog") << int(Dark) << true;
        QTest::newRow("dark frame") << int(Frame) << false;
    }

    void escape()
    {
        QFETCH(int, kind);
        QFETCH(bool, closes);
        QScopedPointer<QWidget> w(make(Kind(kind), QSize(200, 120)));
        auto *dialog = qobject_cast<QDialog *>(w.data());
        QVERIFY(dialog);
        const int result = DialogTest::execWith(*dialog, [dialog] {
            QTest::keyClick(dialog, Qt::Key_Escape);
            QTimer::singleShot(50, dialog, [dialog] {
                if (dialog->isVisible())
                    dialog->done(7);
            });
        });
        QCOMPARE(result, closes ? int(QDialog::Rejected) : 7);
    }

    // The top 40 pixels over the full width drag, also after a resize.
    void dragStripFollowsResize_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("moves");
        QTest::newRow("inside the strip") << 39 << true;
        QTest::newRow("below it") << 41 << false;
    }

    void dragStripFollowsResize()
    {
        QFETCH(int, y);
        QFETCH(bool, moves);
        AbstractShadowDialog dialog;
        dialog.resize(300, 200);
        dialog.resize(500, 200);
        dialog.move(100, 100);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTRY_COMPARE(dialog.pos(), QPoint(100, 100));
        const QPoint start = dialog.mapToGlobal(QPoint(490, y));
        press(&dialog, QPoint(490, y));
        dragTo(&dialog, start + QPoint(30, 20));
        release(&dialog, start + QPoint(30, 20));
        if (moves)
            QTRY_COMPARE(dialog.pos(), QPoint(130, 120));
        else
            QCOMPARE(dialog.pos(), QPoint(100, 100));
    }

    void centresWithinReference()
    {
        QWidget reference;
        reference.resize(200, 100);
        QWidget widget;
        widget.resize(51, 30);
        AbstractShadowDialog::setCenterPos(&widget, &reference);
        QCOMPARE(widget.pos(), QPoint(74, 35));
    }

    void confirmAnswers_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("oks");
        QTest::addColumn<int>("cancels");
        QTest::newRow("ok") << "ok" << 0 << 1 << 0;
        QTest::newRow("cancel") << "cancel" << 0 << 0 << 1;
        QTest::newRow("cross") << "cross" << 1 << 0 << 0;
        QTest::newRow("ok twice") << "ok twice" << 0 << 1 << 0;
    }

    // OK and Cancel close first, then run their callback once; the cross
    // runs none. The callbacks see the dialog already hidden.
    void confirmAnswers()
    {
        QFETCH(QString, answer);
        QFETCH(int, result);
        QFETCH(int, oks);
        QFETCH(int, cancels);
        int okCount = 0;
        int cancelCount = 0;
        bool hiddenInCallback = true;
        ConfirmDialog *seen = nullptr;
        ConfirmDialog dialog(QString(), QStringLiteral("删除?"), QString(), QString(),
                             [&] { ++okCount; hiddenInCallback &= !seen->isVisible(); },
                             [&] { ++cancelCount; hiddenInCallback &= !seen->isVisible(); });
        seen = &dialog;
        const int got = DialogTest::execWith(dialog, [&] {
            if (answer.startsWith(QLatin1String("ok"))) {
                QTest::mouseClick(buttonWithText(&dialog, QStringLiteral("确定")), Qt::LeftButton);
                if (answer == QLatin1String("ok twice"))
                    dialog.onOkBtnClick();
            } else if (answer == QLatin1String("cancel")) {
                QTest::mouseClick(buttonWithText(&dialog, QStringLiteral("取消")), Qt::LeftButton);
            } else {
                QTest::mouseClick(dialog.findChild<QToolButton *>(), Qt::LeftButton);
            }
        });
        QCOMPARE(got, result);
        QCOMPARE(okCount, oks);
        QCOMPARE(cancelCount, cancels);
        QVERIFY(hiddenInCallback);
    }

    void confirmTexts()
    {
        ConfirmDialog plain(QStringLiteral("问题"));
        QVERIFY(buttonWithText(&plain, QStringLiteral("确定")));
        QVERIFY(buttonWithText(&plain, QStringLiteral("取消")));
        QStringList labels;
        for (QLabel *l : plain.findChildren<QLabel *>())
            labels << l->text();
        QVERIFY(labels.contains(QStringLiteral("提示")));
        QVERIFY(labels.contains(QStringLiteral("问题")));
        QCOMPARE(plain.size(), QSize(330, 210));
        QVERIFY(plain.isModal());
        QVERIFY(plain.windowFlags() & Qt::WindowStaysOnTopHint);
        // Neither button runs anything beyond closing.
        QCOMPARE(DialogTest::execWith(plain, [&] { QTest::mouseClick(buttonWithText(&plain, QStringLiteral("确定")),
                                                                        Qt::LeftButton); }),
                 0);

        ConfirmDialog given(QStringLiteral("标题"), QStringLiteral("问题"), QStringLiteral("保存"),
                            QStringLiteral("取消"), nullptr, nullptr);
        QVERIFY(buttonWithText(&given, QStringLiteral("保存")));
        given.setCancelBtnText(QStringLiteral("不保存"));
        QVERIFY(buttonWithText(&given, QStringLiteral("不保存")));

        // The blue look goes on the chosen button only; the dialog shows without waiting.
        given.stress_ok_show();
        QVERIFY(QTest::qWaitForWindowExposed(&given));
        QPushButton *ok = buttonWithText(&given, QStringLiteral("保存"));
        QPushButton *cancel = buttonWithText(&given, QStringLiteral("不保存"));
        const QImage okImage = ok->grab().toImage();
        const QImage cancelImage = cancel->grab().toImage();
        QCOMPARE(at(okImage, 4, 12).rgb(), QColor(QStringLiteral("#0DA5EF")).rgb());
        QCOMPARE(at(cancelImage, 4, 12).rgb(), QColor(Qt::white).rgb());
        given.done(0);
    }

    void styledButtonReportsChanges()
    {
        StyledPushButton button;
        QCOMPARE(button.font().pixelSize(), 12);
        QSignalSpy texts(&button, &StyledPushButton::textChanged);
        QSignalSpy widths(&button, &StyledPushButton::suggestWidthChanged);
        QStringList order;
        connect(&button, &StyledPushButton::textChanged, [&] { order << QStringLiteral("text"); });
        connect(&button, &StyledPushButton::suggestWidthChanged, [&] { order << QStringLiteral("width"); });
        button.setText(QStringLiteral("确定保存"));
        QCOMPARE(order, (QStringList{QStringLiteral("text"), QStringLiteral("width")}));
        QCOMPARE(texts.takeFirst().at(0).toString(), QStringLiteral("确定保存"));
        const int expected = QFontMetrics(button.font()).boundingRect(QStringLiteral("确定保存")).width() + 29;
        QCOMPARE(widths.takeFirst().at(0).toInt(), expected);
        QCOMPARE(button.getSuggestWidth(), expected);
        button.setText(QStringLiteral("确定保存"));
        QCOMPARE(texts.count(), 0);
        QCOMPARE(widths.count(), 0);
        button.setText(QStringLiteral("确定保存 "));
        QCOMPARE(texts.count(), 1);
    }

    void warningLayoutAndLink()
    {
        CapdeckTest::UrlCatcher catcher;
        QPointer<WarningDialog> dialog = new WarningDialog(
            QString(), QStringLiteral("<a href=\"https://help.capdeck.invalid/x\">帮助帮助帮助帮助帮助</a>"), QString(),
            nullptr, int(Qt::AlignLeft | Qt::AlignTop), QStringLiteral("20px"));
        QVERIFY(dialog->windowFlags() & Qt::Tool);
        QVERIFY(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
        QLabel *message = nullptr;
        QStringList labels;
        for (QLabel *l : dialog->findChildren<QLabel *>()) {
            labels << l->text();
            if (l->text().contains(QLatin1String("href")))
                message = l;
        }
        QVERIFY(labels.contains(QStringLiteral("提示")));
        QVERIFY(message);
        QCOMPARE(message->geometry(), QRect(0, 34, 310, 100));
        QCOMPARE(message->alignment(), Qt::AlignLeft | Qt::AlignTop);
        QVERIFY(message->styleSheet().contains(QLatin1String("padding: 20px;")));
        QPushButton *ok = buttonWithText(dialog, QStringLiteral("确定"));
        QVERIFY(ok);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // The button row centres OK over the dialog's full width.
        QTRY_COMPARE(ok->mapTo(dialog, QPoint(ok->width() / 2, 0)).x(), dialog->width() / 2);
        QTest::mouseClick(message, Qt::LeftButton, Qt::NoModifier, QPoint(30, 28));
        QTRY_COMPARE(catcher.urls.size(), 1);
        QCOMPARE(catcher.urls.first(), QUrl(QStringLiteral("https://help.capdeck.invalid/x")));
        dialog->onCloseBtnClick();
        QTRY_VERIFY(dialog.isNull());
    }

    // OK closes, runs the callback while the dialog still lives, and the
    // dialog goes on the next turn of the event loop; a second OK runs nothing.
    void warningCallbackBeforeDeletion()
    {
        int calls = 0;
        bool aliveInCallback = false;
        QPointer<WarningDialog> dialog;
        dialog = new WarningDialog(QStringLiteral("标题"), QStringLiteral("完成"), QStringLiteral("好的"),
                                   [&] {
                                       ++calls;
                                       aliveInCallback = !dialog.isNull() && !dialog->isVisible();
                                   },
                                   int(Qt::AlignCenter), QStringLiteral("10px 20px"));
        dialog->set_blue_pattern();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QPushButton *ok = buttonWithText(dialog, QStringLiteral("好的"));
        QTRY_COMPARE(ok->width(), 104);
        QCOMPARE(at(ok->grab().toImage(), 4, 12).rgb(), QColor(QStringLiteral("#0DA5EF")).rgb());
        dialog->onOkBtnClick();
        dialog->onOkBtnClick();
        QCOMPARE(calls, 1);
        QVERIFY(aliveInCallback);
        QTRY_VERIFY(dialog.isNull());
    }

    void reboundDesktop_data()
    {
        QTest::addColumn<QString>("edge");
        for (const char *edge : {"inside", "left", "right", "top", "bottom"})
            QTest::newRow(edge) << QString::fromLatin1(edge);
    }

    // A release leaves at least K = shadow + border + 10 = 25 pixels of the
    // frame on the screen under the pointer, and its body's top on it.
    void reboundDesktop()
    {
        QFETCH(QString, edge);
        QScreen *screen = QGuiApplication::primaryScreen();
        const QRect area = screen->availableGeometry();
        const int K = 25;
        DraggableFrame frame;
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        const int W = frame.width();
        QPoint placed(area.x() + 100, area.y() + 100);
        QPoint expected = placed;
        if (edge == QLatin1String("left")) {
            placed.setX(area.x() - W + 10);
            expected.setX(area.x() - W + K);
        } else if (edge == QLatin1String("right")) {
            placed.setX(area.x() + area.width() - 10);
            expected.setX(area.x() + area.width() - K);
        } else if (edge == QLatin1String("top")) {
            placed.setY(area.y() - 30);
            expected.setY(area.y() - 10);
        } else if (edge == QLatin1String("bottom")) {
            placed.setY(area.y() + area.height() - 5);
            expected.setY(area.y() + area.height() - K);
        }
        frame.move(placed);
        QTRY_COMPARE(frame.pos(), placed);
        release(&frame, area.center());
        QTRY_COMPARE(frame.pos(), expected);
    }
};

CAPDECK_TEST_MAIN(TestOlderFrames)
#include "tst_olderframes.moc"
