#include "testpaths.h"

#include <QDir>
#include <QStringList>

namespace CapdeckTest {
QString bundleDir() { return QStringLiteral(CAPDECK_TEST_BUNDLE_DIR); }
QString engineLibraryPath() { return bundleDir() + QStringLiteral("/Frameworks/libkestrel.so"); }
QString sourceDir() { return QStringLiteral(CAPDECK_TEST_SOURCE_DIR); }
QString testDir()
{
    const QString dir = qEnvironmentVariable("CAPDECK_TEST_DIR");
    return dir.isEmpty() ? QDir::tempPath() : dir;
}

QString foldersInParts(int length)
{
    QStringList parts;
    for (; length > 200; length -= 200)
        parts << QString(199, QLatin1Char('y'));
    parts << QString(qMax(length, 1), QLatin1Char('y'));
    return parts.join(QLatin1Char('/'));
}

} // namespace CapdeckTest
