#include "widgets/korwarningdialog.h"

#include "ui_warningdialog.h"

#include <QLayout>
#include <QScreen>

namespace {
// What the title strip and the shadow keep of the screen's height.
constexpr int kScreenRoom = 80;
} // namespace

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
    fitToMessage();
}

void KORWarningDialog::fitToMessage()
{
    // A long message (a notice naming two paths) needs more lines than the
    // form's height holds: it would run under the title strip and the OK
    // button. The dialog grows to it, up to the screen.
    form->msg_lb->ensurePolished();
    const int width = content->width();
    int needed = content->layout()->totalHeightForWidth(width);
    if (const QScreen *shown = screen())
        needed = qMin(needed, shown->availableGeometry().height() - kScreenRoom);
    if (needed > content->height())
        content->resize(QSize(width, needed));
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
    fitToMessage();
}

bool KORWarningDialog::isChecked() const
{
    return form->checkBox->isChecked();
}
