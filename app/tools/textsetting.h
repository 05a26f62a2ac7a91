#pragma once
// The editor of one text overlay: a small modal frame where the user types
// the text and picks face, size, bold, italic and colour. Each editor owns one
// text item of the engine's scene, created in the constructor, and sends the
// item's look to the engine as the "FontSettings" JSON at every change, so
// the preview follows at once.
//
// exec() answers 1 after Add/Confirm and 0 after Cancel, Esc or Delete.
// Closing only hides the editor; it lives as long as its overlay record.
// GUI thread only.

#include "widgets/korframetitlebar.h"

#include <QColor>
#include <QFont>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class QComboBox;
class QFontComboBox;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;
class QTextEdit;
class QWidget;
class RecordPreview;

class TextSetting : public KORFrameTitleBar
{
    Q_OBJECT

public:
    // isNew: the user adds a new overlay (true) or a stored one is rebuilt.
    TextSetting(QWidget *parent, RecordPreview *preview, bool isNew);

    // The FontSettings map as one compact JSON object, keys in ascending order.
    static QByteArray settingsJson(const QMap<QString, QVariant> &settings);
    // 0xAABBGGRR: red in the low byte, alpha in the high byte.
    static qint64 color_to_in(const QColor &color);
    // The colour of the low 32 bits of a packed number.
    static QColor int_to_rgb(qint64 value);

    void setup_setting_widget(QMap<QString, QVariant> settings);
    // Takes a stored map as the settings map: "myid" becomes this editor's
    // item, and colours, opacity, size and flags that are no numbers keep
    // their present values.
    void adoptSettings(QMap<QString, QVariant> map);
    void update_text();
    void update_ui();
    void update_btn();

    int itemId() const { return m_id; }
    bool isNewOverlay() const { return m_isNew; }

    // Read by tests.
    QTextEdit *textEdit() const { return m_textEdit; }
    QFontComboBox *fontBox() const { return m_fontComboBox; }
    QComboBox *sizeBox() const { return m_sizeComboBox; }
    QPushButton *colorButton() const { return m_colorBtn; }
    QPushButton *boldButton() const { return m_boldBtn; }
    QPushButton *italicButton() const { return m_tiltBtn; }
    QPushButton *addButton() const { return m_addBtn; }
    QPushButton *deleteButton() const { return m_deleteBtn; }
    QSlider *backgroundSlider() const { return m_backgroundValue; }

    // The colour dialog; tests replace it (an invalid colour means cancelled).
    std::function<QColor(const QColor &start)> colorPicker;

    // The settings map; the main window reads and replaces it directly.
    QMap<QString, QVariant> settings;

signals:
    void textDeleted(int id);

public slots:
    void set_text();
    void set_text_size(const QString &text_size);
    void set_text_font(const QFont &font_family);
    void on_bold_btn();
    void on_tilt_btn();
    void on_color_btn();
    void on_background_color();
    void set_background_value(int value);
    void on_add_btn();
    void on_close_btn();
    void text_delete();
    void _close() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void setupForm();
    void init_param();
    void default_text();
    void settings_text();
    void setFontKey(const QString &key, const QVariant &value);
    void setFlag(int flag, bool on);
    QColor get_color(const QString &start);
    static QString swatchStyle(const QColor &color);

    // The form's controls, owned through the widget tree.
    QTextEdit *m_textEdit = nullptr;
    QFontComboBox *m_fontComboBox = nullptr;
    QComboBox *m_sizeComboBox = nullptr;
    QPushButton *m_colorBtn = nullptr;
    QPushButton *m_boldBtn = nullptr;
    QPushButton *m_tiltBtn = nullptr;
    QWidget *m_backgroundRow = nullptr;
    QPushButton *m_backgroundColorBtn = nullptr;
    QSlider *m_backgroundValue = nullptr;
    QSpinBox *m_valueSpin = nullptr;
    QPushButton *m_addBtn = nullptr;
    QPushButton *m_deleteBtn = nullptr;

    bool m_isNew = true;
    QMap<QString, QVariant> m_savedSettings;
    RecordPreview *m_preview = nullptr;
    int m_id = 0;
    const int m_boldFlag = 1;
    const int m_italicFlag = 2;
    const QString m_fontFace = QStringLiteral("PingFang SC");
    const QStringList m_sizeList = {QStringLiteral("74"),  QStringLiteral("90"),  QStringLiteral("108"),
                                    QStringLiteral("128"), QStringLiteral("150"), QStringLiteral("174"),
                                    QStringLiteral("200"), QStringLiteral("228")};
    QString m_textColorStart = QStringLiteral("#ffff7f");
    QString m_backgroundColorStart = QStringLiteral("#5454fc");
};
