#include "tools/teleprompterdialog.h"

#include "core/settingstore.h"
#include "main/vovizodiapp.h"
#include "recording/obstolvo.h"
#include "widgets/popupfontslider.h"
#include "widgets/popuptooltip.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

namespace {
const char *const kOptionKey = "hide_teleprompter";

void excludeWindow(WId window, bool hide)
{
    if (OBSTolvo *engine = OBSTolvo::get())
        engine->excludeFromCapture(quint64(window), hide);
}
} // namespace

TeleprompterDialog::TeleprompterDialog(QWidget *parent)
    : KORFrameTitleBar(parent)
{
    setModal(false);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setAttribute(Qt::WA_TranslucentBackground, false);
    shadowMargin = 0;
    mainLayout->setContentsMargins(0, 0, 0, 0);
    cornerRadius = 0;
    dragHeight = 30;
    draggable = true;
    resizable = true;
    showResizeCursors = true;
    titleBarWidget->setStyleSheet(QStringLiteral("QWidget {border-radius: 0px;}"));

    _setupUi();
    setWindowTitle(tr("提词器"));
    content->resize(QSize(600, 138));

    m_visibilityButton->hide();

    m_fontPopup = new PopupFontSlider(this);
    m_fontPopup->setRange(MinFontSize, MaxFontSize);
    m_fontPopup->setValue(DefaultFontSize);
    _updateTextStyleSheet(m_textColor, DefaultFontSize);

    m_tipPopup = new PopupToolTip(this);

    setDisplayAffinity(isDisplayAffinity());
    _setPlaceholder();

    connect(m_fontButton, &QPushButton::clicked, this, &TeleprompterDialog::onFontSettingsButtonClicked);
    connect(m_visibilityButton, &QPushButton::clicked, this, &TeleprompterDialog::onHideBtnClicked);
    connect(m_fontPopup, &PopupFontSlider::valueChanged, this, &TeleprompterDialog::onFontSizeChanged);
    connect(m_textEdit, &QPlainTextEdit::textChanged, this, &TeleprompterDialog::onInputTextChanged);
    if (auto *app = VovizodiApp::current())
        connect(app, &VovizodiApp::modalDialogCountChanged, this, &TeleprompterDialog::onModalDialogCountChanged);

    for (QObject *watched : {static_cast<QObject *>(m_fontButton), static_cast<QObject *>(m_visibilityButton),
                             static_cast<QObject *>(m_fontPopup), static_cast<QObject *>(m_tipPopup)})
        watched->installEventFilter(this);
}

void TeleprompterDialog::_setupUi()
{
    content->setObjectName(QStringLiteral("TeleprompterDialog"));
    auto *grid = new QGridLayout(content);
    grid->setSpacing(0);
    grid->setContentsMargins(8, 8, 8, 8);
    m_textEdit = new QPlainTextEdit(content);
    m_textEdit->setObjectName(QStringLiteral("plainTextEditContent"));
    grid->addWidget(m_textEdit, 0, 0);

    auto *inner = new QGridLayout(m_textEdit);
    inner->setObjectName(QStringLiteral("gridLayout_2"));
    inner->setContentsMargins(0, 0, 7, 4);
    inner->setSpacing(0);
    inner->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 0, 1, 3);
    inner->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    m_visibilityButton = new QPushButton(m_textEdit);
    m_visibilityButton->setObjectName(QStringLiteral("pushButtonVisiable"));
    m_visibilityButton->setFixedSize(24, 24);
    m_visibilityButton->setCursor(Qt::PointingHandCursor);
    m_visibilityButton->setStyleSheet(QStringLiteral(
        "QPushButton {background-color:transparent;background:url(resources/vovizodi/icon/win_view.png) center "
        "no-repeat;}QPushButton:flat {background-color:transparent;background:url(resources/vovizodi/icon/"
        "win_hide.png) center no-repeat;}"));
    inner->addWidget(m_visibilityButton, 1, 1);
    m_fontButton = new QPushButton(m_textEdit);
    m_fontButton->setObjectName(QStringLiteral("pushButtonFontSettings"));
    m_fontButton->setFixedSize(24, 24);
    m_fontButton->setCursor(Qt::PointingHandCursor);
    m_fontButton->setStyleSheet(QStringLiteral(
        "QPushButton {background-color:transparent;background:url(resources/vovizodi/icon/font_size_settings.png) "
        "center no-repeat;}"));
    inner->addWidget(m_fontButton, 1, 2);
}

bool TeleprompterDialog::isDisplayAffinity()
{
    return SettingStore::Obj()->getOption(QLatin1String(kOptionKey), false).toBool();
}

void TeleprompterDialog::setDisplayAffinity(bool hide)
{
    m_visibilityButton->setFlat(hide);
    excludeWindow(winId(), hide);
    emit displayAffinityChanged(hide);
}

void TeleprompterDialog::resetDisplayAffinity()
{
    setDisplayAffinity(false);
    if (isDisplayAffinity())
        setDisplayAffinity(true);
}

void TeleprompterDialog::_updateTextStyleSheet(const QColor &color, int size)
{
    QString sheet = QStringLiteral(
        "QPlainTextEdit{background-color: #F7F7F7; color: #color#; border: none; border-radius: 4px; font-family: "
        "'Microsoft YaHei'; font-size: #size#px;}");
    sheet.replace(QLatin1String("#color#"), color.name());
    sheet.replace(QLatin1String("#size#"), QString::number(size));
    m_textEdit->setStyleSheet(sheet);
}

void TeleprompterDialog::_setPlaceholder()
{
    m_textEdit->setPlaceholderText(tr("在此输入台词，录屏时对着看，防止忘词"));
}

void TeleprompterDialog::_placeBelow(QWidget *popup, QWidget *anchor)
{
    const QPoint global = anchor->mapToGlobal(QPoint(0, 0));
    popup->move(global.x() + (anchor->width() - popup->width()) / 2, global.y() + anchor->height());
}

void TeleprompterDialog::onInputTextChanged()
{
    const QString text = m_textEdit->toPlainText();
    if (text.size() <= MaxTextLength)
        return;
    // The shortened text comes back through this slot once, within the limit.
    m_textEdit->setPlainText(text.left(MaxTextLength));
    m_textEdit->moveCursor(QTextCursor::End);
}

void TeleprompterDialog::onFontSizeChanged(int value)
{
    m_fontSize = std::clamp(value, int(MinFontSize), int(MaxFontSize));
    _updateTextStyleSheet(m_textColor, m_fontSize);
}

void TeleprompterDialog::onFontSettingsButtonClicked()
{
    m_fontPopup->setValue(m_fontSize);
    m_fontPopup->show();
    _placeBelow(m_fontPopup, m_fontButton);
}

void TeleprompterDialog::onHideBtnClicked()
{
    const bool hide = !isDisplayAffinity();
    setDisplayAffinity(hide);
    SettingStore::Obj()->setOption(QLatin1String(kOptionKey), hide);
    _setPlaceholder();
}

void TeleprompterDialog::onModalDialogCountChanged(int count)
{
    const bool onTop = count <= 0;
    const bool wasVisible = isVisible();
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) != onTop)
        setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    // Changing the window flags hides the window.
    if (wasVisible && !isVisible())
        show();
}

bool TeleprompterDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_fontButton || watched == m_visibilityButton) {
        if (event->type() == QEvent::ToolTip) {
            QString text;
            if (watched == m_fontButton)
                text = tr("点击可调整提词器文案大小");
            else if (m_visibilityButton->isFlat())
                text = tr("显示提词器后，录制提词器弹窗");
            else
                text = tr("隐藏提词器后，不录制提词器弹窗");
            m_tipPopup->setText(text);
            _placeBelow(m_tipPopup, static_cast<QWidget *>(watched));
            m_tipPopup->show();
        } else if (event->type() == QEvent::MouseMove) {
            m_tipPopup->close();
        }
    } else if ((watched == m_fontPopup || watched == m_tipPopup) && event->type() == QEvent::Show) {
        QPointer<QWidget> popup = static_cast<QWidget *>(watched);
        QTimer::singleShot(0, this, [popup] {
            if (!popup)
                return;
            excludeWindow(popup->winId(), false);
            excludeWindow(popup->winId(), true);
        });
    }
    return KORFrameTitleBar::eventFilter(watched, event);
}

void TeleprompterDialog::wheelEvent(QWheelEvent *event)
{
    if (m_controlHeld) {
        if (event->angleDelta().y() > 0)
            m_fontSize = std::min(m_fontSize + 1, int(MaxFontSize));
        else
            m_fontSize = std::max(m_fontSize - 1, int(MinFontSize));
        _updateTextStyleSheet(m_textColor, m_fontSize);
    }
    KORFrameTitleBar::wheelEvent(event);
}

void TeleprompterDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Control)
        m_controlHeld = true;
    else if (event->key() == Qt::Key_Escape)
        hide();
    KORFrameTitleBar::keyPressEvent(event);
}

void TeleprompterDialog::keyReleaseEvent(QKeyEvent *event)
{
    m_controlHeld = false;
    KORFrameTitleBar::keyReleaseEvent(event);
}

void TeleprompterDialog::resizeEvent(QResizeEvent *event)
{
    // The whole window drags; the text box covers most of it.
    dragHeight = height();
    KORFrameTitleBar::resizeEvent(event);
}

void TeleprompterDialog::showEvent(QShowEvent *event)
{
    KORFrameTitleBar::showEvent(event);
    QTimer::singleShot(0, this, &TeleprompterDialog::resetDisplayAffinity);
}

void TeleprompterDialog::hideEvent(QHideEvent *event)
{
    KORFrameTitleBar::hideEvent(event);
    SettingStore::Obj()->saveOption();
}
