#pragma once

#include <QString>
#include <QWidget>

// What the settings dialog knows of its storage page: the edition decides
// which of the two storage pages it holds, and the dialog drives either
// through this base (refresh when opened, save when applied).
class ISettingNavBase : public QWidget
{
    Q_OBJECT
public:
    explicit ISettingNavBase(QWidget *parent);

    // Store to widgets.
    virtual void refresh() = 0;
    virtual QString getScreenshotPath() = 0;

public slots:
    virtual void onOpenBtnClick() = 0;
    virtual void onOpenScreenshotbtnClick() = 0;
    virtual void onSelectPath() = 0;
    virtual void onSelectScreenshotPath() = 0;
    // Widgets to store, in memory only; the dialog writes the file.
    virtual void save() = 0;
};
