// The application object's hand-over to the maker's companion programs.
#include "main/vovizodiapp.h"

#include "core/api.h"
#include "core/globalsignal.h"
#include "core/korinfo.h"
#include "services/korsystem.h"
#include "services/korweb.h"
#include "services/screenhelper.h"

#include <QDebug>
#include <QFileInfo>
#include <QUrl>

namespace {

// The program's start. The confirmation tip before it does not exist in
// this build: the programs are never found on this platform, so the start
// runs without asking.
void startCompanion(const QString &path, bool showConfirm)
{
    if (showConfirm)
        qInfo() << "VovizodiApp::startCompanion no confirmation available, starting" << path;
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
    Q_UNUSED(parent)
    if (KORInfo::IS_TOLVO) {
        sendMessageToKOR(QStringLiteral("popupEditorView"));
        emit GlobalSignal::g->sendDataEvent(QStringLiteral("open_editor"));
        return;
    }
    const QString path = KOR::getTolvoApp(tr("拓沃影编"));
    if (found(path))
        startCompanion(path, show_confirm);
    else if (show_ad_page)
        emit GlobalSignal::g->showEditorPage();
    else
        openCompanionPage(API::URL_TOLVO_EDITOR_HOMEPAGE);
}

void VovizodiApp::on_factor_button(bool show_confirm, bool show_ad_page, QWidget *parent)
{
    Q_UNUSED(show_ad_page)
    Q_UNUSED(parent)
    const QString path = KOR::getTolvoApp(tr("拓沃转码站"));
    if (found(path))
        startCompanion(path, show_confirm);
    else
        openCompanionPage(API::URL_TOLVO_FACTORY_HOMEPAGE);
}

QString VovizodiApp::get_editor_app_path()
{
    return KOR::getTolvoApp(tr("拓沃影编"));
}
