#pragma once
// The key display: a frameless column of bubbles in the bottom-left corner
// that shows the keys and combinations the user presses, each fading out a
// second after its keys are let go.
//
// Files: showkeyboardwidget.cpp (window, event queue and worker, look,
// bubbles, overflow, shape), showkeyboardwidget_keys.cpp (key handling and
// key names).
//
// Threads: KeyPressEvent and KeyReleaseEvent may be called from any thread
// (the key source calls them from its reader); they touch only the event
// queue, under m_queueMutex. The worker, on a thread of the global pool,
// drains the queue and emits dealKeyPressed / dealKeyRelease, which reach the
// GUI thread through queued connections. Everything else runs on the GUI
// thread. The destructor stops the worker and waits for it to return.
//
// Keys live only as the text of the bubbles on screen: nothing here logs,
// stores or sends a key code, a key name or a bubble's text.

#include <QColor>
#include <QDialog>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWaitCondition>

#include <atomic>

class KORWindowsHookObject;
class QGridLayout;
class QScrollArea;
class QVBoxLayout;
class ShowKeyBoardItem;

class ShowKeyboardWidget : public QDialog
{
    Q_OBJECT
public:
    explicit ShowKeyboardWidget(QDialog *parent = nullptr);
    ~ShowKeyboardWidget() override;

    // Thread-safe: queue a key event for the worker.
    void KeyPressEvent(int code);
    void KeyReleaseEvent(int code);

    void changeFontColor(const QString &name);
    void changeBgColor(const QString &name);
    void changeFontSize(int size);
    void setShowEnable(bool enable);

signals:
    void dealKeyPressed(int code);
    void dealKeyRelease(int code);
    void closeSignal();

public slots:
    void onDealKeyPressed(int code);
    void onDealKeyRelease(int code);
    void onTimerTimeout();
    void onShowItemEnd();
    void onVScrollBarRangeChanged(int min, int max);
    void onContentHeightChanged();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct KeyEvent
    {
        qint32 type; // bit 0: 0 press, 1 release
        qint32 code; // X keysym
    };
    // Modifier keys, one flag each; the names are shown in this order.
    enum Modifier { CtrlL, CtrlR, AltL, AltR, ShiftL, ShiftR, SuperL, SuperR, ModifierCount };

    void _initUi();
    void _connectSlots();
    void _enqueue(qint32 type, int code);
    void _runWorker();
    void _stopWorker();
    void _openKeySource();
    void _closeKeySource();

    QString _getCurrentText() const;
    void _updateCurrentText();
    void _lockCurrent();
    void _startTimer();
    void _stopTimer();
    bool _hasModifyKey() const;
    QString _getKeyText(int code) const;
    void _initKeyTextMap();
    void _onKeyPressed(int code);
    void _onKeyRelease(int code);
    static int _modifierOf(int code);
    void _updateModifierNames();
    // Without a compositing manager the window is cut to its bubbles, so the
    // rest of it does not cover the screen in black.
    void _updateShape();

    // Form
    QGridLayout *gridLayout = nullptr;
    QScrollArea *scrollArea = nullptr;
    QWidget *scrollAreaWidgetContents = nullptr;
    QGridLayout *gridLayout_2 = nullptr;
    QWidget *widgetContent = nullptr;

    QPointer<KORWindowsHookObject> m_keyboardHook;
    QTimer *m_lockTimer = nullptr;
    bool m_firstShow = true;
    std::atomic_bool m_running{false};
    bool m_modifiers[ModifierCount] = {};
    QMap<int, QString> m_keyTextMap;
    QList<int> m_pressedKeys;
    QString m_keyText;
    QStringList m_modifierNames;
    QVBoxLayout *m_bubbleLayout = nullptr;
    ShowKeyBoardItem *m_currentItem = nullptr;
    QList<ShowKeyBoardItem *> m_items;
    QList<KeyEvent> m_eventQueue;
    QMutex m_queueMutex;
    QMutex m_itemMutex;
    QColor m_fontColor = Qt::white;
    QColor m_bgColor = Qt::black;
    int m_fontSize = 12;
    bool m_showEnable = false;

    bool m_shaped = false;
    // The worker job's end, so destruction can wait for it.
    QMutex m_workerMutex;
    QWaitCondition m_workerDone;
    bool m_workerActive = false;
};
