#include "recording/recordtimerdialog.h"

#include "ui_recordtime.h"

#include "core/globalsignal.h"
#include "core/korinfo.h"
#include "core/settingsmodel.h"
#include "recording/recordtimerhost.h"
#include "recording/scheduleclock.h"
#include "services/korsystem.h"

#include <QButtonGroup>
#include <QDebug>
#include <QKeyEvent>
#include <QListView>
#include <QSettings>
#include <QTimer>

namespace {
constexpr int kTickMs = 1000;
// The start must leave time to get ready; refused below two minutes.
constexpr int kMinStartLeadSecs = 120;
// A remaining length below this is not armed for the running recording.
constexpr int kMinRemainingSecs = 120;
constexpr int kDefaultStartLeadSecs = 600;
constexpr int kDefaultEndLeadSecs = 3600;
const QTime kMinLength(0, 0, 10);
const QTime kDefaultLength(0, 10, 0);
const char *const kRecordedOption = "recorded_option";

QString hms(int secs)
{
    return QTime(0, 0).addSecs(secs).toString(QStringLiteral("hh:mm:ss"));
}

QString switchStyle()
{
    const QString icon = QStringLiteral("resources/vovizodi/icon/");
    return QStringLiteral("QPushButton{border-image: url(%1switch_unchecked.png);border: none;outline: none;}"
                          "QPushButton:hover{border-image: url(%1switch_unchecked_hover.png);}"
                          "QPushButton:checked{border-image: url(%1switch_checked.png);}"
                          "QPushButton:checked:hover{border-image: url(%1switch_checked_hover.png);}")
        .arg(icon);
}
} // namespace

RecordTimerDialog::RecordTimerDialog(QWidget *parent)
    : KORFrameTitleBar(parent)
    , m_ui(std::make_unique<Ui::RecordTime>())
    , m_startTimer(new QTimer(this))
    , m_stopTimer(new QTimer(this))
    , m_modeGroup(new QButtonGroup(this))
{
    m_ui->setupUi(content);
    content->resize(QSize(734, 388));
    m_startTimer->setInterval(kTickMs);
    m_stopTimer->setInterval(kTickMs);

    m_ui->finished_cb->setView(new QListView(m_ui->finished_cb));
    m_ui->finished_cb->addItem(tr("不做任何操作"));
    m_ui->finished_cb->addItem(tr("退出") + KORInfo::DISPLAY_APPNAME);
    const int stored = SettingsModel::Obj()->settings()->value(QLatin1String(kRecordedOption), 0).toInt();
    // An index this version does not know falls back to doing nothing.
    m_ui->finished_cb->setCurrentIndex(stored >= 0 && stored < m_ui->finished_cb->count() ? stored : 0);

    setWindowTitle(tr("定时录制"));
    setFocusPolicy(Qt::WheelFocus);
    m_ui->residue_time_tip->hide();
    m_ui->time_length_tip->hide();
    m_ui->stop_time_tip->hide();
    m_ui->the_rb->hide();
    m_ui->every_rb->hide();
    update_size();
    m_modeGroup->setExclusive(true);
    m_modeGroup->addButton(m_ui->record_length_rb);
    m_modeGroup->addButton(m_ui->stop_time_rb);
    applyStyles();

    connect(m_ui->start_switch_btn, &QPushButton::clicked, this, [this] {
        update_size();
        update_start_rect();
    });
    connect(m_ui->stop_switch_btn, &QPushButton::clicked, this, [this] {
        update_size();
        update_stop_rect();
    });
    connect(m_ui->record_length_rb, &QRadioButton::clicked, this, &RecordTimerDialog::update_stop_rect);
    connect(m_ui->stop_time_rb, &QRadioButton::clicked, this, &RecordTimerDialog::update_stop_rect);
    connect(m_ui->start_time_le, &TimeEdit::edit_finished_signal, this, &RecordTimerDialog::on_start_time_finish);
    connect(m_ui->time_length_le, &TimeEdit::edit_finished_signal, this, &RecordTimerDialog::on_time_length_finish);
    connect(m_ui->stop_time_le, &DateTimeEdit::edit_finished_signal1, this, &RecordTimerDialog::on_stop_time_finish);
    connect(m_startTimer, &QTimer::timeout, this, &RecordTimerDialog::on_start_timer);
    connect(m_stopTimer, &QTimer::timeout, this, &RecordTimerDialog::on_stop_timer);
    connect(m_ui->ok_btn, &QPushButton::clicked, this, &RecordTimerDialog::on_ok);
    connect(GlobalSignal::g, &GlobalSignal::RecordPauseSignal, this, &RecordTimerDialog::on_record_pause,
            Qt::DirectConnection);
    // A recording stopped or cancelled while paused never resumes; without
    // this its pause would hold every later end time back for good.
    connect(GlobalSignal::g, &GlobalSignal::RecordStopSignal, this, [this] { on_record_pause(false); });
    connect(GlobalSignal::g, &GlobalSignal::RecordCancelSignal, this, [this] { on_record_pause(false); });
}

RecordTimerDialog::~RecordTimerDialog() = default;

void RecordTimerDialog::applyStyles()
{
    m_ui->start_switch_btn->setStyleSheet(switchStyle());
    m_ui->stop_switch_btn->setStyleSheet(switchStyle());
    m_ui->ok_btn->setStyleSheet(QStringLiteral(
        "QPushButton{background-color: #0DA5EF;color: #FFFFFF;font-size: 14px;border: none;border-radius: 4px;}"
        "QPushButton:hover{background-color: #13C8FF;}"
        "QPushButton:pressed{background-color: #078BCB;color: #7FD5FF;}"));
    m_ui->finished_cb->setStyleSheet(QStringLiteral(
        "QComboBox{background: #FFFFFF;border: 1px solid #E2E2E2;border-radius: 4px;padding-left: 10px;}"
        "QComboBox QAbstractItemView::item{min-height: 16px;}"));
    for (QRadioButton *button : {m_ui->record_length_rb, m_ui->stop_time_rb})
        button->setProperty("state", QStringLiteral("radio_button_normal"));
    updateStyleSheet();
}

bool RecordTimerDialog::isActive() const
{
    return m_startTimer->isActive() || m_recordLength.isValid() || m_endTime.isValid();
}

void RecordTimerDialog::send_active()
{
    emit active_changed_signal(isActive());
}

void RecordTimerDialog::update_size()
{
    const bool startOn = m_ui->start_switch_btn->isChecked();
    const bool stopOn = m_ui->stop_switch_btn->isChecked();

    m_ui->start_row_widget->setVisible(startOn);
    m_ui->label_6->setVisible(startOn);
    m_ui->start_time_widget->setFixedHeight(startOn ? 98 : 56);
    m_ui->stop_rows_widget->setVisible(stopOn);
    m_ui->label_8->setVisible(stopOn);

    if (!startOn) {
        m_startTime = QTime();
        m_ui->residue_time_tip->hide();
        m_ui->start_time_le->setEnabled(true);
        m_startTimer->stop();
    }
    if (!stopOn) {
        m_endTime = QDateTime();
        m_recordLength = QTime();
        m_ui->stop_time_tip->hide();
        m_stopTimer->stop();
    }

    const int height = 388 - (startOn ? 0 : 42) - (stopOn ? 0 : 117);
    setFixedSize(width(), height + 2 * shadowMargin);
}

void RecordTimerDialog::update_start_rect()
{
    if (m_startTime.isValid()) {
        m_ui->start_time_le->set_time(m_startTime);
        return;
    }
    m_ui->start_time_le->set_time(ScheduleClock::now().time().addSecs(kDefaultStartLeadSecs));
    on_start_time_finish();
}

bool RecordTimerDialog::on_start_time_finish()
{
    // Times of one day: a start after midnight entered before it is refused.
    const int d = ScheduleClock::now().time().secsTo(m_ui->start_time_le->get_time().toTime());
    const bool valid = d >= kMinStartLeadSecs;
    if (valid)
        m_ui->residue_time_tip->setText(tr("%1 后开始录制").arg(hms(d)));
    else
        m_ui->residue_time_tip->setText(tr("开始时间需在当前系统时间2分钟后，请重新设置"));
    m_ui->residue_time_tip->show();
    return valid;
}

void RecordTimerDialog::update_stop_rect()
{
    if (m_recordLength.isValid() || m_endTime.isValid()) {
        for (QWidget *w : std::initializer_list<QWidget *>{m_ui->record_length_rb, m_ui->stop_time_rb,
                                                           m_ui->time_length_le, m_ui->stop_time_le})
            w->setEnabled(false);
        if (m_recordLength.isValid()) {
            m_ui->record_length_rb->setChecked(true);
        } else {
            m_ui->stop_time_rb->setChecked(true);
            m_ui->stop_time_le->set_time(m_endTime);
        }
        return;
    }
    m_ui->record_length_rb->setEnabled(true);
    m_ui->stop_time_rb->setEnabled(true);
    if (m_ui->record_length_rb->isChecked()) {
        if (m_ui->time_length_le->get_time().toTime() == QTime(0, 0, 0))
            m_ui->time_length_le->set_time(kDefaultLength);
        m_ui->time_length_le->setEnabled(true);
        m_ui->stop_time_le->setEnabled(false);
    } else {
        m_ui->stop_time_le->set_time(ScheduleClock::now().addSecs(kDefaultEndLeadSecs));
        m_ui->time_length_le->setEnabled(false);
        m_ui->stop_time_le->setEnabled(true);
    }
}

void RecordTimerDialog::showErrorTip(QWidget *tip, const QString &message)
{
    static_cast<QLabel *>(tip)->setText(message);
    tip->show();
    QTimer::singleShot(ScheduleClock::errorTipMs(), tip, &QWidget::hide);
}

bool RecordTimerDialog::on_stop_time_finish()
{
    const QDateTime end = m_ui->stop_time_le->get_time().toDateTime();
    if (ScheduleClock::now().msecsTo(end) >= 1000)
        return false;
    showErrorTip(m_ui->stop_time_tip, tr("结束时间不可在当前时间前，请重新设置"));
    update_stop_rect();
    return true;
}

bool RecordTimerDialog::on_time_length_finish()
{
    const QTime length = m_ui->time_length_le->get_time().toTime();
    if (length.isValid() && length >= kMinLength)
        return false;
    showErrorTip(m_ui->time_length_tip, tr("录制时长不可小于10秒"));
    m_ui->time_length_le->set_time(QTime(0, 0, 0));
    update_stop_rect();
    return true;
}

void RecordTimerDialog::on_ok()
{
    if (m_ui->stop_switch_btn->isChecked()) {
        if (m_ui->record_length_rb->isChecked()) {
            // isHidden, not isVisible: the refusal counts while the dialog is hidden too.
            if (!m_ui->time_length_tip->isHidden())
                return;
            m_recordLength = m_ui->time_length_le->get_time().toTime();
            auto *host = dynamic_cast<RecordTimerHost *>(parentWidget());
            if (GlobalSignal::g->isRecording() && host) {
                const int remaining = QTime(0, 0).secsTo(m_recordLength) - host->get_record_time();
                qInfo() << "RecordTimerDialog::on_ok remaining length of the running recording:" << remaining;
                if (remaining >= kMinRemainingSecs) {
                    m_recordLength = QTime(0, 0).addSecs(remaining);
                    start_record_slot();
                }
            }
        } else {
            if (!m_ui->stop_time_tip->isHidden())
                return;
            m_recordLength = QTime();
            m_endTime = m_ui->stop_time_le->get_time().toDateTime();
            m_stopTimer->start();
        }
        if (m_ui->every_rb->isChecked())
            SettingsModel::Obj()->setValue(QString(), QLatin1String(kRecordedOption),
                                           m_ui->finished_cb->currentIndex());
    }

    if (m_ui->start_switch_btn->isChecked()) {
        if (!on_start_time_finish())
            return;
        KOR::cancleShutdownSystem();
        m_startTime = m_ui->start_time_le->get_time().toTime();
        m_ui->start_time_le->setEnabled(false);
        m_startTimer->start();
    }

    send_active();
    hide();
}

void RecordTimerDialog::start_record_slot()
{
    if (!m_ui->stop_switch_btn->isChecked() || !m_ui->record_length_rb->isChecked() || !m_recordLength.isValid())
        return;
    m_endTime = ScheduleClock::now().addSecs(QTime(0, 0).secsTo(m_recordLength));
    qInfo() << "RecordTimerDialog::start_record_slot stop at" << m_endTime;
    m_stopTimer->start();
    send_active();
}

void RecordTimerDialog::on_start_timer()
{
    const int d = ScheduleClock::now().time().secsTo(m_startTime);
    if (d >= 1) {
        m_ui->residue_time_tip->setText(tr("%1 后开始录制").arg(hms(d)));
        return;
    }
    m_startTimer->stop();
    m_ui->residue_time_tip->hide();
    qInfo() << "RecordTimerDialog::on_start_timer start";
    emit start_record_signal();
    m_ui->start_switch_btn->setChecked(false);
    update_size();
    send_active();
}

void RecordTimerDialog::on_stop_timer()
{
    // A paused recording never reaches its end time: the clock stands at the pause.
    const QDateTime now = m_pauseMark ? QDateTime::fromMSecsSinceEpoch(m_pauseMark) : ScheduleClock::now();
    if (!m_endTime.isValid() || now < m_endTime)
        return;
    // The choice at this moment counts, not the one at confirmation.
    const int index = m_ui->finished_cb->currentIndex();
    // Stopped before the signal: the main window's stop waits in a local
    // event loop, where another tick would stop (and quit) a second time.
    m_stopTimer->stop();
    m_ui->stop_time_tip->hide();
    qInfo() << "RecordTimerDialog::on_stop_timer stop, action" << index;
    emit stop_record_signal(index);
    m_ui->stop_switch_btn->setChecked(false);
    update_size();
    send_active();
}

void RecordTimerDialog::on_record_pause(bool paused)
{
    if (paused) {
        if (!m_pauseMark)
            m_pauseMark = ScheduleClock::currentMSecsSinceEpoch();
        return;
    }
    if (!m_pauseMark)
        return;
    if (m_endTime.isValid())
        m_endTime = m_endTime.addMSecs(ScheduleClock::currentMSecsSinceEpoch() - m_pauseMark);
    m_pauseMark = 0;
}

void RecordTimerDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        return;
    KORFrameTitleBar::keyPressEvent(event);
}

void RecordTimerDialog::showEvent(QShowEvent *event)
{
    KORFrameTitleBar::showEvent(event);
    if (m_ui->start_switch_btn->isChecked())
        update_start_rect();
    if (m_ui->stop_switch_btn->isChecked())
        update_stop_rect();
    send_active();
    if (!GlobalSignal::g->highDpi)
        move(x(), y() - 1);
}

void RecordTimerDialog::_close()
{
    if (!m_startTime.isValid())
        m_ui->start_switch_btn->setChecked(false);
    if (!m_endTime.isValid() && !m_recordLength.isValid())
        m_ui->stop_switch_btn->setChecked(false);
    update_size();
    hide();
    send_active();
}
