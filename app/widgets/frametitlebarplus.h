#pragma once

#include "widgets/iframe.h"

#include <QWidget>

class FrameTitleBarPlus;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The content area of a FrameTitleBarPlus; sizing it sizes the frame around it.
class ContentWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ContentWidget(FrameTitleBarPlus *frame);

    // The content gets the size; its frame becomes 20 wider (the shadow band)
    // and 53 higher (shadow band and title strip).
    void resize(const QSize &size);
    void resize(int w, int h);
};

// An IFrame with a dark 31-pixel title strip (title on the left, close button
// on the right) over a ContentWidget. Modal and movable by its top strip.
class FrameTitleBarPlus : public IFrame
{
    Q_OBJECT
public:
    explicit FrameTitleBarPlus(QWidget *parent = nullptr);

    void setWindowTitle(const QString &title);
    // The frame becomes the given size plus the shadow band on every side.
    void resize(const QSize &size);
    void resize(int w, int h);

public slots:
    virtual void _close();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

    QWidget *titleWidget = nullptr;
    QHBoxLayout *titleLayout = nullptr;
    QLabel *titleLabel = nullptr;
    QPushButton *closeButton = nullptr;
    ContentWidget *content = nullptr;
    QVBoxLayout *mainLayout = nullptr;
};
