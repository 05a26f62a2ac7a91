#include "widgets/gifplayer.h"

#include <QDebug>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Title strip, button row and the layout's gaps below the page.
constexpr int ChromeHeight = 94;

// The common dialogs' buttons (the application style sheet's "state"
// looks), a size larger for the tutorial's large window.
const char *const RowButtonFont = "QPushButton {font-size:14px; min-height:30px; padding: 0px 18px;}";
} // namespace

GIFPlayer::GIFPlayer(QWidget *parent)
    : KORFrameTitleBar(parent)
    , movie(new QMovie(this))
    , page(0)
{
    movie->setCacheMode(QMovie::CacheAll);
    _initUi();
    _setupStyleSheet();
    _connectSlots();
}

void GIFPlayer::_initUi()
{
    setWindowTitle(tr("教程"));

    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 10);
    layout->setSpacing(10);

    pictureLabel = new QLabel(content);
    pictureLabel->setObjectName(QStringLiteral("pictureLabel"));
    pictureLabel->setMovie(movie);
    layout->addWidget(pictureLabel);

    const auto arrow = [](QWidget *parent, const char *name) {
        auto *button = new QPushButton(parent);
        button->setObjectName(QLatin1String(name));
        button->setCursor(Qt::PointingHandCursor);
        button->setMinimumWidth(90);
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        // Flat and never the default button: without the application's style
        // sheet the native panel or the default frame would cover the page.
        button->setFlat(true);
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::NoFocus);
        return button;
    };
    arrowOverlay = new QWidget(pictureLabel);
    arrowOverlay->setObjectName(QStringLiteral("arrowOverlay"));
    auto *arrows = new QHBoxLayout(arrowOverlay);
    arrows->setContentsMargins(0, 0, 0, 0);
    leftArrow = arrow(arrowOverlay, "leftArrow");
    rightArrow = arrow(arrowOverlay, "rightArrow");
    arrows->addWidget(leftArrow);
    arrows->addStretch();
    arrows->addWidget(rightArrow);

    buttonRow = new QWidget(content);
    buttonRow->setMaximumHeight(100);
    auto *row = new QHBoxLayout(buttonRow);
    row->setContentsMargins(30, 0, 146, 0);
    row->setSpacing(30);
    const auto rowButton = [this](const QString &text, const char *name) {
        auto *button = new QPushButton(text, buttonRow);
        button->setObjectName(QLatin1String(name));
        button->setCursor(Qt::PointingHandCursor);
        return button;
    };
    skipButton = rowButton(tr("跳过教程"), "skipButton");
    previousButton = rowButton(tr("上一步"), "previousButton");
    nextButton = rowButton(tr("下一步"), "nextButton");
    row->addWidget(skipButton);
    row->addStretch();
    row->addWidget(previousButton);
    row->addWidget(nextButton);
    row->addStretch();
    layout->addWidget(buttonRow);
}

void GIFPlayer::_setupStyleSheet()
{
    skipButton->setProperty("state", QStringLiteral("dialog_transparent_big_button_12"));
    previousButton->setProperty("state", QStringLiteral("dialog_transparent_big_button_12"));
    nextButton->setProperty("state", QStringLiteral("dialog_normal_button"));
    for (QPushButton *button : {skipButton, previousButton, nextButton})
        button->setStyleSheet(QLatin1String(RowButtonFont));
    leftArrow->setStyleSheet(QStringLiteral("QAbstractButton {background-color:transparent;"
                                            "background:url(resources/vovizodi/guidemap/left.png) center no-repeat;}"));
    rightArrow->setStyleSheet(QStringLiteral("QAbstractButton {background-color:transparent;"
                                             "background:url(resources/vovizodi/guidemap/right.png) center no-repeat;}"));
}

void GIFPlayer::_connectSlots()
{
    connect(skipButton, &QPushButton::clicked, this, &GIFPlayer::_close);
    connect(movie, &QMovie::finished, this, &GIFPlayer::_close);
    connect(movie, &QMovie::frameChanged, this, &GIFPlayer::onFrameChanged);
    connect(rightArrow, &QPushButton::clicked, this, &GIFPlayer::onNextBtn);
    connect(nextButton, &QPushButton::clicked, this, &GIFPlayer::onNextBtn);
    connect(leftArrow, &QPushButton::clicked, this, &GIFPlayer::onLastBtn);
    connect(previousButton, &QPushButton::clicked, this, &GIFPlayer::onLastBtn);
}

void GIFPlayer::play(const QString &path)
{
    movie->setFileName(path);
    if (!movie->jumpToFrame(0))
        qWarning().noquote() << "GIFPlayer::play cannot read" << path;
    if (isVisible())
        return;
    if (movie->frameCount() <= 0)
        return;
    const QSize frame = movie->currentImage().size();
    KORFrameTitleBar::resize(QSize(frame.width(), frame.height() + ChromeHeight));
    placeOverParent();
    show();
    activateWindow();
}

int GIFPlayer::exec()
{
    if (movie->frameCount() <= 0) {
        hide();
        return 0;
    }
    return KORFrameTitleBar::exec();
}

void GIFPlayer::onFrameChanged(int frame)
{
    Q_UNUSED(frame)
}

void GIFPlayer::onNextBtn()
{
    ++page;
    if (page >= movie->frameCount()) {
        _close();
        return;
    }
    movie->jumpToFrame(page);
}

void GIFPlayer::onLastBtn()
{
    page = std::max(page - 1, 0);
    movie->jumpToFrame(page);
}

void GIFPlayer::_close()
{
    movie->stop();
    close();
}

void GIFPlayer::showEvent(QShowEvent *event)
{
    // The frame's own show handling is left out: the player places itself in
    // play(), and its appearance is not announced as an application dialog.
    Q_UNUSED(event)
    arrowOverlay->setGeometry(0, 0, pictureLabel->width(), pictureLabel->height());
}

void GIFPlayer::placeOverParent()
{
    // Centred over the parent when it is on screen, else on the screen.
    QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
    QRect area;
    if (owner && owner->isVisible() && !owner->isMinimized())
        area = owner->frameGeometry();
    else if (QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    if (area.isEmpty())
        return;
    move(area.center() - QPoint(width() / 2, height() / 2));
}
