#pragma once
// Pictures the fake service serves as avatars, and the check that the user
// model's avatar came out as the circle with its ring, read from pixels.

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>

namespace AvatarPictures {

inline QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// width x height, the left half `left`, the right half transparent.
inline QImage leftHalf(int width, int height, const QColor &left)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width / 2; ++x)
            image.setPixelColor(x, y, left);
    return image;
}

inline QImage filled(int width, int height, const QColor &color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

inline bool near(const QColor &a, const QColor &b, int tolerance)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
           && qAbs(a.blue() - b.blue()) <= tolerance && qAbs(a.alpha() - b.alpha()) <= tolerance;
}

inline QString describe(const QColor &color)
{
    return color.name(QColor::HexArgb);
}

// Empty when `avatar` is a 64 x 64 circle: transparent outside it, the
// "#F3D08F" ring 4 px wide just inside the edge, and `expected` at `probe`
// (within `tolerance` per channel); else what differs.
inline QString circleFaults(const QImage &avatar, const QPoint &probe, const QColor &expected, int tolerance)
{
    if (avatar.size() != QSize(64, 64))
        return QStringLiteral("size %1 x %2").arg(avatar.width()).arg(avatar.height());
    // Corners and points just outside the circle of radius 32.
    for (const QPoint &p : {QPoint(0, 0), QPoint(63, 0), QPoint(0, 63), QPoint(63, 63), QPoint(5, 5),
                            QPoint(58, 58), QPoint(8, 3)}) {
        if (avatar.pixelColor(p).alpha() != 0)
            return QStringLiteral("(%1, %2) outside the circle is %3")
                .arg(p.x()).arg(p.y()).arg(describe(avatar.pixelColor(p)));
    }
    // The ring's middle lies 2 px inside the edge: the circle of radius 30.
    const QColor ring(QStringLiteral("#F3D08F"));
    for (const QPoint &p : {QPoint(32, 2), QPoint(2, 32), QPoint(61, 32), QPoint(32, 61), QPoint(11, 11)}) {
        if (!near(avatar.pixelColor(p), ring, 2))
            return QStringLiteral("ring at (%1, %2) is %3").arg(p.x()).arg(p.y()).arg(describe(avatar.pixelColor(p)));
    }
    if (!near(avatar.pixelColor(probe), expected, tolerance))
        return QStringLiteral("(%1, %2) is %3, not %4")
            .arg(probe.x()).arg(probe.y()).arg(describe(avatar.pixelColor(probe)), describe(expected));
    return QString();
}

} // namespace AvatarPictures
