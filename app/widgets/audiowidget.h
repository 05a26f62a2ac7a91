#pragma once

#include "widgets/korframe.h"

#include <QString>

#include <memory>

namespace Ui {
class AudioWidget;
}

// The modal microphone picker: page 0 a device list with a confirm button,
// page 1 the notice that no usable input device was found. It only presents
// the list and reports the choice; the owner fills the list, picks the page,
// sets the texts, shows it (showCenter) and closes it once it has applied the
// choice. The form's widgets are open to the owner (include
// "ui_audiowidget.h").
class AudioWidget : public KORFrame
{
    Q_OBJECT
public:
    explicit AudioWidget(QWidget *parent = nullptr);
    ~AudioWidget() override;

    std::unique_ptr<Ui::AudioWidget> ui;

public slots:
    // Emits the list's current text, "系统默认设备" as the engine's "Default".
    // The picker stays open.
    void startBtnClick();

signals:
    void startAuidoClicked(QString str);
};
