#pragma once
// The one process-wide model of the signed-in user. Every member is written
// and read on the GUI thread.
//
// So far it holds what usage statistics read: whether someone is signed in
// and the account id. The login paths that fill it are still to come.

#include <QObject>
#include <QString>

class HostSharedMemory;

class KORUser : public QObject
{
    Q_OBJECT

public:
    // Created on the first call, kept until the process ends.
    static KORUser *Obj();

    explicit KORUser(QObject *parent = nullptr);

    // A user is signed in.
    bool isLogin = false;
    // The account id at the service; empty while nobody is signed in.
    QString bid;
    QString nickName;
    QString phone;
    QString headPicUrl;

    // Embedded mode: re-reads the user's data from the host's shared-memory
    // segment (HostSharedMemory named KORInfo::SingleAppSeverName, a
    // QVariantMap in Qt's data stream form) and applies the keys it holds; a
    // segment that is not this user's, or whose lock the host keeps, is left
    // unread. The avatar download joins with the accounts work.
    void updateUserDate();

public slots:
    // Assigns without any signal.
    void setBid(const QString &value);

signals:
    // A login has been applied (not after a relogin); the account controller
    // runs the follow-up of a pending login request on it.
    void loginSuccesed();
    // The host's data has been applied.
    void dataChanged();

private:
    HostSharedMemory *sharedMemory = nullptr;
};
