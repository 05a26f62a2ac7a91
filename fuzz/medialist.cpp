// The scrambled XML media list files ("video_list.vz", "record_list.vz"): the
// input is the plain document, scrambled into a file as the program writes
// it, then read back by the reader the lists use. The same document goes
// through the readers of the update and channel files beside the program.

#include "fuzzentry.h"

#include "media/xmlhelper.h"
#include "online/korupdatefiles.h"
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
    KOR::readChannel(path);
    KOR::readVersion(fuzzWriteFile("update.xml", document));
    return 0;
}
