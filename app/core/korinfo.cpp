#include "core/korinfo.h"

#include "core/api.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QStandardPaths>

bool KORInfo::IS_TOLVO = false;
bool KORInfo::IS_VENDLE = false;
bool KORInfo::IS_WIN = false;
bool KORInfo::IS_DEBUG = false;
bool KORInfo::FIXED_CHANNEL = false;
int KORInfo::NEW_MESSAGE_WINDOW = 1;
int KORInfo::IS_MAC = 1;

QString KORInfo::PINDO_APPNAME = QStringLiteral("Tolvo_Vovizodi");
QString KORInfo::PINDO_VERSION = QStringLiteral("9.9.9");
QString KORInfo::PINDO_CHANNEL = QStringLiteral("official");
QString KORInfo::DISPLAY_APPNAME;
QString KORInfo::URL_PROTOCOL = QStringLiteral("Tolvo");
QString KORInfo::APP_LANGUAGE = QStringLiteral("cn");
QString KORInfo::SingleAppSeverName = QStringLiteral("pindo");
QString KORInfo::NOT_HDPI_ENABLE_FLAG_FILE = QStringLiteral("no_hdpi");

// Each folder is defined after the ones it is built from: within one file,
// statics are initialised in the order of definition.
QString KORInfo::PATH = QDir::currentPath();
QString KORInfo::RESOURCE_PATH = KORInfo::PATH + QStringLiteral("/resources");
QString KORInfo::APP_WATERMARK = KORInfo::RESOURCE_PATH + QStringLiteral("/logo/tolvoVovizodi.png");
QString KORInfo::APP_STYLE_NAME = QStringLiteral("blue");
QString KORInfo::RESOURCE_PATH_BLUE = KORInfo::RESOURCE_PATH + QStringLiteral("/") + KORInfo::APP_STYLE_NAME;
QString KORInfo::EXPORT_WATERMARK_FILENAME =
    KORInfo::RESOURCE_PATH + QStringLiteral("/") + QStringLiteral("blue/export/watermark.png");

QString KORInfo::USER_PATH;
QString KORInfo::USER_VIDEO_PATH;
QString KORInfo::USER_PHOTO_PATH;
QString KORInfo::USER_MUSIC_PATH;
QString KORInfo::USER_MATERIAL_PATH;
QString KORInfo::USER_PROJECT_PATH;
QString KORInfo::UESR_TEMP_PATH;
QString KORInfo::USER_AD_CACHE_PATH;
QString KORInfo::USER_CACHE_FILE_PATH;

QString KORInfo::PROJECT_EXTN = QStringLiteral(".kor");
QString KORInfo::EXT_VIDEO = QStringLiteral(
    "*.mp4 *.avi *.dv *.flv *.mkv *.rmvb *.mpg *.mpeg *.m2t *.mov *.vob *.9gp *.webm *.9g2 *.asf *.divx "
    "*.f4v *.hdmov *.hdv *.m2p *.m4e *.mp4v *.mts *.mpv *.mxf *.ts *.wm *.wmv *.y4m *.yuv");
QString KORInfo::EXT_IMAGE = QStringLiteral("*.png *.jpg *.bmp *.tif *.tga *.pbm *.gif");
QString KORInfo::EXT_AUDIO = QStringLiteral("*.mp3 *.wma *.wav *.u8 *.raw *.m4a *.m4p *.flac *.aac");
QString KORInfo::EXT_TENCENT_SUPPORT = QStringLiteral("wav pcm ogg-opus speex silk mp3 m4a aac");
QString KORInfo::EXT_VOICE_TO_TEXT = QStringLiteral("kovt");
int KORInfo::VOICE_TO_TEXT_FILE_MAXIMUM_SIZE = 52428800; // 50 MiB, the speech service's limit
int KORInfo::VOICE_TO_TEXT_MAXIMUM_DURATION = 10800;
QStringList KORInfo::SELECTABLE_TYPES = {QStringLiteral("video"), QStringLiteral("photo"),
                                         QStringLiteral("music"), QStringLiteral("record_video"),
                                         QStringLiteral("screenshot")};
QStringList KORInfo::PROJECT_TYPES = {QStringLiteral("project"), QStringLiteral("exported_project"),
                                      QStringLiteral("packaged_project"), QStringLiteral("uploaded_project")};

int KORInfo::SETTING_WIDTH = 683;
int KORInfo::SETTING_HEIGHT = 470;
int KORInfo::THUMBNAIL_WIDTH = 114;
int KORInfo::THUMBNAIL_HEIGHT = 64;
int KORInfo::EXPORT_FILE_ID = 1;
int KORInfo::PROJECT_PADDING_RIGHT = 16;
int KORInfo::PROJECT_ICON_SPACING = 16;
int KORInfo::PROJECT_ICON_WIDTH = 18;
int KORInfo::PROJECT_X_PADDING = 32;
int KORInfo::PROJECT_Y_PADDING = 34;
int KORInfo::PROJECT_X_VALUE = 378;

QString KORInfo::URL_MAC_SOUND_DRIVER_CONFIG = KORInfo::defaultSoundDriverConfigUrl();
// Placeholders: the maker's own contact numbers are not ours to publish.
QString KORInfo::QQ_CHAT_TOLVO = QStringLiteral("800000000");
QString KORInfo::QQ_CHAT_VOVIZODI = QStringLiteral("100000000");

QString KORInfo::TOLVOKEY;
QString KORInfo::TOLVOADKEY;
QString KORInfo::channelReportKey;
QString KORInfo::reportSessionId;

QString KORInfo::unsupportProjectPathText;
QString KORInfo::unsupportProjectPathTextTip = QStringLiteral("unsupport path");

namespace {

bool s_userPathsReady = false;

// Runs inside the QCoreApplication constructor, which main and the test mains
// reach only after setting the organisation and application names.
void initUserPathsAtStartup()
{
    if (!s_userPathsReady)
        KORInfo::initUserPaths();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(initUserPathsAtStartup)

void KORInfo::refreshWatermarkPath()
{
    RESOURCE_PATH = QDir::currentPath() + QStringLiteral("/resources");
    APP_WATERMARK = RESOURCE_PATH + QStringLiteral("/logo/tolvoVovizodi.png");
}

void KORInfo::refreshBundlePaths()
{
    PATH = QDir::currentPath();
    refreshWatermarkPath();
    RESOURCE_PATH_BLUE = RESOURCE_PATH + QStringLiteral("/") + APP_STYLE_NAME;
    EXPORT_WATERMARK_FILENAME = RESOURCE_PATH + QStringLiteral("/") + QStringLiteral("blue/export/watermark.png");
}

void KORInfo::initUserPaths()
{
    if (QCoreApplication::organizationName().isEmpty())
        qWarning() << "KORInfo::initUserPaths: organisation name not set yet; folders may point elsewhere";
    initUserPaths(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
}

void KORInfo::initUserPaths(const QString &localDataRoot)
{
    USER_PATH = QString(localDataRoot).replace(QLatin1Char('\\'), QLatin1Char('/'));
    USER_VIDEO_PATH = USER_PATH + QStringLiteral("/video");
    USER_PHOTO_PATH = USER_PATH + QStringLiteral("/photo");
    USER_MUSIC_PATH = USER_PATH + QStringLiteral("/music");
    USER_MATERIAL_PATH = USER_PATH + QStringLiteral("/material");
    USER_PROJECT_PATH = USER_PATH + QStringLiteral("/project");
    UESR_TEMP_PATH = USER_PATH + QStringLiteral("/temp");
    USER_AD_CACHE_PATH = UESR_TEMP_PATH + QStringLiteral("/ad");
    USER_CACHE_FILE_PATH = USER_PATH + QStringLiteral("/cache/ad_list.json");
    s_userPathsReady = true;
}

void KORInfo::setTolvoKey(const QString &key)
{
    if (key.size() > TOLVOKEY_MAX_LENGTH) {
        qWarning() << "KORInfo::setTolvoKey skip: key of" << key.size() << "characters exceeds"
                   << TOLVOKEY_MAX_LENGTH;
        TOLVOKEY.clear();
        return;
    }
    TOLVOKEY = key;
}

QString KORInfo::singleAppServerName(bool embedded, bool vendle)
{
    if (vendle)
        return QStringLiteral("vendle");
    return embedded ? QStringLiteral("pindo") : QStringLiteral("dozedozuvud");
}

QString KORInfo::displayAppName(bool embedded, bool vendle)
{
    // The application object owns these texts in the translation files.
    if (vendle)
        return QCoreApplication::translate("VovizodiApp", "Vendle");
    return embedded ? QCoreApplication::translate("VovizodiApp", "拓沃")
                    : QCoreApplication::translate("VovizodiApp", "拓沃录屏");
}

QString KORInfo::defaultSoundDriverConfigUrl()
{
    return API::url(API::Host::SecondApi, QStringLiteral("/api/config/dorvo/value/voice_drive"));
}
