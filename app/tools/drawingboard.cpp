#include "tools/drawingboard.h"

#include "core/globalsignal.h"
#include "core/korglobalvariant.h"
#include "core/settingstore.h"
#include "media/datacenter.h"
#include "services/platformcompositing.h"
#include "services/privatefile.h"
#include "tools/drawingboardcolorcontrol.h"
#include "tools/drawingboardcontrol.h"
#include "tools/drawingboardsizecontrol.h"
#include "tools/drawingboardview.h"
#include "widgets/korwarningdialog.h"

#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QSettings>
#include <QShortcut>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <iterator>

namespace {

const char *const SettingsGroup = "Draw";
const char *const SettingsFile = ".draw.settings";
// Esc and the close button hide the board this much later, after the
// toolbar and popups have gone.
const int CloseDelayMs = 500;
// Larger pen sizes in the settings file are taken as damage.
const int MaxPenSize = 100;
// Where each cursor's tip lies in its picture.
const int CursorHotX = 2;
const int CursorHotY = 18;

struct ToolKeys
{
    QString colorKey;
    QString colorDefault;
    QString sizeKey;
    int sizeDefault = 0;
};

// The settings of the four tools that draw; none for the others.
bool toolKeys(int tool, ToolKeys *keys)
{
    Info *info = Info::Get();
    switch (tool) {
    case Info::DRAW_PEN:
        *keys = {info->PEN_COLOR_KEY, info->COLOR_RED, info->PEN_SIZE_KEY, 2};
        return true;
    case Info::DRAW_HIGHLIGHT:
        *keys = {info->HIGHLIGHT_COLOR_KEY, info->COLOR_YELLOW, info->HIGHLIGHT_SIZE_KEY, 16};
        return true;
    case Info::DRAW_ARROW:
        *keys = {info->ARROW_COLOR_KEY, info->COLOR_RED, info->ARROW_SIZE_KEY, 6};
        return true;
    case Info::DRAW_RECT:
        *keys = {info->RECT_COLOR_KEY, info->COLOR_RED, info->RECT_SIZE_KEY, 2};
        return true;
    default:
        return false;
    }
}

// The shortcuts in the order they are created; the seven tool shortcuts
// follow the first two.
const char *const ShortcutKeys[] = {"delete",     "ctrl+a",     "Ctrl+Alt+1", "Ctrl+Alt+2",
                                    "Ctrl+Alt+3", "Ctrl+Alt+4", "Ctrl+Alt+5", "Ctrl+Alt+6",
                                    "Ctrl+Alt+7", "Esc",        "Ctrl+S"};
const int FirstToolShortcut = 2;
const Info::DRAW_TYPE ShortcutTools[] = {Info::DRAW_MOUSE,     Info::DRAW_MOVE,  Info::DRAW_PEN,
                                         Info::DRAW_HIGHLIGHT, Info::DRAW_ARROW, Info::DRAW_RECT,
                                         Info::DRAW_ERASER};

} // namespace

DrawingBoard::DrawingBoard(QWidget *parent)
    : KORDialog(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    listedInDockMenu = false;
    m_control = new DrawingBoardControl(this);
    QDir().mkpath(QFileInfo(settingsFilePath()).absolutePath());
    m_settings = new QSettings(settingsFilePath(), QSettings::IniFormat, this);

    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // X11 shows the screen below only through a window with an alpha
    // channel, fixed when the native window is made, so this comes first.
    setAttribute(Qt::WA_TranslucentBackground, true);
    setStyleSheet(QStringLiteral("QDialog {border: 2px solid transparent; background-color: transparent; }"));
    winId();

    setupUi();
    setupConnections();
}

DrawingBoard::~DrawingBoard()
{
    qDebug() << "DrawingBoard::~DrawingBoard";
}

QString DrawingBoard::settingsFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/')
           + QLatin1String(SettingsFile);
}

void DrawingBoard::setupUi()
{
    m_view = new DrawingBoardView(this);
    for (const char *key : ShortcutKeys) {
        auto *shortcut = new QShortcut(QKeySequence(QLatin1String(key), QKeySequence::NativeText), this);
        m_shortcuts.append(shortcut);
    }
    m_shortcuts[0]->setContext(Qt::WindowShortcut);
    m_shortcuts[1]->setContext(Qt::WindowShortcut);
    for (int i = FirstToolShortcut; i < m_shortcuts.size(); ++i)
        m_shortcuts[i]->setContext(Qt::ApplicationShortcut);

    m_colorControl = new DrawingBoardColorControl(this);
    m_sizeControl = new DrawingBoardSizeControl(this);
    const QString dir = QStringLiteral("resources/vovizodi/draw/");
    m_penCursor = QCursor(QPixmap(dir + QStringLiteral("pen_mouse.png")), CursorHotX, CursorHotY);
    m_highlightCursor = QCursor(QPixmap(dir + QStringLiteral("highlight_mouse.png")), CursorHotX, CursorHotY);
    m_eraserCursor = QCursor(QPixmap(dir + QStringLiteral("eraser_mouse.png")), CursorHotX, CursorHotY);

    onDrawTypeChanged(Info::DRAW_MOUSE);
    m_control->onDrawTypeChanged(Info::DRAW_MOUSE);
    m_drawControlType = Info::CONTROL_SELECT;
    m_view->onClearAllSeleted();
    m_colorControl->hide();
    m_sizeControl->hide();
    update();
    const QColor initial(Info::Get()->COLOR_RED);
    changeColorFun(initial);
    saveCurrentColor(initial);
}

void DrawingBoard::setupConnections()
{
    connect(m_control, &DrawingBoardControl::drawTypeChanged, this, &DrawingBoard::onDrawTypeChanged);
    connect(m_control, &DrawingBoardControl::drawControlTypeChanged, this, &DrawingBoard::onDrawControlTypeChanged);
    connect(m_control, &DrawingBoardControl::closeSignal, this, &DrawingBoard::onClose);
    connect(m_view, &DrawingBoardView::selectRectChanged, this, &DrawingBoard::onSelectedRectChanged);
    connect(m_colorControl, &DrawingBoardColorControl::colorChanged, this, &DrawingBoard::onColorChanged);
    connect(m_sizeControl, &DrawingBoardSizeControl::penSizeChanged, this, &DrawingBoard::onPenSizeChanged);
    connect(m_shortcuts[0], &QShortcut::activated, this, &DrawingBoard::onDeleteShortcut);
    connect(m_shortcuts[1], &QShortcut::activated, this, &DrawingBoard::onSelectAllShortcut);
    for (int i = FirstToolShortcut; i < FirstToolShortcut + 7; ++i)
        connect(m_shortcuts[i], &QShortcut::activated, this, &DrawingBoard::onShotcutClicked);
    connect(m_shortcuts[9], &QShortcut::activated, this, &DrawingBoard::onClose);
    connect(m_shortcuts[10], &QShortcut::activated, this, &DrawingBoard::onSaveShortcut);
    connect(GlobalSignal::g, &GlobalSignal::shownAppDialog, this, &DrawingBoard::onShownAppDialog);
    connect(GlobalSignal::g, &GlobalSignal::hideOrCloseAppDialog, this, &DrawingBoard::onHideAppDialog);
}

bool DrawingBoard::checkCanShow()
{
    if (PlatformCompositing::isCompositingManagerRunning())
        return true;
    qInfo() << "DrawingBoard::checkCanShow skip: no compositing manager, the board would black out the screen";
    showWarning(tr("画板需要合成管理器（例如 xcompmgr）才能透明显示。当前没有运行合成管理器，画板无法打开。"));
    return false;
}

void DrawingBoard::showWarning(const QString &message)
{
    if (m_warning)
        m_warning->close();
    auto *warning = new KORWarningDialog(QString(), message, QString(), nullptr, nullptr);
    warning->setAttribute(Qt::WA_DeleteOnClose);
    m_warning = warning;
    warning->showCenter(nullptr);
}

void DrawingBoard::changeDrawType(Info::DRAW_TYPE type)
{
    m_control->changeDrawTypeAndSendSignal(type);
}

void DrawingBoard::onDrawTypeChanged(Info::DRAW_TYPE type)
{
    m_drawType = type;
    m_view->setCurrentDrawType(type);
    m_colorControl->onDrawTypeChanged(type);
    m_sizeControl->onDrawTypeChanged(type);

    if (type == Info::DRAW_PEN)
        setCursor(m_penCursor);
    else if (type == Info::DRAW_ERASER)
        setCursor(m_eraserCursor);
    else if (type == Info::DRAW_HIGHLIGHT)
        setCursor(m_highlightCursor);
    else
        setCursor(Qt::ArrowCursor);

    ToolKeys keys;
    if (toolKeys(type, &keys)) {
        // A damaged value falls back to that key's default; the other keys
        // keep theirs.
        QColor color(getDrawSetting(keys.colorKey, keys.colorDefault).toString());
        if (!color.isValid())
            color = QColor(keys.colorDefault);
        bool isNumber = false;
        int size = getDrawSetting(keys.sizeKey, keys.sizeDefault).toString().toInt(&isNumber);
        if (!isNumber || size > MaxPenSize)
            size = keys.sizeDefault;
        size = std::max(size, 1);
        m_view->onColorChanged(color);
        m_control->onColorChanged(color);
        m_colorControl->onColorChanged(color);
        m_view->onPenSizeChanged(size);
        m_control->onPenSizeChanged(size);
        m_sizeControl->onPenSizeChanged(size);
    }

    switchDrawboardStylesheet(type);
    updateMask(type < 2);
}

void DrawingBoard::onDrawControlTypeChanged(Info::DRAW_CONTROL_TYPE type)
{
    m_drawControlType = type;
    m_view->onClearAllSeleted();
    if (type == Info::CONTROL_COLOR)
        onShowColorControl();
    else if (type == Info::CONTROL_SIZE)
        onShowSizeControl();
    else
        onHideControls();
    update();
}

void DrawingBoard::onSelectedRectChanged(const QRectF &rect)
{
    m_selectRect = rect;
    m_selectRectShown = rect.width() > 0 || rect.height() > 0;
    update();
}

void DrawingBoard::onColorChanged(const QColor &color)
{
    changeColorFun(color);
    saveCurrentColor(color);
}

void DrawingBoard::onPenSizeChanged(int size)
{
    changePenWidthFun(size);
    saveCurrentPenSize(size);
}

void DrawingBoard::changeColorFun(const QColor &color)
{
    m_view->onColorChanged(color);
    m_control->onColorChanged(color);
    m_colorControl->onColorChanged(color);
}

void DrawingBoard::changePenWidthFun(int width)
{
    m_view->onPenSizeChanged(width);
    m_control->onPenSizeChanged(width);
    m_sizeControl->onPenSizeChanged(width);
}

void DrawingBoard::setDrawSetting(const QString &key, const QVariant &value)
{
    m_settings->beginGroup(QLatin1String(SettingsGroup));
    m_settings->setValue(key, value);
    m_settings->endGroup();
    m_settings->sync();
    if (m_settings->status() != QSettings::NoError)
        qWarning().noquote() << "DrawingBoard::setDrawSetting skip: cannot write" << m_settings->fileName();
}

QVariant DrawingBoard::getDrawSetting(const QString &key, const QVariant &defaultValue)
{
    m_settings->beginGroup(QLatin1String(SettingsGroup));
    const QVariant value = m_settings->value(key, defaultValue);
    m_settings->endGroup();
    return value;
}

void DrawingBoard::saveCurrentColor(const QColor &color)
{
    ToolKeys keys;
    if (toolKeys(m_drawType, &keys))
        setDrawSetting(keys.colorKey, color.name(QColor::HexRgb));
}

void DrawingBoard::saveCurrentPenSize(int size)
{
    ToolKeys keys;
    if (toolKeys(m_drawType, &keys))
        setDrawSetting(keys.sizeKey, size);
}

void DrawingBoard::onDeleteShortcut()
{
    m_view->onDeleteSeletedItems();
    updateMaskAuto();
}

void DrawingBoard::onSelectAllShortcut()
{
    m_view->onSelectAll();
}

void DrawingBoard::onShotcutClicked()
{
    if (!isVisible()) {
        qDebug() << "DrawingBoard::onShotcutClicked skip: not visible";
        return;
    }
    const int index = m_shortcuts.indexOf(qobject_cast<QShortcut *>(sender())) - FirstToolShortcut;
    if (index >= 0 && index < int(std::size(ShortcutTools)))
        m_control->changeDrawTypeAndSendSignal(ShortcutTools[index]);
}

void DrawingBoard::onSaveShortcut()
{
    if (isHidden())
        return;
    QPixmap pixmap(m_view->size());
    if (pixmap.isNull()) {
        qDebug() << "DrawingBoard::onSaveShortcut skip: nothing to render";
        return;
    }
    pixmap.fill(Qt::transparent);
    {
        // The marks alone, over a transparent canvas: the screen below is
        // not part of the drawing.
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing, true);
        m_view->drawingScene()->render(&painter, QRectF(pixmap.rect()), QRectF(pixmap.rect()));
    }
    // Encoded here and written by PrivateFile into the name made for it:
    // QPixmap::save would open the name, and write through a link planted
    // there.
    QByteArray png;
    QBuffer buffer(&png);
    const QString path = DataCenter::Obj()->getNewScreenshotFilename(QStringLiteral("png"));
    if (path.isEmpty() || !buffer.open(QIODevice::WriteOnly) || !pixmap.save(&buffer, "PNG")
        || !PrivateFile::fillNew(path, png)) {
        PrivateFile::dropUnfilled(path);
        // The marks stay on the board, so the user can try again.
        const QString folder = SettingStore::Obj()->getScreenshotPath();
        qWarning().noquote() << "DrawingBoard::onSaveShortcut skip: cannot write" << (path.isEmpty() ? folder : path);
        showWarning(tr("标记截图保存失败，无法写入文件夹 %1。").arg(QDir::toNativeSeparators(folder)));
        return;
    }
    DataCenter::Obj()->add_screenshot(path, true, true, true, QStringLiteral("png"));
}

void DrawingBoard::onClose()
{
    m_view->setEnabled(false);
    m_view->onClearAllItems();
    m_control->hide();
    m_sizeControl->hide();
    m_colorControl->hide();
    update();
    QTimer::singleShot(CloseDelayMs, this, [this] {
        KORGlobalVariant::Obj()->drawingBoardVisible = false;
        hide();
        emit GlobalSignal::g->drawingBoardIsVisibleChanged(false);
    });
}

void DrawingBoard::onShownAppDialog()
{
    m_appDialogShown = true;
    m_view->hide();
    update();
}

void DrawingBoard::onHideAppDialog()
{
    m_appDialogShown = false;
    m_view->show();
    update();
}

void DrawingBoard::onShowColorControl()
{
    m_sizeControl->hide();
    m_colorControl->show();
    moveColorControl();
}

void DrawingBoard::onShowSizeControl()
{
    m_sizeControl->show();
    m_colorControl->hide();
    moveSizeControl();
}

void DrawingBoard::onHideControls()
{
    m_colorControl->hide();
    m_sizeControl->hide();
}

void DrawingBoard::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
}

void DrawingBoard::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
}

void DrawingBoard::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
}

void DrawingBoard::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        onClose();
        event->ignore();
        return;
    }
    KORDialog::keyPressEvent(event);
}

void DrawingBoard::closeEvent(QCloseEvent *event)
{
    KORDialog::closeEvent(event);
    m_view->onClearAllItems();
    m_control->close();
}
