#include "online/korupdatefiles.h"

#include "services/securityhelper.h"

#include <QFile>
#include <QList>
#include <QPair>
#include <QXmlStreamReader>

namespace KOR {

QString readFirstNodeText(QXmlStreamReader *reader, const QString &name, const QString &defaultValue)
{
    if (!reader)
        return defaultValue;
    // The current token is looked at before the first advance, so a fresh
    // reader starts at the beginning of its document.
    while (!reader->atEnd()) {
        if (reader->isStartElement() && reader->name() == name)
            return reader->readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        reader->readNext();
    }
    return defaultValue;
}

QString readVersion(const QString &path)
{
    const QString missing = QStringLiteral("9.9.9");
    if (path.isEmpty() || !QFile::exists(path))
        return missing;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return missing;
    QXmlStreamReader reader(&file);
    const QString version = readFirstNodeText(&reader, QStringLiteral("version"), QString());
    file.close();
    return version;
}

QString readChannel(const QString &path)
{
    const QString official = QStringLiteral("official");
    if (path.isEmpty() || !QFile::exists(path))
        return official;
    QByteArray bytes = SecurityHelper::decryptFile(path);
    if (bytes.isEmpty()) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
    }
    if (bytes.isEmpty())
        return official;
    QXmlStreamReader reader(bytes);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("root")) {
            const auto attributes = reader.attributes();
            if (attributes.hasAttribute(QStringLiteral("channel")))
                return attributes.value(QStringLiteral("channel")).toString();
            break;
        }
    }
    return official;
}

QString readVersionByText(const QString &text)
{
    if (text.isEmpty())
        return QStringLiteral("1.0.0");
    QXmlStreamReader reader(text);
    return readFirstNodeText(&reader, QStringLiteral("version"), QString());
}

QString readUpdateUrl(const QString &text)
{
    if (text.isEmpty())
        return QString();
    QXmlStreamReader reader(text);
    return readFirstNodeText(&reader, QStringLiteral("url"), QString());
}

void readVersionAndChangeLog(const QString &text, QString *version, QString *changeLog, QString *important)
{
    if (text.isEmpty())
        return;
    const QList<QPair<QString, QString *>> wanted = {
        {QStringLiteral("version"), version},
        {QStringLiteral("changelog"), changeLog},
        {QStringLiteral("important"), important},
    };
    for (const auto &item : wanted) {
        if (!item.second)
            continue;
        QXmlStreamReader reader(text);
        *item.second = readFirstNodeText(&reader, item.first, QString());
    }
}

} // namespace KOR
