#include "tools/showkeyboardwidget.h"

#include "services/korwindowshookobject.h"
#include "services/platformcompositing.h"
#include "tools/showkeyboarditem.h"

#include <QCloseEvent>
#include <QDebug>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMutexLocker>
#include <QPainterPath>
#include <QRegion>
#include <QScrollArea>
#include <QScrollBar>
#include <QThread>
#include <QThreadPool>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kLockMs = 1000;
// The worker's polling: after an event and while the queue is empty.
constexpr int kWorkerBusySleepMs = 1;
constexpr int kWorkerIdleSleepMs = 5;
// A bubble's maximum width: the window's width less this, at least kMinimumBubbleArea wide.
constexpr int kMinimumBubbleArea = 340;
constexpr int kBubbleMargin = 40;
constexpr int kBubbleSpacing = 10;
// Overflow is only judged in a scroll area taller than this.
constexpr int kMinimumOverflowHeight = 100;
constexpr int kOverflowSlack = 4;
// Corner radius of the label's style, kept in the window's shape.
constexpr qreal kBubbleRadius = 4;

} // namespace

ShowKeyboardWidget::ShowKeyboardWidget(QDialog *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ShowKeyboardWidget"));
    resize(822, 494);
    gridLayout = new QGridLayout(this);
    scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setWidgetResizable(true);
    scrollAreaWidgetContents = new QWidget();
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    scrollAreaWidgetContents->setGeometry(0, 0, 801, 473);
    gridLayout_2 = new QGridLayout(scrollAreaWidgetContents);
    widgetContent = new QWidget(scrollAreaWidgetContents);
    widgetContent->setObjectName(QStringLiteral("widgetContent"));
    gridLayout_2->addWidget(widgetContent, 0, 0);
    scrollArea->setWidget(scrollAreaWidgetContents);
    gridLayout->addWidget(scrollArea, 0, 0);

    m_keyTextMap.clear();
    m_modifierNames.clear();
    m_eventQueue.clear();
    m_pressedKeys.clear();
    m_items.clear();
    std::fill(std::begin(m_modifiers), std::end(m_modifiers), false);

    setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_Hover);

    m_lockTimer = new QTimer(this);
    m_lockTimer->setSingleShot(true);
    m_lockTimer->setInterval(kLockMs);

    _initUi();
    _connectSlots();
    setWindowTitle(tr("键盘信息"));
    m_keyboardHook = new KORWindowsHookObject(this);
    widgetContent->installEventFilter(this);
}

ShowKeyboardWidget::~ShowKeyboardWidget()
{
    // The reader calls into this object: it goes first, then the worker.
    _closeKeySource();
    _stopWorker();
}

void ShowKeyboardWidget::_initUi()
{
    setStyleSheet(QStringLiteral("QWidget{background: transparent; border: 0 solid transparent;}"));
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_bubbleLayout = new QVBoxLayout(widgetContent);
    m_bubbleLayout->setContentsMargins(0, 0, 0, 0);
    m_bubbleLayout->setSpacing(kBubbleSpacing);
    m_bubbleLayout->addStretch();
    _initKeyTextMap();
}

void ShowKeyboardWidget::_connectSlots()
{
    connect(this, &ShowKeyboardWidget::dealKeyPressed, this, &ShowKeyboardWidget::onDealKeyPressed,
            Qt::QueuedConnection);
    connect(this, &ShowKeyboardWidget::dealKeyRelease, this, &ShowKeyboardWidget::onDealKeyRelease,
            Qt::QueuedConnection);
    connect(m_lockTimer, &QTimer::timeout, this, &ShowKeyboardWidget::onTimerTimeout);
    connect(scrollArea->verticalScrollBar(), &QScrollBar::rangeChanged, this,
            &ShowKeyboardWidget::onVScrollBarRangeChanged);
}

// --- Event queue and worker -------------------------------------------------

void ShowKeyboardWidget::KeyPressEvent(int code)
{
    _enqueue(0, code);
}

void ShowKeyboardWidget::KeyReleaseEvent(int code)
{
    _enqueue(1, code);
}

void ShowKeyboardWidget::_enqueue(qint32 type, int code)
{
    QMutexLocker locker(&m_queueMutex);
    m_eventQueue.append(KeyEvent{type, qint32(code)});
}

void ShowKeyboardWidget::_runWorker()
{
    m_running = true;
    while (m_running) {
        m_queueMutex.lock();
        if (m_eventQueue.isEmpty()) {
            m_queueMutex.unlock();
            QThread::msleep(kWorkerIdleSleepMs);
            continue;
        }
        const KeyEvent event = m_eventQueue.takeFirst();
        m_queueMutex.unlock();
        if (event.type & 1)
            emit dealKeyRelease(event.code);
        else
            emit dealKeyPressed(event.code);
        QThread::msleep(kWorkerBusySleepMs);
    }
    QMutexLocker locker(&m_workerMutex);
    m_workerActive = false;
    m_workerDone.wakeAll();
}

void ShowKeyboardWidget::_stopWorker()
{
    m_running = false;
    QMutexLocker locker(&m_workerMutex);
    while (m_workerActive)
        m_workerDone.wait(&m_workerMutex);
}

void ShowKeyboardWidget::_openKeySource()
{
    if (!m_keyboardHook)
        return;
    m_keyboardHook->install([this](bool pressed, int keysym) {
        if (pressed)
            KeyPressEvent(keysym);
        else
            KeyReleaseEvent(keysym);
    });
}

void ShowKeyboardWidget::_closeKeySource()
{
    if (!m_keyboardHook)
        return;
    m_keyboardHook->unInstall();
    delete m_keyboardHook.data();
    m_keyboardHook = nullptr;
}

void ShowKeyboardWidget::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A compositor may come or go; judged each time the window shows.
    m_shaped = !PlatformCompositing::isCompositingManagerRunning();
    if (m_shaped)
        qInfo() << "ShowKeyboardWidget::showEvent: no compositing manager, the window is cut to its bubbles";
    _updateShape();
    if (!m_firstShow)
        return;
    m_firstShow = false;
    {
        QMutexLocker locker(&m_workerMutex);
        m_workerActive = true;
    }
    // Set before the job starts, so a close that comes first still stops it.
    m_running = true;
    QThreadPool::globalInstance()->start([this] { _runWorker(); });
    _openKeySource();
}

void ShowKeyboardWidget::closeEvent(QCloseEvent *event)
{
    m_running = false;
    _closeKeySource();
    QDialog::closeEvent(event);
    emit closeSignal();
}

void ShowKeyboardWidget::keyPressEvent(QKeyEvent *event)
{
    // A dialog closes on Escape; this one stays until it is closed on purpose.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ShowKeyboardWidget::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    _updateShape();
}

bool ShowKeyboardWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == widgetContent && event->type() == QEvent::Resize)
        onContentHeightChanged();
    else if (event->type() == QEvent::Resize || event->type() == QEvent::Move || event->type() == QEvent::Hide
             || event->type() == QEvent::Show)
        _updateShape(); // a bubble's label moved or changed size
    return QDialog::eventFilter(watched, event);
}

// --- Look ---------------------------------------------------------------------

void ShowKeyboardWidget::changeFontColor(const QString &name)
{
    const QColor color = QColor::fromString(name);
    if (name.isEmpty() || !color.isValid()) {
        qInfo() << "ShowKeyboardWidget::changeFontColor skip: not a colour:" << name;
        return;
    }
    m_fontColor = color;
    qInfo() << "ShowKeyboardWidget::changeFontColor" << color.name(QColor::HexArgb);
}

void ShowKeyboardWidget::changeBgColor(const QString &name)
{
    const QColor color = QColor::fromString(name);
    if (name.isEmpty() || !color.isValid()) {
        qInfo() << "ShowKeyboardWidget::changeBgColor skip: not a colour:" << name;
        return;
    }
    m_bgColor = color;
    qInfo() << "ShowKeyboardWidget::changeBgColor" << color.name(QColor::HexArgb);
}

void ShowKeyboardWidget::changeFontSize(int size)
{
    if (size <= 0 || size >= 1000) {
        qInfo() << "ShowKeyboardWidget::changeFontSize skip: outside 1 to 999:" << size;
        return;
    }
    m_fontSize = size;
    qInfo() << "ShowKeyboardWidget::changeFontSize" << size;
}

void ShowKeyboardWidget::setShowEnable(bool enable)
{
    m_showEnable = enable;
    qInfo() << "ShowKeyboardWidget::setShowEnable" << enable;
}

// --- Bubbles ------------------------------------------------------------------

QString ShowKeyboardWidget::_getCurrentText() const
{
    QString text = m_modifierNames.join(QLatin1Char('+'));
    if (!m_keyText.isEmpty()) {
        if (!text.isEmpty())
            text += QLatin1Char('+');
        text += m_keyText;
    }
    return text;
}

void ShowKeyboardWidget::_updateCurrentText()
{
    if (!m_showEnable)
        return;
    const QString text = _getCurrentText();
    if (m_currentItem && !m_currentItem->isLocked()) {
        m_currentItem->setText(text);
        return;
    }
    if (text.isEmpty())
        return;
    _stopTimer();
    auto *item = new ShowKeyBoardItem(this);
    item->setMaximumWidth(std::max(width(), kMinimumBubbleArea) - kBubbleMargin);
    item->setFontStyle(m_fontColor, m_bgColor, m_fontSize);
    m_bubbleLayout->addWidget(item);
    m_currentItem = item;
    {
        QMutexLocker locker(&m_itemMutex);
        m_items.append(item);
    }
    connect(item, &ShowKeyBoardItem::showEnd, this, &ShowKeyboardWidget::onShowItemEnd);
    item->installEventFilter(this);
    if (QLabel *label = item->findChild<QLabel *>(QStringLiteral("labelInput")))
        label->installEventFilter(this);
    item->setText(text);
}

void ShowKeyboardWidget::_lockCurrent()
{
    m_keyText.clear();
    if (m_currentItem && !m_currentItem->isLocked())
        m_currentItem->lockItem();
    m_currentItem = nullptr;
}

void ShowKeyboardWidget::_startTimer()
{
    m_lockTimer->start();
}

void ShowKeyboardWidget::_stopTimer()
{
    if (m_lockTimer->isActive())
        m_lockTimer->stop();
}

void ShowKeyboardWidget::onTimerTimeout()
{
    _lockCurrent();
}

void ShowKeyboardWidget::onShowItemEnd()
{
    auto *item = qobject_cast<ShowKeyBoardItem *>(sender());
    if (!item || !item->isLocked())
        return;
    m_bubbleLayout->removeWidget(item);
    {
        QMutexLocker locker(&m_itemMutex);
        m_items.removeAll(item);
    }
    if (m_currentItem == item)
        m_currentItem = nullptr;
    item->close();
    item->deleteLater();
    _updateShape();
}

void ShowKeyboardWidget::onVScrollBarRangeChanged(int min, int max)
{
    Q_UNUSED(min)
    scrollArea->verticalScrollBar()->setValue(max);
}

void ShowKeyboardWidget::onContentHeightChanged()
{
    const QSignalBlocker blocker(widgetContent);
    const QMargins margins = gridLayout_2->contentsMargins();
    const int marginSum = margins.top() + margins.bottom();
    if (scrollArea->height() <= kMinimumOverflowHeight
        || widgetContent->height() <= scrollArea->height() + kOverflowSlack - marginSum)
        return;
    ShowKeyBoardItem *oldest = nullptr;
    {
        QMutexLocker locker(&m_itemMutex);
        if (m_items.size() < 2)
            return;
        oldest = m_items.takeFirst();
    }
    qDebug() << "ShowKeyboardWidget::_updateCurrentText to remove height" << oldest->height()
             << m_bubbleLayout->spacing() << oldest->height() + m_bubbleLayout->spacing();
    m_bubbleLayout->removeWidget(oldest);
    oldest->hide();
    // A bubble pushed out while it still takes text would never fade.
    if (m_currentItem == oldest)
        _lockCurrent();
    else if (!oldest->isLocked())
        oldest->lockItem();
    qDebug() << "ShowKeyboardWidget::_updateCurrentText after remove" << widgetContent->height()
             << scrollArea->height() << marginSum;
    _updateShape();
}

// --- Shape ----------------------------------------------------------------------

void ShowKeyboardWidget::_updateShape()
{
    if (!m_shaped) {
        if (!mask().isEmpty())
            clearMask();
        return;
    }
    const QRect visibleArea(scrollArea->viewport()->mapTo(this, QPoint(0, 0)), scrollArea->viewport()->size());
    QRegion shape;
    QList<ShowKeyBoardItem *> items;
    {
        QMutexLocker locker(&m_itemMutex);
        items = m_items;
    }
    for (ShowKeyBoardItem *item : std::as_const(items)) {
        const QLabel *label = item->findChild<QLabel *>(QStringLiteral("labelInput"));
        if (!label || item->isHidden())
            continue;
        QPainterPath path;
        path.addRoundedRect(QRectF(label->mapTo(this, QPoint(0, 0)), QSizeF(label->size())), kBubbleRadius,
                            kBubbleRadius);
        shape += QRegion(path.toFillPolygon().toPolygon()).intersected(visibleArea);
    }
    // An empty region would clear the mask and show the whole window; a
    // rectangle outside the window leaves nothing of it on screen.
    setMask(shape.isEmpty() ? QRegion(-1, -1, 1, 1) : shape);
}
