#include "services/monitorinfo.h"

#include "core/globalsignal.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStringList>

MonitorInfo::MonitorInfo(int index, QString text)
    : QObject(nullptr)
    , index(index)
    , description(text)
{
    if (!text.isEmpty())
        analyze_monitor_info(text);
}

MonitorInfo::MonitorInfo(const MonitorInfo &other)
    : QObject(nullptr)
{
    copyFields(other);
}

MonitorInfo &MonitorInfo::operator=(const MonitorInfo &other)
{
    if (this != &other)
        copyFields(other);
    return *this;
}

void MonitorInfo::copyFields(const MonitorInfo &other)
{
    index = other.index;
    x = other.x;
    y = other.y;
    width = other.width;
    height = other.height;
    primary = other.primary;
    scale = other.scale;
    description = other.description;
    name = other.name;
    geometry = other.geometry;
    realRect = other.realRect;
    screen = other.screen;
}

MonitorInfo MonitorInfo::fromScreen(int index, QScreen *screen)
{
    MonitorInfo info;
    info.screen = screen;
    info.index = index;
    info.name = screen->name();
    info.geometry = screen->geometry();
    info.x = info.geometry.left();
    info.y = info.geometry.top();
    info.width = info.geometry.width();
    info.height = info.geometry.height();
    info.primary = screen == QGuiApplication::primaryScreen();
    info.scale = screen->devicePixelRatio();
    // int() truncates toward zero, as the physical size is defined.
    info.realRect = QRectF(info.x, info.y, int(info.width * info.scale), int(info.height * info.scale));
    info.description = QStringLiteral("%1: %2x%3 @ %4,%5%6")
                           .arg(info.name)
                           .arg(info.width)
                           .arg(info.height)
                           .arg(info.x)
                           .arg(info.y)
                           .arg(info.primary ? QStringLiteral(" (Primary Monitor)") : QString());
    return info;
}

void MonitorInfo::analyze_monitor_info(QString text)
{
    if (text.isEmpty())
        return;
    description = text;
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() < 2)
        return;
    const QStringList halves = parts.at(1).split(QLatin1Char('@'));
    if (halves.size() < 2)
        return;
    const QStringList size = halves.at(0).simplified().split(QLatin1Char('x'));
    const QStringList position = halves.at(1).simplified().split(QLatin1Char(','));
    if (size.size() >= 2) {
        width = size.at(0).simplified().toInt();
        height = size.at(1).simplified().toInt();
    }
    if (position.size() >= 2) {
        x = position.at(0).simplified().toInt();
        y = position.at(1).simplified().toInt();
    }
}

void MonitorInfo::set_index(int newIndex)
{
    index = newIndex;
}

void MonitorInfo::onGeometryChanged(const QRect &)
{
    auto *changed = qobject_cast<QScreen *>(sender());
    if (!changed || changed != screen)
        return;
    // The signal's rectangle is not used: every field is read afresh.
    *this = fromScreen(index, changed);
    emit GlobalSignal::g->screenGeometryChanged(index);
}
