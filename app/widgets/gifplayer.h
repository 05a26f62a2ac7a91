#pragma once

#include "widgets/korframetitlebar.h"

#include <QString>

class QLabel;
class QMovie;
class QPushButton;

// The illustrated tutorial: one animated GIF whose frames are the pages. The
// player never runs the animation; it shows one frame at a time and lets the
// user step forward and back (bottom row or the arrows over the picture) or
// skip. Each player plays one file: play(path), then exec(). Stepping past the
// last page closes it.
class GIFPlayer : public KORFrameTitleBar
{
    Q_OBJECT
public:
    explicit GIFPlayer(QWidget *parent = nullptr);

    // Loads the file and shows its first page; a player not yet visible is
    // sized to the page (plus the title strip and the button row), placed over
    // its parent and shown.
    void play(const QString &path);
    // A file that gives no page shows nothing: exec() returns 0 at once.
    int exec() override;

public slots:
    // Skip, the close button and the end of the movie: stops and closes.
    void _close() override;
    void onFrameChanged(int frame);

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void onNextBtn();
    void onLastBtn();

private:
    void _initUi();
    void _setupStyleSheet();
    void _connectSlots();
    void placeOverParent();

    QMovie *movie = nullptr;
    int page = 0;
    QLabel *pictureLabel = nullptr;
    QWidget *arrowOverlay = nullptr;
    QPushButton *leftArrow = nullptr;
    QPushButton *rightArrow = nullptr;
    QWidget *buttonRow = nullptr;
    QPushButton *skipButton = nullptr;
    QPushButton *previousButton = nullptr;
    QPushButton *nextButton = nullptr;
};
