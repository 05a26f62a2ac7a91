#pragma once

#include "settings/isettingnavbase.h"

#include <QString>

#include <memory>

namespace Ui {
class Base;
}
class StorageFolders;

// The storage tab of every edition but Vendle: where videos (the user root)
// and screenshots are kept, each chosen in the application's folder chooser
// or opened in the file manager. Changes wait for the dialog's Apply; in
// embedded mode they go to the host instead of the store.
class SettingNavBase : public ISettingNavBase
{
    Q_OBJECT
public:
    explicit SettingNavBase(QWidget *parent);
    ~SettingNavBase() override;

    void refresh() override;
    QString getScreenshotPath() override;

public slots:
    void onOpenBtnClick() override;
    void onOpenScreenshotbtnClick() override;
    void onSelectPath() override;
    void onSelectScreenshotPath() override;
    void save() override;

private:
    QString openButtonStyle;
    QString chooseButtonStyle;
    std::unique_ptr<Ui::Base> ui;
    std::unique_ptr<StorageFolders> folders;
};
