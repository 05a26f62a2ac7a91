// The scrambled XML media list files ("video_list.vz", "record_list.vz"): the
// input is the plain document, scrambled into a file as the program writes
// it, then read back by the reader the lists use.

#include "fuzzentry.h"

#include "media/xmlhelper.h"
#include "services/securityhelper.h"

CAPDECK_FUZZ_ENTRY(medialist)
{
    fuzzSetUp();
    const QByteArray document = fuzzBytes(data, size);
    const QString path =
        fuzzWriteFile("list.vz", SecurityHelper::encrypt(document, SecurityHelper::builtInKey()));
    XmlHelper reader;
    if (reader.readDecryptFile(path, QStringLiteral("item"))) {
        // What was read is written again in the program's own form.
        XmlHelper::toXml(reader.rootData(), reader.itemDatas());
    }
    return 0;
}
