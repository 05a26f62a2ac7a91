#pragma once

#include "settings/isettingnavbase.h"

#include <QString>

#include <memory>

namespace Ui {
class SettingNavBaseVendle;
}
class StorageFolders;

// The storage tab of the Vendle edition: the folders of SettingNavBase,
// chosen in the platform's own folder dialog, and the interface language.
// The language is the code in the user's language file (userLanguageFile()),
// which the next start reads; Apply writes it, and a changed language offers
// to restart at once. In embedded mode the folders go to the host and the
// language file is left alone.
class SettingNavBaseVendle : public ISettingNavBase
{
    Q_OBJECT
public:
    explicit SettingNavBaseVendle(QWidget *parent);
    ~SettingNavBaseVendle() override;

    // The folders only: the language box keeps the user's unsaved choice.
    void refresh() override;
    QString getScreenshotPath() override;

    // The languages that have a name, in display order; the one of the
    // language file current.
    void initLanguages();
    // Writes the chosen code and asks to restart when it changed.
    void saveLanguage();

public slots:
    void onOpenBtnClick() override;
    void onOpenScreenshotbtnClick() override;
    void onSelectPath() override;
    void onSelectScreenshotPath() override;
    void save() override;

private:
    QString openButtonStyle;
    QString chooseButtonStyle;
    std::unique_ptr<Ui::SettingNavBaseVendle> ui;
    std::unique_ptr<StorageFolders> folders;
};
