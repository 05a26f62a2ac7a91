#include "tools/textsetting.h"

#include "core/globalsignal.h"
#include "recording/obsvovizodi.h"
#include "recording/recordpreview.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDebug>
#include <QFontComboBox>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSlider>
#include <QSpacerItem>
#include <QSpinBox>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace {
// The defaults of a new overlay's look.
constexpr qint64 kDefaultColor = 0xFF333333;
constexpr qint64 kDefaultBackgroundColor = 0xFFFFAA55;
constexpr int kDefaultOpacity = 50;
// Shown in the size box when a stored size is below 1.
constexpr int kFallbackSize = 74;
// The default item's footprint on the canvas, used to centre it.
constexpr int kTextItemWidth = 290;
constexpr int kTextItemHeight = 75;
// Families of this maker have no licence for embedding; the box shows them
// but they are never taken.
const char *const kRefusedFamily = "方正";

const QString kText = QStringLiteral("text");
const QString kFont = QStringLiteral("font");
const QString kFace = QStringLiteral("face");
const QString kFlags = QStringLiteral("flags");
const QString kSize = QStringLiteral("size");
const QString kColor = QStringLiteral("color");
const QString kBkColor = QStringLiteral("bk_color");
const QString kBkOpacity = QStringLiteral("bk_opacity");
const QString kMyId = QStringLiteral("myid");

// A whole number stored in a variant, or false when it holds none.
bool wholeNumber(const QVariant &value, qint64 *out)
{
    bool ok = false;
    const qint64 n = value.toLongLong(&ok);
    if (ok)
        *out = n;
    return ok;
}

QPushButton *squareButton(QWidget *parent, const QString &name)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(name);
    button->setFixedSize(26, 26);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}
} // namespace

TextSetting::TextSetting(QWidget *parent, RecordPreview *preview, bool isNew)
    : KORFrameTitleBar(parent)
    , m_isNew(isNew)
    , m_preview(preview)
{
    setupForm();
    if (!GlobalSignal::g->highDpi)
        setFixedSize(460 + 2 * shadowMargin, 223 + titleBarWidget->height() + 2 * shadowMargin);
    m_backgroundRow->hide();
    setFixedSize(width() + 20, height() - 32);

    m_sizeComboBox->addItems(m_sizeList);
    m_fontComboBox->setCurrentFont(QFont(m_fontFace));

    default_text();

    setWindowTitle(tr("字体设置"));
    update_btn();
    connect(m_textEdit, &QTextEdit::textChanged, this, &TextSetting::set_text);
    connect(m_sizeComboBox, &QComboBox::currentTextChanged, this, &TextSetting::set_text_size);
    connect(m_fontComboBox, &QFontComboBox::currentFontChanged, this, &TextSetting::set_text_font);
    connect(m_boldBtn, &QPushButton::clicked, this, &TextSetting::on_bold_btn);
    connect(m_tiltBtn, &QPushButton::clicked, this, &TextSetting::on_tilt_btn);
    connect(m_colorBtn, &QPushButton::clicked, this, &TextSetting::on_color_btn);
    connect(m_backgroundColorBtn, &QPushButton::clicked, this, &TextSetting::on_background_color);
    connect(m_backgroundValue, &QSlider::valueChanged, this, &TextSetting::set_background_value);
    connect(m_valueSpin, QOverload<int>::of(&QSpinBox::valueChanged), m_backgroundValue, &QSlider::setValue);
    connect(m_addBtn, &QPushButton::clicked, this, &TextSetting::on_add_btn);
    connect(m_deleteBtn, &QPushButton::clicked, this, &TextSetting::text_delete);
    setModal(true);
}

void TextSetting::setupForm()
{
    content->setObjectName(QStringLiteral("TextSettingDialog"));
    auto *layout = new QVBoxLayout(content);
    layout->setSpacing(10);
    layout->setContentsMargins(16, 10, 16, 15);

    m_textEdit = new QTextEdit(content);
    m_textEdit->setObjectName(QStringLiteral("textEdit"));
    m_textEdit->setMinimumSize(415, 70);
    m_textEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_textEdit->setPlaceholderText(tr("请输入文字"));
    m_textEdit->setProperty("state", QStringLiteral("text_property_line_edit"));
    m_textEdit->setStyleSheet(QStringLiteral(
        "QTextEdit{color:#333333;background:#EFEFEF;font-size:12px;border-radius:2px;border:none;}"
        "QScrollBar:vertical{width:8px;background:transparent;}"
        "QScrollBar::handle:vertical{background:#666666;border-radius:4px;}"
        "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height:0px;}"));
    layout->addWidget(m_textEdit);

    auto *row1 = new QHBoxLayout;
    auto *label = new QLabel(tr("字体"), content);
    label->setObjectName(QStringLiteral("label"));
    m_fontComboBox = new QFontComboBox(content);
    m_fontComboBox->setObjectName(QStringLiteral("fontComboBox"));
    m_fontComboBox->setMinimumSize(150, 26);
    m_fontComboBox->setFocusPolicy(Qt::NoFocus);
    m_fontComboBox->setEditable(false);
    auto *label2 = new QLabel(tr("字号"), content);
    label2->setObjectName(QStringLiteral("label_2"));
    m_sizeComboBox = new QComboBox(content);
    m_sizeComboBox->setObjectName(QStringLiteral("font_size_comboBox"));
    m_sizeComboBox->setMinimumHeight(26);
    auto *sizeView = new QListView(m_sizeComboBox);
    sizeView->setMinimumWidth(60);
    m_sizeComboBox->setView(sizeView);
    auto *label3 = new QLabel(tr("颜色"), content);
    label3->setObjectName(QStringLiteral("label_3"));
    m_colorBtn = squareButton(content, QStringLiteral("color_btn"));
    m_colorBtn->setStyleSheet(swatchStyle(QColor(QStringLiteral("#333333"))));
    m_boldBtn = squareButton(content, QStringLiteral("bold_btn"));
    m_boldBtn->setCheckable(true);
    m_boldBtn->setProperty("state", QStringLiteral("text_bold"));
    m_boldBtn->setText(QStringLiteral("B"));
    m_tiltBtn = squareButton(content, QStringLiteral("tilt_btn"));
    m_tiltBtn->setCheckable(true);
    m_tiltBtn->setProperty("state", QStringLiteral("text_italic"));
    m_tiltBtn->setText(QStringLiteral("I"));
    QFont italic = m_tiltBtn->font();
    italic.setItalic(true);
    m_tiltBtn->setFont(italic);
    QFont bold = m_boldBtn->font();
    bold.setBold(true);
    m_boldBtn->setFont(bold);
    for (QWidget *w : {static_cast<QWidget *>(label), static_cast<QWidget *>(m_fontComboBox),
                       static_cast<QWidget *>(label2), static_cast<QWidget *>(m_sizeComboBox),
                       static_cast<QWidget *>(label3), static_cast<QWidget *>(m_colorBtn),
                       static_cast<QWidget *>(m_boldBtn), static_cast<QWidget *>(m_tiltBtn)})
        row1->addWidget(w);
    layout->addLayout(row1);

    m_backgroundRow = new QWidget(content);
    m_backgroundRow->setObjectName(QStringLiteral("widget_3"));
    auto *row3 = new QHBoxLayout(m_backgroundRow);
    row3->setContentsMargins(0, 0, 0, 0);
    auto *label4 = new QLabel(tr("背景颜色"), m_backgroundRow);
    label4->setObjectName(QStringLiteral("label_4"));
    m_backgroundColorBtn = squareButton(m_backgroundRow, QStringLiteral("background_color_btn"));
    m_backgroundColorBtn->setStyleSheet(swatchStyle(QColor(QStringLiteral("#55AAFF"))));
    auto *label5 = new QLabel(tr("背景透明度"), m_backgroundRow);
    label5->setObjectName(QStringLiteral("label_5"));
    m_backgroundValue = new QSlider(Qt::Horizontal, m_backgroundRow);
    m_backgroundValue->setObjectName(QStringLiteral("background_value"));
    m_backgroundValue->setRange(0, 100);
    m_backgroundValue->setValue(70);
    m_backgroundValue->setProperty("state", QStringLiteral("dialog_slider"));
    m_backgroundValue->setCursor(Qt::PointingHandCursor);
    m_backgroundValue->setFocusPolicy(Qt::NoFocus);
    m_valueSpin = new QSpinBox(m_backgroundRow);
    m_valueSpin->setObjectName(QStringLiteral("value_widget"));
    m_valueSpin->setRange(0, 100);
    m_valueSpin->setSuffix(QStringLiteral(" %"));
    m_valueSpin->setFixedSize(74, 26);
    m_valueSpin->setValue(70);
    m_valueSpin->setCursor(Qt::PointingHandCursor);
    m_valueSpin->setFocusPolicy(Qt::StrongFocus);
    for (QWidget *w : {static_cast<QWidget *>(label4), static_cast<QWidget *>(m_backgroundColorBtn),
                       static_cast<QWidget *>(label5), static_cast<QWidget *>(m_backgroundValue),
                       static_cast<QWidget *>(m_valueSpin)})
        row3->addWidget(w);
    layout->addWidget(m_backgroundRow);

    auto *row2 = new QHBoxLayout;
    row2->setContentsMargins(0, 16, 0, 0);
    row2->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_addBtn = new QPushButton(content);
    m_addBtn->setObjectName(QStringLiteral("add_btn"));
    m_addBtn->setProperty("state", QStringLiteral("dialog_blue_big_button_font_12"));
    m_addBtn->setEnabled(false);
    m_deleteBtn = new QPushButton(content);
    m_deleteBtn->setObjectName(QStringLiteral("delete_btn"));
    m_deleteBtn->setProperty("state", QStringLiteral("dialog_transparent_big_button_12"));
    for (QPushButton *b : {m_addBtn, m_deleteBtn}) {
        b->setMinimumSize(70, 24);
        b->setCursor(Qt::PointingHandCursor);
        b->setFocusPolicy(Qt::NoFocus);
        row2->addWidget(b);
    }
    row2->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addLayout(row2);

    setFocusPolicy(Qt::StrongFocus);
    content->resize(QSize(447, 220));
}

QString TextSetting::swatchStyle(const QColor &color)
{
    return QStringLiteral("background-color: %1; border:1px solid #E2E2E2;border-radius:4px;").arg(color.name());
}

qint64 TextSetting::color_to_in(const QColor &color)
{
    const quint32 packed = quint32(color.red()) | quint32(color.green()) << 8 | quint32(color.blue()) << 16
                           | quint32(color.alpha()) << 24;
    return qint64(packed);
}

QColor TextSetting::int_to_rgb(qint64 value)
{
    const quint32 packed = quint32(value & 0xFFFFFFFF);
    return QColor(int(packed & 0xFF), int(packed >> 8 & 0xFF), int(packed >> 16 & 0xFF), int(packed >> 24 & 0xFF));
}

QByteArray TextSetting::settingsJson(const QMap<QString, QVariant> &settings)
{
    // QJsonObject keeps its keys sorted, which is the order the engine's
    // log readers and the stored form expect.
    return QJsonDocument(QJsonObject::fromVariantMap(settings)).toJson(QJsonDocument::Compact);
}

void TextSetting::init_param()
{
    settings.clear();
    settings.insert(kMyId, m_id);
    settings.insert(kBkColor, kDefaultBackgroundColor);
    settings.insert(kBkOpacity, kDefaultOpacity);
    settings.insert(kColor, kDefaultColor);
    QVariantMap font;
    font.insert(kFace, m_fontFace);
    font.insert(kFlags, 0);
    font.insert(kSize, m_sizeComboBox->currentText().toInt());
    settings.insert(kFont, font);
    settings.insert(kText, tr("请输入文字"));
}

void TextSetting::default_text()
{
    m_id = m_preview ? m_preview->record_add_text() : 0;
    init_param();

    // The captured area, not the engine's output size: after a region take
    // that is the region already, and less the margins again it would put the
    // text outside the picture.
    const QSize area = OBSVovizodi::capturedAreaSize();
    const int w = area.width();
    const int h = area.height();
    const int px = (w - kTextItemWidth) / 2;
    const int py = (h - kTextItemHeight) / 2;
    OBSVovizodi *rec = m_preview ? m_preview->controller() : nullptr;
    if (rec) {
        if (px <= w && py <= h) {
            rec->set_item_pos(m_id, float(px), float(py));
        } else {
            // Only when the margins exceed the output: shrink toward the origin.
            // A zero offset cannot bound the factor, so it is left out.
            float s = std::numeric_limits<float>::max();
            if (px != 0)
                s = std::min(s, float(w) / float(px));
            if (py != 0)
                s = std::min(s, float(h) / float(py));
            if (s == std::numeric_limits<float>::max())
                s = 1.0f;
            rec->set_item_pos(m_id, s * float(px), s * float(py));
            rec->set_item_scale(m_id, QString::asprintf("%.1f", double(s)).toFloat());
        }
    }
    settings_text();
}

void TextSetting::settings_text()
{
    const QByteArray json = settingsJson(settings);
    qInfo().noquote() << "TextSetting::settings_text" << QString::fromUtf8(json);
    if (m_preview)
        m_preview->record_text_setting("FontSettings", json.constData());
}

void TextSetting::update_text() { settings_text(); }

void TextSetting::update_btn()
{
    m_addBtn->setText(m_isNew ? tr("添加") : tr("确认"));
    m_deleteBtn->setText(m_isNew ? tr("取消") : tr("删除"));
    m_addBtn->setToolTip(m_addBtn->text());
    m_deleteBtn->setToolTip(m_deleteBtn->text());
}

void TextSetting::setFontKey(const QString &key, const QVariant &value)
{
    // The other two font keys come from the current object.
    QVariantMap font = settings.value(kFont).toMap();
    font.insert(key, value);
    settings.insert(kFont, font);
}

void TextSetting::setFlag(int flag, bool on)
{
    qint64 flags = 0;
    wholeNumber(settings.value(kFont).toMap().value(kFlags), &flags);
    flags = on ? (flags | flag) : (flags & ~qint64(flag));
    setFontKey(kFlags, int(flags));
}

void TextSetting::set_text()
{
    const QString text = m_textEdit->toPlainText();
    m_addBtn->setEnabled(!text.isEmpty());
    settings.insert(kText, text.isEmpty() ? tr("请输入文字") : text);
    settings_text();
}

void TextSetting::set_text_size(const QString &text_size)
{
    bool ok = false;
    const int size = text_size.toInt(&ok);
    if (!ok) {
        // A size of 0 would make the text vanish: the previous one stays.
        qWarning().noquote() << "TextSetting::set_text_size skip: not a number:" << text_size;
        return;
    }
    setFontKey(kSize, size);
    settings_text();
}

void TextSetting::set_text_font(const QFont &font_family)
{
    const QString family = font_family.family();
    if (family.contains(QString::fromUtf8(kRefusedFamily)))
        return;
    setFontKey(kFace, family);
    settings_text();
}

void TextSetting::on_bold_btn()
{
    setFlag(m_boldFlag, m_boldBtn->isChecked());
    settings_text();
}

void TextSetting::on_tilt_btn()
{
    setFlag(m_italicFlag, m_tiltBtn->isChecked());
    settings_text();
}

QColor TextSetting::get_color(const QString &start)
{
    if (colorPicker)
        return colorPicker(QColor(start));
    return QColorDialog::getColor(QColor(start), this, QString(), QColorDialog::DontUseNativeDialog);
}

void TextSetting::on_color_btn()
{
    const QColor color = get_color(m_textColorStart);
    if (!color.isValid())
        return;
    m_colorBtn->setStyleSheet(swatchStyle(color));
    m_textColorStart = color.name();
    settings.insert(kColor, color_to_in(color));
    settings_text();
}

void TextSetting::on_background_color()
{
    const QColor color = get_color(m_backgroundColorStart);
    if (!color.isValid())
        return;
    m_backgroundColorBtn->setStyleSheet(swatchStyle(color));
    m_backgroundColorStart = color.name();
    settings.insert(kBkColor, color_to_in(color));
    settings_text();
}

void TextSetting::set_background_value(int value)
{
    m_valueSpin->setValue(value);
    settings.insert(kBkOpacity, 100 - value);
    settings_text();
}

void TextSetting::setup_setting_widget(QMap<QString, QVariant> map)
{
    qint64 n = 0;
    if (wholeNumber(map.value(kBkOpacity), &n))
        m_backgroundValue->setValue(100 - int(n));
    const QVariantMap font = map.value(kFont).toMap();
    // Not in the list: the box is not editable, so the size stays.
    m_sizeComboBox->setCurrentText(font.value(kSize).toString());
    qint64 flags = 0;
    if (wholeNumber(font.value(kFlags), &flags)) {
        if (flags % 2 == 1)
            m_boldBtn->setChecked(true);
        if (flags > 1)
            m_tiltBtn->setChecked(true);
    }
    {
        // An uninstalled face would come back from the box as its stand-in
        // and replace the stored one; the map already holds the face.
        const QSignalBlocker blocker(m_fontComboBox);
        m_fontComboBox->setCurrentFont(QFont(font.value(kFace).toString()));
    }
    {
        // Run once even when the text is unchanged, so an empty text shows
        // the placeholder in the preview.
        const QSignalBlocker blocker(m_textEdit);
        m_textEdit->setText(map.value(kText).toString());
    }
    set_text();
    if (wholeNumber(map.value(kBkColor), &n))
        m_backgroundColorBtn->setStyleSheet(swatchStyle(int_to_rgb(n)));
    if (wholeNumber(map.value(kColor), &n))
        m_colorBtn->setStyleSheet(swatchStyle(int_to_rgb(n)));
}

void TextSetting::adoptSettings(QMap<QString, QVariant> map)
{
    // Numbers that are no numbers keep the editor's present value.
    qint64 n = 0;
    for (const QString &key : {kColor, kBkColor, kBkOpacity})
        if (!wholeNumber(map.value(key), &n)) {
            if (map.contains(key))
                qWarning().noquote() << "TextSetting::adoptSettings skip: not a number:" << key;
            map.insert(key, settings.value(key));
        }
    const QVariantMap current = settings.value(kFont).toMap();
    QVariantMap font = map.value(kFont).toMap();
    for (const QString &key : {kFlags, kSize})
        if (!wholeNumber(font.value(key), &n)) {
            if (font.contains(key))
                qWarning().noquote() << "TextSetting::adoptSettings skip: not a number:" << key;
            font.insert(key, current.value(key));
        }
    if (font.value(kFace).toString().isEmpty())
        font.insert(kFace, current.value(kFace));
    map.insert(kFont, font);
    if (!map.contains(kText))
        map.insert(kText, settings.value(kText));
    map.insert(kMyId, m_id);
    settings = map;
}

void TextSetting::update_ui()
{
    if (settings.isEmpty())
        return;
    const QVariantMap font = settings.value(kFont).toMap();
    qint64 n = 0;
    {
        const QSignalBlocker blocker(m_sizeComboBox);
        qint64 size = 0;
        wholeNumber(font.value(kSize), &size);
        m_sizeComboBox->setCurrentText(QString::number(size < 1 ? kFallbackSize : size));
    }
    {
        const QSignalBlocker blocker(m_fontComboBox);
        m_fontComboBox->setCurrentText(font.value(kFace).toString());
    }
    auto opaqueStyle = [](qint64 packed) {
        QColor c = int_to_rgb(packed);
        return QStringLiteral("background-color: #FF%1; border:1px solid #E2E2E2;border-radius:4px;")
            .arg(QStringLiteral("%1%2%3")
                     .arg(c.red(), 2, 16, QLatin1Char('0'))
                     .arg(c.green(), 2, 16, QLatin1Char('0'))
                     .arg(c.blue(), 2, 16, QLatin1Char('0'))
                     .toUpper());
    };
    if (wholeNumber(settings.value(kColor), &n))
        m_colorBtn->setStyleSheet(opaqueStyle(n));
    if (wholeNumber(settings.value(kBkColor), &n))
        m_backgroundColorBtn->setStyleSheet(opaqueStyle(n));
    qint64 flags = 0;
    wholeNumber(font.value(kFlags), &flags);
    {
        const QSignalBlocker b1(m_boldBtn);
        const QSignalBlocker b2(m_tiltBtn);
        m_boldBtn->setChecked(flags & m_boldFlag);
        m_tiltBtn->setChecked(flags & m_italicFlag);
    }
    {
        const QSignalBlocker blocker(m_backgroundValue);
        const QSignalBlocker spinBlocker(m_valueSpin);
        if (wholeNumber(settings.value(kBkOpacity), &n)) {
            m_backgroundValue->setValue(100 - int(n));
            m_valueSpin->setValue(100 - int(n));
        }
    }
    {
        const QSignalBlocker blocker(m_textEdit);
        const QString text = settings.value(kText).toString();
        m_textEdit->setPlainText(text == tr("请输入文字") ? QString() : text);
    }
    m_addBtn->setEnabled(!m_textEdit->toPlainText().isEmpty());
}

void TextSetting::showEvent(QShowEvent *event)
{
    KORFrameTitleBar::showEvent(event);
    m_savedSettings = settings;
    if (!GlobalSignal::g->highDpi)
        move(x(), y() - 1);
}

void TextSetting::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        on_close_btn();
    // Other keys that reach the dialog itself are ignored.
}

void TextSetting::_close() { on_close_btn(); }

void TextSetting::on_add_btn()
{
    if (m_isNew) {
        m_isNew = false;
        update_btn();
    }
    done(1);
}

void TextSetting::on_close_btn()
{
    if (m_isNew) {
        // -1 would name the engine's selected item: nothing to remove.
        if (m_id > 0 && m_preview)
            m_preview->record_remove_text(m_id);
        if (m_id != 0)
            emit textDeleted(m_id);
    } else if (!m_savedSettings.isEmpty()) {
        settings = m_savedSettings;
        settings_text();
        update_ui();
    }
    done(0);
}

void TextSetting::text_delete()
{
    if (m_id > 0 && m_preview)
        m_preview->record_remove_text(m_id);
    if (m_id != 0)
        emit textDeleted(m_id);
    done(0);
}
