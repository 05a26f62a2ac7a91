#include "widgets/korwebwidget.h"

#include <QDebug>
#include <QWebEngineSettings>

KORWebWidget::KORWebWidget(QWidget *parent)
    : QWebEngineView(parent)
{
    setContextMenuPolicy(Qt::NoContextMenu);
    qDebug() << "KORWebWidget::KORWebWidget init settings";
    settings()->setAttribute(QWebEngineSettings::WebGLEnabled, false);
    settings()->setAttribute(QWebEngineSettings::Accelerated2dCanvasEnabled, false);
    connect(this, &QWebEngineView::loadFinished, this, &KORWebWidget::onLoadFinished);
}

void KORWebWidget::onLoadFinished()
{
    disconnect(this, &QWebEngineView::loadFinished, this, &KORWebWidget::onLoadFinished);
    emit shown();
}
