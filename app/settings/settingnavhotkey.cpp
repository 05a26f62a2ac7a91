#include "settings/settingnavhotkey.h"

#include "ui_settingnavhotkey.h"

#include "core/hotkeycodeckeys.h"
#include "core/keycodepropertycodec.h"
#include "core/settingstore.h"
#include "mainwindow/rovidovidiwindow.h"
#include "services/platformkeys.h"
#include "settings/hotkeylineedit.h"
#include "widgets/korwarningdialog.h"

#include <QDebug>
#include <QJsonObject>
#include <QKeyEvent>
#include <QPalette>
#include <QSet>
#include <QStringList>

#include <iterator>

namespace {

const QString Ctrl = QStringLiteral("Ctrl");
const QString Alt = QStringLiteral("Alt");
const QString Shift = QStringLiteral("Shift");
const QChar Joiner = QLatin1Char('+');
const QString HotkeySound = QStringLiteral("hotkeySound");

const char *const kNormalBorder = "QLineEdit{border: 1px solid #E2E2E2; border-radius:4px; background:transparent; "
                                  "background-color:#FFFFFF;color:#333333;}";
const char *const kSelectedBorder = "QLineEdit{border: 1px solid #0DA5EF; border-radius:4px; "
                                    "background:transparent; background-color:#FFFFFF;color:#333333;}";

// The orders in which save() stores and checkHotkeyTxt() compares the boxes.
const char *const kSaveOrder[] = {
    "hotkey_start",       "hotkey_stop",       "hotkey_cancel", "hotkey_show_window",
    "hotkey_start_living", "hotkey_stop_living", "hotkey_screenshot", "hotkey_pause",
    "hotkey_webcam",      "hotkey_zoom",       "hotkey_drawing", "hotkey_rect_record",
};
const char *const kCheckOrder[] = {
    "hotkey_start",       "hotkey_stop",       "hotkey_cancel", "hotkey_show_window",
    "hotkey_start_living", "hotkey_stop_living", "hotkey_screenshot", "hotkey_webcam",
    "hotkey_pause",       "hotkey_zoom",       "hotkey_drawing", "hotkey_rect_record",
};

// The text form of a stored hotkey; false when it has neither a flag nor a
// vcode (the box then keeps its text). A code without a key text adds
// nothing, so the cleared form shows as an empty box.
bool hotkeyText(const QJsonValue &value, QString *text)
{
    const QJsonObject option = value.toObject();
    QStringList parts;
    if (option.value(QStringLiteral("ctrl")).toBool())
        parts << Ctrl;
    if (option.value(QStringLiteral("shift")).toBool())
        parts << Shift;
    if (option.value(QStringLiteral("alt")).toBool())
        parts << Alt;
    const QJsonValue vcode = option.value(QStringLiteral("vcode"));
    const bool hasKey = !vcode.isUndefined() && !vcode.isNull();
    if (parts.isEmpty() && !hasKey)
        return false;
    if (hasKey) {
        const QString keyText = SettingStore::keyTextForCode(vcode.toVariant().toInt());
        if (!keyText.isEmpty())
            parts << keyText;
    }
    *text = parts.join(Joiner);
    return true;
}

// A box's text as a HotkeyOption. A text of flags alone (a stored hotkey
// whose key this platform has no text for) keeps the cleared form's -1: the
// key code "000" would be the A key, bound at the next Apply although nobody
// chose it.
QJsonObject hotkeyOption(const QString &text, bool log)
{
    QJsonObject option{{QStringLiteral("ctrl"), false},
                       {QStringLiteral("alt"), false},
                       {QStringLiteral("shift"), false},
                       {QStringLiteral("vcode"), -1}};
    if (text.isEmpty())
        return option;
    const QStringList parts = text.split(Joiner);
    if (log)
        qInfo().noquote() << "SettingNavHotkey::save_hotkey 1" << parts;
    for (const QString &part : parts) {
        if (part == Ctrl) {
            option.insert(QStringLiteral("ctrl"), true);
        } else if (part == Shift) {
            option.insert(QStringLiteral("shift"), true);
        } else if (part == Alt) {
            option.insert(QStringLiteral("alt"), true);
        } else {
            const int code = SettingStore::keyCodeForText(part);
            option.insert(QStringLiteral("vcode"), QString::number(code));
            if (log)
                qInfo().noquote() << "SettingNavHotkey::save_hotkey 2" << code;
        }
    }
    return option;
}

QString keyPart(const QString &text)
{
    const int joiner = text.lastIndexOf(Joiner);
    return joiner < 0 ? text : text.mid(joiner + 1);
}

} // namespace

SettingNavHotkey::SettingNavHotkey(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::Hotkey>())
{
    ui->setupUi(this);

    const struct
    {
        const char *key;
        QLineEdit *host;
        void (SettingNavHotkey::*clear)();
    } table[] = {
        {"hotkey_start", ui->lineEdit_startRecord, &SettingNavHotkey::onClearStartHotkeyLineEdit},
        {"hotkey_stop", ui->lineEdit_stopRecord, &SettingNavHotkey::onClearStopHotkeyLineEdit},
        {"hotkey_show_window", ui->lineEdit_home, &SettingNavHotkey::onClearShowHotkeyLineEdit},
        {"hotkey_pause", ui->lineEdit_pause, &SettingNavHotkey::onClearPauseLineEdit},
        {"hotkey_start_living", ui->lineEdit_startLiving, &SettingNavHotkey::onClearStartLivingLineEdit},
        {"hotkey_stop_living", ui->lineEdit_stopLiving, &SettingNavHotkey::onClearStopLivingLineEdit},
        {"hotkey_screenshot", ui->lineEdit_screenshot, &SettingNavHotkey::onClearScreenshotLineEdit},
        {"hotkey_cancel", ui->lineEdit_cancelRecord, &SettingNavHotkey::onClearCancelHotkeyLineEdit},
        {"hotkey_webcam", ui->lineEdit_webcam, &SettingNavHotkey::onClearWebcamLineEdit},
        {"hotkey_zoom", ui->lineEdit_zoom, &SettingNavHotkey::onZoomLineEdit},
        {"hotkey_drawing", ui->lineEdit_drawing, &SettingNavHotkey::onDrawLineEdit},
        {"hotkey_rect_record", ui->lineEdit_rect_record_hotkey, &SettingNavHotkey::onRectRecordHotkeyLineEdit},
    };
    static_assert(std::size(table) == kBoxCount);
    for (int i = 0; i < kBoxCount; ++i) {
        QLineEdit *host = table[i].host;
        host->setReadOnly(true);
        // The box over it takes the clicks and the focus.
        host->setFocusPolicy(Qt::NoFocus);
        auto *box = new HotkeyLineEdit(host);
        box->move(0, 0);
        box->resize(host->size());
        box->setAttribute(Qt::WA_MacShowFocusRect, false);
        connect(box, &HotkeyLineEdit::clickSignal, this, table[i].clear);
        entries[i] = {table[i].key, host, box};
    }
    codec = KeyCodePropertyCodec::Get();

    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(QStringLiteral("#FFFFFF")));
    setPalette(background);
    setStyleSheet(QStringLiteral("*{color: #333333;}"));
    ui->checkBox_hotkey->setCursor(Qt::PointingHandCursor);
    ui->checkBox_hotkey->setAttribute(Qt::WA_MacShowFocusRect, false);

    updateLineEditStyleSheet(nullptr);
}

SettingNavHotkey::~SettingNavHotkey() = default;

HotkeyLineEdit *SettingNavHotkey::boxOf(const char *key) const
{
    for (const Entry &entry : entries)
        if (qstrcmp(entry.key, key) == 0)
            return entry.box;
    return nullptr;
}

void SettingNavHotkey::refresh()
{
    initData();
    updateLineEditStyleSheet(nullptr);
}

void SettingNavHotkey::initData()
{
    ui->checkBox_hotkey->setChecked(SettingStore::Obj()->getOption(HotkeySound, false).toBool());
    for (const Entry &entry : entries)
        initHotkeyText(entry.box, QLatin1String(entry.key));
}

void SettingNavHotkey::initHotkeyText(HotkeyLineEdit *box, const QString &key)
{
    QString text;
    if (hotkeyText(SettingStore::Obj()->getOption(key, QJsonValue()), &text))
        box->setText(text);
}

void SettingNavHotkey::save()
{
    SettingStore::Obj()->setOption(HotkeySound, ui->checkBox_hotkey->isChecked());
    for (const char *key : kSaveOrder)
        save_hotkey(boxOf(key), QLatin1String(key));
}

void SettingNavHotkey::save_hotkey(HotkeyLineEdit *box, const QString &key)
{
    const QJsonObject option = hotkeyOption(box->text(), true);
    qInfo().noquote() << "SettingNavHotkey::save_hotkey" << key << option;
    SettingStore::Obj()->setOption(key, option);
}

bool SettingNavHotkey::checkHotkeyTxt()
{
    QStringList keys;
    QSet<QString> distinct;
    for (const char *key : kCheckOrder) {
        const QString part = keyPart(boxOf(key)->text());
        if (part.isEmpty())
            continue;
        keys << part;
        distinct.insert(part);
    }
    if (distinct.size() == keys.size())
        return true;
    qInfo().noquote() << "SettingNavHotkey::checkHotkeyTxt 有重复键了" << keys;
    _showMsg();
    return false;
}

void SettingNavHotkey::_showMsg()
{
    QWidget *owner = parentWidget();
    KORWarningDialog warning(QString(), tr("快捷键值不能重复"), tr("确定"), nullptr, owner);
    warning.showCenter(owner);
    warning.exec();
}

void SettingNavHotkey::updateLineEditStyleSheet(QLineEdit *box)
{
    const QString normal = QString::fromLatin1(kNormalBorder);
    for (const Entry &entry : entries) {
        entry.box->setStyleSheet(normal);
        entry.host->setStyleSheet(normal);
    }
    if (box)
        box->setStyleSheet(QString::fromLatin1(kSelectedBorder));
}

void SettingNavHotkey::clearBox(const char *key)
{
    HotkeyLineEdit *box = boxOf(key);
    box->setText(QString());
    updateLineEditStyleSheet(box);
}

void SettingNavHotkey::onClearStartHotkeyLineEdit() { clearBox("hotkey_start"); }
void SettingNavHotkey::onClearStopHotkeyLineEdit() { clearBox("hotkey_stop"); }
void SettingNavHotkey::onClearShowHotkeyLineEdit() { clearBox("hotkey_show_window"); }
void SettingNavHotkey::onClearPauseLineEdit() { clearBox("hotkey_pause"); }
void SettingNavHotkey::onClearStartLivingLineEdit() { clearBox("hotkey_start_living"); }
void SettingNavHotkey::onClearStopLivingLineEdit() { clearBox("hotkey_stop_living"); }
void SettingNavHotkey::onClearScreenshotLineEdit() { clearBox("hotkey_screenshot"); }
void SettingNavHotkey::onClearCancelHotkeyLineEdit() { clearBox("hotkey_cancel"); }
void SettingNavHotkey::onClearWebcamLineEdit() { clearBox("hotkey_webcam"); }
void SettingNavHotkey::onZoomLineEdit() { clearBox("hotkey_zoom"); }
void SettingNavHotkey::onDrawLineEdit() { clearBox("hotkey_drawing"); }
void SettingNavHotkey::onRectRecordHotkeyLineEdit() { clearBox("hotkey_rect_record"); }

void SettingNavHotkey::keyPressEvent(QKeyEvent *event)
{
    // Consumed whatever follows, but for the modifiers alone.
    auto *box = qobject_cast<HotkeyLineEdit *>(focusWidget());
    if (!box)
        return;
    const int key = event->key();
    if (key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt) {
        event->ignore();
        return;
    }
    const Qt::KeyboardModifiers mods = event->modifiers();
    // Super is no flag of a hotkey: kept, it could not be stored; dropped,
    // Super+5 would become a bare 5, taken from every application.
    if (mods & Qt::MetaModifier) {
        qInfo().noquote() << "SettingNavHotkey::keyPressEvent skip: Super held";
        return;
    }

    buffer.clear();
    if (mods & Qt::ControlModifier)
        buffer = Ctrl;
    if (mods & Qt::AltModifier)
        buffer = Alt;
    if (mods & Qt::ShiftModifier)
        buffer = buffer.isEmpty() ? Shift : buffer + Joiner + Shift;

    // The key at its unshifted level, as the stored macOS code that the main
    // window binds to that same key.
    const QKeyCombination pressed = PlatformKeys::pressedKey(*event);
    const QString codecText = HotkeyCodecKeys::codecTextForQtKey(pressed);
    const int code = codecText.isEmpty() ? -1 : codec->getKeyCodeFromTxt(codecText);
    qInfo().noquote() << "SettingNavHotkey::keyPressEvent key code in qt:" << event->nativeScanCode()
                      << QKeySequence(pressed).toString(QKeySequence::PortableText);
    const QString keyText = SettingStore::keyTextForCode(code);
    qInfo().noquote() << "SettingNavHotkey::keyPressEvent key / code:" << keyText << code;
    if (keyText.isEmpty())
        return;

    const QString text = buffer.isEmpty() ? keyText : QStringLiteral("%1+%2").arg(buffer, keyText);
    // A combination the main window would not bind (a modifier or Insert as
    // the key) would show a hotkey that does nothing.
    if (RovidovidiWindow::hotkeySequence(hotkeyOption(text, false)).isEmpty()) {
        qInfo().noquote() << "SettingNavHotkey::keyPressEvent skip:" << text << "cannot be bound";
        return;
    }
    box->setText(text);
    if (!checkHotkeyTxt())
        box->setText(QString());
}
