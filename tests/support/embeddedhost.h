#pragma once
// The host application of the embedded edition, played by a test: a local
// server under KORInfo::SingleAppSeverName that the application object joins
// as its parent link. For tests that link the application library.

#include "core/korinfo.h"
#include "main/vovizodiapp.h"
#include "services/localsockethelper.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QtTest>

namespace CapdeckTest {

// Listens on `host`, has the application join it (its embedded start, with
// IS_TOLVO back off afterwards) and returns the host's end of the link; null
// when the application did not join within the wait.
inline QLocalSocket *joinEmbeddedHost(QLocalServer *host)
{
    if (!LocalSocketHelper::listen(host, KORInfo::SingleAppSeverName))
        return nullptr;
    KORInfo::IS_TOLVO = true;
    const bool joined = VovizodiApp::current() && VovizodiApp::current()->listen();
    KORInfo::IS_TOLVO = false;
    if (!joined || !QTest::qWaitFor([host] { return host->hasPendingConnections(); }, 5000))
        return nullptr;
    return LocalSocketHelper::nextSameUserConnection(host);
}

} // namespace CapdeckTest
