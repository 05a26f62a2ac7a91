#include "widgets/korwarningdialog.h"

#include "ui_warningdialog.h"

KORWarningDialog::KORWarningDialog(const QString &title, const QString &message, const QString &okText,
                                   std::function<void()> onOk, QWidget *parent)
    : KORFrameTitleBar(parent)
    , form(std::make_unique<Ui::WarningDialog>())
    , title(title)
    , message(message)
    , okText(okText)
    , okCallback(std::move(onOk))
{
    form->setupUi(content);
    content->resize(content->size());
    form->check_widget->hide();

    if (this->title.isEmpty())
        this->title = tr("提示");
    if (this->okText.isEmpty())
        this->okText = tr("确定");
    setWindowTitle(this->title);
    form->ok_btn->setText(this->okText);
    form->msg_lb->setText(this->message);

    form->ok_btn->setProperty("NORMAL_BUTTON_12", true);
    form->msg_lb->setProperty("warningMessage", true);
    connect(form->ok_btn, &QPushButton::clicked, this, &KORWarningDialog::onOk, Qt::UniqueConnection);
}

KORWarningDialog::~KORWarningDialog() = default;

void KORWarningDialog::onOk()
{
    done(1);
    if (okCallback) {
        // Taken out first: the callback may show this dialog again.
        auto callback = std::move(okCallback);
        okCallback = nullptr;
        callback();
    }
}

void KORWarningDialog::hideOkBtn()
{
    form->ok_btn->hide();
}

void KORWarningDialog::setCheck(bool checked)
{
    form->check_widget->setVisible(!checked);
    form->checkBox->setChecked(checked);
}

bool KORWarningDialog::isChecked() const
{
    return form->checkBox->isChecked();
}
