#pragma once
// The takes in progress, noted in a small file of the application's own
// ("take.note" in AppDataLocation, a JSON array of paths) before the engine starts
// writing each, and taken out once the finished take is listed and the list
// file written. A file plays to its last fragment even when the program is
// killed (or the list file cannot be written), but only a stop that reaches
// the library lists it; the next start finds the note and lists every noted
// file that exists and is not listed yet, with its probed length, and tells
// the user once.
//
// GUI thread only.

#include <QString>
#include <QStringList>

class DataCenter;

namespace TakeNote {

QString noteFile();

// Notes the take's path; the note is replaced atomically. False when it
// could not be written: the take goes on and is listed as usual at its end.
bool add(const QString &takePath);

// Takes out the take that `listedPath` lists: a noted path with the same
// folder and base name, since an audio-only take is listed as the MP3 made of
// its file. Nothing happens when no such take is noted.
void remove(const QString &listedPath);

// The paths noted now, in the order they were noted.
QStringList takes();

// At start: lists each noted take whose file exists, is a regular media
// file right in the video folder (KORInfo::USER_VIDEO_PATH), holds data and
// is not listed, tells the user once about those, and keeps in the note only
// the takes that could not be listed now (their list file was not written).
// The paths that were listed.
QStringList recover(DataCenter *library);

} // namespace TakeNote
