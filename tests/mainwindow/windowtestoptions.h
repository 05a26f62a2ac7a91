#pragma once
// The options every test that records through the main window starts from:
// recordings under the test's own folder, no logo, no countdown and no sound
// cues.

#include "core/globalsignal.h"
#include "core/settingstore.h"
#include "mainwindow/rovidovidiwindow.h"
#include "testpaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QString>

namespace WindowTest {

// False when the save folder could not be made.
inline bool useRecordingOptions()
{
    SettingStore *store = SettingStore::Obj();
    const QString root = CapdeckTest::testDir() + QStringLiteral("/save");
    if (!QDir().mkpath(root))
        return false;
    store->setOption("saveRootPath", root);
    store->setOption("recordLogo", false);
    store->setOption("reciprocal", false);
    store->setOption("hotkeySound", false);
    store->refreshPath();
    return true;
}

// The end of a test on the real engine: a running take is dropped, then the
// application's close sequence ends the poller and shuts the engine down, so
// libobs's threads are gone before the process exits (left running into the
// exit handlers, they crash there now and then).
inline void closeWindow(RovidovidiWindow *window)
{
    if (!window)
        return;
    if (GlobalSignal::g && GlobalSignal::g->isRecording())
        window->cancelRecord();
    window->closeCap();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace WindowTest
