#pragma once
// What the settings tests share: the dialog as they read it (its texts in
// the language of the run, its buttons, its own progress box, busy or showing
// a result, and the options in the store and in the settings file), and the
// set-up of a run with the real engine and the main window.

#include "core/settingstore.h"
#include "recording/obstolvo.h"
#include "services/securityhelper.h"
#include "settings/settingdialog.h"
#include "widgets/progressdlg.h"

#include "testpaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace SettingDialogProbe {
inline QString text(const char *source) { return QCoreApplication::translate("SettingDialog", source); }
inline QString stored(const char *option) { return SettingStore::Obj()->getOption(option).toString(); }
inline QJsonObject settingsFile()
{
    return QJsonDocument::fromJson(SecurityHelper::decryptFile(SettingStore::Obj()->_getSettingsFilename())).object();
}
inline QPushButton *button(SettingDialog *dialog, const char *source)
{
    for (QPushButton *b : dialog->findChildren<QPushButton *>())
        if (b->text() == text(source))
            return b;
    return nullptr;
}
// The dialog's own box (the main window has one of its own).
inline ProgressDlg *box(SettingDialog *dialog)
{
    return dialog->findChild<ProgressDlg *>(QString(), Qt::FindDirectChildrenOnly);
}
inline bool busy(SettingDialog *dialog)
{
    ProgressDlg *b = box(dialog);
    return b && b->isVisible() && b->findChild<QToolButton *>("closeBtn")->isHidden();
}
// The result the box shows; empty while it is hidden or busy.
inline QString result(SettingDialog *dialog)
{
    ProgressDlg *b = box(dialog);
    if (!b || !b->isVisible() || busy(dialog))
        return QString();
    return b->findChild<QLabel *>("msg_label")->text();
}

// The bundle as the working folder and a save folder of the entry's own,
// recordings without the watermark and without sound cues: what a test
// needs before it builds the main window (on the engine it has chosen).
inline bool prepareWindowRun()
{
    if (!QDir::setCurrent(CapdeckTest::bundleDir()))
        return false;
    const QString root = CapdeckTest::testDir() + QStringLiteral("/save");
    if (!QDir().mkpath(root))
        return false;
    SettingStore *store = SettingStore::Obj();
    store->setOption(QStringLiteral("saveRootPath"), root);
    store->setOption(QStringLiteral("recordLogo"), false);
    store->setOption(QStringLiteral("hotkeySound"), false);
    store->refreshPath();
    return true;
}

// The same with the bundle's engine.
inline bool prepareEngineRun()
{
    if (!QFileInfo::exists(CapdeckTest::engineLibraryPath()))
        return false;
    OBSTolvo::setLibraryPath(CapdeckTest::engineLibraryPath());
    return prepareWindowRun();
}
} // namespace SettingDialogProbe
