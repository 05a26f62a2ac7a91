#include "widgets/progressdlg.h"

#include "ui_progressdlg.h"

#include "core/globalsignal.h"

#include <QDebug>
#include <QMovie>
#include <QPainter>
#include <QTimer>

#include <exception>

namespace {
// 12 degrees every 50 ms: one full turn in 1.5 s.
constexpr int RotationIntervalMs = 50;
constexpr int RotationStep = 12;
} // namespace

ProgressDlg::ProgressDlg(QWidget *parent)
    : KORFrame(parent)
    , ui(std::make_unique<Ui::ProgressDlg>())
    , ownerWidget(parent)
{
    draggable = true;
    dragHeight = 33;
    cornerRadius = 4;

    ui->setupUi(this);
    // Positions as laid out, so that moving the labels back restores the form.
    ui->gridLayout->activate();
    imagePos = ui->gif_label->pos();
    messagePos = ui->msg_label->pos();

    ui->closeBtn->setProperty("state", QStringLiteral("dialog_close"));
    ui->pushButtonOK->setProperty("state", QStringLiteral("dialog_normal_button"));

    connect(ui->closeBtn, &QToolButton::clicked, this, &ProgressDlg::on_close);
    connect(ui->pushButtonOK, &QPushButton::clicked, this, &ProgressDlg::on_close);
}

ProgressDlg::~ProgressDlg() = default;

void ProgressDlg::showCustomGif(QString text, QString imagePath, int w, int h, bool closable)
{
    Q_UNUSED(w)
    Q_UNUSED(h)
    if (!closable)
        ui->closeBtn->hide();
    ui->widget_2->hide();
    startMovie(imagePath, text);
    setProperty("_fistMoved", false);
    showCenter(ownerWidget);
}

void ProgressDlg::set_info(QString imagePath, QString text)
{
    ui->gif_label->move(imagePos);
    ui->msg_label->move(messagePos);
    ui->widget_2->show();
    if (!imagePath.isEmpty())
        ui->gif_label->setPixmap(QPixmap(imagePath));
    if (!text.isEmpty())
        ui->msg_label->setText(text);
}

void ProgressDlg::startMovie(QString imagePath, QString text)
{
    ui->msg_label->setText(text);

    // At most one animation of each kind: the previous one goes.
    if (rotationTimer) {
        rotationTimer->stop();
        delete rotationTimer;
        rotationTimer = nullptr;
    }
    if (movie) {
        movie->stop();
        delete movie;
        movie = nullptr;
    }
    ui->gif_label->clear();

    if (!imagePath.isEmpty() && imagePath.toLower().endsWith(QLatin1String("png"))) {
        rotating = true;
        if (!sourceImage.load(imagePath))
            qWarning().noquote() << "ProgressDlg::startMovie cannot read" << imagePath;
        rotationTimer = new QTimer(this);
        connect(rotationTimer, &QTimer::timeout, this, &ProgressDlg::onMovieTimerTimeOut);
        rotationTimer->start(RotationIntervalMs);
    } else {
        rotating = false;
        movie = new QMovie(imagePath, QByteArray(), this);
        ui->gif_label->setMovie(movie);
        movie->start();
    }
}

QPixmap ProgressDlg::getRotatePixmap(const QPixmap &source, int angle)
{
    if (source.isNull())
        return source;
    QPixmap turned(source.size());
    turned.fill(Qt::transparent);
    QPainter painter(&turned);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const int cx = source.width() / 2;
    const int cy = source.height() / 2;
    painter.translate(cx, cy);
    painter.rotate(angle % 360);
    painter.translate(-cx, -cy);
    painter.drawPixmap(0, 0, source);
    painter.end();
    return turned;
}

void ProgressDlg::closeGifDlg()
{
    stopAnimation();
    hide();
}

void ProgressDlg::on_close()
{
    // A hidden dialog has nothing to animate; a later startMovie starts again.
    stopAnimation();
    hide();
    emit GlobalSignal::g->ShowLiveSettingSig();
}

void ProgressDlg::onMovieTimerTimeOut()
{
    if (sourceImage.isNull())
        return;
    try {
        ui->gif_label->setPixmap(getRotatePixmap(sourceImage, angle));
        ui->gif_label->repaint();
        angle = (angle + RotationStep) % 360;
    } catch (const std::exception &e) {
        qWarning() << "ProgressDlg::onMovieTimerTimeOut" << e.what();
    } catch (...) {
        qWarning() << "ProgressDlg::onMovieTimerTimeOut unknown exception";
    }
}

void ProgressDlg::stopAnimation()
{
    if (rotating) {
        if (rotationTimer)
            rotationTimer->stop();
    } else if (movie) {
        movie->stop();
    }
}
