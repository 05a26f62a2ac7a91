#pragma once

#include <QString>
#include <QWidget>

class QLabel;

// One row of the message centre's list: the title, the date and the red dot
// of an unread message, above a thin separator.
class MessageAdWidget : public QWidget
{
    Q_OBJECT
public:
    MessageAdWidget(const QString &title, const QString &date, bool showRedDot, QWidget *parent = nullptr);

    // Shows the red dot when `show` is true, hides it otherwise.
    void refresh_reddot(bool show) const;

private:
    QLabel *titleLabel = nullptr;
    QWidget *dateArea = nullptr;
    QLabel *redDotLabel = nullptr;
    QLabel *dateLabel = nullptr;
    QLabel *splitLabel = nullptr;
};
