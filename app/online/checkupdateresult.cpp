#include "online/checkupdateresult.h"

#include "services/jsonhelper.h"

#include <QJsonDocument>
#include <QJsonObject>

CheckUpdateResult::CheckUpdateResult(QObject *parent)
    : QObject(parent)
{
}

void CheckUpdateResult::setUpdateKey(int key)
{
    m_key = key;
}

int CheckUpdateResult::getUpdateKey() const
{
    return m_key;
}

void CheckUpdateResult::setUpdateData(const QVariantMap &data)
{
    m_data = data;
}

QVariantMap CheckUpdateResult::getUpdateData() const
{
    return m_data;
}

QString CheckUpdateResult::toJson() const
{
    QJsonObject object;
    object.insert(QStringLiteral("code"), m_key);
    object.insert(QStringLiteral("data"), QJsonObject::fromVariantMap(m_data));
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

void CheckUpdateResult::fromJson(const QString &json)
{
    bool ok = false;
    const QJsonDocument document = JsonHelper::toDocument(json, &ok);
    if (!ok)
        return;
    const QJsonObject object = document.object();
    m_key = object.value(QStringLiteral("code")).toInt();
    m_data = object.value(QStringLiteral("data")).toObject().toVariantMap();
}
