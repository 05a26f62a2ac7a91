#include "mainwindow/abstractrovidovidiwindow.h"

#include "core/settingstore.h"
#include "mainwindow/definitionsupport.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QRadioButton>

AbstractRovidovidiWindow::AbstractRovidovidiWindow(QWidget *parent) : AbstractMoveWindow(parent)
{
    DefinitionSupport::fitWindow(this);
    setMouseRect(QRectF(0, 0, width(), 55));

    qualityFont.setFamily("Microsoft YaHei");
    qualityFont.setPixelSize(12);
    qualityMetrics = new QFontMetrics(qualityFont);

    definitionBtn = new QRadioButton(this);
    definitionBtn->hide();
}

AbstractRovidovidiWindow::~AbstractRovidovidiWindow()
{
    delete qualityMetrics;
}

QString AbstractRovidovidiWindow::definitionText(const QString &quality)
{
    // Both bases translate in the dialog's context.
    return DefinitionSupport::text(quality, false, "AbstractRovidovidiDialog");
}

void AbstractRovidovidiWindow::add_definition_btn()
{
    DefinitionSupport::styleButton(definitionBtn);
    connect(definitionBtn, &QRadioButton::clicked, this, &AbstractRovidovidiWindow::on_definition_clicked);
    set_definition(SettingStore::Obj()->getQuality(false));
}

void AbstractRovidovidiWindow::set_definition(QString quality)
{
    DefinitionSupport::placeText(definitionBtn, *qualityMetrics,
                                 DefinitionSupport::text(quality, false, "AbstractRovidovidiDialog"));
}

void AbstractRovidovidiWindow::on_definition_clicked()
{
    emit definition_click();
}

void AbstractRovidovidiWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    QWidget::keyPressEvent(event);
}
