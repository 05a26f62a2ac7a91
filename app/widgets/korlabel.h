#pragma once

#include <QLabel>

// A label that reports left clicks. The release may land outside the label:
// a left press on it followed by any left release is one click.
class KORLabel : public QLabel
{
    Q_OBJECT
public:
    explicit KORLabel(QWidget *parent);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};
