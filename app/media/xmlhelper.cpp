#include "media/xmlhelper.h"

#include "media/listfilewriter.h"
#include "services/privatefile.h"
#include "services/securityhelper.h"

#include <QBuffer>
#include <QDebug>
#include <QXmlStreamAttributes>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {
const QChar kReplacement(0xFFFD);

bool isXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
           || (c >= 0x10000 && c <= 0x10FFFF);
}

// The stream writer copies such characters (control characters, lone
// surrogates, U+FFFE/U+FFFF) into the document unchanged, and the reader
// then stops at them with an error, losing every later record.
QString xmlSafe(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out.append(c);
            out.append(text.at(++i));
        } else if (c.isSurrogate() || !isXmlChar(c.unicode())) {
            out.append(kReplacement);
        } else {
            out.append(c);
        }
    }
    return out;
}

void writeAttributes(QXmlStreamWriter &writer, const QVariantMap &map)
{
    // QVariantMap iterates in ascending key order, which is the order the
    // files have always had.
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        writer.writeAttribute(it.key(), xmlSafe(it.value().toString()));
}

QVariantMap attributeMap(const QXmlStreamAttributes &attributes)
{
    QVariantMap map;
    for (const QXmlStreamAttribute &attribute : attributes)
        map.insert(attribute.qualifiedName().toString(), attribute.value().toString());
    return map;
}
} // namespace

QByteArray XmlHelper::toXml(const QVariantMap &root, const QList<QVariantMap> &items)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly | QIODevice::Text);
    QXmlStreamWriter writer(&buffer);
    writer.setAutoFormatting(false);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("root"));
    writeAttributes(writer, root);
    for (const QVariantMap &item : items) {
        writer.writeEmptyElement(QStringLiteral("item"));
        writeAttributes(writer, item);
    }
    writer.writeEndDocument();
    return bytes;
}

bool XmlHelper::writeEncryptFile(const QString &path)
{
    // The same bytes SecurityHelper::encryptFile writes, through the list
    // file writer, which also catches a write that fails part-way.
    return ListFileWriter::write(path, SecurityHelper::encrypt(toXml(m_rootData, m_itemDatas),
                                                               SecurityHelper::builtInKey()));
}

bool XmlHelper::writeEncryptFile(const QList<QVariantMap> &items, const QString &path)
{
    m_rootData.clear();
    m_itemDatas = items;
    return writeEncryptFile(path);
}

bool XmlHelper::writeEncryptFile(const QVariantMap &root, const QList<QVariantMap> &items, const QString &path)
{
    m_rootData = root;
    m_itemDatas = items;
    return writeEncryptFile(path);
}

bool XmlHelper::readDecryptFile(const QString &path, const QString &tag)
{
    m_itemDatas.clear();
    QByteArray scrambled;
    PrivateFile::read(path, &scrambled);
    return readXml(SecurityHelper::decrypt(scrambled, SecurityHelper::builtInKey()), tag);
}

bool XmlHelper::readXml(const QByteArray &bytes, const QString &tag)
{
    m_itemDatas.clear();
    m_whole = false;
    if (bytes.isEmpty())
        return false;

    QXmlStreamReader reader(bytes);
    if (!reader.readNextStartElement())
        return false;
    m_rootData = attributeMap(reader.attributes());

    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.hasError())
            break;
        if (reader.name() != tag)
            continue;
        const QVariantMap item = attributeMap(reader.attributes());
        if (!item.isEmpty())
            m_itemDatas.append(item);
    }
    m_whole = !reader.hasError();
    if (reader.hasError())
        qWarning() << "XmlHelper::readXml stopped at an XML error after" << m_itemDatas.size()
                   << "items:" << reader.errorString();
    return !m_itemDatas.isEmpty();
}
