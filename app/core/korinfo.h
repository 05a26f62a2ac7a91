#pragma once
// Process-wide statics: edition switches, names, version, folders and limits.
// Written on the GUI thread during start-up (main, the application object, the
// option store), read without locks afterwards.
//
// The user-data folders derive from Qt's organisation and application names,
// which main sets first thing; they are therefore not computed during static
// initialisation but when the QCoreApplication is constructed (or earlier, by
// an explicit initUserPaths() after the names are set). Until then they are
// empty.

#include <QObject>
#include <QString>
#include <QStringList>

class KORInfo : public QObject
{
    Q_OBJECT

public:
    // Edition switches.
    static bool IS_TOLVO;
    static bool IS_VENDLE;
    static bool IS_WIN;
    static bool IS_DEBUG;
    static bool FIXED_CHANNEL;
    static int NEW_MESSAGE_WINDOW;
    static int IS_MAC;

    // Names, version and channel.
    static QString PINDO_APPNAME;
    static QString PINDO_VERSION;
    static QString PINDO_CHANNEL;
    static QString DISPLAY_APPNAME;
    static QString URL_PROTOCOL;
    static QString APP_LANGUAGE;
    static QString SingleAppSeverName;
    static QString NOT_HDPI_ENABLE_FLAG_FILE;

    // Folders under the working folder at load, which main makes the bundle's
    // Contents folder at once (refreshBundlePaths).
    static QString PATH;
    static QString RESOURCE_PATH;
    static QString APP_WATERMARK;
    static QString APP_STYLE_NAME;
    static QString RESOURCE_PATH_BLUE;
    static QString EXPORT_WATERMARK_FILENAME;

    // User-data folders; see initUserPaths().
    static QString USER_PATH;
    static QString USER_VIDEO_PATH;
    static QString USER_PHOTO_PATH;
    static QString USER_MUSIC_PATH;
    static QString USER_MATERIAL_PATH;
    static QString USER_PROJECT_PATH;
    static QString UESR_TEMP_PATH;
    static QString USER_AD_CACHE_PATH;
    static QString USER_CACHE_FILE_PATH;

    // File types and limits.
    static QString PROJECT_EXTN;
    static QString EXT_VIDEO;
    static QString EXT_IMAGE;
    static QString EXT_AUDIO;
    static QString EXT_TENCENT_SUPPORT;
    static QString EXT_VOICE_TO_TEXT;
    static int VOICE_TO_TEXT_FILE_MAXIMUM_SIZE;
    static int VOICE_TO_TEXT_MAXIMUM_DURATION;
    static QStringList SELECTABLE_TYPES;
    static QStringList PROJECT_TYPES;

    // Layout numbers kept from the editor edition.
    static int SETTING_WIDTH;
    static int SETTING_HEIGHT;
    static int THUMBNAIL_WIDTH;
    static int THUMBNAIL_HEIGHT;
    static int EXPORT_FILE_ID;
    static int PROJECT_PADDING_RIGHT;
    static int PROJECT_ICON_SPACING;
    static int PROJECT_ICON_WIDTH;
    static int PROJECT_X_PADDING;
    static int PROJECT_Y_PADDING;
    static int PROJECT_X_VALUE;

    // Services and contacts.
    static QString URL_MAC_SOUND_DRIVER_CONFIG;
    static QString QQ_CHAT_TOLVO;
    static QString QQ_CHAT_VOVIZODI;
    // The customer-service QQ number (the feedback link and the personal
    // centre). A constant: the endpoint table, which is filled while statics
    // are initialised, reads it.
    static constexpr char QQ_SERVICE_NUMBER[] = "800000000";

    // Attribution and report keys. TOLVOKEY comes from the clipboard, so it is
    // outside input: set it through setTolvoKey, keep it opaque, and encode it
    // (QUrlQuery, JSON) wherever it is sent.
    static QString TOLVOKEY;
    static QString TOLVOADKEY;
    static QString channelReportKey;
    static QString reportSessionId;

    // Embedded mode: what the host says a project path may not hold.
    static QString unsupportProjectPathText;
    static QString unsupportProjectPathTextTip;

    // Longest attribution key accepted from the clipboard; real keys are short
    // identifiers, and anything longer is not one.
    static constexpr int TOLVOKEY_MAX_LENGTH = 256;

    // RESOURCE_PATH = current working folder + "/resources", APP_WATERMARK
    // inside it. Called once the working folder is the bundle's Contents.
    static void refreshWatermarkPath();
    // PATH = the current working folder, and every folder above built from
    // it. main calls it once it has entered the bundle: the statics were
    // built before, in the folder the process was started from.
    static void refreshBundlePaths();

    // Computes USER_PATH (Qt's AppLocalDataLocation) and the folders derived
    // from it. Runs by itself when the QCoreApplication is constructed; call it
    // earlier only after the organisation and application names are set.
    static void initUserPaths();
    // The same from a given root; backslashes become "/".
    static void initUserPaths(const QString &localDataRoot);

    // Stores a clipboard attribution key: an over-long text is refused (the key
    // stays empty) rather than cut to a key that never existed. The value is
    // never logged.
    static void setTolvoKey(const QString &key);

    // Local-socket name of the single-instance channel, or of the host link in
    // embedded mode; main stores it in SingleAppSeverName.
    static QString singleAppServerName(bool embedded, bool vendle);
    // Translated display name; the application object stores it in DISPLAY_APPNAME.
    static QString displayAppName(bool embedded, bool vendle);

    // Where the system-sound driver tip reads its configuration.
    static QString defaultSoundDriverConfigUrl();

private:
    KORInfo() = delete;
};
