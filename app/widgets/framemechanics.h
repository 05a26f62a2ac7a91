#pragma once

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;
class QWidget;

// What the two frameless frame families (KORFrame and the darker IFrame) share:
// the drag strip, the eight resize bands and their hit test, the resize step,
// the tile-and-body painting and the opaque fallback without a compositing
// manager. The frames keep their own configuration members and hand them in
// through FrameSettings, so derived classes still configure a frame by
// assigning those members in their constructors.
struct FrameSettings
{
    int shadowMargin = 0;
    int resizeBorder = 0;
    int dragHeight = 0;
    int cornerRadius = 0;
    bool draggable = false;
    bool resizable = false;
};

struct FrameTiles
{
    // Reads the eight tiles from folder (relative to the working folder); a
    // missing picture gives a null image, which paints nothing.
    void load(const QString &folder);

    QImage left, right, top, bottom;
    QImage topLeft, topRight, bottomLeft, bottomRight;
};

class FrameMechanics
{
public:
    // Hit zones: 0 top, 1 bottom, 2 left, 3 right, 4 top-left, 5 top-right,
    // 6 bottom-left, 7 bottom-right, 8 drag strip, -1 none.
    enum { ZoneNone = -1, ZoneDrag = 8 };

    // Both are computed only on resize, so the configuration must be set
    // before the window gets its first size.
    void updateDragRect(const FrameSettings &s, int width);
    void updateResizeRect(const FrameSettings &s, int width, int height);

    // The zone under pos, or the press's zone while a drag or resize runs.
    int updateZone(const FrameSettings &s, const QPoint &pos);
    int zone() const { return m_hitZone; }
    QRect dragRect() const { return m_dragRect; }
    // Sets the zone's cursor on w (zones -1 and 8 unset it).
    void applyCursor(QWidget *w) const;

    // Left-button press at a global position on a window at windowPos.
    void press(const FrameSettings &s, const QPoint &global, const QPoint &windowPos);
    bool dragging() const { return !m_dragOffset.isNull(); }
    bool resizing() const { return !m_resizeAnchor.isNull(); }
    QPoint dragTarget(const QPoint &global) const { return global - m_dragOffset; }
    // One resize step of w to the global position P.
    void resizeStep(const FrameSettings &s, QWidget *w, const QPoint &P);
    void release();

    // Tiles into the shadow band, then the body; opaque paints what would be
    // see-through in the body colour first.
    static void paint(QPainter &painter, const FrameSettings &s, const FrameTiles &tiles, int margin, const QSize &size,
                      const QBrush &body, const QColor &cornerColor, bool opaque);

    // Called right before w's native window is first created: without a
    // compositing manager a translucent window would show black where it is
    // see-through, so w is made opaque instead. Returns whether it did so;
    // the log line starts with who.
    static bool dropTranslucencyWithoutCompositor(QWidget *w, const char *who);

private:
    QRect m_dragRect;
    QRect m_bands[8];
    int m_hitZone = ZoneNone;
    QPoint m_dragOffset;
    QPoint m_resizeAnchor;
};
