#include "mainwindow/abstractrovidovididialog.h"

#include "core/settingstore.h"
#include "mainwindow/definitionsupport.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QRadioButton>

AbstractRovidovidiDialog::AbstractRovidovidiDialog(QWidget *parent) : AbstractMoveDialog(parent)
{
    DefinitionSupport::fitWindow(this);
    setMouseRect(QRectF(0, 0, width(), 55));

    qualityFont.setFamily("Microsoft YaHei");
    qualityFont.setPixelSize(12);
    qualityMetrics = new QFontMetrics(qualityFont);

    definitionBtn = new QRadioButton(this);
    definitionBtn->hide();
}

AbstractRovidovidiDialog::~AbstractRovidovidiDialog()
{
    delete qualityMetrics;
}

void AbstractRovidovidiDialog::add_definition_btn()
{
    DefinitionSupport::styleButton(definitionBtn);
    connect(definitionBtn, &QRadioButton::clicked, this, &AbstractRovidovidiDialog::on_definition_clicked);
    set_definition(SettingStore::Obj()->getQuality(false));
}

void AbstractRovidovidiDialog::set_definition(QString quality)
{
    DefinitionSupport::placeText(definitionBtn, *qualityMetrics,
                                 DefinitionSupport::text(quality, false, "AbstractRovidovidiDialog"));
}

void AbstractRovidovidiDialog::on_definition_clicked()
{
    emit definition_click();
}

void AbstractRovidovidiDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}
