// The host link of the embedded mode: bytes as the host sends them, through
// the application's own receiving end (framing, decoding, every row of the
// dispatch), with no main window, so the rows that act on it are skipped as
// they are before it exists. Questions the rows ask are answered "no".
//
// The folders a message names are real folders, and the dispatch saves
// lists into them: the fuzzer runs as a user who can write nothing of the
// machine's (scripts/fuzz runs it as nobody). The committed corpus, which the
// normal build replays, names only folders of the private test folder.

#include "fuzzentry.h"

#include "core/korinfo.h"
#include "main/vovizodiapp.h"
#include "services/localsockethelper.h"
#include "services/remotedevice.h"
#include "services/usernotice.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {
// Sent after every input; its dispatch line says the input was all read.
const QString kMarker = QStringLiteral("fuzz_end_marker");
int markersSeen = 0;

void countMarkers(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (message.contains(kMarker))
        ++markersSeen;
    if (!qEnvironmentVariableIsEmpty("CAPDECK_FUZZ_LOG"))
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

struct HostLink
{
    VovizodiApp *app = nullptr;
    QLocalServer *server = nullptr;
    QLocalSocket *peer = nullptr;
};

HostLink &hostLink()
{
    static HostLink link = [] {
#ifdef CAPDECK_FUZZ_LIBFUZZER
        if (geteuid() == 0 && qEnvironmentVariableIsEmpty("CAPDECK_FUZZ_HOSTLINK_AS_ROOT")) {
            std::fprintf(stderr, "fuzz_hostlink: the inputs name folders the dispatch writes into; run it as an "
                                 "unprivileged user (scripts/fuzz does)\n");
            std::abort();
        }
#endif
        fuzzSetUp();
        // Everything the application writes goes to the private folder.
        const QString home = fuzzFilePath("home");
        QDir().mkpath(home);
        qputenv("HOME", QFile::encodeName(home));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/.config")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(home + QStringLiteral("/.local/share")));
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "fuzz_hostlink";
        static char *argv[] = {name, nullptr};
        HostLink made;
        made.app = new VovizodiApp(argc, argv);
        UserNotice::setHandler([](const QString &, bool) { return false; });
        made.server = new QLocalServer;
        KORInfo::IS_TOLVO = true;
        KORInfo::SingleAppSeverName = QStringLiteral("fuzz-hostlink-%1").arg(getpid());
        if (!LocalSocketHelper::listen(made.server, KORInfo::SingleAppSeverName) || !made.app->listen()
            || !made.server->waitForNewConnection(10000)) {
            std::fprintf(stderr, "fuzz_hostlink: no host link\n");
            std::abort();
        }
        made.peer = made.server->nextPendingConnection();
        qInstallMessageHandler(countMarkers);
        return made;
    }();
    return link;
}
} // namespace

#ifdef CAPDECK_FUZZ_LIBFUZZER
// The application starts before the first input, outside its time bound.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    hostLink();
    return 0;
}
#endif

CAPDECK_FUZZ_ENTRY(hostlink)
{
    HostLink &link = hostLink();
    const int before = markersSeen;
    link.peer->write(fuzzBytes(data, size));
    // Whatever the input left open ends here, so the marker is a message
    // of its own.
    link.peer->write("\n\t");
    link.peer->write(RemoteDevice::encodeMessage(kMarker));
    link.peer->flush();
    QElapsedTimer waited;
    waited.start();
    while (markersSeen == before && waited.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        link.peer->readAll(); // the application's answers
    }
    // A link that stopped reading would leave the host unheard.
    if (markersSeen == before)
        std::abort();
    return 0;
}
