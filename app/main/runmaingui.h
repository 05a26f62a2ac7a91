#pragma once
// The normal recorder process (no mode switch, with or without "-tidy"), in
// the bundle main has entered: hand-over to a running instance, high-DPI,
// version and channel, the application object, translations, then the event
// loop. Returns the process exit code: 0 after handing the request to a
// running instance, -1 when "DRXCore.dll" beside the executable forbids the
// start or the embedded mode's host does not answer, otherwise the event
// loop's result.
//
// argc is taken by reference because the application object keeps it.
int run_main_gui(int &argc, char **argv);

// The high-DPI set-up made before an application object exists: the normal
// start-up and the side modes call it unless the flag file "no_hdpi" is
// set (NoHdpiFlag: the user's, or one left in the bundle).
void setUpHighDpi();
