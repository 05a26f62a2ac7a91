#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <QStyledItemDelegate>

// Paints one window of the window-capture picker: a rounded tile with the
// window's icon and title above its thumbnail, a blue outline when selected
// and a dark hint overlay while hovered.
class WindowCaptureDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit WindowCaptureDelegate(QObject *parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QFont m_font;
    QFontMetrics m_metrics;
    QString m_hint;
};
