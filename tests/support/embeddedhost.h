#pragma once
// The host application of the embedded edition, played by a test: a local
// server under KORInfo::SingleAppSeverName that the application object joins
// as its parent link. For tests that link the application library.

#include "core/korinfo.h"
#include "main/vovizodiapp.h"
#include "services/localsockethelper.h"
#include "services/remotedevice.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QStringList>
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

// The messages the application sent over the parent link that start with
// `prefix`, in order, read at the host's end `peer` until `count` of them
// have come or `waitMs` has passed. The greeting, which comes bare, is
// skipped; a message still incomplete at the end is not counted.
inline QStringList hostMessages(QLocalSocket *peer, const QString &prefix, int count, int waitMs)
{
    QByteArray buffer;
    QStringList received;
    QDeadlineTimer deadline(waitMs);
    do {
        peer->waitForReadyRead(100);
        buffer += peer->readAll();
        QByteArray rest = buffer;
        if (rest.startsWith("tolvo_new_vovizodi"))
            rest.remove(0, int(qstrlen("tolvo_new_vovizodi")));
        received.clear();
        for (const QString &message : RemoteDevice::takeMessages(rest))
            if (message.startsWith(prefix))
                received << message;
    } while (received.size() < count && !deadline.hasExpired());
    return received;
}

} // namespace CapdeckTest
