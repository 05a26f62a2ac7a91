#pragma once
// The pictures of image overlays as the engine gets them: private copies.
//
// libobs's image source reads its picture file on the graphics thread, and
// reads it again whenever the file's time stamp changes. A picture in a
// folder others can write could be swapped for a FIFO (the read then holds
// the graphics thread: preview and recording freeze, and a stop waits until
// someone opens the FIFO), or for a link to any file of the user. The engine
// therefore reads only a copy in the application's own cache folder (0700,
// files 0600), made when the picture is added (or loaded at start), and made
// again when the original changes, which is looked at once a second, as the
// image source looks at its file. The original is opened without waiting;
// anything that is no regular file there (or a link where the user chose a
// file), or cannot be read at once, leaves the copy as it was.
//
// GUI thread only.

#include <QHash>
#include <QObject>
#include <QSize>
#include <QString>
#include <QTimer>

class OverlayPictures : public QObject
{
    Q_OBJECT
public:
    // Created on first use, kept until process exit.
    static OverlayPictures *Obj();

    // A fresh copy of the picture at `original` (a file of ours, renamed
    // into place, so the engine's source reloads it), watched from now on;
    // the copy's path, empty when the original is no readable regular file
    // or no copy can be made.
    QString copyFor(const QString &original);
    // The picture's size, read from its copy; invalid when there is none.
    QSize pictureSize(const QString &original) const;

    // The copies' folder.
    static QString folder();
    // How often the originals are looked at.
    static constexpr int WatchMs = 1000;
    // Larger files are not copied: no picture an overlay shows comes near.
    static constexpr qint64 MaxPictureBytes = 256 * 1024 * 1024;

private:
    OverlayPictures();
    void onWatch();
    // The original's identity and time stamp; empty when it cannot be had.
    static QString stampOf(const QString &original);
    bool copy(const QString &original, bool followLink, const QString &copyPath);

    struct Watched
    {
        QString copy;
        QString stamp;   // of the original as copied
        bool followLink; // the original was a link when it was added
    };
    QHash<QString, Watched> m_watched; // by original path
    QTimer m_timer;
};
