#pragma once

#include "widgets/korframe.h"

#include <QPixmap>
#include <QPoint>
#include <QString>

#include <memory>

class QMovie;
class QTimer;

namespace Ui {
class ProgressDlg;
}

// The small modal box that says that something is under way or has just
// ended: an image over one line of text and, in the result state, an OK row.
// Busy state: a still PNG turns 12 degrees every 50 ms, any other picture
// plays as a movie. Owners create it once with their window as parent and
// reuse it; they show or enable the close and OK buttons of the form
// themselves (include "ui_progressdlg.h" for the form's widgets).
class ProgressDlg : public KORFrame
{
    Q_OBJECT
public:
    explicit ProgressDlg(QWidget *parent = nullptr);
    ~ProgressDlg() override;

    // The pictures of the live-stream boxes: connecting, a refused address
    // or key, no connection.
    static constexpr const char *LoadingImage = "resources/vovizodi/image/loading.png";
    static constexpr const char *LiveErrorImage = "resources/vovizodi/blue/live_error.png";
    static constexpr const char *NoNetworkImage = "resources/vovizodi/blue/net_disconnect.png";

    // Busy state, shown centred on the parent again. `w` and `h` have no
    // effect. Without `closable` the close button is hidden; with it the
    // button's visibility is left as it was.
    void showCustomGif(QString text, QString imagePath, int w, int h, bool closable);
    // Result state: labels back in place, OK row shown, the still picture and
    // the message when not empty. Neither stops an animation nor shows the
    // dialog.
    void set_info(QString imagePath, QString text);
    void startMovie(QString imagePath, QString text);
    // `source` turned clockwise by `angle` degrees about its centre, on a
    // transparent picture of the same size; a null source comes back as is.
    QPixmap getRotatePixmap(const QPixmap &source, int angle);
    void closeGifDlg();

    std::unique_ptr<Ui::ProgressDlg> ui;

public slots:
    // Both buttons: hides the dialog and tells the owners that the user
    // dismissed it (GlobalSignal::ShowLiveSettingSig).
    void on_close();
    void onMovieTimerTimeOut();

private:
    void stopAnimation();

    QWidget *ownerWidget = nullptr;
    QPoint imagePos;
    QPoint messagePos;
    QPixmap sourceImage;
    bool rotating = false;
    QTimer *rotationTimer = nullptr;
    // Not reset when an animation starts again: a new turn goes on where the
    // last one stopped.
    int angle = 0;
    QMovie *movie = nullptr;
};
