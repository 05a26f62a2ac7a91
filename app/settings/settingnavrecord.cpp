#include "settings/settingnavrecord.h"

#include "ui_settingnavrecord.h"

#include "core/globalsignal.h"
#include "core/info.h"
#include "core/modellocator.h"
#include "core/settingsmodel.h"
#include "core/settingstore.h"
#include "main/vovizodiapp.h"
#include "mainwindow/rovidovidiwindow.h"
#include "recording/obstolvo.h"
#include "services/jsonhelper.h"
#include "services/korsystem.h"
#include "settings/settingchoices.h"
#include "settings/settingdialog.h"
#include "settings/settingpagehost.h"
#include "widgets/korwarningdialog.h"
#include "widgets/recordhighpixeltipdialog.h"
#include "widgets/recordpixellimitdialog.h"

#include <QCursor>
#include <QDebug>
#include <QGuiApplication>
#include <QIntValidator>
#include <QListView>
#include <QScreen>
#include <QSettings>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QToolTip>

#include <cmath>

namespace {

const QString Label = QStringLiteral("label");
const QString Value = QStringLiteral("value");
const QString CustomValue = QStringLiteral("*");
// Whole numbers the size and bitrate fields take.
constexpr int kFieldMaximum = 99999;
// The slowest custom frame rate.
constexpr int kMinCustomFps = 10;

SettingNavRecord::RateSource &rateSource()
{
    static SettingNavRecord::RateSource source;
    return source;
}

double screenRate()
{
    if (rateSource())
        return rateSource()();
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->refreshRate() : 0.0;
}

QVariantMap choice(const QString &label, const QString &value)
{
    return QVariantMap{{Label, label}, {Value, value}};
}

SettingStore *store() { return SettingStore::Obj(); }

QString optionText(const QString &key) { return store()->getOption(key, QJsonValue()).toVariant().toString(); }

// The stored custom frame rate as the field, which takes whole numbers,
// shows it (the screen-rate fallback of a save stores rates like 59.94).
QString customFpsText() { return QString::number(qRound(store()->getOption(QStringLiteral("customFps")).toDouble())); }

// A flag of the settings model's top level; a missing one counts as false.
bool tipFlag(const char *key) { return SettingsModel::Obj()->settings()->value(QLatin1String(key)).toBool(); }

void showModal(KORFrame &dialog, QWidget *owner)
{
    dialog.showCenter(owner);
    dialog.exec();
}

} // namespace

void SettingNavRecord::setScreenRateSource(RateSource source) { rateSource() = std::move(source); }

SettingNavRecord::SettingNavRecord(SettingDialog *dialog)
    : QWidget(dialog)
    , ui(std::make_unique<Ui::Record>())
{
    ui->setupUi(this);
    initStyleSheet();

    for (QLineEdit *field : {ui->lineEdit_x, ui->lineEdit_y, ui->lineEdit_rate}) {
        field->setAlignment(Qt::AlignCenter);
        field->setValidator(new QIntValidator(0, kFieldMaximum, field));
    }
    ui->lineEdit_fluency->setAlignment(Qt::AlignCenter);
    ui->lineEdit_fluency->setReadOnly(true);
    ui->lineEdit_fluency->setValidator(new QIntValidator(kMinCustomFps, Info::Get()->MAX_CUSTOM_FPS, ui->lineEdit_fluency));

    // A plain list view, so that the application style sheet reaches the items.
    for (QComboBox *box : {ui->comboBox_definition, ui->comboBox_fluency, ui->comboBox_rate, ui->comboBox_preset,
                           ui->comboBox_videoformat, ui->comboBox_codec_modle})
        box->setView(new QListView(box));
    SettingPageHost::fillWhite(this);

    connect(ui->comboBox_definition, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &SettingNavRecord::onDefinitionChanged);
    connect(ui->comboBox_fluency, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &SettingNavRecord::onFpsChanged);
    connect(ui->comboBox_rate, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &SettingNavRecord::onRateIndexChanged);
    connect(ui->lineEdit_x, &QLineEdit::returnPressed, this, &SettingNavRecord::on_definition_edit_finished);
    connect(ui->lineEdit_y, &QLineEdit::returnPressed, this, &SettingNavRecord::on_definition_edit_finished);

    // Which custom fields show is settled by refresh.
    for (QWidget *w : std::initializer_list<QWidget *>{ui->label_4, ui->lineEdit_x, ui->lineEdit_y, ui->lineEdit_rate})
        w->hide();

    initCaptureMethod();
    connect(GlobalSignal::g, &GlobalSignal::RecordStartSignal, this, [this] { on_record_pause(true); });
    connect(GlobalSignal::g, &GlobalSignal::RecordStopSignal, this, [this] { on_record_pause(false); });
    connect(GlobalSignal::g, &GlobalSignal::RecordCancelSignal, this, [this] { on_record_pause(false); });
    loadEncoders();
    // After the list is built, so that building it warns of nothing.
    connect(ui->comboBox_codec_modle, &QComboBox::currentTextChanged, this, &SettingNavRecord::onCodecChanged);
    connect(ui->capture_modle_help_lb, &QPushButton::clicked, this, [this] {
        QToolTip::showText(QCursor::pos(), ui->capture_modle_help_lb->toolTip(), ui->capture_modle_help_lb);
    });
    if (VovizodiApp *app = VovizodiApp::current())
        app->installReportEvent(ui->checkBox_logo, tr("设置-视频-录制无水印"), QStringLiteral("6.1.1"));
}

SettingNavRecord::~SettingNavRecord() = default;

// --- Filling --------------------------------------------------------------------

void SettingNavRecord::initTooltipComboBox(const QList<QVariantMap> &list, QComboBox *box, const QString &optionKey,
                                           const QString &labelKey, const QString &valueKey)
{
    const QSignalBlocker blocker(box);
    box->clear();
    // The box deletes the model it replaces when it owns it.
    box->setModel(new QStandardItemModel(box));
    // An empty key names no option, and matches nothing.
    const QVariant option = optionKey.isEmpty() ? QVariant() : store()->getOption(optionKey, QJsonValue()).toVariant();
    int index = 0;
    for (int i = 0; i < list.size(); ++i) {
        const QVariantMap &entry = list.at(i);
        const QString label = entry.value(labelKey).toString();
        box->addItem(label);
        box->setItemData(i, label, Qt::ToolTipRole);
        box->setItemData(i, entry, Qt::UserRole);
        box->setItemData(i, entry, Qt::UserRole + 1);
        if (option.isValid() && entry.value(valueKey) == option)
            index = i;
    }
    if (index < box->count())
        box->setCurrentIndex(index);
    box->setEnabled(!GlobalSignal::g->isRecording() && box->count() > 1);
}

QString SettingNavRecord::valueOf(const QComboBox *box)
{
    return box->currentData(Qt::UserRole).toMap().value(Value).toString();
}

QList<QVariantMap> SettingNavRecord::rateList()
{
    return {choice(tr("智能匹配"), QStringLiteral("CRF")), choice(tr("自定义"), QStringLiteral("CBR"))};
}

void SettingNavRecord::initVideoPreset()
{
    initTooltipComboBox(SettingChoices::presetList(), ui->comboBox_preset, QStringLiteral("preset"), Label, Value);
}

void SettingNavRecord::refresh()
{
    for (QComboBox *box : {ui->comboBox_definition, ui->comboBox_fluency, ui->comboBox_rate, ui->comboBox_videoformat,
                           ui->comboBox_preset}) {
        const QSignalBlocker blocker(box);
        box->clear();
    }

    initTooltipComboBox(ModelLocator::Get()->qualityList, ui->comboBox_definition, QString(), Label, Value);
    {
        const QSignalBlocker blocker(ui->comboBox_definition);
        _setDefinition();
        _onDefinitionChanged(true);
    }
    if (RovidovidiWindow *window = SettingPageHost::mainWindowOf(this))
        window->setRecordDefinition(valueOf(ui->comboBox_definition));

    initTooltipComboBox(ModelLocator::Get()->fpsList, ui->comboBox_fluency, QString(), Label, Value);
    initVideoPreset();
    initTooltipComboBox(ModelLocator::Get()->formatList, ui->comboBox_videoformat, QStringLiteral("video_format"), Label,
                        Value);
    _setFps();

    initTooltipComboBox(rateList(), ui->comboBox_rate, QStringLiteral("RateControl"), Label, Value);
    ui->lineEdit_rate->setText(store()->getOption(QStringLiteral("rate"), 5000).toVariant().toString());
    const bool customRate = valueOf(ui->comboBox_rate) == QLatin1String("CBR");
    ui->lineEdit_rate->setVisible(customRate);
    ui->label_5->setVisible(customRate);

    ui->checkBox_logo->setChecked(!store()->getRecordLogo());
    ui->comboBox_capture_modle->setCurrentIndex(store()->getOption(QStringLiteral("capture_modle"), 0).toInt());
}

// --- Definition and custom size -------------------------------------------------------

void SettingNavRecord::_setDefinition()
{
    const QString quality = store()->getQuality();
    qDebug().noquote() << "SettingNavRecord::_setDefinition" << quality;
    int index = -1;
    const QList<QVariantMap> &list = ModelLocator::Get()->qualityList;
    for (int i = 0; i < list.size() && index < 0; ++i)
        if (list.at(i).value(Value).toString() == quality)
            index = i;
    ui->comboBox_definition->setCurrentIndex(index);
}

void SettingNavRecord::onDefinitionChanged(int index)
{
    Q_UNUSED(index)
    _onDefinitionChanged(false);
}

void SettingNavRecord::_onDefinitionChanged(bool fromRefresh)
{
    const bool custom = ui->comboBox_definition->currentText() == tr("自定义");
    for (QWidget *w : std::initializer_list<QWidget *>{ui->label_4, ui->lineEdit_x, ui->lineEdit_y})
        w->setVisible(custom);
    if (!ui->comboBox_definition->currentData(Qt::UserRole).isValid())
        return;

    const QString value = valueOf(ui->comboBox_definition);
    if (value == CustomValue) {
        // A stored size without ":" leaves the height empty.
        const QStringList parts = optionText(QStringLiteral("customsize")).split(QLatin1Char(':'));
        ui->lineEdit_x->setText(parts.value(0));
        ui->lineEdit_y->setText(parts.value(1));
        ui->lineEdit_x->setReadOnly(false);
        ui->lineEdit_y->setReadOnly(false);
        return;
    }
    if (value != QLatin1String("100%")) {
        if (value == QLatin1String("1440") && !fromRefresh && tipFlag("tip_2k_record")) {
            RecordHighPixelTipDialog tip(parentWidget());
            showModal(tip, parentWidget());
        }
        if (value == QLatin1String("2160")) {
            const bool show = tipFlag("tip_4k_record");
            qDebug().noquote() << "SettingNavRecord::_onDefinitionChanged tip_4k_record" << (show ? "true" : "false");
            if (!fromRefresh && show) {
                RecordHighPixelTipDialog tip(parentWidget());
                tip.set_tip_4k();
                showModal(tip, parentWidget());
            }
        }
    }
    ui->lineEdit_x->setReadOnly(true);
    ui->lineEdit_y->setReadOnly(true);
}

void SettingNavRecord::on_definition_edit_finished() { check_input_definition(); }

bool SettingNavRecord::isDigitStr(const QString &text)
{
    for (const char c : text.toLatin1())
        if (c < '0' || c > '9')
            return false;
    return true;
}

bool SettingNavRecord::check_input_definition()
{
    if (valueOf(ui->comboBox_definition) != CustomValue)
        return true;
    const QString width = ui->lineEdit_x->text();
    const QString height = ui->lineEdit_y->text();
    if (!isDigitStr(width) || !isDigitStr(height))
        return false;
    // Too large for an int (or empty) counts as 0.
    const int w = width.toInt();
    const int h = height.toInt();
    if (w < minWidth || w > maxWidth || h < minHeight || h > maxHeight) {
        RecordPixelLimitDialog limits(parentWidget());
        showModal(limits, parentWidget());
        return false;
    }
    return true;
}

// --- Frame rate -----------------------------------------------------------------------

void SettingNavRecord::_setFps()
{
    const QSignalBlocker blocker(ui->comboBox_fluency);
    const QString fps = store()->getFps();
    int index = -1;
    const QList<QVariantMap> &list = ModelLocator::Get()->fpsList;
    for (int i = 0; i < list.size() && index < 0; ++i)
        if (list.at(i).value(Value).toString() == fps)
            index = i;
    ui->comboBox_fluency->setCurrentIndex(index);
    const bool custom = valueOf(ui->comboBox_fluency) == CustomValue;
    ui->label_6->setVisible(custom);
    ui->lineEdit_fluency->setVisible(custom);
    if (custom) {
        ui->lineEdit_fluency->setText(customFpsText());
        ui->lineEdit_fluency->setReadOnly(false);
    }
}

void SettingNavRecord::onFpsChanged(int index)
{
    Q_UNUSED(index)
    const QString value = valueOf(ui->comboBox_fluency);
    const bool custom = value == CustomValue;
    ui->label_6->setVisible(custom);
    ui->lineEdit_fluency->setVisible(custom);
    if (!ui->comboBox_fluency->currentData(Qt::UserRole).isValid())
        return;
    if (tipFlag("tip_higher_than_60Fps") && (value == QLatin1String("120") || custom)) {
        RecordHighPixelTipDialog tip(parentWidget());
        tip.set_tip_higher_than_60fps();
        showModal(tip, parentWidget());
    }
    ui->lineEdit_fluency->setReadOnly(true);
    if (custom) {
        ui->lineEdit_fluency->setText(customFpsText());
        ui->lineEdit_fluency->setSelection(0, 2);
        ui->lineEdit_fluency->setReadOnly(false);
        ui->lineEdit_fluency->setFocus();
    }
}

// --- Encoder, bitrate, capture method ----------------------------------------------------

void SettingNavRecord::loadEncoders()
{
    OBSTolvo *engine = OBSTolvo::get();
    const QList<QVariantMap> maps = JsonHelper::toMapList(engine ? engine->getEncoderList("RecEncoder") : QString());
    QList<QVariantMap> entries;
    for (const QVariantMap &map : maps) {
        if (map.isEmpty())
            continue;
        const QString name = map.constBegin().key();
        const QString id = map.constBegin().value().toString();
        if (id == QLatin1String("none") || name == QLatin1String("AOM AV1"))
            continue;
        if (name == QLatin1String("x264")) {
            entries.prepend(choice(tr("X.264（兼容性高，默认）"), id));
        } else if (name == QLatin1String("QuickSync H.264") && id.endsWith(QLatin1String("_soft"))) {
            // Third, or last while fewer entries come before it.
            entries.insert(qMin(2, int(entries.size())), choice(tr("H.264（消耗性能高，更清晰）"), id));
        } else if (name == QLatin1String("QuickSync H.264")) {
            const bool afterX264 = !entries.isEmpty() && entries.first().value(Label).toString() == QLatin1String("x264");
            entries.insert(afterX264 ? 1 : 0, choice(tr("H.264（消耗性能低，推荐）"), id));
        } else {
            entries.append(choice(name, id));
        }
    }

    QComboBox *box = ui->comboBox_codec_modle;
    box->clear();
    box->setModel(new QStandardItemModel(box));
    const QString codec = optionText(QStringLiteral("video_codec"));
    int index = 0;
    for (int i = 0; i < entries.size(); ++i) {
        const QString label = entries.at(i).value(Label).toString();
        box->addItem(label);
        box->setItemData(i, label, Qt::ToolTipRole);
        box->setItemData(i, entries.at(i), Qt::UserRole);
        box->setItemData(i, entries.at(i), Qt::UserRole + 1);
        if (entries.at(i).value(Value).toString() == codec)
            index = i;
    }
    if (index < box->count())
        box->setCurrentIndex(index);
    box->setEnabled(!GlobalSignal::g->isRecording() && box->count() > 1);
    if (entries.isEmpty())
        qInfo() << "SettingNavRecord::loadEncoders the engine listed no encoder; the stored one is kept";
}

void SettingNavRecord::onCodecChanged(QString text)
{
    if (!text.contains(QLatin1String("H.264")))
        return;
    KORWarningDialog warning(QString(),
                             tr("切换为 H.264编码时，低配置电脑录制30 帧率以上游戏时会出现卡顿、黑屏等情况，"
                                "请开始录制前测试录制效果。"),
                             QString(), nullptr, parentWidget());
    showModal(warning, parentWidget());
}

void SettingNavRecord::onRateIndexChanged(int index)
{
    const bool custom = index != 0;
    if (custom) {
        ui->lineEdit_rate->setText(QString::number(store()->getOption(QStringLiteral("rate")).toInt()));
        qDebug().noquote() << "SettingNavRecord::onRateIndexChanged" << ui->lineEdit_rate->text();
    }
    ui->lineEdit_rate->setVisible(custom);
    ui->label_5->setVisible(custom);
}

void SettingNavRecord::initCaptureMethod()
{
    if (!KOR::isOpenWGC()) {
        // The capture methods exist only on Windows.
        ui->label_11->hide();
        ui->comboBox_capture_modle->hide();
        ui->capture_modle_help_lb->hide();
        return;
    }
    QComboBox *box = ui->comboBox_capture_modle;
    box->setView(new QListView(box));
    auto *model = new QStandardItemModel(box);
    const QList<QPair<QString, QString>> items{{tr("自动"), tr("自动")},
                                               {tr("截图捕捉"), tr("截图捕捉")},
                                               {tr("智能捕捉"), tr("智能捕捉（更低GPU和CPU消耗）")}};
    for (const auto &item : items) {
        auto *row = new QStandardItem(item.first);
        row->setToolTip(item.second);
        model->appendRow(row);
    }
    box->setModel(model);
    ui->capture_modle_help_lb->setToolTip(tr("智能捕捉方式下，屏幕\n周边会有黄色边框展示\n，但这并不影响你的录\n制也不会被录制。如不\n"
                                             "想看到黄色边框，可选\n择截图捕捉方式"));
}

// --- Save -------------------------------------------------------------------------------

bool SettingNavRecord::save()
{
    if (!check_input_definition())
        return false;

    store()->setOption(QStringLiteral("recordLogo"), !ui->checkBox_logo->isChecked());
    store()->setOption(QStringLiteral("video_format"), valueOf(ui->comboBox_videoformat));
    store()->setOption(QStringLiteral("preset"), valueOf(ui->comboBox_preset));
    // Without the engine's list there is nothing to choose from: the stored
    // encoder stays.
    if (ui->comboBox_codec_modle->count() > 0)
        store()->setOption(QStringLiteral("video_codec"), valueOf(ui->comboBox_codec_modle));
    SettingsModel::Obj()->setValue(QString(), QStringLiteral("rate_index"), ui->comboBox_rate->currentIndex());

    if (ui->comboBox_rate->currentIndex() == 0) {
        store()->setOption(QStringLiteral("RateControl"), QStringLiteral("CRF"));
    } else {
        bool whole = false;
        const int rate = ui->lineEdit_rate->text().trimmed().toInt(&whole);
        if (whole && rate != 0) {
            store()->setOption(QStringLiteral("RateControl"), QStringLiteral("CBR"));
            store()->setOption(QStringLiteral("rate"), rate);
        } else {
            qInfo().noquote() << "SettingNavRecord::save skip: no usable custom bitrate; the bitrate mode stays";
        }
    }

    // The frame rate, tested against the display's refresh rate. Without a
    // rate to test against (no screen, or none reported) nothing is capped,
    // so that no recording is set to 0 fps.
    bool number = false;
    double customRate = ui->lineEdit_fluency->text().toDouble(&number);
    if (!number)
        customRate = 0;
    const QString fpsValue = valueOf(ui->comboBox_fluency);
    const double display = screenRate();
    const bool canTest = display > 0;
    bool tooHigh = canTest && fpsValue.toDouble() > display;
    if (!tooHigh) {
        customRate = qMin(qMax(customRate, double(kMinCustomFps)), double(Info::Get()->MAX_CUSTOM_FPS));
        if (fpsValue == CustomValue)
            tooHigh = canTest && customRate > display;
    }
    if (tooHigh) {
        auto *warning = new KORWarningDialog(QString(), tr("显示器刷新率未达到当前设置刷新率，已为你设置支持的最高刷新率。"),
                                             QString(), nullptr, nullptr);
        warning->setAttribute(Qt::WA_DeleteOnClose);
        warning->setModal(false);
        warning->showCenter(nullptr);
        store()->setOption(QStringLiteral("fps"), CustomValue);
        store()->setOption(QStringLiteral("customFps"), display);
    } else {
        store()->setOption(QStringLiteral("fps"), fpsValue);
        if (fpsValue == CustomValue)
            store()->setOption(QStringLiteral("customFps"), customRate);
    }

    const QString quality = valueOf(ui->comboBox_definition);
    store()->setOption(QStringLiteral("quality"), quality);
    if (quality == CustomValue)
        store()->setOption(QStringLiteral("customsize"),
                           QStringLiteral("%1:%2").arg(ui->lineEdit_x->text(), ui->lineEdit_y->text()));
    if (RovidovidiWindow *window = SettingPageHost::mainWindowOf(this))
        window->setRecordDefinition(quality);
    store()->setOption(QStringLiteral("capture_modle"), ui->comboBox_capture_modle->currentIndex());
    emit GlobalSignal::g->recordLogoChanged();
    return true;
}

// --- Lock, texts, look ------------------------------------------------------------------

void SettingNavRecord::on_record_pause(bool _switch)
{
    for (QWidget *w : std::initializer_list<QWidget *>{ui->comboBox_definition, ui->comboBox_fluency, ui->comboBox_rate,
                                                       ui->comboBox_videoformat, ui->comboBox_preset,
                                                       ui->comboBox_capture_modle, ui->lineEdit_x, ui->lineEdit_y,
                                                       ui->lineEdit_fluency, ui->lineEdit_rate})
        w->setEnabled(!_switch);
    ui->comboBox_codec_modle->setEnabled(!_switch && ui->comboBox_codec_modle->count() > 1);
}

QString SettingNavRecord::definitionText() const { return ui->comboBox_definition->currentText(); }
QString SettingNavRecord::fpsText() const { return ui->comboBox_fluency->currentText(); }
QString SettingNavRecord::formatText() const { return ui->comboBox_videoformat->currentText(); }
QString SettingNavRecord::presetText() const { return ui->comboBox_preset->currentText(); }

void SettingNavRecord::initStyleSheet()
{
    setStyleSheet(QStringLiteral("*{color: #333333;}"));
    for (QLineEdit *field : {ui->lineEdit_x, ui->lineEdit_y, ui->lineEdit_rate, ui->lineEdit_fluency})
        field->setProperty("state", QStringLiteral("line_edit_normal"));

    // Rules of equal weight: the later wins, so pressed comes after hover.
    ui->checkBox_logo->setStyleSheet(QStringLiteral(
        "QCheckBox{color:#D1901A;}QCheckBox:hover{color:#D1901A;}QCheckBox:pressed{color:#D1901A;}"
        "QCheckBox:disabled{color:#999999;}"
        "QCheckBox::indicator{width:16px;height:14px;}"
        "QCheckBox::indicator:enabled:unchecked{"
        "image:url(resources/vovizodi/icon/gold_checkbox_unselected_normal.png);}"
        "QCheckBox::indicator:enabled:unchecked:hover{"
        "image:url(resources/vovizodi/icon/gold_checkbox_unselected_hover.png);}"
        "QCheckBox::indicator:enabled:unchecked:pressed{"
        "image:url(resources/vovizodi/icon/gold_checkbox_unselected_pressed.png);}"
        "QCheckBox::indicator:enabled:checked{image:url(resources/vovizodi/icon/gold_checkbox_selected_normal.png);}"
        "QCheckBox::indicator:enabled:checked:hover{"
        "image:url(resources/vovizodi/icon/gold_checkbox_selected_hover.png);}"
        "QCheckBox::indicator:enabled:pressed,QCheckBox::indicator:enabled:checked:pressed{"
        "image:url(resources/vovizodi/icon/gold_checkbox_selected_pressed.png);}"
        "QCheckBox::indicator:disabled:unchecked{"
        "image:url(resources/vovizodi/icon/gold_checkbox_unselected_hover.png);}"
        "QCheckBox::indicator:disabled:checked{image:url(resources/vovizodi/icon/gold_checkbox_selected_normal.png);}"));
    ui->capture_modle_help_lb->setStyleSheet(
        QStringLiteral("QPushButton{font-size: 10px;color: #999999;"
                       "background: url(resources/vovizodi/icon/capture_help.png) center no-repeat;}"));

    for (QWidget *w : std::initializer_list<QWidget *>{
             ui->comboBox_definition, ui->comboBox_fluency, ui->comboBox_rate, ui->comboBox_preset,
             ui->comboBox_videoformat, ui->comboBox_capture_modle, ui->comboBox_codec_modle, ui->lineEdit_x,
             ui->lineEdit_y, ui->lineEdit_rate, ui->lineEdit_fluency, ui->capture_modle_help_lb, ui->checkBox_logo})
        w->setAttribute(Qt::WA_MacShowFocusRect, false);
}
