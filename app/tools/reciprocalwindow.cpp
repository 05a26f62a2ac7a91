#include "tools/reciprocalwindow.h"

#include "capturearea/redframe.h"
#include "core/globalsignal.h"
#include "core/korinfo.h"
#include "core/settingstore.h"
#include "services/platformcompositing.h"
#include "services/screenhelper.h"
#include "widgets/roundedmask.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The panel's corner radius, as its style sheet draws it.
constexpr int kPanelRadius = 10;

QString hotkeyText(const char *key)
{
    return SettingStore::Obj()->hotkey_data_to_text(QLatin1String(key));
}

} // namespace

ReciprocalWindow::ReciprocalWindow(RedFrame *redFrame, QWidget *parent)
    : AbstractMoveDialog(parent)
    , frame(redFrame)
{
    setWindowFlags(windowFlags() | Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground, true);
    setAttribute(Qt::WA_Hover, true);
    count_ = 3;

    setupForm();
    setup_stylesheet();
    ui.label_2->setText(tr("%1结束录制").arg(hotkeyText("hotkey_stop")));
    ui.label_3->setText(tr("%1快速截屏，%2显示主窗口").arg(hotkeyText("hotkey_screenshot"), hotkeyText("hotkey_show_window")));
    ui.label_4->setText(tr("%1暂停录制，%2显示/隐藏摄像头").arg(hotkeyText("hotkey_pause"), hotkeyText("hotkey_webcam")));
    set_start_number(SettingStore::Obj()->getRecordCountdown());

    connect(GlobalSignal::g, &GlobalSignal::HotkeyRecordStopSignal, this, &ReciprocalWindow::hotkey);
    connect(GlobalSignal::g, &GlobalSignal::HotkeyRecordCancelSignal, this, &ReciprocalWindow::hotkey);
}

void ReciprocalWindow::setupForm()
{
    setObjectName(QStringLiteral("rciprocal_window"));
    setWindowTitle(tr("倒数窗口"));
    resize(283, 283);
    ui.horizontalLayout = new QHBoxLayout(this);
    ui.horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    ui.horizontalLayout->setSpacing(0);
    ui.horizontalLayout->setContentsMargins(10, 10, 10, 10);
    ui.widget = new QWidget(this);
    ui.widget->setObjectName(QStringLiteral("widget"));
    ui.horizontalLayout->addWidget(ui.widget);
    ui.verticalLayout = new QVBoxLayout(ui.widget);
    ui.verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    ui.verticalLayout->setSpacing(0);
    ui.verticalLayout->setContentsMargins(0, 0, 0, 23);
    auto label = [this](const char *name, const char *style) {
        auto *l = new QLabel(ui.widget);
        l->setObjectName(QLatin1String(name));
        l->setAlignment(Qt::AlignCenter);
        l->setStyleSheet(QLatin1String(style));
        ui.verticalLayout->addWidget(l);
        return l;
    };
    ui.label = label("label", "font-size: 100px;\nfont-family:Microsoft YaHei;\nfont-weight:600;\ncolor:rgba(52,52,52,1);\n"
                              "background-color:transparent;\npadding: 13px 0px 8px 0px");
    ui.label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    ui.label_2 = label("label_2", "font-size:24px;\nfont-family:Microsoft YaHei;\nfont-weight:400;\n"
                                  "color:rgba(102,102,102,1);\nbackground-color:transparent;");
    ui.label_4 = label("label_4", "font-size:12px;\nfont-family:Microsoft YaHei;\nfont-weight:400;\n"
                                  "color:rgba(102,102,102,1);\nbackground-color:transparent;\npadding: 10px 0px 0px 0px");
    ui.label_3 = label("label_3", "font-size:12px;\nfont-family:Microsoft YaHei;\nfont-weight:400;\n"
                                  "color:rgba(102,102,102,1);\nbackground-color:transparent;\npadding: 0px 0px 0px 0px");
}

void ReciprocalWindow::setup_stylesheet()
{
    const QString pattern = QStringLiteral(".QWidget{background-color: %1;border-radius:%2px;}");
    ui.widget->setStyleSheet(
        pattern.arg(KORInfo::IS_VENDLE ? QStringLiteral("#FFFEFEFE") : QStringLiteral("#E6FEFEFE")).arg(kPanelRadius));
    connect(&tickTimer, &QTimer::timeout, this, &ReciprocalWindow::on_timeout, Qt::UniqueConnection);
}

void ReciprocalWindow::set_start_number(int number)
{
    count_ = number;
    ui.label->setText(QString::number(number));
}

void ReciprocalWindow::setVisible(bool visible)
{
    // Without a compositing manager the translucent corners would be black:
    // the window is cut to its panel instead.
    if (visible && !isVisible() && testAttribute(Qt::WA_TranslucentBackground)
        && !PlatformCompositing::isCompositingManagerRunning()) {
        qInfo() << "ReciprocalWindow::setVisible no compositing manager: shaped countdown";
        setAttribute(Qt::WA_TranslucentBackground, false);
    }
    if (visible)
        updateShape();
    AbstractMoveDialog::setVisible(visible);
}

void ReciprocalWindow::resizeEvent(QResizeEvent *event)
{
    AbstractMoveDialog::resizeEvent(event);
    updateShape();
}

void ReciprocalWindow::updateShape()
{
    RoundedMask::apply(this, rect().marginsRemoved(ui.horizontalLayout->contentsMargins()), kPanelRadius);
}

void ReciprocalWindow::showEvent(QShowEvent *event)
{
    AbstractMoveDialog::showEvent(event);
    if (resultGiven)
        return;
    if (!frame || frame->isHidden() || frame->is_full()) {
        ScreenHelper::move_to_screen_centre(this, GlobalSignal::g->screenIndex);
    } else {
        move(frame->x() + (frame->width() - width()) / 2, frame->y() + (frame->height() - height()) / 2);
    }
    tickTimer.start(1000);
    emit reciprocalStartSignal();
}

void ReciprocalWindow::on_timeout()
{
    if (resultGiven)
        return;
    --count_;
    ui.label->setText(QString::number(std::max(count_, 0)));
    if (count_ > 0)
        return;
    resultGiven = true;
    tickTimer.stop();
    emit reciprocalStopSignal();
    close();
    emit reciprocalDialogResultSignal(0);
}

void ReciprocalWindow::hotkey()
{
    // A result already given stands: a recording is never both started and
    // cancelled.
    if (resultGiven)
        return;
    resultGiven = true;
    tickTimer.stop();
    emit reciprocalCancelSignal();
    done(1);
    emit reciprocalDialogResultSignal(1);
}
