#include "services/screenhelper.h"

#include "services/filerevealer.h"
#include "services/korgeometry.h"
#include "services/toolprograms.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QStorageInfo>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kGiB = 1024.0 * 1024.0 * 1024.0;
// How long to collect ffmpeg's last output after it has ended.
constexpr int kFfmpegOutputWaitMs = 30000;

QScreen *screenOrPrimary(int i)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (i >= 0 && i < screens.size())
        return screens.at(i);
    return QGuiApplication::primaryScreen();
}

QString executableFile(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable() ? info.absoluteFilePath() : QString();
}

} // namespace

ScreenHelper &ScreenHelper::Get()
{
    static ScreenHelper helper;
    return helper;
}

ScreenHelper::ScreenHelper()
{
    updateMonitorinfo();
}

void ScreenHelper::updateMonitorinfo()
{
    monitors.clear();
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (int i = 0; i < screens.size(); ++i) {
        monitors.push_back(MonitorInfo::fromScreen(i, screens.at(i)));
        QObject::connect(screens.at(i), &QScreen::geometryChanged, &monitors.back(),
                         &MonitorInfo::onGeometryChanged);
    }
}

int ScreenHelper::count() const
{
    return int(monitors.size());
}

MonitorInfo *ScreenHelper::screenAt(int i)
{
    if (monitors.empty())
        return nullptr;
    return checkIndex(i) ? &monitors[size_t(i)] : &monitors.front();
}

bool ScreenHelper::checkIndex(int i) const
{
    return i >= 0 && i < count();
}

int ScreenHelper::get_screen_count()
{
    return int(QGuiApplication::screens().size());
}

double ScreenHelper::get_screen_scale(int i)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    i = std::max(i, 0);
    if (i < screens.size())
        return std::max(1.0, screens.at(i)->devicePixelRatio());
    return 1.0;
}

QRect ScreenHelper::get_screen_geom(int i)
{
    QScreen *screen = screenOrPrimary(i);
    return screen ? screen->geometry() : QRect();
}

void ScreenHelper::get_real_resolution(int *w, int *h, int i)
{
    QScreen *screen = screenOrPrimary(i);
    if (!screen || !w || !h)
        return;
    const QSize size = screen->size();
    *w = size.width();
    *h = size.height();
    const double ratio = screen->devicePixelRatio();
    if (ratio > 0) {
        *w = int(size.width() * ratio);
        *h = int(size.height() * ratio);
    }
}

int ScreenHelper::get_widget_screen_id(QWidget *w)
{
    if (!w)
        return 0;
    return std::max(0, int(QGuiApplication::screens().indexOf(w->screen())));
}

QScreen *ScreenHelper::get_screen(int i)
{
    return screenOrPrimary(i);
}

QSize ScreenHelper::get_primaryScreen_real_resolution()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QSize();
    const double ratio = screen->devicePixelRatio();
    return QSize(int(screen->size().width() * ratio), int(screen->size().height() * ratio));
}

int ScreenHelper::get_screen_dpi(int)
{
    return 96;
}

void ScreenHelper::qt_pos_to_real_pos(int x, int y, int *rx, int *ry, QWidget *w)
{
    if (!w || !rx || !ry)
        return;
    const double r = w->devicePixelRatioF();
    *rx = int(x * r);
    *ry = int(y * r);
}

int ScreenHelper::qt_pos_to_real_dot(int v, QWidget *w)
{
    return w ? int(v * w->devicePixelRatioF()) : v;
}

void ScreenHelper::suit_to_main_screen_rate(int w, int h, int *outW, int *outH)
{
    if (!outW || !outH)
        return;
    int pw = 0, ph = 0;
    get_real_resolution(&pw, &ph, 0);
    int num = 16, den = 9;
    if (pw > 0 && ph > 0)
        KOR::toNumDen(pw, ph, &num, &den);
    *outW = w;
    *outH = h;
    // Computed in single precision, as the fitting has always been.
    const int n = ph > pw ? int(float(ph) / float(den)) : int(float(pw) / float(num));
    for (int k = 1; k <= n; ++k) {
        if (k * num > w || k * den > h)
            break;
        *outW = k * num;
        *outH = k * den;
    }
}

void ScreenHelper::to_num_den(int a, int b, int *num, int *den)
{
    if (!num || !den)
        return;
    if (a <= 0 || b <= 0) {
        *num = 16;
        *den = 9;
        return;
    }
    KOR::toNumDen(a, b, num, den);
}

void ScreenHelper::move_to_screen_centre(QWidget *w, int i)
{
    if (!w)
        return;
    const QRect g = get_screen_geom(i);
    w->move(g.x() + (g.width() - w->width()) / 2, g.y() + (g.height() - w->height()) / 2);
}

void ScreenHelper::center_in_desktop(QWidget *w)
{
    if (!w || !w->screen())
        return;
    // The available area's origin is deliberately not added.
    const QRect a = w->screen()->availableGeometry();
    w->move((a.width() - w->width()) / 2, (a.height() - w->height()) / 2);
}

QRect ScreenHelper::getValidGeometry(QWidget *w, QWidget *ref)
{
    if (!w)
        return QRect();
    if (!ref)
        return w->geometry();
    int x = ref->x() + ref->width() / 2 - w->width() / 2;
    int y = ref->y() + ref->height() / 2 - w->height() / 2;
    QScreen *primary = QGuiApplication::primaryScreen();
    const QRect avail = primary ? primary->availableGeometry() : QRect();
    if (x < 0)
        x = 0;
    else if (x + w->width() > avail.width())
        x = avail.width() - w->width();
    if (y < 0)
        y = 0;
    else if (y + w->height() > avail.height())
        y = avail.height() - w->height();
    return QRect(x, y, w->width(), w->height());
}

void ScreenHelper::centra_in_parent_not_show(QWidget *w, QWidget *parent)
{
    if (!w || !parent)
        return;
    int x = parent->x() + (parent->width() - w->width()) / 2;
    int y = parent->y() + (parent->height() - w->height()) / 2;
    if (QScreen *screen = parent->screen()) {
        // Keeps at least 99 pixels of the window's corner on the parent's screen.
        const QRect g = screen->geometry();
        x = std::clamp(x, g.left(), std::max(g.left(), g.right() - 99));
        y = std::clamp(y, g.top(), std::max(g.top(), g.bottom() - 99));
    }
    w->move(x, y);
}

void ScreenHelper::centra_in_parent(QWidget *w, QWidget *parent)
{
    if (!w)
        return;
    centra_in_parent_not_show(w, parent);
    w->show();
}

QPoint ScreenHelper::get_centra_in_parent(QWidget *w, QWidget *parent)
{
    if (!w || !parent)
        return QPoint(0, 0);
    const QPoint origin = parent->mapToGlobal(QPoint(0, 0));
    int x = origin.x() + (parent->width() - w->width()) / 2;
    int y = origin.y() + (parent->height() - w->height()) / 2;
    if (QScreen *screen = parent->screen()) {
        const QRect a = screen->availableGeometry();
        x = std::max(a.left(), std::min(x, a.left() + a.width() - w->width()));
        y = std::max(a.top(), std::min(y, a.top() + a.height() - w->height()));
    }
    return QPoint(x, y);
}

void ScreenHelper::move_centra_in_parent(QWidget *w, QWidget *parent)
{
    if (!w || !parent)
        return;
    const QPoint p = get_centra_in_parent(w, parent);
    if (p != QPoint(0, 0))
        w->move(p);
}

QList<MonitorInfo *> *ScreenHelper::get_system_monitor_info()
{
    auto *list = new QList<MonitorInfo *>;
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (int i = 0; i < screens.size(); ++i) {
        auto *m = new MonitorInfo(i);
        const QRect g = screens.at(i)->geometry();
        m->x = g.x();
        m->y = g.y();
        m->width = g.width();
        m->height = g.height();
        m->description = QStringLiteral("由系统api获取的屏幕信息，可能与实际的尺寸不同");
        list->append(m);
    }
    return list;
}

int ScreenHelper::to_system_monitor_index(MonitorInfo *m, QList<MonitorInfo *> *list)
{
    if (!m)
        return -1;
    QList<MonitorInfo *> *own = list ? nullptr : get_system_monitor_info();
    const QList<MonitorInfo *> &entries = list ? *list : *own;
    int found = m->index;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (entries.at(i) && entries.at(i)->x == m->x && entries.at(i)->y == m->y) {
            found = int(i);
            break;
        }
    }
    if (own) {
        qDeleteAll(*own);
        delete own;
    }
    return found;
}

QString ScreenHelper::twoDigitFormatter(int n)
{
    return n > 9 ? QString::number(n) : QStringLiteral("0%1").arg(n);
}

QString ScreenHelper::convertToMinutes(int seconds)
{
    seconds = std::max(seconds, 0);
    return QStringLiteral("%1:%2:%3")
        .arg(twoDigitFormatter(seconds / 3600), twoDigitFormatter((seconds / 60) % 60),
             twoDigitFormatter(seconds % 60));
}

void ScreenHelper::GetDiskSpace(QString path, double &total, double &free)
{
    total = 0;
    free = 0;
    // A save folder that is not created yet lives on the volume of its
    // nearest existing ancestor; measuring nothing would read as a full disk.
    QString probe = path.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    while (!probe.isEmpty() && !QFileInfo::exists(probe)) {
        const QString up = QFileInfo(probe).absolutePath();
        probe = up == probe ? QString() : up;
    }
    if (probe.isEmpty())
        return;
    const QStorageInfo storage(probe);
    if (!storage.isValid() || storage.bytesTotal() < 0)
        return;
    total = double(storage.bytesTotal()) / kGiB;
    free = double(std::max<qint64>(storage.bytesAvailable(), 0)) / kGiB;
}

QString ScreenHelper::ffmpegProgram()
{
    return executableFile(ToolPrograms::path(QStringLiteral("ffmpeg")));
}

void ScreenHelper::video_to_audio_by_fmpeg(QString video, QString audio)
{
    const QString program = ffmpegProgram();
    // Absolute paths: a name starting with "-" must never read as an option.
    const QStringList args = {QStringLiteral("-y"), QStringLiteral("-i"), QFileInfo(video).absoluteFilePath(),
                              QStringLiteral("-vn"), QStringLiteral("-c:a"), QStringLiteral("mp3"),
                              QFileInfo(audio).absoluteFilePath()};
    qInfo().noquote() << "video_to_audio_by_fmpeg cmd:" << program << args.join(QLatin1Char(' '));
    if (program.isEmpty()) {
        qWarning() << "video_to_audio_by_fmpeg skip: no ffmpeg program found";
        return;
    }
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, args, QIODevice::ReadWrite);
    // ffmpeg must not wait for answers on its input.
    process.closeWriteChannel();
    process.waitForFinished(-1);
    process.waitForReadyRead(kFfmpegOutputWaitMs);
    const QByteArray output = process.readAll();
    qInfo().noquote() << "video_to_audio_by_fmpeg result:" << QString::fromLocal8Bit(output);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        qWarning() << "video_to_audio_by_fmpeg failed: exit" << process.exitCode() << process.errorString();
}

void ScreenHelper::create_process(QString path)
{
    const QFileInfo info(path);
    const QString program = info.absoluteFilePath();
    if (!QProcess::startDetached(program, QStringList(), info.absolutePath()))
        qWarning() << "ScreenHelper::create_process skip: cannot start" << program;
}

void ScreenHelper::openFileDirectory(QString path)
{
    qInfo().noquote() << "openFileDirectory" << path;
    const QFileInfo info(path);
    if (info.exists() && info.isFile())
        FileRevealer::reveal(info.absoluteFilePath());
}

void ScreenHelper::open_select_dir(QString dir)
{
    if (!FileRevealer::openFolder(dir))
        qInfo().noquote() << "查看的作品不存在" << dir;
}

bool ScreenHelper::is_sub_dir(QString path, QString dir)
{
    if (path.isEmpty() || dir.isEmpty())
        return false;
    const auto normalise = [](QString p) {
        p = p.toLower().replace(QLatin1Char('\\'), QLatin1Char('/'));
        if (!p.endsWith(QLatin1Char('/')))
            p += QLatin1Char('/');
        return p;
    };
    const QString p = normalise(path);
    const QString d = normalise(dir);
    return p.startsWith(d) && p != d;
}

bool ScreenHelper::is_path_hidden(QString path)
{
    return !QFileInfo(path).isDir();
}

void ScreenHelper::set_path_hidden(QString, bool)
{
}

QString ScreenHelper::findRegOpenKey(QString, QString)
{
    return QString();
}

QString ScreenHelper::get_tolvo_app(QString)
{
    return QString();
}
