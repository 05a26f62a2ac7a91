#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>
#include <QWidget>

#include <functional>
#include <memory>

class QComboBox;
class SettingDialog;

namespace Ui {
class Record;
}

// The record tab: how the next recording is made. Definition (output size)
// with a custom size, frame rate with a custom rate, bitrate mode with a
// custom bitrate, encoder preset, container format, capture method (hidden
// on Linux), the engine's encoder and the watermark. The recording
// controller reads the options when a recording starts; the page talks to
// the engine only to list its encoders, once, when it is built.
//
// refresh() fills every row from the options; save() writes them back in
// memory and refuses (false) when the custom size is not acceptable, which
// stops the dialog's whole apply. The inputs are locked while a recording
// runs; the watermark box never is. GUI thread only.
class SettingNavRecord : public QWidget
{
    Q_OBJECT
public:
    explicit SettingNavRecord(SettingDialog *dialog);
    ~SettingNavRecord() override;

    void refresh();
    bool save();

    // The texts of the current definition, frame-rate, format and preset
    // choices, for the main window's statistics.
    QString definitionText() const;
    QString fpsText() const;
    QString formatText() const;
    QString presetText() const;

    // The refresh rate of the primary screen in Hz, 0 without one; the
    // frame rate is tested against it when saved. Tests replace it (Xvfb
    // reports one fixed rate); an empty source restores the screen's.
    using RateSource = std::function<double()>;
    static void setScreenRateSource(RateSource source);

    // Not slots: Qt's by-name connection of the form would take these names
    // for widgets' signals and warn about them.
    void on_definition_edit_finished();
    // True locks the inputs, false unlocks them.
    void on_record_pause(bool _switch);

public slots:
    void onDefinitionChanged(int index);
    void onFpsChanged(int index);
    void onRateIndexChanged(int index);
    void onCodecChanged(QString text);

private:
    void initTooltipComboBox(const QList<QVariantMap> &list, QComboBox *box, const QString &optionKey,
                             const QString &labelKey, const QString &valueKey);
    void _setDefinition();
    void _onDefinitionChanged(bool fromRefresh);
    bool check_input_definition();
    static bool isDigitStr(const QString &text);
    void _setFps();
    void showCustomFps();
    void loadEncoders();
    void initVideoPreset();
    void initCaptureMethod();
    void initStyleSheet();
    // The `value` of the current item's entry; empty without one.
    static QString valueOf(const QComboBox *box);
    // The choice entries of the bitrate-mode box, translated now.
    static QList<QVariantMap> rateList();

    std::unique_ptr<Ui::Record> ui;

    // Inclusive custom-size limits, as the pixel-limit dialog states them.
    int minWidth = 640;
    int minHeight = 360;
    int maxWidth = 4096;
    int maxHeight = 3112;
};
