#pragma once

#include <QByteArray>
#include <QString>

// Reading, writing and keeping aside the files of the user's own data (the
// settings, the media lists, the INI and JSON files beside them) without ever
// following a link. Such files may lie in a folder another user can write (a
// save folder the user picked), where a planted link would make a read leak a
// private file and a write overwrite it. A file counts only when it is a
// regular file owned by this process's user; anything else at its path is left
// alone and reported as refused.
//
// New files are 0600 and new folders 0700, whatever the umask.
//
// Stateless; may be called from any thread.
class PrivateFile
{
public:
    PrivateFile() = delete;

    enum class State {
        Missing, // nothing at the path
        Usable,  // a regular file of ours
        Refused, // a link, a folder, a device, another user's file: left alone
        Failed,  // ours, but the system refused the operation
    };

    // What lies at the path, by lstat. *why receives a translated reason for
    // Refused.
    static State inspect(const QString &path, QString *why = nullptr);

    // The whole content (Usable), opened with O_NOFOLLOW and checked on the
    // open descriptor.
    static State read(const QString &path, QByteArray *bytes, QString *why = nullptr);

    // Replaces the file atomically: a new 0600 file beside it, renamed over
    // the path once every byte reached the disk. The rename replaces a link
    // itself, never its target. Refused when the path holds anything but a
    // regular file of ours; on any failure the previous file stays as it was.
    static bool write(const QString &path, const QByteArray &bytes, QString *why = nullptr);

    // Copies a file of ours to the first free name of path + suffix,
    // path + suffix + ".2", ... as a new 0600 file. The copy's path, empty
    // when nothing was copied (missing, refused or failed).
    static QString keepAside(const QString &path, const QString &suffix);
    // keepAside, and for a file of ours that cannot even be read, the file
    // itself renamed aside (a rename never follows a link) under the first
    // name of that form nothing holds yet. The aside path, empty when none.
    static QString setAside(const QString &path, const QString &suffix);

    // Creates the folder with every missing parent, each new one 0700. True
    // when the folder exists afterwards.
    static bool makeFolder(const QString &path);

    // For a file another writer creates (QSettings): creates it empty and
    // 0600 when missing, and takes group and other access from a file of
    // ours. Refused or Failed when that could not be done.
    static State prepare(const QString &path, QString *why = nullptr);

    // A file the user keeps (a screenshot), in a folder the user picked,
    // which others may be able to write into. Creates it empty at the first
    // name nothing holds yet: path itself, else "<base>-1.<ext>",
    // "<base>-2.<ext>", ... with O_CREAT|O_EXCL|O_NOFOLLOW, mode 0666 less
    // the umask. Whatever lies at a name (a file, a folder, a link, even a
    // dangling one) is never opened or changed; it only takes the name. The
    // path created, empty when none could be.
    static QString createNew(const QString &path);
    // Writes a file createNew made: the bytes go to a new temporary file
    // beside it, which replaces the name once they are on the disk (a rename
    // replaces what the name holds by then, a link itself, never its
    // target). Refused, with nothing written, unless the name still holds an
    // empty regular file of ours.
    static bool fillNew(const QString &path, const QByteArray &bytes);
    // Removes a file createNew made that is still empty (the write never
    // came); anything else at the path stays.
    static void dropUnfilled(const QString &path);
    // Whether the path holds a regular file of ours with data (not through
    // a link).
    static bool isFilled(const QString &path);

    // Why a folder is unsafe to keep the user's data in: a translated text
    // when it is owned by another user or writable by group or others, empty
    // when it is the user's own (or missing).
    static QString folderRisk(const QString &folder);
};
