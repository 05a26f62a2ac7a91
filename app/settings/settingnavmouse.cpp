#include "settings/settingnavmouse.h"

#include "ui_settingnavmouse.h"

#include "core/korglobalvariant.h"
#include "core/settingstore.h"
#include "main/vovizodiapp.h"
#include "services/textuitility.h"

#include <QColorDialog>
#include <QListView>

namespace {

const QString RecordMouse = QStringLiteral("recordMouse");
const QString ClickEffect = QStringLiteral("mouseClickEffect");
const QString LeftColor = QStringLiteral("leftClickEffectColor");
const QString RightColor = QStringLiteral("rightClickEffectColor");
const QString Highlight = QStringLiteral("mouseHighlight");
const QString HighlightColor = QStringLiteral("mouseHighlightColor");
const QString EnableKeyboard = QStringLiteral("enableKeyboard");
const QString FontColor = QStringLiteral("keyboardFontColor");
const QString BgColor = QStringLiteral("keyboardBgColor");
const QString FontSize = QStringLiteral("keyboardFontSize");

const char *const kFontSizes[] = {"8", "12", "16", "24", "36", "48", "64"};

const char *const kColorButtonStyle =
    "QPushButton{background-color:transparent;background:#color#; border-radius: 4px; border: 1px solid #E2E2E2;}"
    "QPushButton:hover{background-color:transparent;background:#color#; border-radius: 4px; border: 1px solid "
    "#E2E2E2;}"
    "QPushButton:pressed{background-color:transparent;background:#color#; border-radius: 4px; border: 1px solid "
    "#E2E2E2;}"
    "QPushButton:checked{background-color:transparent;background:#color#; border-radius: 4px; border: 1px solid "
    "#E2E2E2;}"
    "QPushButton::disabled{background-color:transparent;background:#E2E2E2; border-radius: 4px; border: 1px solid "
    "#E2E2E2;}";

bool storedBool(const QString &key) { return SettingStore::Obj()->getOption(key).toBool(); }

// Colour number n is swatch n - 1; a number outside 1 to 3 leaves the box
// without a current swatch.
void showColorNumber(QComboBox *box, const QString &key)
{
    const int index = SettingStore::Obj()->getOption(key).toVariant().toInt() - 1;
    box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
}

// The stored colour when its text names one; `current` otherwise.
QColor storedColor(const QString &key, const char *fallback, const QColor &current)
{
    const QString name = SettingStore::Obj()->getOption(key, QString::fromLatin1(fallback)).toString();
    if (TextUitility::isNullOrEmpty(name))
        return current;
    const QColor color(name);
    return color.isValid() ? color : current;
}

} // namespace

SettingNavMouse::SettingNavMouse(QWidget *parent)
    : QFrame(parent)
    , ui(std::make_unique<Ui::Mouse>())
    , _fontColor(Qt::white)
    , _bgColor(Qt::black)
{
    ui->setupUi(this);
    _initUi();
    _connectSlots();
    _setupStyleSheet();
}

SettingNavMouse::~SettingNavMouse() = default;

void SettingNavMouse::_initUi()
{
    for (KORColorComboBox *box : {ui->left_color_cbox, ui->right_color_cbox, ui->highlight_color_cbox}) {
        box->addColor(Qt::red);
        box->addColor(Qt::green);
        box->addColor(Qt::blue);
    }
    ui->comboBoxKeyboardFontSize->setView(new QListView(ui->comboBoxKeyboardFontSize));
    for (const char *size : kFontSizes)
        ui->comboBoxKeyboardFontSize->addItem(QString::fromLatin1(size));

    // The key display takes no settings from here (the application sends it
    // none), so its section stays out of sight.
    ui->label_5->hide();
    ui->widgetShowKeyboard->hide();
    ui->widgetShowKeyboardStyles->hide();
    const bool extras = KORGlobalVariant::Obj()->showMousePageExtras;
    ui->highlight_widget->setVisible(extras);
    ui->click_effect_widget->setVisible(extras);
}

void SettingNavMouse::_connectSlots()
{
    connect(ui->click_effect_cbtn, &QCheckBox::toggled, this, &SettingNavMouse::onMouseEffectToggled);
    connect(ui->mouse_show_rbtn, &QRadioButton::toggled, this, &SettingNavMouse::onMouseShowToggled);
    connect(ui->highlight_mouse_cbtn, &QCheckBox::toggled, ui->highlight_color_widget, &QWidget::setEnabled);
    connect(ui->checkboxShowKeyboard, &QCheckBox::clicked, this, &SettingNavMouse::onShowKeyboardClicked);
    connect(ui->pushButtonFontColor, &QPushButton::clicked, this, &SettingNavMouse::onFontColorClicked);
    connect(ui->pushButtonBgColor, &QPushButton::clicked, this, &SettingNavMouse::onBackgroundColorClicked);
}

void SettingNavMouse::_setupStyleSheet()
{
    const QString labelStyle = QStringLiteral("QLabel {color:#333333;} QLabel::disabled {color:#999999;}");
    for (QLabel *label : {ui->left_color_lb, ui->right_color_lb, ui->highlight_color_lb})
        label->setStyleSheet(labelStyle);
    for (QComboBox *box : {ui->left_color_cbox, ui->right_color_cbox, ui->highlight_color_cbox})
        box->setStyleSheet(QStringLiteral("QComboBox::down-arrow {top:-3px;}"));
    ui->comboBoxKeyboardFontSize->setStyleSheet(QStringLiteral(
        "QComboBox{padding-left: 4px;color:#333333;} QComboBox::disabled{color:#999999;} "
        "QComboBox::down-arrow {top:-3px;}QComboBox QAbstractItemView::item {padding-left: 6px;}"));
    const QList<QWidget *> inputs{ui->mouse_show_rbtn,      ui->mouse_hide_rbtn,      ui->click_effect_cbtn,
                                  ui->highlight_mouse_cbtn, ui->checkboxShowKeyboard, ui->left_color_cbox,
                                  ui->right_color_cbox,     ui->highlight_color_cbox, ui->pushButtonFontColor,
                                  ui->pushButtonBgColor,    ui->comboBoxKeyboardFontSize};
    for (QWidget *input : inputs)
        input->setAttribute(Qt::WA_MacShowFocusRect, false);
}

void SettingNavMouse::refresh()
{
    const bool shown = storedBool(RecordMouse);
    if (shown)
        ui->mouse_show_rbtn->setChecked(true);
    else
        ui->mouse_hide_rbtn->setChecked(true);

    // The enable rules after the boxes are set: setting a box runs its own
    // rule, which does not look at the pointer choice.
    const bool clicks = storedBool(ClickEffect);
    ui->click_effect_cbtn->setChecked(clicks);
    ui->click_effect_cbtn->setEnabled(shown);
    ui->left_color_widget->setEnabled(shown && clicks);
    ui->right_color_widget->setEnabled(shown && clicks);
    showColorNumber(ui->left_color_cbox, LeftColor);
    showColorNumber(ui->right_color_cbox, RightColor);

    const bool highlight = storedBool(Highlight);
    ui->highlight_mouse_cbtn->setChecked(highlight);
    ui->highlight_mouse_cbtn->setEnabled(shown);
    ui->highlight_color_widget->setEnabled(shown && highlight);
    showColorNumber(ui->highlight_color_cbox, HighlightColor);

    const bool keyboard = storedBool(EnableKeyboard);
    ui->checkboxShowKeyboard->setChecked(keyboard);
    ui->widgetShowKeyboardStyles->setEnabled(keyboard);

    _fontColor = storedColor(FontColor, "#FFFFFF", _fontColor);
    _bgColor = storedColor(BgColor, "#000000", _bgColor);
    if (_fontColor.isValid())
        ui->pushButtonFontColor->setStyleSheet(_getColorButtonStyleSheet(_fontColor.name()));
    if (_bgColor.isValid())
        ui->pushButtonBgColor->setStyleSheet(_getColorButtonStyleSheet(_bgColor.name()));

    // Not text, or not an offered size: the box keeps its entry.
    const int size = ui->comboBoxKeyboardFontSize->findText(SettingStore::Obj()->getOption(FontSize).toString());
    if (size >= 0)
        ui->comboBoxKeyboardFontSize->setCurrentIndex(size);
}

void SettingNavMouse::save()
{
    SettingStore *store = SettingStore::Obj();
    store->setOption(RecordMouse, ui->mouse_show_rbtn->isChecked());
    store->setOption(ClickEffect, ui->click_effect_cbtn->isChecked());
    store->setOption(LeftColor, ui->left_color_cbox->currentIndex() + 1);
    store->setOption(RightColor, ui->right_color_cbox->currentIndex() + 1);
    store->setOption(Highlight, ui->highlight_mouse_cbtn->isChecked());
    store->setOption(HighlightColor, ui->highlight_color_cbox->currentIndex() + 1);
    store->setOption(EnableKeyboard, ui->checkboxShowKeyboard->isChecked());
    // QColor::name() is "#rrggbb" in lower case.
    if (_fontColor.isValid())
        store->setOption(FontColor, _fontColor.name());
    if (_bgColor.isValid())
        store->setOption(BgColor, _bgColor.name());
    store->setOption(FontSize, ui->comboBoxKeyboardFontSize->currentText());
    if (VovizodiApp *app = VovizodiApp::current())
        app->sendCurrentKeyboardSettingsToKeyboardApp();
}

void SettingNavMouse::onMouseShowToggled(bool checked)
{
    ui->click_effect_cbtn->setEnabled(checked);
    ui->highlight_mouse_cbtn->setEnabled(checked);
    ui->highlight_color_widget->setEnabled(checked && ui->highlight_mouse_cbtn->isChecked());
    const bool clicks = checked && ui->click_effect_cbtn->isChecked();
    ui->left_color_widget->setEnabled(clicks);
    ui->right_color_widget->setEnabled(clicks);
}

void SettingNavMouse::onMouseEffectToggled(bool checked)
{
    ui->left_color_widget->setEnabled(checked);
    ui->right_color_widget->setEnabled(checked);
}

void SettingNavMouse::onShowKeyboardClicked(bool checked)
{
    if (checked) {
        if (VovizodiApp *app = VovizodiApp::current())
            app->reportWidgetEvent(tr("功能--使用按键输入显示"), QStringLiteral("10"));
    }
    ui->widgetShowKeyboardStyles->setEnabled(checked);
}

void SettingNavMouse::onFontColorClicked()
{
    const QColor color = _getColor(_fontColor);
    if (!color.isValid() || color == _fontColor)
        return;
    _fontColor = color;
    ui->pushButtonFontColor->setStyleSheet(_getColorButtonStyleSheet(color.name()));
}

void SettingNavMouse::onBackgroundColorClicked()
{
    const QColor color = _getColor(_bgColor);
    if (!color.isValid() || color == _bgColor)
        return;
    _bgColor = color;
    ui->pushButtonBgColor->setStyleSheet(_getColorButtonStyleSheet(color.name()));
}

QColor SettingNavMouse::_getColor(const QColor &start)
{
    QColorDialog dialog(start, this);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.setStyleSheet(QStringLiteral("QDialog{background:#ffffff;}"));
    // Cancel keeps the colour the dialog started from.
    if (dialog.exec() != QDialog::Accepted)
        return start;
    const QColor color = dialog.currentColor();
    return color.isValid() ? color : start;
}

QString SettingNavMouse::_getColorButtonStyleSheet(const QString &name)
{
    return QString::fromLatin1(kColorButtonStyle).replace(QStringLiteral("#color#"), name);
}
