#pragma once
#include <QString>
#include <QStringList>

// Another local user for the tests of files a stranger could plant: the
// command runs as "nobody" through setpriv. Needs root; callers skip with the
// reason where it cannot run.
namespace CapdeckTest {

// Why no command can run as the other user here; empty when it can.
QString otherUserUnavailable();

// Runs program with its arguments as the other user and returns its exit
// code (-1 when it could not run).
int runAsOtherUser(const QStringList &command);

// A folder the other user can reach (under /tmp, mode 0755, removed with its
// owner's QTemporaryDir); empty on failure. The per-entry test folders are
// private, so the other user's files go here.
QString sharedTestDir(const QString &name);

} // namespace CapdeckTest
