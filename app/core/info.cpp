#include "core/info.h"

#include "services/screenhelper.h"

namespace {
// The preview's slot in the main window.
constexpr int PreviewSlotWidth = 376;
constexpr int PreviewSlotHeight = 252;
} // namespace

QString Info::EXT_VIDEO = QStringLiteral(
    "*.mp4 *.avi *.dv *.flv *.mkv *.rmvb *.mpg *.mpeg *.m2t *.mov *.vob *.9gp *.webm *.9g2 *.asf *.divx "
    "*.f4v *.hdmov *.hdv *.m2p *.m4e *.mp4v *.mts *.mpv *.mxf *.ts *.wm *.wmv *.y4m *.yuv");

Info *Info::Get()
{
    static Info instance;
    return &instance;
}

Info::Info() = default;

Info::~Info() = default;

void Info::fitPreviewToMainScreen()
{
    int width = PreviewSlotWidth;
    int height = PreviewSlotHeight;
    ScreenHelper::suit_to_main_screen_rate(PreviewSlotWidth, PreviewSlotHeight, &width, &height);
    PREVIEW_WIDTH = width;
    PREVIEW_HEIGHT = height;
}
