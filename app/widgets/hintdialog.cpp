#include "widgets/hintdialog.h"

#include "ui_hintdialog.h"

#include "core/api.h"
#include "services/korweb.h"

#include <QUrl>

HintDialog::HintDialog(QWidget *parent)
    : KORFrame(parent)
    , form(std::make_unique<Ui::HintDialog>())
    , ownerWidget(parent)
{
    setModal(true);
    draggable = true;
    dragHeight = 33;
    cornerRadius = 4;

    form->setupUi(this);
    buttonStyle = QStringLiteral(
        "QPushButton{background-color:#0DA5EF;border-radius:4px;padding-left:14px;padding-right:14px;"
        "color:#FFFFFF;font-size:12px;}"
        "QPushButton:hover{background-color:#13C8FF;color:#FFFFFF;}"
        "QPushButton:pressed{background-color:#078BCB;color:#7FD5FF;}"
        "QPushButton:disabled{background-color:#078BCB;color:#4FB5E6;}");
    form->operateButton->setStyleSheet(buttonStyle);
    form->closeButton->setProperty("state", QStringLiteral("dialog_close"));

    connect(form->closeButton, &QToolButton::clicked, this, &HintDialog::close);
    actionConnection = connect(form->operateButton, &QPushButton::clicked, this, &HintDialog::communicate);
}

HintDialog::~HintDialog() = default;

void HintDialog::setShowInfo(QString message, QString buttonText, std::function<void()> action)
{
    if (!buttonText.isEmpty()) {
        form->operateButton->setText(buttonText);
        form->operateButton->setVisible(true);
    } else {
        form->operateButton->setVisible(false);
    }
    if (action) {
        // The button runs one action: the default one, or the last one given.
        disconnect(actionConnection);
        actionConnection = connect(form->operateButton, &QPushButton::clicked, form->operateButton,
                                   [action = std::move(action)] { action(); });
    }
    form->msgLabel->setText(message);
    showCenter(ownerWidget);
}

void HintDialog::communicate()
{
    KOR::openUrl(QUrl(API::URL_QQ_HELP));
    close();
}
