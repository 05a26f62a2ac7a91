#pragma once

#include "core/dictlistmodel.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>

// The open windows the user can record, one row map each: "title", "winId"
// (X window id), "program", "pixmap" (thumbnail), "icon" and "index" (the
// entry's position in the engine's window list, which window capture is
// switched by).
//
// refresh() builds the rows on the global thread pool from the engine's
// window list joined with the platform's window enumeration, and hands them
// to setWinList on the model's thread. Refreshes run one at a time.
class WindowCaptureModel : public VeveraduZedu::DictListModel
{
    Q_OBJECT
public:
    explicit WindowCaptureModel(QObject *parent = nullptr);
    // Waits for nothing: a refresh still running delivers to no one.
    ~WindowCaptureModel() override;

    // Thumbnails fit in this size, icons in 18 x 18.
    static constexpr int ThumbnailWidth = 158;
    static constexpr int ThumbnailHeight = 90;
    static constexpr int IconSide = 18;

    // The windows of an engine list reply ({"window": ["[program]: title",
    // ...]}) that match an enumerated window (title -> {"wid": id}), as rows
    // without pictures, in display order. `exists` tells whether a window id
    // names a live window. A reply entry without "]: " is a bare title (the
    // form of this platform's engine) with no program.
    static QList<QVariantMap> collectWindows(const QString &engineList, const QMap<QString, QVariantMap> &windows,
                                             const std::function<bool(int)> &exists);
    // Own programs first, then office documents, then the rest.
    static void orderWindows(QList<QVariantMap> &items);

public slots:
    void refresh();
    // Replaces the rows with a non-empty list (pictures given as images become
    // pixmaps here); an empty list keeps the rows shown.
    void setWinList(QList<QVariantMap> winList);

private:
    struct Delivery;

    // Runs on a worker thread.
    static void _refresh(const std::shared_ptr<Delivery> &delivery);

    QList<QVariantMap> m_items;
    std::shared_ptr<Delivery> m_delivery;
};
