// The scrambled settings file, as a damaged or foreign file may hold it: the
// raw bytes read and unscrambled, then the JSON text the settings take.

#include "fuzzentry.h"

#include "services/securityhelper.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstdlib>

CAPDECK_FUZZ_ENTRY(settingsfile)
{
    fuzzSetUp();
    const QByteArray raw = fuzzBytes(data, size);
    const QByteArray key = SecurityHelper::builtInKey();

    // Damaged file: any bytes at all.
    const QByteArray plain = SecurityHelper::decryptFile(fuzzWriteFile("settings", raw));
    if (SecurityHelper::encrypt(plain, key) != raw)
        std::abort(); // the scrambling must be lossless both ways
    QJsonParseError error;
    QJsonDocument::fromJson(plain, &error).object();

    // A file this program wrote around a mutated text.
    const QByteArray written = SecurityHelper::decryptFile(fuzzWriteFile("settings", SecurityHelper::encrypt(raw, key)));
    if (written != raw)
        std::abort();
    QJsonDocument::fromJson(written, &error).object();
    return 0;
}
