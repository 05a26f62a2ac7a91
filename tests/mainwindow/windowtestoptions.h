#pragma once
// The options every test that records through the main window starts from:
// recordings under the test's own folder, no logo, no countdown and no sound
// cues.

#include "core/settingstore.h"
#include "testpaths.h"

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

} // namespace WindowTest
