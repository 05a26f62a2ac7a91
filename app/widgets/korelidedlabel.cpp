#include "widgets/korelidedlabel.h"

#include "widgets/elidedtext.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QToolTip>

KORElidedLabel::KORElidedLabel(QWidget *parent) : QLabel(parent)
{
    initUI();
    connect(m_copyAction, &QAction::triggered, this, &KORElidedLabel::onCopy);
}

void KORElidedLabel::initUI()
{
    m_menu = new QMenu(this);
    m_menu->setCursor(Qt::PointingHandCursor);
    m_copyAction = new QAction(tr("复制"), m_menu);
    m_menu->addAction(m_copyAction);
}

void KORElidedLabel::connectSlots()
{
    connect(m_copyAction, &QAction::triggered, this, &KORElidedLabel::onCopy, Qt::UniqueConnection);
}

void KORElidedLabel::enableClipToCopy(bool on)
{
    m_clickToCopy = on;
    setToolTip(on ? tr("单击复制文本") : QString());
}

void KORElidedLabel::setText(const QString &text)
{
    if (text.isEmpty()) {
        m_fullText.clear();
        QLabel::setText(QString());
        return;
    }
    m_fullText = text;
    setToolTip(text);
    QLabel::setText(text);
}

void KORElidedLabel::onCopy()
{
    if (ElidedText::copy(copyText, m_fullText))
        showCopiedTip();
}

void KORElidedLabel::showCopiedTip()
{
    if (m_clickToCopy)
        QToolTip::showText(QCursor::pos(), tr("已复制"), this);
}

void KORElidedLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // Only a left click while click to copy is on counts; nothing else is passed on.
    if (event->button() == Qt::LeftButton && m_clickToCopy)
        onCopy();
}

void KORElidedLabel::contextMenuEvent(QContextMenuEvent *event)
{
    if (!m_contextMenuEnabled) {
        QLabel::contextMenuEvent(event);
        return;
    }
    m_menu->exec(event->globalPos());
}
