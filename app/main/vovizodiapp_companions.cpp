// The application object's hand-over to the maker's companion programs.
#include "main/vovizodiapp.h"

#include "core/api.h"
#include "core/globalsignal.h"
#include "core/korinfo.h"
#include "services/korsystem.h"
#include "services/korweb.h"
#include "services/screenhelper.h"
#include "widgets/openeditortipdialog.h"

#include <QDebug>
#include <QFileInfo>
#include <QUrl>

namespace {

// The program's start, after the user's confirmation when asked for; the
// tip is centred on its owner (the main window unless one is given).
void startCompanion(const QString &path, bool showConfirm, bool factory, QWidget *owner)
{
    if (showConfirm) {
        OpenEditorTipDialog tip(owner);
        if (factory)
            tip.setFactoryUi();
        if (owner) {
            tip.adjustSize();
            tip.move(owner->mapToGlobal(owner->rect().center()) - tip.rect().center());
        }
        if (tip.exec() != 1)
            return;
    }
    ScreenHelper::create_process(path);
}

void openCompanionPage(const QString &homepage)
{
    KOR::openUrl(QUrl(QStringLiteral("%1/?lang=%2").arg(homepage, KORInfo::APP_LANGUAGE)));
}

bool found(const QString &path)
{
    return !path.isEmpty() && QFileInfo::exists(path);
}

} // namespace

void VovizodiApp::on_editor_button(bool show_confirm, bool show_ad_page, QWidget *parent)
{
    if (KORInfo::IS_TOLVO) {
        sendMessageToKOR(QStringLiteral("popupEditorView"));
        emit GlobalSignal::g->sendDataEvent(QStringLiteral("open_editor"));
        return;
    }
    const QString path = KOR::getTolvoApp(tr("拓沃影编"));
    if (found(path))
        startCompanion(path, show_confirm, false, parent ? parent : rovidovidi());
    else if (show_ad_page)
        emit GlobalSignal::g->showEditorPage();
    else
        openCompanionPage(API::URL_TOLVO_EDITOR_HOMEPAGE);
}

void VovizodiApp::on_factor_button(bool show_confirm, bool show_ad_page, QWidget *parent)
{
    Q_UNUSED(show_ad_page)
    const QString path = KOR::getTolvoApp(tr("拓沃转码站"));
    if (found(path))
        startCompanion(path, show_confirm, true, parent ? parent : rovidovidi());
    else
        openCompanionPage(API::URL_TOLVO_FACTORY_HOMEPAGE);
}

QString VovizodiApp::get_editor_app_path()
{
    return KOR::getTolvoApp(tr("拓沃影编"));
}
