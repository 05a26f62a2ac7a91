#include "account/koruser.h"

// The signed-in user's data as the host application of the embedded edition
// shares it.

#include "core/globalsignal.h"
#include "core/korinfo.h"

#include <QDataStream>
#include <QDebug>
#include <QSharedMemory>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>

void KORUser::updateUserDate()
{
    if (!sharedMemory)
        sharedMemory = new QSharedMemory(KORInfo::SingleAppSeverName, this);
    if (!sharedMemory->attach(QSharedMemory::ReadWrite)) {
        qDebug().noquote() << "共享内存绑定失败!";
        return;
    }
    QByteArray copy;
    QVariantMap map;
    // The lock is held only while the bytes are copied and decoded.
    sharedMemory->lock();
    copy = QByteArray(static_cast<const char *>(sharedMemory->constData()), sharedMemory->size());
    QDataStream stream(copy);
    stream >> map;
    sharedMemory->unlock();
    sharedMemory->detach();
    if (stream.status() != QDataStream::Ok)
        map.clear();
    if (map.isEmpty()) {
        qInfo().noquote() << "KORUser::updateUserDate skip: the host's data holds nothing";
        return;
    }

    QStringList applied;
    if (map.contains(QStringLiteral("isLogin"))) {
        const bool signedIn = map.value(QStringLiteral("isLogin")).toBool();
        if (isLogin && !signedIn)
            QTimer::singleShot(100, GlobalSignal::g, []() { emit GlobalSignal::g->userLogout(); });
        isLogin = signedIn;
        applied << QStringLiteral("isLogin");
    }
    const auto text = [&map, &applied](const char *key, QString *member) {
        const QString name = QString::fromLatin1(key);
        if (!map.contains(name))
            return;
        *member = map.value(name).toString();
        applied << name;
    };
    text("bid", &bid);
    text("nickName", &nickName);
    text("phone", &phone);
    text("headPicUrl", &headPicUrl);
    qInfo().noquote() << "KORUser::updateUserDate applied:" << applied.join(QStringLiteral(", "));
    emit dataChanged();
}
