#include "widgets/vipbutton.h"

#include <QLabel>
#include <QMovie>

VipButton::VipButton(QWidget *parent)
    : QPushButton(parent)
{
    m_movieLabel = new QLabel(this);
    m_textLabel = new QLabel(this);
    m_textLabel->setAlignment(Qt::AlignCenter);
    m_textLabel->setStyleSheet(QStringLiteral("QLabel{backgroud-color:transparent;font-size: 14px;color: #333333;"
                                              "font-weight: 400;font-family: Microsoft YaHei;}"));
    m_movie = new QMovie(this);
    m_movie->setCacheMode(QMovie::CacheAll);
    m_movieLabel->setMovie(m_movie);
    // The labels only show; presses go to the button.
    m_movieLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_textLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
}

VipButton::~VipButton()
{
    m_movie->stop();
    m_movie->deleteLater();
    m_movieLabel->deleteLater();
    m_textLabel->deleteLater();
}

void VipButton::setMovie(const QString &path, const QString &text)
{
    m_textLabel->setText(text);
    m_movie->setFileName(path);
    m_movie->start();
}

void VipButton::resizeEvent(QResizeEvent *event)
{
    QPushButton::resizeEvent(event);
    m_movieLabel->resize(size());
    m_textLabel->resize(size());
}

void VipButton::showEvent(QShowEvent *event)
{
    QPushButton::showEvent(event);
    m_movieLabel->resize(size());
    m_textLabel->resize(size());
    // Without a file there is nothing to play (and QMovie would complain).
    if (!m_movie->fileName().isEmpty())
        m_movie->start();
}

void VipButton::closeEvent(QCloseEvent *event)
{
    m_movie->stop();
    QPushButton::closeEvent(event);
}
