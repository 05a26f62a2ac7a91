// Typed accessors of the option store: date marks, cookies, update marks,
// countdown, hotkey texts and the user's folders.
#include "core/settingstore.h"

#include "core/keycodepropertycodec.h"
#include "core/korinfo.h"
#include "media/datacenter.h"
#include "services/platformlayer.h"
#include "services/privatefile.h"
#include "services/usernotice.h"
#include "services/textuitility.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>

#include <climits>
#include <cmath>

namespace {

// The canonical absolute form of an existing folder; empty for anything
// else. Folders arrive from outside (the embedded host's messages), so a
// file, a missing path or a path with ".." parts is never stored as given.
QString canonicalFolder(const QString &folder)
{
    if (folder.isEmpty())
        return QString();
    const QFileInfo info(folder);
    return info.isDir() ? info.canonicalFilePath() : QString();
}

// The canonical form of `folder` when it is a folder other than the one the
// option `stored` names; empty when there is nothing to change.
QString changedFolder(const QJsonValue &stored, const QString &folder, const char *where)
{
    const QString canonical = canonicalFolder(folder);
    if (canonical.isEmpty()) {
        qWarning() << where << "skip: not a folder:" << folder;
        return QString();
    }
    if (stored.isString() && (stored.toString() == canonical || canonicalFolder(stored.toString()) == canonical))
        return QString();
    return canonical;
}

} // namespace

QString SettingStore::getPropelDate() const
{
    return getOption(QStringLiteral("propel_date")).toString();
}

void SettingStore::setPropelDate(const QString &date)
{
    setOption(QStringLiteral("propel_date"), date);
    saveOption();
}

void SettingStore::setSaveCount(int count)
{
    setOption(QStringLiteral("project_save_count"), count);
    saveOption();
}

int SettingStore::getSaveCount() const
{
    return getOption(QStringLiteral("project_save_count")).toInt(0);
}

void SettingStore::setCookies(const QList<QNetworkCookie> &cookies)
{
    QString text;
    for (const QNetworkCookie &cookie : cookies) {
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += QString::fromUtf8(cookie.toRawForm(QNetworkCookie::Full));
    }
    setOption(QStringLiteral("cookies"), text);
    saveOption();
}

QList<QNetworkCookie> SettingStore::getCookies() const
{
    return QNetworkCookie::parseCookies(getOption(QStringLiteral("cookies")).toString().toUtf8());
}

bool SettingStore::hasCheckUpdate() const
{
    return getOption(QStringLiteral("is_check_update")).toBool(false);
}

void SettingStore::setHasCheckUpdate(bool flag)
{
    setOption(QStringLiteral("is_check_update"), flag);
    saveOption();
}

void SettingStore::setLastCheckVersion(const QString &version)
{
    setOption(QStringLiteral("last_check_version"), version);
    saveOption();
}

QString SettingStore::getLastCheckVersion() const
{
    return getOption(QStringLiteral("last_check_version"), QStringLiteral("1.0.0")).toString();
}

bool SettingStore::getRecordLogo() const
{
    return getOption(QStringLiteral("recordLogo"), false).toVariant().toBool();
}

QString SettingStore::getFps() const
{
    return getOption(QStringLiteral("fps"), QString()).toVariant().toString();
}

QString SettingStore::getQuality(bool flag) const
{
    Q_UNUSED(flag)
    return getOption(QStringLiteral("quality"), QString()).toVariant().toString();
}

int SettingStore::getRecordCountdown() const
{
    const QJsonValue value = getOption(QStringLiteral("recordCountdown"), 3);
    if (!value.isDouble())
        return 1;
    const double seconds = value.toDouble();
    if (seconds != std::floor(seconds) || seconds < 1)
        return 1;
    return value.toInt(1);
}

void SettingStore::setRecordCountdown(int seconds)
{
    setOption(QStringLiteral("recordCountdown"), seconds);
}

namespace {

// The modifier keys as keys of their own (settings of the macOS build may
// hold them as a hotkey's key): names apart from the flags "Ctrl", "Shift"
// and "Alt", so that such a key reads back as itself and not as a flag.
// The codec's signs: ⌘ the Command key, here the Super key; ⇧, ⌥ and ⌃ the
// left Shift, Alt (Option) and Control keys.
struct ModifierKeyText
{
    int code;
    const char *text;
};
constexpr ModifierKeyText kModifierKeyTexts[] = {
    {55, "Super"},
    {56, "Left Shift"},
    {58, "Left Alt"},
    {59, "Left Ctrl"},
};

} // namespace

QString SettingStore::keyTextForCode(int code)
{
    for (const ModifierKeyText &entry : kModifierKeyTexts)
        if (entry.code == code)
            return QLatin1String(entry.text);
    return KeyCodePropertyCodec::Get()->getTextByKeyCode(code);
}

int SettingStore::keyCodeForText(const QString &text)
{
    for (const ModifierKeyText &entry : kModifierKeyTexts)
        if (text == QLatin1String(entry.text))
            return entry.code;
    return KeyCodePropertyCodec::Get()->getKeyCodeFromTxt(text);
}

QString SettingStore::hotkey_data_to_text(const QString &key) const
{
    // Anything but an object has no flags and no vcode, i.e. key code 0.
    const QJsonObject hotkey = getOption(key).toObject();
    QStringList parts;
    // The flags count only when they are JSON true; ctrl is Command on macOS
    // and Control here.
    if (hotkey.value(QStringLiteral("ctrl")) == QJsonValue(true))
        parts << QStringLiteral("Ctrl");
    if (hotkey.value(QStringLiteral("shift")) == QJsonValue(true))
        parts << QStringLiteral("Shift");
    if (hotkey.value(QStringLiteral("alt")) == QJsonValue(true))
        parts << QStringLiteral("Alt");
    const QJsonValue vcode = hotkey.value(QStringLiteral("vcode"));
    if (!vcode.isNull())
        parts << keyTextForCode(vcode.toVariant().toInt());
    return parts.join(QLatin1Char('+'));
}

void SettingStore::refreshPath()
{
    QString root = getOption(QStringLiteral("saveRootPath")).toString();
    const QString standard = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
                                 .replace(QLatin1Char('\\'), QLatin1Char('/'))
                             + QStringLiteral("/save");
    if (TextUitility::isNullOrEmpty(root)) {
        root = standard;
        setOption(QStringLiteral("saveRootPath"), root);
    }
    // A folder the file system refuses (a name too long, a file in its way)
    // would leave every take without a place: this run uses the standard
    // folder and says so; the choice stays for the user to change.
    if (root != standard && !canHoldFiles(root)) {
        qWarning() << "SettingStore::refreshPath skip: cannot create" << root << ", this run saves to" << standard;
        // Said once a run: the paths are refreshed more than once at start.
        static QString told;
        if (told != root) {
            told = root;
            UserNotice::tell(tr("无法创建保存文件夹 %1，本次改为保存到 %2。")
                                 .arg(QDir::toNativeSeparators(root), QDir::toNativeSeparators(standard)));
        }
        root = standard;
    }
    KORInfo::USER_PATH = root;
    KORInfo::USER_VIDEO_PATH = root + QStringLiteral("/video");
    // The lists live here: folders made for them are the user's alone.
    for (const QString &path : {KORInfo::USER_PATH, KORInfo::USER_VIDEO_PATH}) {
        if (!PrivateFile::makeFolder(path))
            qWarning() << "SettingStore::refreshPath cannot create" << path;
        qInfo() << "SettingStore::refreshPath [SETTINGS PATH]" << path;
    }
    qInfo() << "SettingStore::refreshPath after refresh" << KORInfo::USER_PATH;
}

void SettingStore::setUserPath(const QString &folder)
{
    const QString canonical =
        changedFolder(getOption(QStringLiteral("saveRootPath")), folder, "SettingStore::setUserPath");
    if (canonical.isEmpty())
        return;
    const QString risk = PrivateFile::folderRisk(canonical);
    if (!risk.isEmpty()
        && !UserNotice::ask(userRootWarning(canonical, risk) + QLatin1Char('\n') + tr("仍要使用它吗？"))) {
        qWarning() << "SettingStore::setUserPath skip: the user kept the current folder instead of" << canonical
                   << risk;
        return;
    }
    setOption(QStringLiteral("saveRootPath"), canonical);
    refreshPath();
    saveOption();
    // The media lists follow to the new folder; recorded files stay put.
    DataCenter::Obj()->refreshPath();
    DataCenter::Obj()->saveAll();
    emit settingChangeSignal();
}

bool SettingStore::isPathTooLong(const QString &root)
{
    // The longest name under the root: a screenshot with its time stamp, or
    // a list file's numbered copy kept aside.
    constexpr int kLongestName = 48;
    return QFile::encodeName(QDir::cleanPath(root)).size() + kLongestName >= PATH_MAX;
}

bool SettingStore::canHoldFiles(const QString &root)
{
    if (isPathTooLong(root))
        return false;
    return PrivateFile::makeFolder(root) && PrivateFile::makeFolder(root + QStringLiteral("/video"));
}

QString SettingStore::userRootWarning(const QString &folder, const QString &risk)
{
    return tr("保存文件夹 %1 %2，其他用户可能读取、替换或删除其中的文件。")
        .arg(QDir::toNativeSeparators(folder), risk);
}

void SettingStore::setScreenshotPath(const QString &folder)
{
    const QString canonical =
        changedFolder(getOption(QStringLiteral("screenshot_path")), folder, "SettingStore::setScreenshotPath");
    if (canonical.isEmpty())
        return;
    // Screenshot names follow the clock: in a folder others can write, they
    // can plant links at the coming ones, or take and replace the pictures.
    const QString risk = PrivateFile::folderRisk(canonical);
    if (!risk.isEmpty()
        && !UserNotice::ask(userRootWarning(canonical, risk) + QLatin1Char('\n') + tr("仍要使用它吗？"))) {
        qWarning() << "SettingStore::setScreenshotPath skip: the user kept the current folder instead of" << canonical
                   << risk;
        return;
    }
    setOption(QStringLiteral("screenshot_path"), canonical);
    saveOption();
    emit settingChangeSignal();
}

QString SettingStore::getScreenshotPath()
{
    QString path = getOption(QStringLiteral("screenshot_path")).toString();
    if (path.isEmpty())
        path = KORInfo::USER_PATH + QStringLiteral("/screenshot");
    if (!QDir(path).exists() && !QDir().mkpath(path))
        qWarning() << "SettingStore::getScreenshotPath cannot create" << path;
    // The default is not stored: a folder the user never chose follows the
    // user root when that moves.
    return path;
}

bool SettingStore::makedirs(const QString &folder)
{
    return QDir(folder).exists() || QDir().mkpath(folder);
}

// The platform layer's entry names the running executable's canonical path;
// on macOS this was the bundle three levels above it.
void SettingStore::setAutoRun(bool on)
{
    setOption(QStringLiteral("autoRun"), on);
    saveOption();
    const std::string program = autoRunProgramPath();
    const bool present = IsAutoRun(program);
    if (on && !present) {
        if (!SetAutoRun(program))
            qWarning() << "SettingStore::setAutoRun skip: no autostart entry written";
    } else if (!on && present) {
        RemoveAutoRun(program);
    }
}

bool SettingStore::isAutoRun()
{
    const bool stored = getOption(QStringLiteral("autoRun"), false).toBool(false);
    const bool present = IsAutoRun(autoRunProgramPath());
    if (stored != present) {
        setOption(QStringLiteral("autoRun"), present);
        saveOption();
    }
    return present;
}
