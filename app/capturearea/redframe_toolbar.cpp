#include "capturearea/redframe.h"

// The frame's toolbar: its widgets, the button reactions, the recording states
// it follows on GlobalSignal and the layout that fits it to the frame's width.

#include "core/globalsignal.h"
#include "core/info.h"
#include "core/korglobalvariant.h"
#include "core/modellocator.h"
#include "core/settingstore.h"
#include "main/vovizodiapp.h"
#include "services/screenhelper.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

QString tr_(const char *context, const char *text)
{
    return QCoreApplication::translate(context, text);
}

// The six image buttons share one template; the image names are inverted on
// purpose (the unchecked state shows the "_checked" picture).
const char *const kButtonTemplate =
    "QPushButton{background-color: transparent; border: none; background-image: "
    "url(resources/vovizodi/redframe/#name#_checked.png); background-repeat: no-repeat; background-position: #iconpos#;"
    " padding-left: 26px; border-radius: 0px; font-size: 14px; color: #BDC8E2;}"
    "QPushButton:hover{background-color: transparent; border: none; background-image: "
    "url(resources/vovizodi/redframe/#name#_checked_hover.png); background-repeat: no-repeat; background-position: #iconpos#;}"
    "QPushButton:pressed{background-color: transparent; border: none; background-image: "
    "url(resources/vovizodi/redframe/#name#_checked_pressed.png); background-repeat: no-repeat; background-position: #iconpos#;}"
    "QPushButton:checked{background-color: transparent; border: none; background-image: "
    "url(resources/vovizodi/redframe/#name#_unchecked.png); background-repeat: no-repeat; background-position: #iconpos#;"
    " padding-left: 26px; border-radius: 0px; font-size: 14px; color: #BDC8E2;}"
    "QPushButton:checked:hover{background-color: transparent; border: none; background-image: "
    "url(resources/vovizodi/redframe/#name#_unchecked_hover.png); background-repeat: no-repeat; background-position: #iconpos#;}"
    "QPushButton:checked:pressed{background-color: transparent; border: none; background-image: "
    "url(resources/vovizodi/redframe/#name#_unchecked_pressed.png); background-repeat: no-repeat; background-position: #iconpos#;}";

const char *const kSizeButtonTemplate =
    "QPushButton{background-color: transparent; border: none; color: white; text-align: left; padding-left: 0px;"
    " padding-right: 20px; border-radius: 4px; font-family: Microsoft YaHei; font-size: 14px;"
    " background-image: url(resources/vovizodi/blue/vovizodi/arrow.png); background-repeat: no-repeat;"
    " background-position: #iconpos#;}"
    "QPushButton:hover, QPushButton:pressed{background-image: url(resources/vovizodi/blue/vovizodi/arrow_hover.png);}"
    "QPushButton:checked{padding-right: 0px; background-image: url(resources/vovizodi/blue/vovizodi/arrow_up.png);}"
    "QPushButton:checked:hover, QPushButton:checked:pressed{background-image: "
    "url(resources/vovizodi/blue/vovizodi/arrow_up_hover.png);}";

QPushButton *makeButton(QWidget *parent, const char *name, bool checkable)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setCheckable(checkable);
    button->setMinimumSize(20, 20);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

void RedFrame::setupForm()
{
    ui = new Form;
    setObjectName(QStringLiteral("RedRrameDialog"));
    setWindowTitle(tr_("RedRrameDialog", "Form"));

    ui->verticalLayout = new QVBoxLayout(this);
    ui->verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    ui->verticalLayout->setSpacing(0);
    ui->verticalLayout->setContentsMargins(0, 0, 0, 0);

    ui->widget_title = new QWidget(this);
    ui->widget_title->setObjectName(QStringLiteral("widget_title"));
    ui->widget_title->setFixedHeight(35);
    ui->widget_title->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    ui->widget_title->setAttribute(Qt::WA_StyledBackground, true);
    ui->verticalLayout->addWidget(ui->widget_title);
    ui->verticalLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    ui->horizontalLayout_4 = new QHBoxLayout(ui->widget_title);
    ui->horizontalLayout_4->setObjectName(QStringLiteral("horizontalLayout_4"));
    ui->horizontalLayout_4->setSpacing(9);
    ui->horizontalLayout_4->setContentsMargins(14, 0, 14, 0);

    ui->widget_3 = new QWidget(ui->widget_title);
    ui->widget_3->setObjectName(QStringLiteral("widget_3"));
    ui->horizontalLayout_3 = new QHBoxLayout(ui->widget_3);
    ui->horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    ui->horizontalLayout_3->setContentsMargins(0, 0, 0, 0);
    ui->button_size = makeButton(ui->widget_3, "button_size", true);
    ui->fixed_btn = makeButton(ui->widget_3, "fixed_btn", true);
    ui->fixed_btn->setFixedSize(20, 20);
    ui->fixed_btn->setToolTip(tr_("RedRrameDialog", "固定"));
    ui->horizontalLayout_3->addWidget(ui->button_size);
    ui->horizontalLayout_3->addWidget(ui->fixed_btn);

    ui->widget_2 = new QWidget(ui->widget_title);
    ui->widget_2->setObjectName(QStringLiteral("widget_2"));
    ui->horizontalLayout_2 = new QHBoxLayout(ui->widget_2);
    ui->horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    ui->horizontalLayout_2->setSpacing(0);
    ui->horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
    ui->label_time = new QLabel(ui->widget_2);
    ui->label_time->setObjectName(QStringLiteral("label_time"));
    ui->label_time->setAlignment(Qt::AlignCenter);
    ui->horizontalLayout_2->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    ui->horizontalLayout_2->addWidget(ui->label_time);
    ui->horizontalLayout_2->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));

    ui->widget = new QWidget(ui->widget_title);
    ui->widget->setObjectName(QStringLiteral("widget"));
    ui->horizontalLayout = new QHBoxLayout(ui->widget);
    ui->horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    ui->horizontalLayout->setSpacing(6);
    ui->horizontalLayout->setContentsMargins(0, 0, 0, 0);
    ui->horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    ui->full_btn = makeButton(ui->widget, "full_btn", true);
    ui->full_btn->setText(tr_("RedRrameDialog", "全屏"));
    ui->full_btn->setToolTip(tr_("RedRrameDialog", "全屏幕"));
    ui->pause_btn = makeButton(ui->widget, "pause_btn", true);
    ui->pushButton_record = makeButton(ui->widget, "pushButton_record", true);
    ui->pushButton_record->setText(tr_("RedRrameDialog", "录制"));
    ui->pushButton_snapshot = makeButton(ui->widget, "pushButton_snapshot", false);
    ui->pushButton_snapshot->setText(tr_("RedRrameDialog", "截图"));
    ui->pushButton_drawing = makeButton(ui->widget, "pushButton_drawing", true);
    ui->pushButton_drawing->setText(tr_("RedRrameDialog", "标记"));
    for (QPushButton *b : {ui->full_btn, ui->pause_btn, ui->pushButton_record, ui->pushButton_snapshot,
                           ui->pushButton_drawing})
        ui->horizontalLayout->addWidget(b);

    ui->pushButton_close = makeButton(ui->widget_title, "pushButton_close", false);
    ui->pushButton_close->setFixedSize(14, 14);
    ui->pushButton_close->setProperty("state", QStringLiteral("dialog_close"));

    ui->horizontalLayout_4->addWidget(ui->widget_3);
    ui->horizontalLayout_4->addWidget(ui->widget_2);
    ui->horizontalLayout_4->addWidget(ui->widget);
}

void RedFrame::setupToolbar()
{
    ui->horizontalLayout_3->insertWidget(0, ui->pushButton_close);
    ui->widget_2->setCursor(Qt::ClosedHandCursor);
    recordText = tr_("RedFrame", "录制");
    recordTip = tr_("RedFrame", "开始录制");
    ui->widget_title->setStyleSheet(QStringLiteral("QWidget#widget_title{background-color: #212735}"));
    ui->label_time->setText(QStringLiteral("00:00:00"));
    ui->label_time->setStyleSheet(
        QStringLiteral("QLabel{font-size: 16px;font-family: Microsoft YaHei;color: #BDC8E2;}"));
    for (QPushButton *b : {ui->pushButton_record, ui->pushButton_snapshot, ui->full_btn, ui->fixed_btn, ui->pause_btn,
                           ui->pushButton_drawing})
        b->installEventFilter(this);
    ui->pause_btn->hide();
    on_pause_rec_toggled(false);
    applyButtonStyles();
    updateDrawingTooltipText();

    GlobalSignal *bus = GlobalSignal::g;
    connect(bus, &GlobalSignal::RecordStartSignal, this, &RedFrame::onRecordStarted);
    connect(bus, &GlobalSignal::RecordStopSignal, this, &RedFrame::onRecordStoped);
    connect(bus, &GlobalSignal::RecordCancelSignal, this, &RedFrame::onRecordCanceled);
    connect(bus, &GlobalSignal::recordTimeChanged, this, &RedFrame::onRecordTimeChanged);
    connect(bus, &GlobalSignal::RecordPauseSignal, ui->pause_btn, &QPushButton::setChecked);
    connect(bus, &GlobalSignal::drawingBoardIsVisibleChanged, this, &RedFrame::onDrawingBoardIsVisibleChanged);
    connect(ui->pushButton_close, &QPushButton::clicked, this, &RedFrame::onCloseButtonClicked);
    connect(ui->pushButton_record, &QPushButton::clicked, this, &RedFrame::onRecordButtonClicked);
    connect(ui->pushButton_snapshot, &QPushButton::clicked, this, &RedFrame::onScreenshotButtonClicked);
    connect(ui->full_btn, &QPushButton::toggled, this, &RedFrame::on_full_screen);
    connect(ui->fixed_btn, &QPushButton::toggled, this, &RedFrame::on_fixed_click);
    connect(ui->pause_btn, &QPushButton::clicked, this, &RedFrame::on_pause_rec_clicked);
    connect(ui->pause_btn, &QPushButton::toggled, this, &RedFrame::on_pause_rec_toggled);
    connect(ui->pushButton_drawing, &QPushButton::clicked, this, &RedFrame::onDrawingClicked);
    connect(ui->button_size, &QPushButton::toggled, this, &RedFrame::on_button_size);

    if (auto *app = VovizodiApp::current()) {
        app->installReportEvent(ui->pushButton_record, tr_("RedFrame", "区域录制-工具栏-录制"), tr_("RedFrame", "8.1"));
        app->installReportEvent(ui->full_btn, tr_("RedFrame", "区域录制-工具栏-全屏"), tr_("RedFrame", "8.2"));
        app->installReportEvent(ui->pushButton_snapshot, tr_("RedFrame", "区域录制-工具栏-截图"), tr_("RedFrame", "8.3"));
        app->installReportEvent(ui->pushButton_close, tr_("RedFrame", "区域录制-工具栏-关闭"), tr_("RedFrame", "8.4"));
        app->installReportEvent(ui->pause_btn, tr_("RedFrame", "区域录制-工具栏-暂停/开始"), tr_("RedFrame", "8.5"));
        app->installReportEvent(ui->fixed_btn, tr_("RedFrame", "区域录制-工具栏-固定/取消"), tr_("RedFrame", "8.7"));
        app->installReportEvent(ui->pushButton_drawing, tr_("RedFrame", "区域录制-工具栏-手写标记"), tr_("RedFrame", "8.8"));
    }
}

void RedFrame::applyButtonStyles()
{
    const bool ltr = layoutDirection() == Qt::LeftToRight;
    const QString iconPos = ltr ? QStringLiteral("left center") : QStringLiteral("right center");
    const QString sizePos = ltr ? QStringLiteral("right center") : QStringLiteral("left center");
    ui->button_size->setStyleSheet(QString::fromLatin1(kSizeButtonTemplate).replace(QStringLiteral("#iconpos#"), sizePos));
    const QList<QPair<QPushButton *, QString>> buttons = {
        {ui->pushButton_record, QStringLiteral("record")}, {ui->full_btn, QStringLiteral("full")},
        {ui->fixed_btn, QStringLiteral("fixed")},          {ui->pause_btn, QStringLiteral("pause")},
        {ui->pushButton_snapshot, QStringLiteral("snapshot")}, {ui->pushButton_drawing, QStringLiteral("drawing")}};
    for (const auto &entry : buttons) {
        QString sheet = QString::fromLatin1(kButtonTemplate);
        sheet.replace(QStringLiteral("#name#"), entry.second).replace(QStringLiteral("#iconpos#"), iconPos);
        entry.first->setStyleSheet(sheet);
    }
}

bool RedFrame::eventFilter(QObject *watched, QEvent *event)
{
    auto *button = qobject_cast<QPushButton *>(watched);
    if (button == ui->pushButton_record
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        // Fires on the press, not the release; the checked state belongs to
        // the recording state handlers.
        emit ui->pushButton_record->clicked(ui->pushButton_record->isChecked());
        return true;
    }
    if (button && event->type() == QEvent::ToolTip) {
        QString text;
        if (button == ui->pushButton_record)
            text = recordTip;
        else if (button == ui->pushButton_snapshot)
            text = tr_("RedFrame", "截屏");
        else
            text = button->toolTip();
        QToolTip::showText(QCursor::pos() - QPoint(0, 40), text, button);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void RedFrame::onCloseButtonClicked()
{
    if (is_full())
        ui->full_btn->setChecked(false);
    emit closeRedFrameSignal();
}

void RedFrame::onRecordButtonClicked()
{
    emit recordSignal();
}

void RedFrame::onScreenshotButtonClicked()
{
    emit screenshotSignal();
}

void RedFrame::on_fixed_click(bool checked)
{
    const QString text = checked ? tr_("RedFrame", "取消") : tr_("RedFrame", "固定");
    ui->fixed_btn->setText(text);
    ui->fixed_btn->setToolTip(text);
}

void RedFrame::on_pause_rec_clicked(bool clicked)
{
    if (GlobalSignal::g->isRecording())
        emit GlobalSignal::g->RecordPauseSignal(clicked);
}

void RedFrame::on_pause_rec_toggled(bool checked)
{
    ui->pause_btn->setText(checked ? tr_("RedFrame", "继续") : tr_("RedFrame", "暂停"));
    const QString hotkey = SettingStore::Obj()->hotkey_data_to_text(QStringLiteral("hotkey_pause"));
    // The pattern is translated before the hotkey goes in: no catalogue holds every key combination.
    const QString tip = checked ? tr_("RovidovidiWindow", "继续录制 (%1)") : tr_("RovidovidiWindow", "暂停录制 (%1)");
    ui->pause_btn->setToolTip(tip.arg(hotkey));
}

void RedFrame::refresh_hotkey()
{
    on_pause_rec_toggled(ui->pause_btn->isChecked());
}

void RedFrame::onDrawingClicked()
{
    _resetDrawingBoardGeom();
    emit GlobalSignal::g->drawingBoardButtonClicked();
    QTimer::singleShot(200, this, [this] { activateWindow(); });
}

void RedFrame::onDrawingBoardIsVisibleChanged(bool value)
{
    ui->pushButton_drawing->setChecked(value);
    updateDrawingTooltipText();
}

void RedFrame::updateDrawingTooltipText()
{
    QString tip;
    if (KORGlobalVariant::Obj()->drawingBoardVisible)
        tip = QStringLiteral("%1 (%2)").arg(tr_("RedFrame", "退出手写标记"), QStringLiteral("ESC"));
    else
        tip = QStringLiteral("%1 (%2)").arg(tr_("RedFrame", "手写标记"),
                                            SettingStore::Obj()->hotkey_data_to_text(QStringLiteral("hotkey_drawing")));
    ui->pushButton_drawing->setToolTip(tip);
}

void RedFrame::onRecordStarted()
{
    recording = true;
    recordText = tr_("RedFrame", "停止");
    recordTip = tr_("RedFrame", "停止录制");
    ui->pushButton_record->setText(recordText);
    ui->pushButton_record->setToolTip(recordTip);
    ui->pushButton_record->setChecked(true);
    ui->full_btn->hide();
    ui->pause_btn->show();
    ui->pushButton_close->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    ui->button_size->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    update_widget_pos();
    // A full-screen recording in region mode needs no frame on screen; the
    // insets are already zero, so the frame is only taken off the screen.
    if (ModelLocator::Get()->getRecordMode() == Info::Get()->RECORD_MODE_AREA && is_full() && isVisible())
        QDialog::setVisible(false);
    update_widget_pos();
}

void RedFrame::onRecordStoped()
{
    recording = false;
    recordText = tr_("RedFrame", "录制");
    recordTip = tr_("RedFrame", "开始录制");
    ui->pushButton_record->setText(recordText);
    ui->pushButton_record->setToolTip(recordTip);
    ui->pushButton_record->setChecked(false);
    ui->full_btn->show();
    ui->pause_btn->hide();
    if (!is_full())
        ui->label_time->setText(QStringLiteral("00:00:00"));
    ui->pushButton_close->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    ui->button_size->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    if (ModelLocator::Get()->getRecordMode() == Info::Get()->RECORD_MODE_AREA && !isVisible())
        show();
    update_widget_pos();
}

void RedFrame::onRecordCanceled()
{
    onRecordStoped();
}

void RedFrame::onRecordTimeChanged(int time)
{
    if (is_full())
        return;
    ui->label_time->setText(QString::asprintf("%02d:%02d:%02d", time / 3600, time % 3600 / 60, time % 60));
}

QString RedFrame::updateCurrentSizeText()
{
    const QString pattern =
        layoutDirection() == Qt::LeftToRight ? QStringLiteral("%1 x %2") : QStringLiteral("× %1 %2");
    if (is_full()) {
        int w = 0, h = 0;
        ScreenHelper::get_real_resolution(&w, &h, GlobalSignal::g->screenIndex);
        return pattern.arg(w).arg(h);
    }
    const Info *info = Info::Get();
    return pattern.arg(width() - info->FRAME_MARGIN_WIDTH).arg(height() - info->FRAME_MARGIN_HEIGHT);
}

void RedFrame::update_widget_pos()
{
    const int w = width();
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(14);
    const QFontMetrics fm(font);
    auto labelled = [&fm](QPushButton *b) { return fm.boundingRect(b->text()).width() + 30; };

    const int L = QFontMetrics(ui->label_time->font()).boundingRect(ui->label_time->text()).width() + 10;
    const QString sizeText = updateCurrentSizeText();
    const int s = QFontMetrics(ui->button_size->font()).boundingRect(sizeText).width();
    const int O = 7 * ui->horizontalLayout_4->spacing() + 2 * ui->horizontalLayout_4->contentsMargins().right();
    const int C = ui->pushButton_close->width();
    const int X = ui->fixed_btn->width();
    const int N = s + 20 + L + O + labelled(ui->full_btn) + labelled(ui->pushButton_snapshot)
                  + labelled(ui->pushButton_drawing)
                  + (ui->pushButton_record->isHidden() ? labelled(ui->pause_btn) : labelled(ui->pushButton_record)) + C
                  + X;

    const bool icons = w < N;
    for (QPushButton *b : {ui->full_btn, ui->pause_btn, ui->pushButton_record, ui->pushButton_snapshot,
                           ui->pushButton_drawing})
        b->setFixedWidth(icons ? 20 : labelled(b));

    const int G = C + X + O + 60;
    const int H = L + G + 26;
    ui->label_time->setVisible(w >= H);

    if (w > s + 20 + L + G || (s + 20 + G < w && w < H)) {
        ui->button_size->setText(sizeText);
        ui->button_size->setFixedWidth(s + 20);
    } else {
        ui->button_size->setText(QString());
        ui->button_size->setFixedWidth(20);
    }

    if (ui->pause_btn->isHidden()) {
        ui->button_size->show();
        ui->fixed_btn->setVisible(!is_full());
    } else if (w < H) {
        ui->button_size->hide();
        ui->fixed_btn->hide();
        ui->label_time->show();
    } else {
        ui->button_size->show();
        ui->fixed_btn->setVisible(!is_full());
    }
}
