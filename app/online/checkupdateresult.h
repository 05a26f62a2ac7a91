#pragma once
// One outcome of an update check as the update-check process sends it to the
// running instance ("update:" followed by toJson()). Codes: UpdateResultKey.

#include <QObject>
#include <QString>
#include <QVariantMap>

class CheckUpdateResult : public QObject
{
    Q_OBJECT
public:
    enum UpdateResultKey {
        StartUpdate = 1,
        NotNeedUpdate = 2,
        NeedUpdate = 3,
        CheckError = 4,
        UpdateChosen = 5,
        ExitChosen = 6,
    };
    Q_ENUM(UpdateResultKey)

    explicit CheckUpdateResult(QObject *parent = nullptr);

    void setUpdateKey(int key);
    int getUpdateKey() const;
    void setUpdateData(const QVariantMap &data);
    QVariantMap getUpdateData() const;

    // {"code": key, "data": {...}} in the indented JSON layout.
    QString toJson() const;
    // Replaces key and data; text that is not JSON leaves both as they were.
    void fromJson(const QString &json);

private:
    int m_key = 0;
    QVariantMap m_data;
};
