#include "tools/showkeyboarditem.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>

#include <algorithm>

namespace {

constexpr int kFadeTickMs = 20;
// Transparent after this many ticks (one second); the end is signalled two
// ticks later, so the last transparent frame is on screen before removal.
constexpr int kFadeTicks = 50;
constexpr int kEndTick = 51;
// Room the label's padding takes from the maximum width.
constexpr int kLinePadding = 20;
// Below this maximum width no wrapping is attempted.
constexpr int kMinimumWrapWidth = 100;

} // namespace

ShowKeyBoardItem::ShowKeyBoardItem(QWidget *parent)
    : QWidget(parent)
    , m_styleTemplate(QStringLiteral(
          "QLabel{font-family: 'Microsoft YaHei'; font-size: #size#px; color: #color#; background: #bg-color#;"
          "padding:4px;padding-left: 6px;padding-right: 6px;border-radius: 4px;}"))
{
    setObjectName(QStringLiteral("ShowKeyBoardItem"));
    resize(557, 69);
    horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    horizontalLayout->setSpacing(0);
    labelInput = new QLabel(this);
    labelInput->setObjectName(QStringLiteral("labelInput"));
    // Placeholder of the form; every bubble gets its text before it shows.
    labelInput->setText(QStringLiteral("Input"));
    horizontalLayout->addWidget(labelInput);
    horizontalLayout->addItem(new QSpacerItem(499, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    m_fadeTimer.setInterval(kFadeTickMs);
    connect(&m_fadeTimer, &QTimer::timeout, this, &ShowKeyBoardItem::_onFadeTick);
    _updateLabelStyleSheet(1.0);
}

void ShowKeyBoardItem::setText(const QString &text)
{
    m_text = text;
    // The style's font size is only in the label's font once it is polished.
    labelInput->ensurePolished();
    const int limit = maximumWidth() - kLinePadding;
    if (maximumWidth() <= kMinimumWrapWidth || text.isEmpty()) {
        labelInput->setText(text);
        return;
    }
    const QFontMetrics metrics(labelInput->font());
    QStringList lines;
    QString line;
    for (const QChar c : text) {
        const QString longer = line + c;
        if (!line.isEmpty() && metrics.boundingRect(longer).width() > limit) {
            lines << line;
            line = QString(c);
        } else {
            line = longer;
        }
    }
    lines << line;
    labelInput->setText(lines.join(QLatin1Char('\n')));
}

bool ShowKeyBoardItem::needNewLine(const QString &text) const
{
    if (maximumWidth() <= kMinimumWrapWidth || text.size() < 2)
        return false;
    labelInput->ensurePolished();
    return QFontMetrics(labelInput->font()).boundingRect(text).width() > maximumWidth() - kLinePadding;
}

void ShowKeyBoardItem::setFontStyle(const QColor &font, const QColor &background, int size)
{
    m_fontColor = font;
    m_bgColor = background;
    m_fontSize = size;
    _updateLabelStyleSheet(m_opacity);
}

void ShowKeyBoardItem::lockItem()
{
    m_locked = true;
    _startTimer();
}

void ShowKeyBoardItem::_startTimer()
{
    m_fadeTimer.start();
}

void ShowKeyBoardItem::forceShowEnd()
{
    _onShowEnd();
}

void ShowKeyBoardItem::_onShowEnd()
{
    if (m_ended)
        return;
    m_ended = true;
    m_fadeTimer.stop();
    emit showEnd();
}

void ShowKeyBoardItem::_onFadeTick()
{
    if (m_tickCount >= kEndTick && !m_ended) {
        _onShowEnd();
        return;
    }
    ++m_tickCount;
    m_opacity = std::clamp(1.0 - double(m_tickCount) / kFadeTicks, 0.0, 1.0);
    _updateLabelStyleSheet(m_opacity);
}

void ShowKeyBoardItem::_updateLabelStyleSheet(double opacity)
{
    QColor font = m_fontColor;
    font.setAlpha(std::clamp(int(opacity * 255), 0, 255));
    QColor background = m_bgColor;
    background.setAlpha(std::clamp(int(opacity * 255 * 0.6), 0, 255));
    QString style = m_styleTemplate;
    style.replace(QLatin1String("#color#"), font.name(QColor::HexArgb))
        .replace(QLatin1String("#size#"), QString::number(m_fontSize))
        .replace(QLatin1String("#bg-color#"), background.name(QColor::HexArgb));
    labelInput->setStyleSheet(style);
}
