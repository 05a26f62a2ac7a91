#pragma once
// An RTMP receiver for streaming tests: ffmpeg listening on 127.0.0.1 for one
// stream, copied into a file; and the local-port helpers it needs.

#include <QProcess>
#include <QString>

namespace CapdeckTest {
// A port nobody listens on right now on 127.0.0.1.
quint16 freeLocalPort();
// True once a socket listens on 127.0.0.1:port (read from /proc, so that
// probing does not use up the receiver's single connection).
bool listeningOnLocalPort(quint16 port);

// Starts `ffmpeg -listen 1` for rtmp://127.0.0.1:port/<app> and returns once
// it listens (false when it never did within 30 s). The stream is copied
// into `file`; ffmpeg ends by itself when the stream ends.
bool startRtmpReceiver(QProcess &receiver, quint16 port, const QString &app, const QString &file);
} // namespace CapdeckTest
