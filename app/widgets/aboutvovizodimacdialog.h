#pragma once

#include "widgets/korframetitlebar.h"

#include <memory>

namespace Ui {
class AboutVovizodiMacDialog;
}

// The about box: icon, name, version, the legal notice and two links (user
// agreement, home page) that open in the browser on a left press.
class AboutVovizodiMacDialog : public KORFrameTitleBar
{
    Q_OBJECT
public:
    explicit AboutVovizodiMacDialog(QWidget *parent = nullptr);
    ~AboutVovizodiMacDialog() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void initUi();

    std::unique_ptr<Ui::AboutVovizodiMacDialog> form;
};
