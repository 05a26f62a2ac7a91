// Service replies and the engine's list texts: the reply body decoded as
// NetworkHelper::get decodes it, then every way the program turns such a
// text into values (the reply envelope {"code", "msg", "data"} and the lists
// of records), percent-decoded or not.

#include "fuzzentry.h"

#include "services/jsonhelper.h"
#include "services/textuitility.h"

#include <QJsonArray>
#include <QJsonObject>

CAPDECK_FUZZ_ENTRY(jsonreplies)
{
    fuzzSetUp();
    const QString text = TextUitility::toString(fuzzBytes(data, size), QStringLiteral("UTF-8"));
    bool ok = false;
    const QJsonObject envelope = JsonHelper::toObject(text, &ok);
    envelope.value(QStringLiteral("code")).toVariant().toString().toInt();
    envelope.value(QStringLiteral("msg")).toString();
    const QJsonValue payload = envelope.value(QStringLiteral("data"));
    JsonHelper::jsonArrayToVariantMapList(payload.toArray());
    payload.toObject().toVariantMap();
    for (const bool percentDecoded : {false, true}) {
        JsonHelper::toMap(text, percentDecoded);
        JsonHelper::stringToVariantMaps(text, percentDecoded);
    }
    JsonHelper::toMapList(text);
    JsonHelper::toDocument(text, &ok);
    return 0;
}
