#include "settings/settingpagehost.h"

#include "mainwindow/rovidovidiwindow.h"
#include "settings/settingdialog.h"

#include <QColor>
#include <QPalette>

RovidovidiWindow *SettingPageHost::mainWindowOf(const QWidget *page)
{
    const QWidget *dialog = page ? page->parentWidget() : nullptr;
    while (dialog && !qobject_cast<const SettingDialog *>(dialog))
        dialog = dialog->parentWidget();
    return dialog ? qobject_cast<RovidovidiWindow *>(dialog->parentWidget()) : nullptr;
}

void SettingPageHost::fillWhite(QWidget *page)
{
    page->setAutoFillBackground(true);
    QPalette background = page->palette();
    background.setColor(QPalette::Window, QColor(QStringLiteral("#FFFFFF")));
    page->setPalette(background);
}
