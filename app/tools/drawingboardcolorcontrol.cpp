#include "tools/drawingboardcolorcontrol.h"

#include <QButtonGroup>
#include <QColorDialog>
#include <QGridLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

DrawingBoardColorControl::DrawingBoardColorControl(QWidget *parent)
    : DrawingBoardFrame(parent)
{
    setupForm();
    dragByAnyPoint();
    setupStyles();
    setupConnections();
}

void DrawingBoardColorControl::setupForm()
{
    setObjectName(QStringLiteral("DrawingBoardColorControl"));
    setWindowTitle(tr("画笔颜色"));
    setFixedSize(38, 168);
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(7, 6, 7, 8);
    auto *column = new QVBoxLayout();
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(4);
    grid->addLayout(column, 0, 0);

    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    auto add = [&](const char *container, const char *name, bool select) {
        auto *w = new QWidget(this);
        w->setObjectName(QLatin1String(container));
        auto *layout = new QGridLayout(w);
        layout->setHorizontalSpacing(0);
        layout->setContentsMargins(select ? 1 : 0, select ? 1 : 0, select ? 1 : 0, select ? 1 : 0);
        auto *b = new QPushButton(w);
        b->setObjectName(QLatin1String(name));
        b->setCheckable(true);
        b->setCursor(Qt::PointingHandCursor);
        b->setMinimumSize(select ? QSize(20, 20) : QSize(16, 16));
        layout->addWidget(b, 0, 0);
        column->addWidget(w);
        m_group->addButton(b, m_group->buttons().size());
        return b;
    };
    ui.pushButtonRed = add("widgetRed", "pushButtonRed", false);
    ui.pushButtonBlue = add("widgetBlue", "pushButtonBlue", false);
    ui.pushButtonGreen = add("widgetGreen", "pushButtonGreen", false);
    ui.pushButtonYellow = add("widgetYellow", "pushButtonYellow", false);
    ui.pushButtonCurrent = add("widgetCurrent", "pushButtonCurrent", false);
    ui.pushButtonSelect = add("widgetSelect", "pushButtonSelect", true);

    for (QPushButton *b : {ui.pushButtonRed, ui.pushButtonBlue, ui.pushButtonGreen, ui.pushButtonYellow,
                           ui.pushButtonCurrent})
        setButtonIcon(b, paletteColor(b));
    ui.pushButtonSelect->setIcon(QIcon(QStringLiteral("resources/vovizodi/draw/color.png")));
    ui.pushButtonSelect->setIconSize(QSize(20, 20));
}

void DrawingBoardColorControl::setupStyles()
{
    for (QAbstractButton *b : m_group->buttons())
        b->setStyleSheet(popupButtonStyle());
}

void DrawingBoardColorControl::setupConnections()
{
    for (QAbstractButton *b : m_group->buttons())
        connect(b, &QAbstractButton::clicked, this, &DrawingBoardColorControl::onButtonClicked);
}

QColor DrawingBoardColorControl::paletteColor(QObject *button) const
{
    Info *info = Info::Get();
    if (button == ui.pushButtonRed)
        return QColor(info->COLOR_RED);
    if (button == ui.pushButtonBlue)
        return QColor(info->COLOR_BLUE);
    if (button == ui.pushButtonGreen)
        return QColor(info->COLOR_GREEN);
    if (button == ui.pushButtonYellow)
        return QColor(info->COLOR_YELLOW);
    if (button == ui.pushButtonCurrent)
        return QColor(info->COLOR_WHITE);
    return QColor();
}

void DrawingBoardColorControl::onButtonClicked(bool)
{
    QObject *button = sender();
    if (button != ui.pushButtonSelect) {
        const QColor color = paletteColor(button);
        if (color.isValid())
            emit colorChanged(color);
        return;
    }
    QColorDialog dialog(m_color, this);
    dialog.setStyleSheet(QStringLiteral("QDialog{background:#ffffff;}"));
    dialog.exec();
    // However it was closed, the colour it showed last is the choice.
    const QColor chosen = dialog.currentColor();
    if (chosen.isValid())
        emit colorChanged(chosen);
}

void DrawingBoardColorControl::onColorChanged(const QColor &color)
{
    m_color = color;
    if (!color.isValid())
        return;
    const QString name = color.name().toUpper();
    for (QPushButton *b : {ui.pushButtonRed, ui.pushButtonBlue, ui.pushButtonGreen, ui.pushButtonYellow,
                           ui.pushButtonCurrent}) {
        if (paletteColor(b).name().toUpper() == name) {
            b->setChecked(true);
            return;
        }
    }
    ui.pushButtonSelect->setChecked(true);
}

void DrawingBoardColorControl::onDrawTypeChanged(Info::DRAW_TYPE type)
{
    m_drawType = type;
}

QPixmap DrawingBoardColorControl::makeColorPixmap(const QColor &color)
{
    QPixmap pixmap(44, 44);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(color, 1));
    painter.setBrush(QBrush(color));
    painter.drawRoundedRect(QRectF(6, 6, 32, 32), 4, 4);
    return pixmap;
}

void DrawingBoardColorControl::setButtonIcon(QPushButton *button, const QColor &color)
{
    if (!button)
        return;
    button->setIcon(QIcon(makeColorPixmap(color)));
    button->setIconSize(QSize(22, 22));
}
