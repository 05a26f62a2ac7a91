#include "account/koruser.h"

#include "core/globalsignal.h"
#include "services/filepathhelper.h"
#include "services/networkhelper.h"

#include <QDebug>
#include <QNetworkCookieJar>
#include <QPainter>
#include <QUrl>

#include <cmath>

namespace {

// The avatar's size for the whole life of the model.
constexpr int kAvatarSize = 64;
// The ring just inside the avatar's edge.
const char *const kRingColor = "#F3D08F";
constexpr int kRingWidth = 4;

} // namespace

KORUser *KORUser::Obj()
{
    // A function-local static: its first construction is thread-safe, and
    // the model lives until the process ends.
    static KORUser *instance = new KORUser();
    return instance;
}

KORUser::KORUser(QObject *parent)
    : QObject(parent)
    , headImage(new QImage(kAvatarSize, kAvatarSize, QImage::Format_ARGB32))
{
    headImage->fill(Qt::transparent);
    // Both live on the GUI thread, so the slot runs inside the emit: the
    // login window's poll expects the token login to be over when it returns.
    connect(GlobalSignal::g, &GlobalSignal::wechatLoginToken, this, &KORUser::onWechatLoginByToken);
    connect(this, &KORUser::dataChanged, GlobalSignal::g, &GlobalSignal::userDataChanged);
    paintDefaultAvatar();
}

void KORUser::paintDefaultAvatar()
{
    const QImage avatar(FilePathHelper::defaultUserIconFilename());
    if (avatar.isNull())
        qWarning().noquote() << "KORUser::paintDefaultAvatar skip: cannot read"
                             << FilePathHelper::defaultUserIconFilename();
    // A null picture leaves a null avatar, which headPic then answers as an
    // empty pixmap; the format keeps what painting into it needs.
    *headImage = avatar.scaled(kAvatarSize, kAvatarSize, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                     .convertToFormat(QImage::Format_ARGB32);
}

QPixmap KORUser::headPic(int width, int height) const
{
    if (headImage->isNull())
        return QPixmap();
    return QPixmap::fromImage(headImage->scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void KORUser::setBid(const QString &value)
{
    bid = value;
}

void KORUser::setToken(const QString &value)
{
    token = value;
}

void KORUser::setNickName(const QString &value)
{
    if (nickName == value)
        return;
    nickName = value;
    emit nickNameChanged(value);
}

void KORUser::setPhone(const QString &value)
{
    if (phone == value)
        return;
    phone = value;
    emit phoneChanged(value);
}

void KORUser::setEmail(const QString &value)
{
    if (email == value)
        return;
    email = value;
    emit emailChanged(value);
}

void KORUser::releaseRegisterCookies()
{
    registerCookies.reset();
}

QImage KORUser::downloadPicture(const QString &url, const char *caller)
{
    const QUrl address(url, QUrl::TolerantMode);
    const bool web = address.scheme() == QLatin1String("http") || address.scheme() == QLatin1String("https");
    if (!address.isValid() || !web || address.host().isEmpty()) {
        qInfo().noquote() << caller << "skip: not an http(s) address:"
                          << (url.isEmpty() ? QStringLiteral("(empty)") : NetworkHelper::loggableUrl(address));
        return QImage();
    }
    const QImage picture = QImage::fromData(NetworkHelper::Obj()->downloadData(address));
    if (picture.isNull())
        qInfo().noquote() << caller << "skip: no picture from" << NetworkHelper::loggableUrl(address);
    return picture;
}

void KORUser::updateHeadPic(const QString &url)
{
    const QImage picture = downloadPicture(url, "KORUser::updateHeadPic");
    if (picture.isNull())
        return;
    if (headImage->isNull()) {
        qWarning().noquote() << "KORUser::updateHeadPic skip: the avatar image is null (no default avatar)";
        return;
    }
    QPainter painter(headImage.data());
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Source, not source-over: a picture with transparent parts must not
    // show the previous avatar through them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(headImage->rect(), picture);

    // A stroke of width r*sqrt(2) - r whose inner edge is the circle of
    // radius r reaches the square's corners, so it clears everything
    // outside the circle.
    const int r = headImage->width() / 2;
    const qreal w = r * std::sqrt(2.0) - r;
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor("red"), w, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawEllipse(QRectF(-w / 2, -w / 2, 2 * r + w, 2 * r + w));

    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(QPen(QColor(kRingColor), kRingWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawEllipse(QRectF(2, 2, 2 * r - 4, 2 * r - 4));
    painter.end();
    qInfo().noquote() << "KORUser::updateHeadPic painted" << picture.width() << "x" << picture.height() << "from"
                      << NetworkHelper::loggableUrl(QUrl(url));
}
