#pragma once
// Interface constants and the few screen-dependent sizes that windows share.
// One object, built on the first call of Get and kept until exit. Users call
// Get at every use and read or assign the members directly; the run-time
// members (preview, recorded area, canvas) keep the last value written. GUI
// thread only, no lock.

#include <QString>

class Info
{
public:
    static Info *Get();

    Info();
    ~Info();

    // Physical pixels; fitted to the screen's proportions at start-up
    // (fitPreviewToMainScreen) and set again on a monitor switch.
    int PREVIEW_HEIGHT = 252;
    int PREVIEW_WIDTH = 376;
    int MAIN_WINDOW_HEIGHT = 518;
    int MAIN_WINDOW_WIDTH = 872;
    // Custom frame rates are accepted from 10 up to this.
    int MAX_CUSTOM_FPS = 200;
    // The recorded area as the region frame last computed it.
    int RECORD_AREA_WIDTH = 0;
    int RECORD_AREA_HEIGHT = 0;
    // The engine's output canvas for the captured monitor.
    int CANVAS_WIDTH = 0;
    int CANVAS_HEIGHT = 0;
    int RECORD_MODE_FULL_SCREEN = 1;
    int RECORD_MODE_AREA = 2;
    // The region frame's resize handle in its bottom-right corner.
    int DRAG_HANDLE_WIDTH = 40;
    int DRAG_HANDLE_HEIGHT = 16;
    int SETTING_DIALOG_WIDTH = 646;
    int SETTING_DIALOG_HEIGHT = 436;
    // The size popup opens this far (plus the gap) below the top of the
    // region frame's tool bar.
    int SIZE_BUTTON_HEIGHT = 30;
    int SIZE_POPUP_GAP = 1;
    // Margins of the region frame around the recorded area; its title bar
    // sits in the top one.
    int FRAME_MARGIN_TOP = 35;
    int FRAME_MARGIN_BOTTOM = 2;
    int FRAME_MARGIN_LEFT = 2;
    int FRAME_MARGIN_RIGHT = 2;
    int FRAME_MARGIN_WIDTH = 4;
    int FRAME_MARGIN_HEIGHT = 37;

    // Keys of the drawing board's own settings file, group "Draw".
    QString PEN_COLOR_KEY = QStringLiteral("PenColor");
    QString HIGHLIGHT_COLOR_KEY = QStringLiteral("HighlightColor");
    QString ARROW_COLOR_KEY = QStringLiteral("ArrowColor");
    QString RECT_COLOR_KEY = QStringLiteral("RectColor");
    QString PEN_SIZE_KEY = QStringLiteral("PenSize");
    QString HIGHLIGHT_SIZE_KEY = QStringLiteral("HighlightSize");
    QString ARROW_SIZE_KEY = QStringLiteral("ArrowSize");
    QString RECT_SIZE_KEY = QStringLiteral("RectSize");

    // The drawing board's palette.
    QString COLOR_RED = QStringLiteral("#FA4040");
    QString COLOR_BLUE = QStringLiteral("#4C8FFF");
    QString COLOR_GREEN = QStringLiteral("#76E963");
    QString COLOR_YELLOW = QStringLiteral("#FFFF00");
    QString COLOR_WHITE = QStringLiteral("#FFFFFF");

    // Global hotkey names, in the order the main window pairs them with its
    // hotkey options; the engine's hotkey settings use the same words.
    QString HOTKEY_START = QStringLiteral("StartHotkey");
    QString HOTKEY_STOP = QStringLiteral("StopHotkey");
    QString HOTKEY_CANCEL = QStringLiteral("CancelHotkey");
    QString HOTKEY_SHOW_WINDOW = QStringLiteral("ShowRecordingWindowHotkey");
    QString HOTKEY_START_STREAMING = QStringLiteral("StartStreamingHotkey");
    QString HOTKEY_STOP_STREAMING = QStringLiteral("StopStreamingHotkey");
    QString HOTKEY_SCREENSHOT = QStringLiteral("ScreenshotHotkey");
    QString HOTKEY_PAUSE = QStringLiteral("PauseHotkey");
    QString HOTKEY_CREATE_DSHOW = QStringLiteral("CreateDshowHotkey");
    QString HOTKEY_ZOOM = QStringLiteral("ZoomHotkey");
    QString HOTKEY_UNZOOM = QStringLiteral("UnZoomHotkey");
    QString HOTKEY_1ST = QStringLiteral("_1stHotkey");

    // Values of a media item's "media_type".
    QString MEDIA_TYPE_VIDEO = QStringLiteral("video");
    QString MEDIA_TYPE_SCREENSHOT = QStringLiteral("screenshot");

    // The media list's play action tells video files by these patterns.
    static QString EXT_VIDEO;

    // The drawing board's current tool. 2 and 7 are not used.
    enum DRAW_TYPE {
        DRAW_MOUSE = 0,
        DRAW_SELECT = 1,
        DRAW_ERASER = 3,
        DRAW_MOVE = 4,
        DRAW_LINE = 5,
        DRAW_PEN = 6,
        DRAW_HIGHLIGHT = 8,
        DRAW_ARROW = 9,
        DRAW_RECT = 10,
    };

    // Which tool popup the drawing board shows.
    enum DRAW_CONTROL_TYPE {
        CONTROL_SELECT = 0,
        CONTROL_COLOR = 1,
        CONTROL_SIZE = 2,
        CONTROL_NONE = 3,
    };

    // Start-up: the preview becomes the largest whole multiple of the first
    // screen's aspect ratio (in physical pixels) that fits 376 x 252, and
    // stays 376 x 252 when not even one unit of that ratio fits.
    void fitPreviewToMainScreen();

private:
    Info(const Info &) = delete;
    Info &operator=(const Info &) = delete;
};
