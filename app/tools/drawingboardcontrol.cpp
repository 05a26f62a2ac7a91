#include "tools/drawingboardcontrol.h"

#include "core/globalsignal.h"
#include "core/korinfo.h"
#include "core/settingstore.h"

#include <QButtonGroup>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSpacerItem>
#include <QFontMetrics>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const char *const DrawDir = "resources/vovizodi/draw/";
// With and without the logo row; wider when a caption needs it.
const QSize SizeWithLogo(46, 466);
const QSize SizeWithoutLogo(46, 440);
// The form's side margins, and the room a caption keeps to the button's edges.
constexpr int kSideMargins = 16;
constexpr int kCaptionRoom = 6;
// The tool buttons' caption size (ToolButtonStyle).
constexpr int kCaptionPixels = 10;

const char *const ToolButtonStyle =
    "QToolButton {font-size: 10px;background-color: transparent;color: #FEFEFE;border-radius: 2px;padding:0px;}"
    "QToolButton:hover {background-color: transparent;color: #FEFEFE;}"
    "QToolButton:pressed {background-color: #374054;color: #FEFEFE;}"
    "QToolButton:checked {background-color: #374054;color: #FEFEFE;}";
const char *const CloseButtonStyle =
    "* {background-color:transparent; background:url('resources/vovizodi/icon/close_norma.png') center no-repeat;"
    "border-radius: 0px; }"
    "*:hover{ background-color:transparent; background:url('resources/vovizodi/icon/close_hover.png') center "
    "no-repeat;border-radius: 0px; }"
    "*:pressed{ background-color:transparent; background:url('resources/vovizodi/icon/close_clicked.png') center "
    "no-repeat;border-radius: 0px; }";
const char *const SeparatorStyle = "QLabel{background-color: rgba(255, 255, 255, 100);}";

QIcon drawIcon(const char *name)
{
    return QIcon(QString::fromLatin1(DrawDir) + QLatin1String(name));
}

} // namespace

DrawingBoardControl::DrawingBoardControl(QWidget *parent)
    : DrawingBoardFrame(parent)
{
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    setupForm();
    dragByAnyPoint();
    setupStyles();
    setupConnections();
}

void DrawingBoardControl::setupForm()
{
    setObjectName(QStringLiteral("DrawingBoardControl"));
    setWindowTitle(tr("标记工具"));

    ui.gridLayout = new QGridLayout(this);
    ui.gridLayout->setContentsMargins(8, 6, 8, 8);
    ui.gridLayout->setSpacing(0);

    auto container = [this](const char *name) {
        auto *w = new QWidget(this);
        w->setObjectName(QLatin1String(name));
        auto *layout = new QGridLayout(w);
        layout->setContentsMargins(0, 0, 0, 0);
        return w;
    };
    auto separator = [](QWidget *owner, const char *name) {
        auto *line = new QLabel(owner);
        line->setObjectName(QLatin1String(name));
        line->setFixedSize(22, 1);
        line->setStyleSheet(QLatin1String(SeparatorStyle));
        static_cast<QGridLayout *>(owner->layout())->addWidget(line, 0, 0, Qt::AlignCenter);
        return line;
    };
    auto toolButton = [](QWidget *owner, const char *name, const char *icon) {
        auto *b = new QToolButton(owner);
        b->setObjectName(QLatin1String(name));
        b->setMinimumSize(28, 36);
        b->setCursor(Qt::PointingHandCursor);
        if (icon) {
            b->setIcon(drawIcon(icon));
            b->setIconSize(QSize(20, 20));
        }
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        return b;
    };

    ui.widget = container("widget");
    ui.close_tbtn = new QToolButton(ui.widget);
    ui.close_tbtn->setObjectName(QStringLiteral("close_tbtn"));
    ui.close_tbtn->setMinimumSize(20, 20);
    ui.close_tbtn->setMaximumSize(28, 28);
    ui.close_tbtn->setCursor(Qt::PointingHandCursor);
    static_cast<QGridLayout *>(ui.widget->layout())->addWidget(ui.close_tbtn, 0, 0, Qt::AlignCenter);
    ui.gridLayout->addWidget(ui.widget, 0, 0);
    ui.gridLayout->addItem(new QSpacerItem(20, 4, QSizePolicy::Minimum, QSizePolicy::Fixed), 1, 0);
    ui.widget_4 = container("widget_4");
    ui.labelLine1 = separator(ui.widget_4, "labelLine1");
    ui.gridLayout->addWidget(ui.widget_4, 2, 0);
    ui.gridLayout->addItem(new QSpacerItem(20, 6, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 0);

    ui.verticalLayout = new QVBoxLayout();
    ui.verticalLayout->setSpacing(6);
    ui.select_tbtn = toolButton(this, "select_tbtn", "select.png");
    ui.move_btn = toolButton(this, "move_btn", "move.png");
    ui.pen_tbtn = toolButton(this, "pen_tbtn", "pen.png");
    ui.highlight_btn = toolButton(this, "highlight_btn", "highlight.png");
    ui.arrow_btn = toolButton(this, "arrow_btn", "arrow.png");
    ui.rect_btn = toolButton(this, "rect_btn", "rect.png");
    ui.eraser_tbtn = toolButton(this, "eraser_tbtn", "eraser.png");
    for (QToolButton *b : {ui.select_tbtn, ui.move_btn, ui.pen_tbtn, ui.highlight_btn, ui.arrow_btn, ui.rect_btn,
                           ui.eraser_tbtn}) {
        b->setCheckable(true);
        ui.verticalLayout->addWidget(b);
    }
    ui.gridLayout->addLayout(ui.verticalLayout, 5, 0);
    ui.widget_3 = container("widget_3");
    ui.labelLine2 = separator(ui.widget_3, "labelLine2");
    ui.gridLayout->addWidget(ui.widget_3, 6, 0);
    ui.color_btn = toolButton(this, "color_btn", nullptr);
    ui.color_btn->setIconSize(QSize(20, 20));
    ui.gridLayout->addWidget(ui.color_btn, 7, 0);
    ui.size_btn = toolButton(this, "size_btn", "size.png");
    ui.gridLayout->addWidget(ui.size_btn, 8, 0);
    ui.widget_2 = container("widget_2");
    ui.logo_btn = new QToolButton(ui.widget_2);
    ui.logo_btn->setObjectName(QStringLiteral("logo_btn"));
    ui.logo_btn->setMinimumSize(20, 20);
    ui.logo_btn->setCursor(Qt::PointingHandCursor);
    ui.logo_btn->setIcon(drawIcon(KORInfo::IS_TOLVO ? "tolvo_logo.png" : "logo.png"));
    ui.logo_btn->setIconSize(QSize(20, 20));
    static_cast<QGridLayout *>(ui.widget_2->layout())->addWidget(ui.logo_btn, 0, 0, Qt::AlignCenter);
    ui.gridLayout->addWidget(ui.widget_2, 9, 0);

    ui.select_tbtn->setText(tr("鼠标"));
    ui.select_tbtn->setToolTip(tr("Ctrl+Alt+1"));
    ui.move_btn->setText(tr("移动"));
    ui.move_btn->setToolTip(tr("移动标记的内容 (Ctrl+Alt+2)"));
    ui.pen_tbtn->setText(tr("画笔"));
    ui.pen_tbtn->setToolTip(tr("Ctrl+Alt+3"));
    ui.highlight_btn->setText(tr("高亮"));
    ui.highlight_btn->setToolTip(tr("Ctrl+Alt+4"));
    ui.arrow_btn->setText(tr("箭头"));
    ui.arrow_btn->setToolTip(tr("Ctrl+Alt+5"));
    ui.rect_btn->setText(tr("矩形"));
    ui.rect_btn->setToolTip(tr("Ctrl+Alt+6"));
    ui.eraser_tbtn->setText(tr("清除"));
    ui.eraser_tbtn->setToolTip(tr("Ctrl+Alt+7"));
    ui.color_btn->setText(tr("颜色"));
    ui.size_btn->setText(tr("大小"));

    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    m_group->addButton(ui.select_tbtn, 0);
    m_group->addButton(ui.move_btn, 1);
    m_group->addButton(ui.highlight_btn, 2);
    m_group->addButton(ui.arrow_btn, 3);
    m_group->addButton(ui.pen_tbtn, 4);
    m_group->addButton(ui.rect_btn, 5);
    m_group->addButton(ui.eraser_tbtn, 6);

    // Linux keeps the key names "Ctrl", "Alt" and "Shift" in tooltips (macOS
    // shows its symbols), so the form's tooltips join the button texts as
    // they are. The move button keeps its own.
    for (QToolButton *b : {ui.select_tbtn, ui.pen_tbtn, ui.highlight_btn, ui.arrow_btn, ui.rect_btn, ui.eraser_tbtn})
        b->setToolTip(QStringLiteral("%1 (%2)").arg(b->text(), b->toolTip()));
    ui.color_btn->setToolTip(ui.color_btn->text());
    ui.size_btn->setToolTip(ui.size_btn->text());

    // The column is as wide as its longest caption needs ("Rectangle" and
    // the like run longer than the Chinese two characters).
    QFont caption = font();
    caption.setPixelSize(kCaptionPixels);
    const QFontMetrics metrics(caption);
    const QList<QToolButton *> captioned{ui.select_tbtn, ui.move_btn,   ui.pen_tbtn,   ui.highlight_btn, ui.arrow_btn,
                                         ui.rect_btn,   ui.eraser_tbtn, ui.color_btn, ui.size_btn};
    int widest = 0;
    for (QToolButton *b : captioned)
        widest = qMax(widest, metrics.horizontalAdvance(b->text()));
    m_width = qMax(SizeWithLogo.width(), widest + kSideMargins + kCaptionRoom);
    // The buttons fill the column, so that their captions get its width.
    for (QToolButton *b : captioned)
        b->setMinimumWidth(m_width - kSideMargins);
    setFixedSize(m_width, SizeWithLogo.height());
}

void DrawingBoardControl::setupStyles()
{
    const QString style = QLatin1String(ToolButtonStyle);
    for (QAbstractButton *b : m_group->buttons())
        b->setStyleSheet(style);
    for (QToolButton *b : {ui.color_btn, ui.size_btn, ui.logo_btn})
        b->setStyleSheet(style);
    ui.close_tbtn->setStyleSheet(QLatin1String(CloseButtonStyle));
}

void DrawingBoardControl::setupConnections()
{
    for (QAbstractButton *b : m_group->buttons())
        connect(b, &QAbstractButton::clicked, this, &DrawingBoardControl::onButtonClicked);
    connect(ui.color_btn, &QAbstractButton::clicked, this, &DrawingBoardControl::onButtonClicked);
    connect(ui.size_btn, &QAbstractButton::clicked, this, &DrawingBoardControl::onButtonClicked);
    connect(ui.close_tbtn, &QAbstractButton::clicked, this, &DrawingBoardControl::onCloseClicked);
    connect(ui.logo_btn, &QAbstractButton::clicked, this, &DrawingBoardControl::onLogoClicked);
    connect(this, &DrawingBoardControl::drawTypeChanged, this, &DrawingBoardControl::onDrawTypeChanged);
    connect(GlobalSignal::g, &GlobalSignal::recordLogoChanged, this, &DrawingBoardControl::onRecordLogoChanged);
}

void DrawingBoardControl::onButtonClicked(bool)
{
    QObject *button = sender();
    if (button == ui.select_tbtn) {
        emit drawTypeChanged(Info::DRAW_MOUSE);
        emit drawControlTypeChanged(Info::CONTROL_SELECT);
        return;
    }
    emit drawControlTypeChanged(Info::CONTROL_NONE);
    if (button == ui.move_btn)
        emit drawTypeChanged(Info::DRAW_MOVE);
    else if (button == ui.highlight_btn)
        emit drawTypeChanged(Info::DRAW_HIGHLIGHT);
    else if (button == ui.arrow_btn)
        emit drawTypeChanged(Info::DRAW_ARROW);
    else if (button == ui.pen_tbtn)
        emit drawTypeChanged(Info::DRAW_PEN);
    else if (button == ui.rect_btn)
        emit drawTypeChanged(Info::DRAW_RECT);
    else if (button == ui.eraser_tbtn)
        emit drawTypeChanged(Info::DRAW_ERASER);
    else if (button == ui.color_btn)
        emit drawControlTypeChanged(Info::CONTROL_COLOR);
    else if (button == ui.size_btn)
        emit drawControlTypeChanged(Info::CONTROL_SIZE);
}

void DrawingBoardControl::changeDrawTypeAndSendSignal(Info::DRAW_TYPE type)
{
    QToolButton *button = nullptr;
    Info::DRAW_CONTROL_TYPE state = Info::CONTROL_NONE;
    switch (type) {
    case Info::DRAW_MOUSE:
        button = ui.select_tbtn;
        state = Info::CONTROL_SELECT;
        break;
    case Info::DRAW_SELECT:
        state = Info::CONTROL_SELECT;
        break;
    case Info::DRAW_ERASER:
        button = ui.eraser_tbtn;
        break;
    case Info::DRAW_MOVE:
        button = ui.move_btn;
        break;
    case Info::DRAW_PEN:
        button = ui.pen_tbtn;
        break;
    case Info::DRAW_HIGHLIGHT:
        button = ui.highlight_btn;
        break;
    case Info::DRAW_ARROW:
        button = ui.arrow_btn;
        break;
    case Info::DRAW_RECT:
        button = ui.rect_btn;
        break;
    default:
        break;
    }
    if (button)
        button->setChecked(true);
    emit drawControlTypeChanged(state);
    emit drawTypeChanged(type);
}

void DrawingBoardControl::onDrawTypeChanged(Info::DRAW_TYPE type)
{
    if (type == Info::DRAW_MOUSE)
        ui.select_tbtn->setChecked(true);
    // Colour and size mean nothing to the mouse, select, eraser and move tools.
    const bool drawing = type != Info::DRAW_MOUSE && type != Info::DRAW_SELECT && type != Info::DRAW_ERASER
                         && type != Info::DRAW_MOVE;
    ui.color_btn->setEnabled(drawing);
    ui.size_btn->setEnabled(drawing);
}

void DrawingBoardControl::onColorChanged(const QColor &color)
{
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(color, 1));
        painter.setBrush(QBrush(color));
        painter.drawRoundedRect(QRectF(2, 2, 16, 16), 2, 2);
    }
    ui.color_btn->setIcon(QIcon(pixmap));
}

void DrawingBoardControl::onCloseClicked()
{
    emit closeSignal();
}

void DrawingBoardControl::onPenSizeChanged(int size)
{
    const QString file = QString::fromLatin1(DrawDir) + QStringLiteral("size_%1.png").arg(size);
    ui.size_btn->setIcon(QFile::exists(file) ? QIcon(file) : drawIcon("size.png"));
}

void DrawingBoardControl::onLogoClicked()
{
    emit GlobalSignal::g->requestRemoveLogo();
    _updateHeightByLogo();
}

void DrawingBoardControl::onRecordLogoChanged()
{
    _updateHeightByLogo();
}

void DrawingBoardControl::_updateHeightByLogo()
{
    if (!isVisible())
        return;
    const bool logo = SettingStore::Obj()->getOption(QStringLiteral("recordLogo")).toBool(false);
    if (logo && ui.widget_2->isHidden()) {
        ui.widget_2->show();
        setFixedSize(m_width, SizeWithLogo.height());
    } else if (!logo && !ui.widget_2->isHidden()) {
        ui.widget_2->hide();
        setFixedSize(m_width, SizeWithoutLogo.height());
    }
}

void DrawingBoardControl::showEvent(QShowEvent *event)
{
    DrawingBoardFrame::showEvent(event);
    _updateHeightByLogo();
}
