#pragma once

#include <QWebEngineView>

// The embedded browser view of the web dialogs and of the web-page process.
// No context menu, no WebGL and no accelerated canvas. shown() fires exactly
// once per view, when its first page load ends, whether it succeeded or not.
class KORWebWidget : public QWebEngineView
{
    Q_OBJECT
public:
    explicit KORWebWidget(QWidget *parent = nullptr);

signals:
    void shown();

private slots:
    void onLoadFinished();
};
