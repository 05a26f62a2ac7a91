#pragma once
// The settings dialog as the live-page tests read it: its texts in the
// language of the run, its buttons, its own progress box (busy, or showing
// a result), and the live pair in the store and in the settings file.

#include "core/settingstore.h"
#include "services/securityhelper.h"
#include "settings/settingdialog.h"
#include "widgets/progressdlg.h"

#include <QCoreApplication>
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
} // namespace SettingDialogProbe
