#pragma once

#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class Function;
}

// The function tab: the recording aids. The countdown before a recording
// and its length, the floating box's mode, where the webcam
// picture-in-picture shows, and start at login. Three rows (black-screen
// fix, teleprompter, system scaling) are built but hidden; they still take
// part in refresh and save, so their stored values pass through unchanged.
//
// save() writes the options in memory (the dialog writes the file), except
// start at login, which takes effect at once: the XDG autostart entry, or in
// embedded mode a message to the host, which owns the setting there. The
// system-scaling choice is the flag file "no_hdpi" of NoHdpiFlag, read at
// the next start. The floating-box and teleprompter choices are refused
// while a recording runs. GUI thread only.
class FunctionSetting : public QWidget
{
    Q_OBJECT
public:
    explicit FunctionSetting(QWidget *parent);
    ~FunctionSetting() override;

    void refresh();
    void save();
    // The flag file after the scaling box; nothing in embedded mode.
    void saveSystemScaleChanged();

    // Not slots: Qt's by-name connection of the form would take these names
    // for widgets' signals and warn about them.
    void on_suspension_clicked(bool checked);
    void on_what_blank_screen();
    void on_teleprompter_hide_clicked();
    void on_teleprompter_show_clicked();

public slots:
    void on_reciprocal_cbtn_clicked(bool checked);

private:
    // While a recording runs: every control back to its stored value, and
    // the warning `message`, waited for.
    void refuseDuringRecording(const QString &message);

    std::unique_ptr<Ui::Function> ui;
    // The "(依然黑屏?)" link's look; "#fontsize#" takes the size in pixels.
    const QString linkStyleTemplate;
};
