#pragma once
// A recording stand-in for the desktop's opener: an "xdg-open" script first
// on PATH that notes each argument it is given, so that opening a file or a
// folder is seen without a file manager. Install it in main, before the
// application object reads the environment.

#include <QString>
#include <QStringList>

namespace CapdeckTest {

// Writes the script into `root`/bin, puts that folder first on PATH and
// clears the variables by which a desktop's own opener would be chosen.
// False when the script could not be written.
bool installOpenerStandIn(const QString &root);

// What the stand-in was asked to open so far, as clean local paths (an
// argument that is no local URL as it was given), oldest first.
QStringList openedByStandIn();

// Forgets what was opened so far.
void clearOpenedByStandIn();

} // namespace CapdeckTest
