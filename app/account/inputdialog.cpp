#include "account/inputdialog.h"

#include "ui_inputdialog.h"

#include "account/accountdialogintervals.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

InputDialog::InputDialog(QWidget *parent)
    : KORFrameTitleBar(parent)
    , ui(std::make_unique<Ui::InputDialog>())
{
    errorTimer = new QTimer(this);
    errorTimer->setObjectName(QStringLiteral("errorTimer"));
    _initUi();
    _setupStyleSheet();
    _connectSlots();
}

InputDialog::~InputDialog() = default;

void InputDialog::_initUi()
{
    ui->setupUi(content);
    content->resize(QSize(310, 166));
}

void InputDialog::_setupStyleSheet()
{
    ui->ok_btn->setProperty("NORMAL_BUTTON_12", true);
}

void InputDialog::_connectSlots()
{
    connect(ui->ok_btn, &QPushButton::clicked, this, &InputDialog::onOk);
    connect(errorTimer, &QTimer::timeout, ui->error_lb, &QLabel::clear);
}

void InputDialog::onOk()
{
    done(1);
}

void InputDialog::setError(const QString &text)
{
    ui->error_lb->setText(text);
    errorTimer->start(AccountDialogIntervals::errorShowMs());
}

void InputDialog::setText(const QString &text)
{
    ui->edit_le->setText(text);
}

QString InputDialog::getInputText() const
{
    return ui->edit_le->text();
}

QString InputDialog::getInput(const QString &title, const QString &text)
{
    InputDialog dialog(nullptr);
    dialog.setWindowTitle(title);
    dialog.setText(text);
    return dialog.exec() == 1 ? dialog.getInputText() : text;
}
