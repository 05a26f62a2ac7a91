#pragma once
// The one place that asks about screens and the desktop: screen geometry and
// scale, logical (Qt) to physical (recorded) pixels, window placement, free
// disk space, and a few services several windows share.
//
// Logical means Qt's device-independent coordinates; real or physical means
// logical x device pixel ratio, truncated toward zero. Disk space is in GiB
// (1024^3 bytes). Everything runs on the GUI thread except
// video_to_audio_by_fmpeg, which blocks whichever thread calls it.

#include "services/monitorinfo.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <deque>

class QScreen;
class QWidget;

class ScreenHelper
{
public:
    static ScreenHelper &Get();

    // --- The monitor list, built once; each entry follows its own screen. ----
    void updateMonitorinfo();
    int count() const;
    // Entry i, or entry 0 when i is out of range; null without screens.
    MonitorInfo *screenAt(int i);
    bool checkIndex(int i) const;

    // --- Live screen queries. -------------------------------------------------
    static int get_screen_count();
    // Never below 1.0; 1.0 for an index past the last screen.
    static double get_screen_scale(int i);
    // Screen i, or the primary screen when i is out of range.
    static QRect get_screen_geom(int i);
    static void get_real_resolution(int *w, int *h, int i);
    static int get_widget_screen_id(QWidget *w);
    // Screen i, the primary screen when out of range; null without screens.
    static QScreen *get_screen(int i);
    static QSize get_primaryScreen_real_resolution();
    static int get_screen_dpi(int i);

    // --- Logical to physical. ---------------------------------------------------
    static void qt_pos_to_real_pos(int x, int y, int *rx, int *ry, QWidget *w);
    static int qt_pos_to_real_dot(int v, QWidget *w);
    // The largest multiple of the first screen's reduced aspect ratio that fits
    // in w x h; the input size when not even one fits.
    static void suit_to_main_screen_rate(int w, int h, int *outW, int *outH);
    // a:b reduced; 16:9 when either is not positive.
    static void to_num_den(int a, int b, int *num, int *den);

    // --- Placement (integer halves). ----------------------------------------------
    static void move_to_screen_centre(QWidget *w, int i);
    static void center_in_desktop(QWidget *w);
    static QRect getValidGeometry(QWidget *w, QWidget *ref);
    static void centra_in_parent(QWidget *w, QWidget *parent);
    static void centra_in_parent_not_show(QWidget *w, QWidget *parent);
    static void move_centra_in_parent(QWidget *w, QWidget *parent);
    static QPoint get_centra_in_parent(QWidget *w, QWidget *parent);

    // A new list of new entries, one per screen; the caller owns both.
    static QList<MonitorInfo *> *get_system_monitor_info();
    static int to_system_monitor_index(MonitorInfo *m, QList<MonitorInfo *> *list = nullptr);

    // --- Time text. -----------------------------------------------------------------
    static QString twoDigitFormatter(int n);
    // "hh:mm:ss"; hours are not limited to two digits.
    static QString convertToMinutes(int seconds);

    // --- Disk, files and processes. -----------------------------------------------------
    // Of the volume that holds `path` (or would hold it, for a path not yet
    // created); 0 and 0 when no volume can be found.
    static void GetDiskSpace(QString path, double &total, double &free);
    // Writes the audio track of `video` to `audio` as MP3 with the ffmpeg
    // program; blocks until ffmpeg ends. Failure shows in the log only.
    static void video_to_audio_by_fmpeg(QString video, QString audio);
    // The ffmpeg program where ToolPrograms finds it; empty when none is
    // found.
    static QString ffmpegProgram();
    static void create_process(QString path);
    // Shows an existing file in the file manager; anything else only logs.
    static void openFileDirectory(QString path);
    static void open_select_dir(QString dir);
    // True when `path` lies strictly below `dir`, ignoring letter case.
    static bool is_sub_dir(QString path, QString dir);
    // No hidden flag exists for folders here: hidden means absent.
    static bool is_path_hidden(QString path);
    static void set_path_hidden(QString path, bool hidden);
    // The Windows uninstall registry does not exist here: always empty.
    static QString findRegOpenKey(QString key, QString name);
    static QString get_tolvo_app(QString name);

private:
    ScreenHelper();
    ScreenHelper(const ScreenHelper &) = delete;
    ScreenHelper &operator=(const ScreenHelper &) = delete;

    // A deque never moves an entry when appending, so the connections of the
    // entries already stored stay with them.
    std::deque<MonitorInfo> monitors;
};
