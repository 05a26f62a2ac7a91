#include "widgets/audiowidget.h"

#include "ui_audiowidget.h"

#include <QListView>

AudioWidget::AudioWidget(QWidget *parent)
    : KORFrame(parent)
    , ui(std::make_unique<Ui::AudioWidget>())
{
    setModal(true);
    draggable = true;

    ui->setupUi(this);
    ui->closeToolBtn->setProperty("state", QStringLiteral("dialog_close"));
    ui->comboBox->setView(new QListView(ui->comboBox));
    const QString confirmStyle = QStringLiteral(
        "QPushButton{ background: #0DA5EF; color: #FFFFFF; border-radius:4px; font-size:12px; outline: none; "
        "font-family:'Microsoft YaHei'; }"
        "QPushButton:hover{ background: #13C8FF; color: #FFFFFF; border-radius:4px; font-size:12px; outline: none; }"
        "QPushButton:pressed{ background: #078BCB; color: #7FD5FF; border-radius:4px; font-size:12px; "
        "outline: none; }");
    ui->startRecordBtn->setStyleSheet(confirmStyle);
    ui->okBtn->setStyleSheet(confirmStyle);

    connect(ui->closeToolBtn, &QToolButton::clicked, this, &AudioWidget::reject);
    connect(ui->okBtn, &QPushButton::clicked, this, &AudioWidget::reject);
    connect(ui->startRecordBtn, &QPushButton::clicked, this, &AudioWidget::startBtnClick);
}

AudioWidget::~AudioWidget() = default;

void AudioWidget::startBtnClick()
{
    QString name = ui->comboBox->currentText();
    // The list shows the engine's default device under this name, translated
    // or not.
    if (name == QStringLiteral("系统默认设备") || name == tr("系统默认设备"))
        name = QStringLiteral("Default");
    emit startAuidoClicked(name);
}
