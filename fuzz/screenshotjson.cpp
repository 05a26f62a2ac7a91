// "screenshot.json" in both of its forms (the program's own and the host's).

#include "fuzzentry.h"

#include "media/screenshotlistfile.h"

CAPDECK_FUZZ_ENTRY(screenshotjson)
{
    fuzzSetUp();
    const QString text = QString::fromUtf8(fuzzBytes(data, size));
    for (const bool embedded : {false, true}) {
        int number = 0;
        const QList<QVariantMap> items = ScreenshotListFile::parse(text, embedded, &number);
        ScreenshotListFile::toJson(items, number);
    }
    return 0;
}
