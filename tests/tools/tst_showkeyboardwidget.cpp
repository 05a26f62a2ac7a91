// The key display in process on a display of its own: the event queue and
// its worker, bubble text, wrapping, fading, overflow and look, and the
// XInput2 key source driven by xdotool.

#include "testmain.h"
#include "testpaths.h"
#include "logcapture.h"

#include "services/korwindowshookobject.h"
#include "services/platformcompositing.h"
#include "tools/showkeyboarditem.h"
#include "tools/showkeyboardwidget.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFontMetrics>
#include <QLabel>
#include <QLoggingCategory>
#include <QMutex>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QtTest>

#include <X11/keysym.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include <memory>

namespace {

struct Key
{
    bool press;
    int keysym;
};
using KeySequence = QList<Key>;

Key down(int keysym) { return {true, keysym}; }
Key up(int keysym) { return {false, keysym}; }
// Press and release of one key.
KeySequence tap(int keysym) { return {down(keysym), up(keysym)}; }

QLabel *labelOf(ShowKeyBoardItem *item)
{
    return item->findChild<QLabel *>(QStringLiteral("labelInput"));
}

// Every bubble a window makes, in order, with its text also after it has
// ended and been deleted.
class BubbleRecorder : public QObject
{
public:
    explicit BubbleRecorder(ShowKeyboardWidget *window)
        : m_window(window)
    {
        window->installEventFilter(this);
    }
    // The texts of all bubbles so far, oldest first.
    QStringList texts() const
    {
        QStringList all;
        for (const Entry &entry : m_entries)
            all << (entry.item ? entry.item->text() : entry.lastText);
        return all;
    }
    QList<QPointer<ShowKeyBoardItem>> items() const
    {
        QList<QPointer<ShowKeyBoardItem>> all;
        for (const Entry &entry : m_entries)
            all << entry.item;
        return all;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A bubble is still being constructed when it is added; look at it once it is done.
        if (watched == m_window && event->type() == QEvent::ChildAdded) {
            QPointer<QObject> child = static_cast<QChildEvent *>(event)->child();
            QMetaObject::invokeMethod(this, [this, child] { take(child); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    struct Entry
    {
        QPointer<ShowKeyBoardItem> item;
        QString lastText;
    };
    void take(QObject *child)
    {
        auto *item = qobject_cast<ShowKeyBoardItem *>(child);
        if (!item)
            return;
        const int index = int(m_entries.size());
        m_entries.append({item, item->text()});
        connect(item, &ShowKeyBoardItem::showEnd, this, [this, index] {
            if (m_entries[index].item)
                m_entries[index].lastText = m_entries[index].item->text();
        });
    }
    ShowKeyboardWidget *m_window;
    QList<Entry> m_entries;
};

bool runXdotool(const QStringList &args)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), args);
    return xdotool.waitForFinished(20000) && xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
}

// Everything the process writes to its standard output and error while it
// lives, at the descriptors (printf, std::cerr and libraries' own prints as
// well as Qt's handler), kept in a file; finish() hands the lines back and
// passes them on to the streams they were meant for.
class StreamCapture
{
public:
    explicit StreamCapture(const QString &path)
        : m_path(path)
    {
        std::fflush(stdout);
        std::fflush(stderr);
        m_file = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (m_file < 0)
            return;
        m_out = ::dup(STDOUT_FILENO);
        m_err = ::dup(STDERR_FILENO);
        ::dup2(m_file, STDOUT_FILENO);
        ::dup2(m_file, STDERR_FILENO);
    }
    ~StreamCapture() { finish(); }
    StreamCapture(const StreamCapture &) = delete;
    StreamCapture &operator=(const StreamCapture &) = delete;

    QStringList finish()
    {
        if (m_file < 0)
            return {};
        std::fflush(stdout);
        std::fflush(stderr);
        ::dup2(m_out, STDOUT_FILENO);
        ::dup2(m_err, STDERR_FILENO);
        ::close(m_out);
        ::close(m_err);
        ::close(m_file);
        m_file = -1;
        QFile file(m_path);
        QByteArray all;
        if (file.open(QIODevice::ReadOnly))
            all = file.readAll();
        file.remove();
        std::fwrite(all.constData(), 1, size_t(all.size()), stdout);
        std::fflush(stdout);
        return QString::fromUtf8(all).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    QString m_path;
    int m_file = -1;
    int m_out = -1;
    int m_err = -1;
};

} // namespace

Q_DECLARE_METATYPE(KeySequence)

class TestShowKeyboardWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void producersLoseNoEvent();
    void text_data();
    void text();
    void wrapping_data();
    void wrapping();
    void maximumWidthFollowsTheWindow_data();
    void maximumWidthFollowsTheWindow();
    void fadesAndGoes();
    void overflowKeepsTheNewest();
    void look();
    void switchedOffMakesNoBubble();
    void escapeDoesNotClose();
    void shapedToItsBubblesWithoutCompositor();

    void keySourceOnlyWhileInstalled();
    void typedKeysMakeBubbles();
    void typedSecretIsNowhereElse();

private:
    // A shown window with the display switched on.
    ShowKeyboardWidget *makeWindow(bool enable = true);
    void feed(ShowKeyboardWidget *window, const KeySequence &keys);

    std::unique_ptr<ShowKeyboardWidget> m_window;
};

void TestShowKeyboardWidget::initTestCase()
{
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(), "xdotool is missing");
}

void TestShowKeyboardWidget::cleanup()
{
    m_window.reset();
}

ShowKeyboardWidget *TestShowKeyboardWidget::makeWindow(bool enable)
{
    m_window = std::make_unique<ShowKeyboardWidget>();
    m_window->resize(340, 360);
    m_window->move(0, 360);
    m_window->setShowEnable(enable);
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        qWarning() << "TestShowKeyboardWidget: window not exposed";
    return m_window.get();
}

void TestShowKeyboardWidget::feed(ShowKeyboardWidget *window, const KeySequence &keys)
{
    for (const Key &key : keys) {
        if (key.press)
            window->KeyPressEvent(key.keysym);
        else
            window->KeyReleaseEvent(key.keysym);
    }
}

void TestShowKeyboardWidget::producersLoseNoEvent()
{
    ShowKeyboardWidget *window = makeWindow(false);
    constexpr int kThreads = 4;
    constexpr int kEach = 200;
    QList<int> pressed, released;
    connect(window, &ShowKeyboardWidget::dealKeyPressed, this, [&](int code) { pressed << code; });
    connect(window, &ShowKeyboardWidget::dealKeyRelease, this, [&](int code) { released << code; });

    QList<QThread *> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads << QThread::create([window, t] {
            for (int i = 0; i < kEach; ++i) {
                const int code = t * 1000 + i;
                window->KeyPressEvent(code);
                window->KeyReleaseEvent(code);
            }
        });
        threads.last()->start();
    }
    for (QThread *thread : threads) {
        QVERIFY(thread->wait(30000));
        delete thread;
    }
    QTRY_COMPARE_WITH_TIMEOUT(pressed.size() + released.size(), 2 * kThreads * kEach, 60000);
    // Each producer's events arrive in the order it queued them.
    for (int t = 0; t < kThreads; ++t) {
        QList<int> mine;
        for (int code : std::as_const(pressed))
            if (code / 1000 == t)
                mine << code;
        QCOMPARE(mine.size(), kEach);
        QVERIFY(std::is_sorted(mine.begin(), mine.end()));
    }
}

void TestShowKeyboardWidget::text_data()
{
    QTest::addColumn<KeySequence>("keys");
    QTest::addColumn<QStringList>("bubbles");

    QTest::newRow("a key alone") << tap(XK_a) << QStringList{"A"};
    QTest::newRow("modifiers then a key")
        << KeySequence{down(XK_Control_L), down(XK_Shift_L), down(XK_t), up(XK_t), up(XK_Shift_L), up(XK_Control_L)}
        << QStringList{"Ctrl+Shift+T"};
    QTest::newRow("modifiers in their order, whatever the press order")
        << KeySequence{down(XK_Super_L), down(XK_Shift_R), down(XK_Alt_L), down(XK_Control_R), down(XK_Delete)}
        << QStringList{"Ctrl+Alt+Shift+Super+Del"};
    QTest::newRow("modifiers alone") << KeySequence{down(XK_Alt_L), down(XK_Super_L), up(XK_Super_L), up(XK_Alt_L)}
                                     << QStringList{"Alt+Super"};
    QTest::newRow("two combinations with Ctrl held")
        << KeySequence{down(XK_Control_L), down(XK_c), up(XK_c), down(XK_v), up(XK_v), up(XK_Control_L)}
        << QStringList{"Ctrl+C", "Ctrl+V"};
    QTest::newRow("keys one after another") << (tap(XK_a) + tap(XK_1) + tap(XK_bracketleft))
                                            << QStringList{"A", "1", "["};
    QTest::newRow("named keys") << (tap(XK_Return) + tap(XK_F5) + tap(XK_space) + tap(XK_Escape) + tap(XK_KP_7))
                                << QStringList{"Enter", "F5", "Space", "Esc", "Num 7"};
    QTest::newRow("a held key repeating") << KeySequence{down(XK_b), down(XK_b), down(XK_b), up(XK_b)}
                                          << QStringList{"B"};
    QTest::newRow("a release without its press") << (KeySequence{up(XK_Shift_L)} + tap(XK_b)) << QStringList{"B"};
    QTest::newRow("an unnamed keysym") << (tap(0x0) + tap(XK_z)) << QStringList{"Z"};
    QTest::newRow("a Unicode keysym") << tap(0x01000416) << QStringList{QString(QChar(0x0416))};
}

void TestShowKeyboardWidget::text()
{
    QFETCH(KeySequence, keys);
    QFETCH(QStringList, bubbles);

    ShowKeyboardWidget *window = makeWindow();
    BubbleRecorder recorder(window);
    feed(window, keys);
    QTRY_COMPARE_WITH_TIMEOUT(recorder.texts(), bubbles, 10000);
    // Nothing more comes of them.
    QTest::qWait(100);
    QCOMPARE(recorder.texts(), bubbles);
}

void TestShowKeyboardWidget::wrapping_data()
{
    QTest::addColumn<int>("maximumWidth");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wraps");

    const QString longText = QStringLiteral("Ctrl+Alt+Shift+Super+PgDn+Ctrl+Alt+Shift+Super");
    QTest::newRow("fits") << 300 << QStringLiteral("Ctrl+A") << false;
    QTest::newRow("too long") << 150 << longText << true;
    QTest::newRow("no wrapping at 100 or less") << 100 << longText << false;
    QTest::newRow("a single character never needs a new line") << 101 << QStringLiteral("W") << false;
    QTest::newRow("empty") << 150 << QString() << false;
}

void TestShowKeyboardWidget::wrapping()
{
    QFETCH(int, maximumWidth);
    QFETCH(QString, text);
    QFETCH(bool, wraps);

    ShowKeyBoardItem item;
    item.setFontStyle(Qt::white, Qt::black, 16);
    item.setMaximumWidth(maximumWidth);
    QCOMPARE(item.needNewLine(text), wraps);
    item.setText(text);
    QCOMPARE(item.text(), text);
    const QString shown = labelOf(&item)->text();
    const QStringList lines = shown.split(QLatin1Char('\n'));
    QCOMPARE(lines.join(QString()), text);
    QCOMPARE(lines.size() > 1, wraps);
    if (maximumWidth > 100) {
        const QFontMetrics metrics(labelOf(&item)->font());
        QCOMPARE(labelOf(&item)->font().pixelSize(), 16);
        for (const QString &line : lines) {
            if (line.size() > 1)
                QVERIFY2(metrics.boundingRect(line).width() <= maximumWidth - 20, qPrintable(line));
        }
        // Each line took as many characters as fit: the next one would not have.
        for (int i = 0; i + 1 < lines.size(); ++i)
            QVERIFY(metrics.boundingRect(lines[i] + lines[i + 1].front()).width() > maximumWidth - 20);
    }
}

void TestShowKeyboardWidget::maximumWidthFollowsTheWindow_data()
{
    QTest::addColumn<int>("windowWidth");
    QTest::addColumn<int>("maximumWidth");
    QTest::newRow("narrow window") << 200 << 300;
    QTest::newRow("wide window") << 822 << 782;
}

void TestShowKeyboardWidget::maximumWidthFollowsTheWindow()
{
    QFETCH(int, windowWidth);
    QFETCH(int, maximumWidth);
    ShowKeyboardWidget *window = makeWindow();
    window->resize(windowWidth, 360);
    QTRY_COMPARE(window->width(), windowWidth);
    BubbleRecorder recorder(window);
    feed(window, tap(XK_a));
    QTRY_COMPARE(recorder.items().size(), 1);
    QCOMPARE(recorder.items().first()->maximumWidth(), maximumWidth);
}

void TestShowKeyboardWidget::fadesAndGoes()
{
    ShowKeyboardWidget *window = makeWindow();
    BubbleRecorder recorder(window);
    feed(window, tap(XK_a));
    QTRY_COMPARE(recorder.items().size(), 1);
    const QPointer<ShowKeyBoardItem> item = recorder.items().first();
    QVERIFY(labelOf(item)->styleSheet().contains(QStringLiteral("color: #ffffffff")));
    // A fresh bubble's background has alpha 0.6.
    QVERIFY(labelOf(item)->styleSheet().contains(QStringLiteral("background: #99000000")));
    // The lock timer (one second after the release) starts the fade; it ends transparent, then goes.
    QString styleAtEnd;
    connect(item, &ShowKeyBoardItem::showEnd, this, [&] { styleAtEnd = labelOf(item)->styleSheet(); });
    QTRY_VERIFY_WITH_TIMEOUT(item && item->isLocked(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(item.isNull(), 10000);
    QVERIFY2(styleAtEnd.contains(QStringLiteral("color: #00ffffff")), qPrintable(styleAtEnd));
    QVERIFY2(styleAtEnd.contains(QStringLiteral("background: #00000000")), qPrintable(styleAtEnd));
    QCOMPARE(recorder.texts(), QStringList{"A"});
}

void TestShowKeyboardWidget::overflowKeepsTheNewest()
{
    ShowKeyboardWidget *window = makeWindow();
    window->changeFontSize(40);
    window->resize(340, 160);
    BubbleRecorder recorder(window);
    const int keys[] = {XK_a, XK_b, XK_c, XK_d, XK_e, XK_f, XK_g, XK_h};
    for (int key : keys)
        feed(window, {down(key)});
    QTRY_COMPARE(recorder.items().size(), 8);
    const QPointer<ShowKeyBoardItem> newest = recorder.items().last();
    QTRY_VERIFY_WITH_TIMEOUT(recorder.items().first().isNull() || recorder.items().first()->isHidden(), 10000);
    QVERIFY(newest && newest->isVisible());
    QCOMPARE(newest->text(), QStringLiteral("H"));
    // Whatever stays in the column fits in it.
    auto *content = window->findChild<QWidget *>(QStringLiteral("widgetContent"));
    auto *area = window->findChild<QWidget *>(QStringLiteral("scrollArea"));
    QTRY_VERIFY(content->height() <= area->height() + 4);
}

void TestShowKeyboardWidget::look()
{
    ShowKeyboardWidget *window = makeWindow();
    BubbleRecorder recorder(window);
    window->changeFontColor(QStringLiteral("#123456"));
    window->changeBgColor(QStringLiteral("#abcdef"));
    window->changeFontSize(30);
    feed(window, tap(XK_a));
    QTRY_COMPARE(recorder.items().size(), 1);
    const QPointer<ShowKeyBoardItem> first = recorder.items().first();

    // Ignored: an empty or unknown colour, sizes of 0 and 1000.
    window->changeFontColor(QString());
    window->changeFontColor(QStringLiteral("notacolour"));
    window->changeBgColor(QStringLiteral("#12"));
    window->changeFontSize(0);
    window->changeFontSize(1000);
    feed(window, tap(XK_b));
    QTRY_COMPARE(recorder.items().size(), 2);
    const QString second = labelOf(recorder.items().last())->styleSheet();
    QVERIFY2(second.contains(QStringLiteral("color: #ff123456")), qPrintable(second));
    QVERIFY2(second.contains(QStringLiteral("background: #99abcdef")), qPrintable(second));
    QVERIFY2(second.contains(QStringLiteral("font-size: 30px")), qPrintable(second));

    // Changes reach new bubbles only.
    window->changeFontSize(999);
    window->changeFontColor(QStringLiteral("red"));
    feed(window, tap(XK_c));
    QTRY_COMPARE(recorder.items().size(), 3);
    const QString third = labelOf(recorder.items().last())->styleSheet();
    QVERIFY2(third.contains(QStringLiteral("font-size: 999px")), qPrintable(third));
    QVERIFY2(third.contains(QStringLiteral("color: #ffff0000")), qPrintable(third));
    if (first)
        QVERIFY(labelOf(first)->styleSheet().contains(QStringLiteral("font-size: 30px")));
}

void TestShowKeyboardWidget::switchedOffMakesNoBubble()
{
    ShowKeyboardWidget *window = makeWindow(false);
    BubbleRecorder recorder(window);
    int handled = 0;
    connect(window, &ShowKeyboardWidget::dealKeyRelease, this, [&] { ++handled; });
    feed(window, KeySequence{down(XK_Control_L)} + tap(XK_a) + tap(XK_b) + KeySequence{up(XK_Control_L)});
    QTRY_COMPARE(handled, 3);
    QTest::qWait(100);
    QCOMPARE(recorder.texts(), QStringList());
    // Switched on, the next key shows.
    window->setShowEnable(true);
    feed(window, tap(XK_c));
    QTRY_COMPARE(recorder.texts(), QStringList{"C"});
}

void TestShowKeyboardWidget::escapeDoesNotClose()
{
    ShowKeyboardWidget *window = makeWindow();
    QSignalSpy closed(window, &ShowKeyboardWidget::closeSignal);
    QTest::keyClick(window, Qt::Key_Escape);
    QTest::qWait(100);
    QVERIFY(window->isVisible());
    QCOMPARE(closed.count(), 0);
    window->close();
    QCOMPARE(closed.count(), 1);
}

void TestShowKeyboardWidget::shapedToItsBubblesWithoutCompositor()
{
    // The entry's display runs no compositing manager.
    QVERIFY(!PlatformCompositing::isCompositingManagerRunning());
    ShowKeyboardWidget *window = makeWindow();
    // No bubble: nothing of the window is left on screen.
    QVERIFY(!window->mask().isEmpty());
    QVERIFY(!window->mask().intersects(window->rect()));

    BubbleRecorder recorder(window);
    feed(window, {down(XK_Control_L), down(XK_c)});
    QTRY_COMPARE(recorder.texts(), QStringList{"Ctrl+C"});
    QLabel *label = labelOf(recorder.items().first());
    const QRect bubble(label->mapTo(window, QPoint(0, 0)), label->size());
    QTRY_COMPARE(window->mask().boundingRect(), bubble);
    // The rounded corners are cut off too.
    QVERIFY(!window->mask().contains(bubble.topLeft()));
    QVERIFY(window->mask().contains(bubble.center()));
}

// --- The key source -------------------------------------------------------------

void TestShowKeyboardWidget::keySourceOnlyWhileInstalled()
{
    QMutex lock;
    QList<Key> seen;
    KORWindowsHookObject hook;
    const auto record = [&](bool pressed, int keysym) {
        QMutexLocker locker(&lock);
        seen.append({pressed, keysym});
    };
    const auto seenCount = [&] {
        QMutexLocker locker(&lock);
        return seen.size();
    };
    QVERIFY(runXdotool({QStringLiteral("key"), QStringLiteral("x")}));
    QVERIFY(!hook.isInstalled());

    QVERIFY(hook.install(record));
    QVERIFY(hook.isInstalled());
    QVERIFY(runXdotool({QStringLiteral("key"), QStringLiteral("ctrl+shift+t")}));
    QTRY_VERIFY_WITH_TIMEOUT(seenCount() >= 6, 10000);
    QTest::qWait(200);
    {
        QMutexLocker locker(&lock);
        QList<int> pressed;
        for (const Key &key : std::as_const(seen))
            if (key.press)
                pressed << key.keysym;
        QString all;
        for (const Key &key : std::as_const(seen))
            all += QStringLiteral("%1%2 ").arg(key.press ? '+' : '-').arg(key.keysym, 0, 16);
        QVERIFY2(pressed == (QList<int>{XK_Control_L, XK_Shift_L, XK_t}), qPrintable(all));
        // xdotool lets go of the modifiers more than once; every key is released.
        QSet<int> released;
        for (const Key &key : std::as_const(seen))
            if (!key.press)
                released << key.keysym;
        QVERIFY2(released == (QSet<int>{XK_Control_L, XK_Shift_L, XK_t}), qPrintable(all));
    }

    hook.unInstall();
    QVERIFY(!hook.isInstalled());
    const int before = seenCount();
    QVERIFY(runXdotool({QStringLiteral("key"), QStringLiteral("y")}));
    QTest::qWait(300);
    QCOMPARE(seenCount(), before);
}

void TestShowKeyboardWidget::typedKeysMakeBubbles()
{
    m_window = std::make_unique<ShowKeyboardWidget>();
    ShowKeyboardWidget *window = m_window.get();
    window->setShowEnable(true);
    BubbleRecorder recorder(window);
    int presses = 0;
    connect(window, &ShowKeyboardWidget::dealKeyPressed, this, [&] { ++presses; });
    // Before the first show the source is closed: these keys never arrive.
    QVERIFY(runXdotool({QStringLiteral("key"), QStringLiteral("q")}));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTest::qWait(300);
    QCOMPARE(presses, 0);

    QVERIFY(runXdotool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("100"),
                        QStringLiteral("ctrl+shift+t"), QStringLiteral("alt+F4"), QStringLiteral("super+e"),
                        QStringLiteral("Return")}));
    QTRY_COMPARE_WITH_TIMEOUT(recorder.texts(),
                              (QStringList{"Ctrl+Shift+T", "Alt+F4", "Super+E", "Enter"}), 10000);

    window->close();
    const int afterClose = presses;
    QVERIFY(runXdotool({QStringLiteral("key"), QStringLiteral("w")}));
    QTest::qWait(300);
    QCOMPARE(presses, afterClose);
    QCOMPARE(recorder.texts().size(), 4);
}

// While a secret is typed, nothing the process prints holds one of its keys:
// no line of any source (Qt's messages of every category of ours, and
// whatever reaches the standard output and error, libraries' own prints
// included), whatever its prefix or quoting, holds one of the typed
// characters as a word of its own, or its keysym in hex. Its letters are
// ones that stand alone in no message of the program. Nor does any file
// written during the run hold the secret.
void TestShowKeyboardWidget::typedSecretIsNowhereElse()
{
    const QString secret = QStringLiteral("vjqzwk");
    const QDateTime started = QDateTime::currentDateTime().addSecs(-1);
    QString keys;
    QStringList keysyms;
    for (const QChar c : secret) {
        keys += c;
        keysyms << QStringLiteral("0x%1").arg(c.unicode(), 0, 16) << QStringLiteral("0x%1").arg(c.toUpper().unicode(), 0, 16);
    }
    const QRegularExpression keyWord(
        QStringLiteral("(?<![\\p{L}\\p{N}_])([%1]|%2)(?![\\p{L}\\p{N}_])").arg(keys, keysyms.join(QLatin1Char('|'))),
        QRegularExpression::CaseInsensitiveOption);
    QVERIFY(keyWord.isValid());

    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true\nqt.*.debug=false"));
    CapdeckTest::LogCapture log;
    QStringList printed;
    {
        ShowKeyboardWidget *window = makeWindow();
        window->changeFontSize(8);
        BubbleRecorder recorder(window);
        log.clear();
        StreamCapture streams(CapdeckTest::testDir() + QStringLiteral("/typed-streams.txt"));
        const bool typed =
            runXdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), secret});
        const bool shown = QTest::qWaitFor([&] { return recorder.texts().join(QString()) == secret.toUpper(); }, 20000);
        window->close();
        m_window.reset();
        printed = streams.finish();
        QVERIFY(typed);
        QVERIFY2(shown, qPrintable(recorder.texts().join(QLatin1Char('|'))));
    }
    QLoggingCategory::setFilterRules(QString());
    const QStringList lines = log.lines() + printed;
    // The window's own messages of the time are among them.
    QVERIFY(!log.lines().isEmpty());
    for (const QString &line : lines) {
        QVERIFY2(!line.contains(secret, Qt::CaseInsensitive), qPrintable(line));
        const QRegularExpressionMatch word = keyWord.match(line);
        QVERIFY2(!word.hasMatch(), qPrintable(QStringLiteral("the typed key \"%1\" in: %2").arg(word.captured(1), line)));
    }
    // Nothing the process wrote holds it.
    const QStringList roots{CapdeckTest::testDir(), QDir::homePath(), QDir::tempPath(),
                            QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation),
                            QStringLiteral("/dev/shm")};
    const QByteArray needle = secret.toLower().toUtf8();
    for (const QString &root : roots) {
        QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (QFileInfo(file).lastModified() < started || file.size() > 64 * 1024 * 1024
                || !file.open(QIODevice::ReadOnly))
                continue;
            QVERIFY2(!file.readAll().toLower().contains(needle), qPrintable(file.fileName()));
        }
    }
}

CAPDECK_TEST_MAIN(TestShowKeyboardWidget)
#include "tst_showkeyboardwidget.moc"
