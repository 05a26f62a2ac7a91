#pragma once

#include "widgets/korframe.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QVBoxLayout;

// The KORFrame of ordinary dialogs: a 32-pixel title strip with a close
// button at its left end and a white title, and below it the content area
// into which the derived class builds its form. The window takes its size
// from the content (Content::resize). The look comes from the application
// style sheet, selected by the dynamic properties set here.
class KORFrameTitleBar : public KORFrame
{
    Q_OBJECT
public:
    class Content : public QWidget
    {
    public:
        explicit Content(KORFrameTitleBar *frame);
        // Resizes the content and sizes the frame around it: strip, the two
        // separator lines and the content. A frame that is not resizable is
        // fixed at that size.
        void resize(const QSize &size);
    };

    explicit KORFrameTitleBar(QWidget *parent = nullptr);

    void setWindowTitle(const QString &title);
    void setCloseButtonVisible(bool visible);
    // The window becomes the body size plus the shadow band on every side.
    void resize(const QSize &body);

public slots:
    // The close button's action; derived classes put their own closing here.
    virtual void _close();

protected:
    QWidget *titleBarWidget = nullptr;
    QLabel *titleLabel = nullptr;
    QPushButton *closeButton = nullptr;
    QLabel *line1 = nullptr;
    QLabel *line2 = nullptr;
    Content *content = nullptr;
    QVBoxLayout *mainLayout = nullptr;
};
