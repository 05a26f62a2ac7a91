#include "main/runmaingui.h"

#include "core/globalsignal.h"
#include "core/korglobalvariant.h"
#include "core/korinfo.h"
#include "core/nohdpiflag.h"
#include "main/bundlefolder.h"
#include "main/installtranslation.h"
#include "main/logredaction.h"
#include "main/vovizodiapp.h"
#include "online/korupdatefiles.h"
#include "recording/obstolvo.h"
#include "recording/obsvovizodi.h"
#include "services/korweb.h"
#include "services/localsockethelper.h"
#include "services/quitsignals.h"
#include "services/remoteserver.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonObject>
#include <QLocalSocket>
#include <QTimer>
#include <QUrl>

namespace {

// The last argument naming a project file, backslashes turned into "/".
QString projectPathFromArguments(int argc, char **argv)
{
    QString project;
    for (int i = 0; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg.toLower().endsWith(QLatin1String(".kor")))
            project = arg;
    }
    return project.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

// The launch language of a launch URL's query, unless the URL binds a third
// party account (its "lang" then belongs to that page, not to the user).
QString launchLanguageOf(const QList<QPair<QString, QString>> &items)
{
    QString language;
    bool found = false;
    for (const auto &item : items) {
        if (item.first == QLatin1String("isBindThird") && item.second == QLatin1String("1"))
            return QString();
        if (!found && item.first == QLatin1String("lang")) {
            language = item.second;
            found = true;
        }
    }
    return language;
}

// Every local user can read a process's command line (/proc/<pid>/cmdline):
// once the launch URL is parsed, its secrets leave the arguments.
void hideLaunchUrlSecrets(int argc, char **argv)
{
    const QByteArray prefix = (KORInfo::URL_PROTOCOL.toLower() + QStringLiteral("://")).toLocal8Bit();
    for (int i = 1; i < argc; ++i) {
        if (argv[i] && qstrnicmp(argv[i], prefix.constData(), uint(prefix.size())) == 0)
            LogRedaction::hideInArgument(argv[i]);
    }
}

// Hands the request to the running instance over the per-user instance
// channel. False when nobody answers; the peer's user is checked before
// anything is written.
bool handOverToRunningInstance(const QUrl &launchUrl, int argc, char **argv)
{
    QLocalSocket socket;
    if (!LocalSocketHelper::connectToServer(&socket, KORInfo::SingleAppSeverName, 1000))
        return false;
    qInfo().noquote() << "connected to tolvo";
    QString text;
    if (!launchUrl.isEmpty()) {
        text = QStringLiteral("url:") + launchUrl.toString();
    } else {
        text = projectPathFromArguments(argc, argv);
        if (text.isEmpty())
            text = QStringLiteral("open");
    }
    qInfo().noquote() << "run_main_gui hand-over:" << LogRedaction::text(text);
    socket.write(text.toUtf8());
    socket.flush();
    if (!socket.waitForBytesWritten(30000) && socket.bytesToWrite() > 0)
        qWarning().noquote() << "run_main_gui hand-over not confirmed:" << socket.errorString();
    qInfo().noquote() << "再见啦  bye!!!";
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(1000);
    return true;
}

} // namespace

void setUpHighDpi()
{
    // Qt 6 always scales; the two attributes are kept for the record of what
    // the start-up asks for, and only the rounding policy still acts.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, true);
    QT_WARNING_POP
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

int run_main_gui(int &argc, char **argv)
{
    // main has entered the bundle already; the marker counts only beside the
    // executable, where nobody but the bundle's owner can put it.
    if (QFileInfo::exists(BundleFolder::besideExecutable(QStringLiteral("DRXCore.dll"))) && !KORInfo::IS_TOLVO) {
        qWarning().noquote() << "run_main_gui skip: DRXCore.dll beside the executable";
        return -1;
    }

    QString launchLanguage;
    const QUrl launchUrl = KORInfo::IS_TOLVO ? QUrl() : KOR::urlFromParams(argc, argv);
    // The embedded mode reads no launch URL; one given stays no less secret.
    hideLaunchUrlSecrets(argc, argv);
    if (!KORInfo::IS_TOLVO) {
        QString host;
        QString path;
        QList<QPair<QString, QString>> items;
        if (!launchUrl.isEmpty() && KOR::takeUrlInfo(launchUrl, host, path, &items)) {
            KORGlobalVariant::Obj()->launchUrl = launchUrl.toString();
            launchLanguage = launchLanguageOf(items);
            qInfo().noquote() << "run_main_gui launch url:" << LogRedaction::url(launchUrl) << "host:" << host
                              << "path:" << path << "items:" << LogRedaction::items(items);
        }
        if (handOverToRunningInstance(launchUrl, argc, argv))
            return 0;
    }
    // This process is the program: the engine library loads while the
    // application object is made.
    OBSTolvo::loadInBackground();

    QGuiApplication::setQuitOnLastWindowClosed(false);

    const bool highDpi = !KORInfo::IS_TOLVO && !NoHdpiFlag::exists();
    if (highDpi) {
        qInfo().noquote() << "Enable High Dpi Scaling";
        setUpHighDpi();
    } else {
        qInfo().noquote() << "Disable High Dpi Scaling";
    }
    GlobalSignal::g->highDpi = highDpi;
    KORGlobalVariant::Obj()->highDpiEnabled = highDpi;

    KORInfo::PINDO_VERSION = KOR::readVersion(QStringLiteral("update.xml"));
    qInfo().noquote() << "app version" << KORInfo::PINDO_VERSION;
    KORInfo::PINDO_CHANNEL = KOR::readChannel(QStringLiteral("resources/version.xml"));
    qInfo().noquote() << "app channel" << KORInfo::PINDO_CHANNEL;

    VovizodiApp app(argc, argv);
    // Destroyed before the application object: the signals' default action
    // comes back once nothing is left to close.
    QuitSignals quitSignals;
    QObject::connect(&quitSignals, &QuitSignals::quitRequested, &app, &VovizodiApp::onQuitSignal);
    if (!app.listen())
        return -1;
    // The engine's start (graphics, modules, outputs) takes about half a
    // second; it runs while the window is built and the window's first call
    // into the engine waits for it.
    OBSVovizodi::startEngineEarly();
    installTranslation(&app, launchLanguage);
    // The application object named itself before any translator existed;
    // name it again in the chosen language.
    KORInfo::DISPLAY_APPNAME = KORInfo::displayAppName(KORInfo::IS_TOLVO, KORInfo::IS_VENDLE);
    qInfo().noquote() << "run_main_gui display name:" << KORInfo::DISPLAY_APPNAME;
    // The permission guide only informs; start-up goes on whatever it shows.
    app.onPopupPermissionDialog(false);

    if (KORInfo::IS_TOLVO) {
        app.init();
    } else {
        RemoteServer::OBJ()->showSplashScreen(RemoteServer::ShowLaunch);
        RemoteServer::OBJ()->sendSplashScreenMessge(
            QJsonObject{{QStringLiteral("task"), QStringLiteral("versions")}, {QStringLiteral("ver"), KORInfo::PINDO_VERSION}});
        RemoteServer::OBJ()->sendSplashScreenMessge(
            QJsonObject{{QStringLiteral("task"), QStringLiteral("loadinfo")},
                        {QStringLiteral("text"), QCoreApplication::translate("KORMain", "加载必要组件...")}});
        // The first piece of work of the event loop.
        QTimer::singleShot(0, &app, &VovizodiApp::init);
    }

    emit GlobalSignal::g->sendDataEvent(QStringLiteral("start"));
    if (KORInfo::IS_TOLVO)
        qInfo().noquote() << "当前为拓沃，不用初始化cef（如果当前为cef模式），与拓沃共用cef";
    else
        qInfo().noquote() << "当前为拓沃录屏，需要初始化cef（如果当前为cef模式）";

    const int result = app.exec();
    RemoteServer::OBJ()->quitSplashScreen();
    // A restart (language change) starts the program again once this
    // instance has closed its channel and its engine.
    app.startAgainIfRequested();
    return result;
}
