#include "recording/previewlabel.h"

#include "core/globalsignal.h"
#include "recording/obstolvo.h"
#include "services/screenhelper.h"

#include <QContextMenuEvent>
#include <QDateTime>
#include <QMouseEvent>

#include <cmath>

PreviewLabel::PreviewLabel(QWidget *parent)
    : QWidget(parent)
{
    // The engine draws the content; Qt painting would only flicker over it.
    setUpdatesEnabled(false);
    setAttribute(Qt::WA_NativeWindow);
}

QPoint PreviewLabel::enginePoint(const QPointF &position)
{
    // std::round: halves away from zero.
    const int x = int(std::round(position.x()));
    const int y = int(std::round(position.y()));
    if (!GlobalSignal::g->highDpi)
        return QPoint(x, y);
    int rx = x;
    int ry = y;
    ScreenHelper::qt_pos_to_real_pos(x, y, &rx, &ry, this);
    return QPoint(rx, ry);
}

namespace {
int eventTime() { return int(QDateTime::currentMSecsSinceEpoch() & 0xffffffff); }
} // namespace

void PreviewLabel::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    const QPoint p = enginePoint(event->position());
    OBSTolvo::get()->mouse_press_event(p.x(), p.y(), eventTime());
}

void PreviewLabel::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    const QPoint p = enginePoint(event->position());
    OBSTolvo::get()->mouse_move_event(p.x(), p.y(), eventTime());
}

// The engine's drag ends with mouse_press_out, which the main window sends
// when the user presses outside the preview.
void PreviewLabel::mouseReleaseEvent(QMouseEvent *event) { QWidget::mouseReleaseEvent(event); }

void PreviewLabel::contextMenuEvent(QContextMenuEvent *event) { emit RightClickSignal(event); }

void PreviewLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit LeftDoubleClickSignal(event);
}
