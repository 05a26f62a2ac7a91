#include "capturearea/redframe.h"

// Size presets, full screen, the custom region and the last region.

#include "capturearea/comboboxbuttonmenu.h"
#include "capturearea/customprecinctdialog.h"
#include "core/globalsignal.h"
#include "core/info.h"
#include "core/modellocator.h"
#include "core/settingstore.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <cmath>

void RedFrame::set_geometry_index(int index)
{
    menu->select_btn(index);
}

void RedFrame::placeSizeMenu()
{
    if (!menu)
        return;
    const QPoint global = ui->button_size->mapToGlobal(QPoint(0, 0));
    const Info *info = Info::Get();
    menu->move(global.x(), y() + ui->button_size->y() + info->SIZE_BUTTON_HEIGHT + info->SIZE_POPUP_GAP);
}

void RedFrame::on_button_size(bool checked)
{
    if (!checked) {
        menu->close();
        return;
    }
    placeSizeMenu();
    menu->show();
}

void RedFrame::on_menu_full()
{
    if (!is_full())
        ui->full_btn->click();
}

void RedFrame::onComboBoxMenuClicked(int width, int height, QVariant x, QVariant y)
{
    const Info *info = Info::Get();
    const QRect s = monitorRect();
    qDebug() << "RedFrame::onComboBoxMenuClicked 1" << width << height << devicePixelRatioF();
    int w = width + info->FRAME_MARGIN_WIDTH;
    int h = height + info->FRAME_MARGIN_HEIGHT;
    qDebug() << "RedFrame::onComboBoxMenuClicked 2" << w << h;
    ui->button_size->setChecked(false);

    if (w >= s.width() + info->FRAME_MARGIN_WIDTH && h >= s.height() + info->FRAME_MARGIN_HEIGHT) {
        if (is_full())
            return;
        ui->full_btn->click();
        if (isHidden()) {
            show();
            // Placed on the frame's own monitor: its origin is added.
            QTimer::singleShot(0, this, [this] {
                const QRect m = monitorRect();
                move(m.left() + (m.width() - this->width()) / 2, m.top());
            });
        }
        return;
    }
    if (is_full())
        ui->full_btn->setChecked(false);

    qDebug() << "RedFrame::onComboBoxMenuClicked 按钮点击信号: " << w << h << x << y << s;
    // Cut to the monitor, the recorded area then starting at the monitor's
    // own left or top edge.
    if (w > s.width() + info->FRAME_MARGIN_WIDTH) {
        w = s.width() + info->FRAME_MARGIN_WIDTH;
        x = s.left() - info->FRAME_MARGIN_LEFT;
    }
    if (h > s.height() + info->FRAME_MARGIN_HEIGHT) {
        h = s.height() + info->FRAME_MARGIN_HEIGHT;
        y = s.top() - info->FRAME_MARGIN_TOP;
    }
    int nx, ny;
    if (!x.isValid() || !y.isValid()) {
        nx = std::max(s.left(), std::min(s.right() - w + 1, this->x()));
        ny = std::max(s.top(), std::min(s.bottom() - h + 1, this->y()));
    } else {
        nx = x.toInt();
        ny = y.toInt();
    }
    move(nx, ny);
    resize(w, h);
    onWindowSizeRefresh();
    if (isHidden()) {
        onWindowSizeRefresh();
        show();
    }
}

void RedFrame::on_custom_precinct()
{
    if (!isHidden())
        hide();
    auto *picker = new CustomPrecinctDialog(GlobalSignal::g->screenIndex, nullptr);
    picker->setAttribute(Qt::WA_DeleteOnClose, false);
    connect(picker, &CustomPrecinctDialog::selectFinishSignal, this, &RedFrame::on_select_finish);
    picker->show(GlobalSignal::g->screenIndex);
    picker->exec();
    delete picker;
}

void RedFrame::on_select_finish(QRect rect, int screen_id)
{
    qDebug() << "RedFrame::on_select_finish" << rect << screen_id;
    if (screen_id != GlobalSignal::g->screenIndex)
        emit switch_monitor_signal(screen_id, -1, true);
    // The recorded area is the selection itself: applying a size adds the
    // frame's margins around it. A whole-monitor selection (a cancelled
    // picker) so still switches full screen on.
    onComboBoxMenuClicked(rect.width(), rect.height(), rect.left() - Info::Get()->FRAME_MARGIN_LEFT,
                          rect.top() - Info::Get()->FRAME_MARGIN_TOP);
}

void RedFrame::on_full_screen(bool state)
{
    if (state) {
        ui->full_btn->setToolTip(QCoreApplication::translate("RedFrame", "恢复"));
        setGeometry(x() + (width() - 406) / 2, y(), 406, 36);
        ui->label_time->setText(QCoreApplication::translate("RedFrame", "全屏幕"));
        ui->widget_title->setStyleSheet(QStringLiteral("QWidget#widget_title{background-color: #99212735}"));
        ui->fixed_btn->hide();
        QMap<QString, int> map;
        for (const char *key : {"left", "top", "right", "bottom"})
            map.insert(QLatin1String(key), 0);
        ModelLocator::Get()->setRecordWindowSize(map);
        sizeChangeTimer.stop();
        sizeChangeTimer.start();
    } else {
        ui->fixed_btn->show();
        ui->label_time->setText(QStringLiteral("00:00:00"));
        ui->widget_title->setStyleSheet(QStringLiteral("QWidget#widget_title{background-color: #FF212735}"));
        ui->full_btn->setToolTip(QCoreApplication::translate("RedFrame", "全屏幕"));
        on_last_action_clicked(0);
    }
    update_widget_pos();
    update();
}

void RedFrame::update_last_record_rect()
{
    if (is_full() || !ui)
        return;
    const Info *info = Info::Get();
    const double r = devicePixelRatioF();
    const int w = int(std::lround(r * (width() - info->FRAME_MARGIN_WIDTH)));
    const int h = int(std::lround(r * (height() - info->FRAME_MARGIN_HEIGHT)));
    QJsonObject rect{{QStringLiteral("x"), x()}, {QStringLiteral("y"), y()}, {QStringLiteral("width"), w},
                     {QStringLiteral("height"), h}};
    SettingStore *store = SettingStore::Obj();
    store->setOption(QStringLiteral("record_rect"), rect);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const QString text = (rtl ? QStringLiteral("× %1 %2") : QStringLiteral("%1x%2")).arg(int(w / r)).arg(int(h / r));
    emit GlobalSignal::g->lastRecordRectChanged(text);
    // saveOption writes through a temporary file and a rename, so a drag that
    // rewrites the file on every step never leaves a half-written one.
    store->saveOption();
}

void RedFrame::on_last_action_clicked(int)
{
    const QJsonObject rect = SettingStore::Obj()->getOption(QStringLiteral("record_rect")).toObject();
    if (rect.isEmpty())
        return;
    const QRect s = monitorRect();
    int x = rect.value(QStringLiteral("x")).toInt(0);
    int y = rect.value(QStringLiteral("y")).toInt(0);
    if (!s.contains(QPoint(x, y))) {
        x = s.left();
        y = s.top();
    }
    qDebug() << "RedFrame::on_last_action_clicked" << rect;
    const double r = devicePixelRatioF();
    onComboBoxMenuClicked(int(rect.value(QStringLiteral("width")).toInt(0) / r),
                          int(rect.value(QStringLiteral("height")).toInt(0) / r), x, y);
}
