#pragma once
// One screen of the desktop: its place in QGuiApplication::screens(), logical
// geometry, scale factor, physical size and a one-line description. Copied by
// value; a copy carries the fields but no connection to the screen. An entry
// kept by ScreenHelper follows its screen's geometry changes and announces
// them with GlobalSignal::screenGeometryChanged(index).

#include <QMetaType>
#include <QObject>
#include <QRect>
#include <QRectF>
#include <QString>

class QScreen;

class MonitorInfo : public QObject
{
    Q_OBJECT
public:
    explicit MonitorInfo(int index = 0, QString text = QString());
    MonitorInfo(const MonitorInfo &other);
    MonitorInfo &operator=(const MonitorInfo &other);

    // The full description of `screen`, which must be valid.
    static MonitorInfo fromScreen(int index, QScreen *screen);

    // Reads width, height, x and y back from the text form
    // "<name>: <width>x<height> @ <x>,<y>[ (Primary Monitor)]".
    void analyze_monitor_info(QString text);
    void set_index(int index);

    int index = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool primary = false;
    double scale = 1.0;
    QString description;
    QString name;
    QRect geometry;
    // Logical origin with the physical size (logical size x scale, truncated).
    QRectF realRect;
    // The screen the entry was built from; not owned.
    QScreen *screen = nullptr;

public slots:
    // Connected to the own screen's QScreen::geometryChanged: re-reads the
    // screen and announces the change; a signal from any other sender is ignored.
    void onGeometryChanged(const QRect &geometry);

private:
    void copyFields(const MonitorInfo &other);
};

Q_DECLARE_METATYPE(MonitorInfo)
