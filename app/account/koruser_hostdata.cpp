#include "account/koruser.h"

// The signed-in user's data as the host application of the embedded edition
// shares it.

#include "core/globalsignal.h"
#include "core/korinfo.h"
#include "services/hostsharedmemory.h"

#include <QDataStream>
#include <QDebug>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>

void KORUser::updateUserDate()
{
    if (!sharedMemory)
        sharedMemory = new HostSharedMemory(KORInfo::SingleAppSeverName, this);
    // A bounded read: the segment must be ours, and a host that keeps its
    // lock is given up on rather than waited for.
    QByteArray copy;
    QString reason;
    const HostSharedMemory::Result result = sharedMemory->read(&copy, &reason);
    if (result == HostSharedMemory::Result::Missing) {
        qDebug().noquote() << "共享内存绑定失败!";
        return;
    }
    if (result != HostSharedMemory::Result::Read) {
        qWarning().noquote() << "KORUser::updateUserDate skip: the host's data was not read:" << reason;
        return;
    }
    QVariantMap map;
    QDataStream stream(copy);
    stream >> map;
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
    if (map.contains(QStringLiteral("headPicUrl")))
        updateHeadPic(headPicUrl);
    qInfo().noquote() << "KORUser::updateUserDate applied:" << applied.join(QStringLiteral(", "));
    emit dataChanged();
}
