#include "widgets/elidedlabel.h"

#include "widgets/elidedtext.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFont>
#include <QMenu>
#include <QMouseEvent>
#include <QToolTip>

ElidedLabel::ElidedLabel(QWidget *parent) : QLabel(parent)
{
    m_menu = new QMenu(this);
    m_menu->setCursor(Qt::PointingHandCursor);
    m_copyAction = new QAction(tr("复制"), this);
    m_menu->addAction(m_copyAction);
    QFont f(QStringLiteral("Microsoft YaHei"));
    f.setPixelSize(12);
    setFont(f);
    connect(m_copyAction, &QAction::triggered, this, &ElidedLabel::onCopy);
}

void ElidedLabel::connectSlots()
{
    connect(m_copyAction, &QAction::triggered, this, &ElidedLabel::onCopy, Qt::UniqueConnection);
}

void ElidedLabel::enable_clip_to_copy(bool on)
{
    m_clickToCopy = on;
    setToolTip(on ? tr("点击复制") : QString());
}

void ElidedLabel::setText(const QString &text)
{
    QLabel::setText(ElidedText::elide(this, text, m_fullText));
}

void ElidedLabel::refreshText()
{
    setText(m_fullText);
}

void ElidedLabel::onCopy()
{
    if (ElidedText::copy(m_copyText, m_fullText))
        show_copied_tip();
}

void ElidedLabel::show_copied_tip()
{
    if (m_clickToCopy)
        QToolTip::showText(mapToGlobal(QPoint(0, height())), tr("已复制"), this);
}

void ElidedLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // Only a left click while click to copy is on counts; nothing else is passed on.
    if (event->button() == Qt::LeftButton && m_clickToCopy)
        onCopy();
}

void ElidedLabel::contextMenuEvent(QContextMenuEvent *event)
{
    if (!m_contextMenuEnabled) {
        QLabel::contextMenuEvent(event);
        return;
    }
    m_menu->move(event->globalPos());
    m_copyAction->setEnabled(true);
    m_menu->show();
}
