#include "capturearea/windowcapturedelegate.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QPainter>
#include <QPixmap>

namespace {

QFont delegateFont()
{
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(14);
    return font;
}

QVariant roleValue(const QModelIndex &index, const QByteArray &name)
{
    const QAbstractItemModel *model = index.model();
    if (!model)
        return QVariant();
    const QHash<int, QByteArray> roles = model->roleNames();
    for (auto it = roles.cbegin(); it != roles.cend(); ++it) {
        if (it.value() == name)
            return index.data(it.key());
    }
    return QVariant();
}

// The band at the top of a tile that holds the icon and the title.
constexpr int kHeadHeight = 34;

} // namespace

WindowCaptureDelegate::WindowCaptureDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
    , m_font(delegateFont())
    , m_metrics(m_font)
    , m_hint(QCoreApplication::translate("QStyledItemDelegate", "点击选择窗口"))
{
}

QSize WindowCaptureDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return QSize(174, 132);
}

void WindowCaptureDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                  const QModelIndex &index) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QRect r = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    QRect tile = r;
    if (selected) {
        painter->setPen(QPen(QColor(QStringLiteral("#0DA5EF")), 2));
        tile = r.adjusted(1, 1, -2, -2);
    } else {
        painter->setPen(Qt::NoPen);
    }
    painter->setBrush(QColor(QStringLiteral("#EFEFEF")));
    painter->drawRoundedRect(tile, 4, 4);

    const QPixmap icon = roleValue(index, "icon").value<QPixmap>();
    const int iconHeight = icon.isNull() ? 0 : int(icon.height() / icon.devicePixelRatio());
    const int iconTop = r.top() + (kHeadHeight - iconHeight) / 2;
    if (!icon.isNull())
        painter->drawPixmap(r.left() + 8, iconTop, icon);

    const QPixmap thumbnail = roleValue(index, "pixmap").value<QPixmap>();
    if (!thumbnail.isNull()) {
        const QSize size = thumbnail.size() / thumbnail.devicePixelRatio();
        const int bandTop = iconTop + iconHeight;
        const int x = r.left() + (r.width() - size.width()) / 2;
        const int y = bandTop + (r.bottom() + 1 - bandTop - size.height()) / 2;
        painter->drawPixmap(x, y, thumbnail);
    }

    painter->setPen(QColor(QStringLiteral("#333333")));
    painter->setFont(m_font);
    const QString title = roleValue(index, "title").toString();
    const QRect titleRect(r.left() + 35, r.top(), r.right() - (r.left() + 35) + 1, kHeadHeight);
    painter->drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter,
                      m_metrics.elidedText(title, Qt::ElideRight, r.width() - 45));

    if ((option.state & QStyle::State_MouseOver) && !selected) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(0, 0, 0, 0x66));
        painter->drawRoundedRect(r, 4, 4);
        painter->setPen(QColor(QStringLiteral("#FFFFFF")));
        painter->drawText(r, Qt::AlignCenter, m_metrics.elidedText(m_hint, Qt::ElideRight, r.width()));
    }
    painter->restore();
}
