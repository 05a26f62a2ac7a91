#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariantMap>

// Turns a list of records into the compact XML text of a scrambled list file
// ("video_list.vz", "record_list.vz") and back: a root element carrying the
// root data as attributes, and one self-closing item element per record with
// one attribute per key. Everything read comes back as text.
//
// A plain value class: each caller owns its own; no shared state, so separate
// threads may each use one.
class XmlHelper
{
public:
    XmlHelper() = default;

    // Replaces the item data with the items of the file (item elements named
    // exactly tag, at any depth, holding at least one attribute) and, when
    // the file holds a start element, the root data with the attributes of
    // the first one. An XML error ends the read and keeps what came before.
    // True when at least one item was read. The file is opened without
    // following a link and read only when it is a regular file of this user
    // (PrivateFile); anything else reads as no items.
    bool readDecryptFile(const QString &path, const QString &tag);
    // The same from the plain (unscrambled) document.
    bool readXml(const QByteArray &plain, const QString &tag);
    // Whether the last read met one whole document: a start element, and no
    // XML error up to its end.
    bool wasWhole() const { return m_whole; }

    // Write the root data and item data scrambled to path, atomically: on any
    // failure the previous file stays as it was and the result is false.
    bool writeEncryptFile(const QString &path);
    // Empties the root data and takes items as the item data, then writes.
    bool writeEncryptFile(const QList<QVariantMap> &items, const QString &path);
    bool writeEncryptFile(const QVariantMap &root, const QList<QVariantMap> &items, const QString &path);

    void setRootData(const QVariantMap &root) { m_rootData = root; }
    void setItemDatas(const QList<QVariantMap> &items) { m_itemDatas = items; }
    QVariantMap rootData() const { return m_rootData; }
    QList<QVariantMap> itemDatas() const { return m_itemDatas; }

    // The plain (unscrambled) document for the root data and items: the XML
    // declaration, then "root" with its attributes and the item elements, no
    // indentation, one line feed at the end. Attributes are in ascending
    // name order. Characters XML 1.0 cannot carry are written as U+FFFD, so
    // one bad value cannot make the reader drop the records after it.
    static QByteArray toXml(const QVariantMap &root, const QList<QVariantMap> &items);

private:
    QVariantMap m_rootData;
    QList<QVariantMap> m_itemDatas;
    bool m_whole = false;
};
