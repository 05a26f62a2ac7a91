#include "services/platformlayer.h"

#include "services/platformwindows.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <climits>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

QString fromStd(const std::string &text)
{
    return QString::fromStdString(text);
}

std::string joinName(const QString &folder, const std::string &name)
{
    if (folder.isEmpty())
        return std::string();
    return name.empty() ? folder.toStdString() : (folder + QLatin1Char('/') + fromStd(name)).toStdString();
}

// The running executable, symbolic links resolved; empty when unreadable.
QString executableFile()
{
    char resolved[PATH_MAX];
    if (!realpath("/proc/self/exe", resolved))
        return QString();
    return QString::fromLocal8Bit(resolved);
}

// --- Permissions --------------------------------------------------------------

// A kind by number (0-3) or name, -1 when unknown.
int permissionKind(const QString &item)
{
    static const char *const names[4][2] = {
        {"audio", "microphone"}, {"video", "camera"}, {"screen", "screencapture"}, {"accessibility", "accessibility"}};
    for (int type = 0; type < 4; ++type) {
        if (item == QString::number(type) || item == QLatin1String(names[type][0])
            || item == QLatin1String(names[type][1]))
            return type;
    }
    return -1;
}

// An answer by number (0-3) or name, -1 when unknown.
int permissionStatus(const QString &item)
{
    static const char *const names[4] = {"undetermined", "restricted", "denied", "granted"};
    for (int status = 0; status < 4; ++status) {
        if (item == QString::number(status) || item == QLatin1String(names[status]))
            return status;
    }
    return -1;
}

// Each unknown item of the switches is logged once per process.
void logUnknownPermissionItem(const char *variable, const QString &item)
{
    static QMutex mutex;
    static QSet<QString> logged;
    QMutexLocker lock(&mutex);
    const QString key = QLatin1String(variable) + QLatin1Char('=') + item;
    if (logged.contains(key))
        return;
    logged.insert(key);
    qWarning().noquote() << "DRXPlatform-linux CheckPermissionWithPrompt skip: unknown item in" << variable << item;
}

bool deniedByEnvironment(MacPermissionType type)
{
    const QString list = qEnvironmentVariable("CAPDECK_DENY_PERMISSIONS");
    for (const QString &raw : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString item = raw.trimmed().toLower();
        const int kind = permissionKind(item);
        if (kind < 0)
            logUnknownPermissionItem("CAPDECK_DENY_PERMISSIONS", item);
        else if (kind == int(type))
            return true;
    }
    return false;
}

// CAPDECK_PERMISSION_STATES: "kind=answer[:prompt answer]" items separated by
// commas. A kind "undetermined" (not asked yet) answers 0 until it is checked
// with a prompt; the prompt then gives its answer (granted when none is
// named), which the kind keeps for the rest of the process, as a real consent
// would. Returns -1 for a kind the variable does not name.
int forcedByEnvironment(MacPermissionType type, bool prompt)
{
    static QMutex mutex;
    static QString seenList;
    static int answered[4] = {-1, -1, -1, -1};
    const QString list = qEnvironmentVariable("CAPDECK_PERMISSION_STATES");
    QMutexLocker lock(&mutex);
    if (list != seenList) {
        // Another set of states: earlier prompt answers no longer hold.
        seenList = list;
        std::fill(std::begin(answered), std::end(answered), -1);
    }
    for (const QString &raw : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString item = raw.trimmed().toLower();
        const QStringList parts = item.split(QLatin1Char('='));
        const int kind = parts.size() == 2 ? permissionKind(parts.at(0).trimmed()) : -1;
        const QStringList answers = parts.size() == 2 ? parts.at(1).split(QLatin1Char(':')) : QStringList();
        const int status = answers.isEmpty() ? -1 : permissionStatus(answers.at(0).trimmed());
        const int onPrompt = answers.size() > 1 ? permissionStatus(answers.at(1).trimmed()) : kPermissionAuthorized;
        if (kind < 0 || status < 0 || onPrompt < 0 || answers.size() > 2) {
            logUnknownPermissionItem("CAPDECK_PERMISSION_STATES", item);
            continue;
        }
        if (kind != int(type))
            continue;
        if (status != kPermissionNotDetermined)
            return status;
        if (answered[kind] < 0 && prompt)
            answered[kind] = onPrompt;
        return answered[kind] < 0 ? int(kPermissionNotDetermined) : answered[kind];
    }
    return -1;
}

// --- Autostart entries ----------------------------------------------------------
// Desktop Entry rules for Exec: an argument with reserved characters is quoted,
// and inside quotes ", `, $ and \ take a backslash; "%" is written "%%" (field
// codes); then the whole value is escaped as a string value (\\, \n, \t, \r).

const QLatin1String kEntryGroup("[Desktop Entry]");

QString quoteExecArgument(const QString &argument)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
        quoted += c;
    }
    return quoted + QLatin1Char('"');
}

QString escapeStringValue(const QString &value)
{
    QString escaped;
    for (const QChar c : value) {
        if (c == QLatin1Char('\\'))
            escaped += QLatin1String("\\\\");
        else if (c == QLatin1Char('\n'))
            escaped += QLatin1String("\\n");
        else if (c == QLatin1Char('\t'))
            escaped += QLatin1String("\\t");
        else if (c == QLatin1Char('\r'))
            escaped += QLatin1String("\\r");
        else
            escaped += c;
    }
    return escaped;
}

QString unescapeStringValue(const QString &value)
{
    QString plain;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c != QLatin1Char('\\') || i + 1 >= value.size()) {
            plain += c;
            continue;
        }
        const QChar n = value[++i];
        if (n == QLatin1Char('s'))
            plain += QLatin1Char(' ');
        else if (n == QLatin1Char('n'))
            plain += QLatin1Char('\n');
        else if (n == QLatin1Char('t'))
            plain += QLatin1Char('\t');
        else if (n == QLatin1Char('r'))
            plain += QLatin1Char('\r');
        else if (n == QLatin1Char('\\'))
            plain += QLatin1Char('\\');
        else
            plain += QLatin1Char('\\') + QString(n);
    }
    return plain;
}

// The program an Exec value starts: its first argument, unquoted.
QString execProgram(const QString &exec)
{
    const QString line = unescapeStringValue(exec).trimmed();
    QString program;
    qsizetype i = 0;
    if (line.startsWith(QLatin1Char('"'))) {
        for (i = 1; i < line.size() && line[i] != QLatin1Char('"'); ++i) {
            if (line[i] == QLatin1Char('\\') && i + 1 < line.size())
                ++i;
            program += line[i];
        }
    } else {
        for (; i < line.size() && !line[i].isSpace(); ++i)
            program += line[i];
    }
    return program.replace(QLatin1String("%%"), QLatin1String("%"));
}

struct AutostartEntry
{
    QString file;
    QString program;
    bool hidden = false;
};

QString autostartFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1String("/autostart");
}

AutostartEntry readEntry(const QString &file)
{
    AutostartEntry entry;
    entry.file = file;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return entry;
    QTextStream in(&f);
    bool inGroup = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inGroup = line == kEntryGroup;
            continue;
        }
        if (!inGroup || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1).trimmed();
        if (key == QLatin1String("Exec"))
            entry.program = execProgram(value);
        else if (key == QLatin1String("Hidden") && value == QLatin1String("true"))
            entry.hidden = true;
        else if (key == QLatin1String("X-GNOME-Autostart-enabled") && value == QLatin1String("false"))
            entry.hidden = true;
    }
    return entry;
}

// The program the caller means: a bundle folder stands for its executable;
// a path that exists is canonicalised, one that does not is only cleaned.
QString programPath(const std::string &path)
{
    QString p = fromStd(path);
    if (p.isEmpty())
        return QString();
    QFileInfo info(p);
    if (info.isDir()) {
        const QString inside =
            p + QLatin1String("/Contents/MacOS/") + QFileInfo(executableFile()).fileName();
        if (QFileInfo(inside).isFile())
            info.setFile(inside);
    }
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

QList<AutostartEntry> entriesFor(const QString &program)
{
    QList<AutostartEntry> matches;
    if (program.isEmpty())
        return matches;
    const QDir dir(autostartFolder());
    const QStringList files = dir.entryList({QStringLiteral("*.desktop")}, QDir::Files, QDir::Name);
    for (const QString &name : files) {
        const AutostartEntry entry = readEntry(dir.filePath(name));
        if (entry.program == program)
            matches.append(entry);
    }
    return matches;
}

} // namespace

bool ProtectProcessMemory()
{
    const struct rlimit noCore = {0, 0};
    const bool limited = ::setrlimit(RLIMIT_CORE, &noCore) == 0;
    const bool hidden = ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) == 0;
    if (!limited || !hidden)
        qWarning() << "ProtectProcessMemory skip: the system refused" << (limited ? "" : "the core limit")
                   << (hidden ? "" : "the dumpable flag") << std::strerror(errno);
    return limited && hidden;
}

std::string getExecutablePath(const std::string &name)
{
    const QString exe = executableFile();
    if (exe.isEmpty())
        return std::string();
    const QString folder = exe.left(exe.lastIndexOf(QLatin1Char('/')) + 1);
    return (folder + fromStd(name)).toStdString();
}

std::string getDesktopPath(const std::string &name)
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (desktop.isEmpty())
        qCritical() << "getDesktopPath skip: could not get the desktop folder";
    return joinName(desktop, name);
}

std::string getProgramDataPath(const std::string &name)
{
    const QString user = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QString machine;
    for (const QString &folder : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        if (folder != user) {
            machine = folder;
            break;
        }
    }
    if (machine.isEmpty())
        qCritical() << "getProgramDataPath skip: could not get a machine-wide data folder";
    return joinName(machine, name);
}

std::string getDataPath(const std::string &name)
{
    const QString folder = fromStd(getExecutablePath(std::string()));
    const QLatin1String bundleTail("/Contents/MacOS/");
    if (folder.endsWith(bundleTail))
        return (folder.left(folder.size() - 6) + QLatin1String("resources/") + fromStd(name)).toStdString();
    return "../data/" + name;
}

MacPermissionStatus CheckPermissionWithPrompt(MacPermissionType type, bool prompt)
{
    qDebug().noquote() << "DRXPlatform-linux CheckPermissionWithPrompt type:" << int(type);
    static const char *const what[4] = {"audio device access", "video device access", "screen capture",
                                        "accessibility"};
    if (int(type) < 0 || int(type) > 3)
        return kPermissionNotDetermined;
    static const char *const answers[4] = {"not determined", "restricted", "denied", "granted"};
    MacPermissionStatus status = kPermissionAuthorized;
    if (deniedByEnvironment(type)) {
        status = kPermissionDenied;
    } else {
        const int forced = forcedByEnvironment(type, prompt);
        if (forced >= 0)
            status = MacPermissionStatus(forced);
    }
    qInfo().noquote() << "DRXPlatform-linux [Linux] Permission for" << what[type] << answers[status];
    return status;
}

void OpenMacOSPrivacyPreferences(const char *pane)
{
    qInfo().noquote() << "OpenMacOSPrivacyPreferences skip: Linux has no privacy settings page for"
                      << QString::fromUtf8(pane ? pane : "");
}

bool HasScreenCapturePermissionInMac1015()
{
    return true;
}

std::string autoRunProgramPath()
{
    return executableFile().toStdString();
}

bool SetAutoRun(const std::string &path)
{
    const QString program = programPath(path);
    if (program.isEmpty() || !QFileInfo(program).isFile()) {
        qWarning() << "SetAutoRun skip: no program at" << fromStd(path);
        return false;
    }
    const QList<AutostartEntry> existing = entriesFor(program);
    QString file;
    if (!existing.isEmpty()) {
        file = existing.first().file;
        for (qsizetype i = 1; i < existing.size(); ++i)
            QFile::remove(existing[i].file);
    } else {
        const QDir dir(autostartFolder());
        if (!dir.mkpath(QStringLiteral("."))) {
            qWarning() << "SetAutoRun skip: cannot create" << dir.path();
            return false;
        }
        // Another installation's entry keeps its file; ours takes the next name.
        file = dir.filePath(QStringLiteral("capdeck.desktop"));
        for (int n = 2; QFileInfo::exists(file); ++n)
            file = dir.filePath(QStringLiteral("capdeck-%1.desktop").arg(n));
    }
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text)) {
        qWarning() << "SetAutoRun skip: cannot write" << file << out.errorString();
        return false;
    }
    const QString text = kEntryGroup + QLatin1String("\nType=Application\nName=capdeck\nExec=")
                         + escapeStringValue(quoteExecArgument(program))
                         + QLatin1String("\nTerminal=false\nX-GNOME-Autostart-enabled=true\n");
    out.write(text.toUtf8());
    if (!out.commit()) {
        qWarning() << "SetAutoRun skip: cannot write" << file << out.errorString();
        return false;
    }
    qInfo() << "SetAutoRun" << program << "in" << file;
    return true;
}

void RemoveAutoRun(const std::string &path)
{
    for (const AutostartEntry &entry : entriesFor(programPath(path))) {
        if (!QFile::remove(entry.file))
            qWarning() << "RemoveAutoRun skip: cannot remove" << entry.file;
        else
            qInfo() << "RemoveAutoRun" << entry.file;
    }
}

bool IsAutoRun(const std::string &path)
{
    for (const AutostartEntry &entry : entriesFor(programPath(path))) {
        if (!entry.hidden)
            return true;
    }
    return false;
}

namespace {

// Children are listed this deep below a listed window: enough for toolkits
// that nest a native view or two, cheap enough for a scan once a second.
constexpr int kChildDepth = 2;

QVariantMap describeWindow(PlatformWindows::WindowId id, const QRect &r)
{
    QVariantMap description;
    description.insert(QStringLiteral("hwnd"), int(id));
    description.insert(QStringLiteral("geometry"), QVariantList{r.x(), r.y(), r.width(), r.height()});
    return description;
}

QVariantList childDescriptions(PlatformWindows::WindowId window, int depth)
{
    QVariantList children;
    if (depth <= 0)
        return children;
    for (const PlatformWindows::WindowId id : PlatformWindows::childWindows(window)) {
        const QRect r = PlatformWindows::geometry(id);
        if (r.isNull())
            continue; // closed while we were listing
        QVariantMap description = describeWindow(id, r);
        const QVariantList grandChildren = childDescriptions(id, depth - 1);
        if (!grandChildren.isEmpty())
            description.insert(QStringLiteral("child"), grandChildren);
        children.append(description);
    }
    return children;
}

} // namespace

void ListAllWindows(QList<QVariantMap> *list, int parent)
{
    if (!list)
        return;
    const auto top = PlatformWindows::WindowId(parent);
    const QList<PlatformWindows::WindowId> windows =
        parent == 0 ? PlatformWindows::clientWindows() : PlatformWindows::childWindows(top);
    for (const PlatformWindows::WindowId id : windows) {
        // A client's frame is what the user sees and clicks; a child has none.
        const QRect r = parent == 0 ? PlatformWindows::frameGeometry(id) : PlatformWindows::geometry(id);
        if (r.isNull())
            continue; // closed while we were listing
        QVariantMap description = describeWindow(id, r);
        const QVariantList children = childDescriptions(id, kChildDepth);
        if (!children.isEmpty())
            description.insert(QStringLiteral("child"), children);
        list->append(description);
    }
}
