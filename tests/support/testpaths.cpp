#include "testpaths.h"

#include <QDir>

namespace CapdeckTest {
QString bundleDir() { return QStringLiteral(CAPDECK_TEST_BUNDLE_DIR); }
QString engineLibraryPath() { return bundleDir() + QStringLiteral("/Frameworks/libkestrel.so"); }
QString sourceDir() { return QStringLiteral(CAPDECK_TEST_SOURCE_DIR); }
QString testDir()
{
    const QString dir = qEnvironmentVariable("CAPDECK_TEST_DIR");
    return dir.isEmpty() ? QDir::tempPath() : dir;
}
} // namespace CapdeckTest
