#include "widgets/loadscrollbar.h"

#include <QPainter>
#include <QTimerEvent>

namespace {
// The bar and the part of it that runs past the right edge, drawn again at
// the left; created at the first paint in the process. GUI thread only.
struct BarState
{
    bool created = false;
    QRect bar;
    QRect wrap;
};

BarState &barState()
{
    static BarState state;
    return state;
}

// x from x1 to x2 inclusive, full height.
QRect span(int x1, int x2, int height)
{
    return QRect(QPoint(x1, 0), QPoint(x2, height - 1));
}
} // namespace

LoadScrollbar::LoadScrollbar(QWidget *parent)
    : QWidget(parent)
{
    // Up to 200 requests a second; Qt merges what it cannot paint.
    m_timerId = startTimer(5, Qt::CoarseTimer);
}

void LoadScrollbar::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_timerId)
        update();
    else
        QWidget::timerEvent(event);
}

void LoadScrollbar::paintEvent(QPaintEvent *)
{
    const int W = width();
    const int H = height();
    const int L = int(W * 0.4);
    BarState &state = barState();
    if (!state.created) {
        state.created = true;
        state.bar = span(0, L - 1, H);
        state.wrap = span(-L, -1, H);
    }

    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.fillRect(rect(), QColor(QStringLiteral("#212735")));

    // Past the right edge the bar starts again at the left.
    const int p = state.bar.left();
    const int m = p < W ? p : -1;
    state.wrap = m > W * 0.6 ? span(0, m + L - W - 1, H) : QRect();
    state.bar = span(m + 1, m + L, H);

    const QColor blue(QStringLiteral("#0DA5EF"));
    painter.fillRect(state.bar, blue);
    if (!state.wrap.isNull())
        painter.fillRect(state.wrap, blue);
}
