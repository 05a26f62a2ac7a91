#pragma once
// Tells the user that speech recognition saved the subtitle files beside the
// videos and offers the next steps; the choice is the modal run's result
// (Result). It acts on nothing itself. GUI thread only.

#include "widgets/korframetitlebar.h"

class QLabel;
class QPushButton;
class QStackedWidget;

class VoiceToTextSuccessTipDialog : public KORFrameTitleBar
{
    Q_OBJECT

public:
    // Closed with the title bar's close button: nothing more happens.
    enum Result { Closed = 0, AddSubtitleToVideo = 1, ViewSubtitle = 2 };

    struct Form
    {
        QStackedWidget *stackedWidget = nullptr;
        QLabel *labelStatus = nullptr;
        QPushButton *pushButtonAddToVideo = nullptr;
        QPushButton *pushButtonView = nullptr;
    };

    explicit VoiceToTextSuccessTipDialog(QWidget *parent = nullptr);

    const Form &form() const { return ui; }

public slots:
    void onAddSubtitleToVideo();
    void onViewSubtitle();

private:
    void _setupUi();

    Form ui;
};
