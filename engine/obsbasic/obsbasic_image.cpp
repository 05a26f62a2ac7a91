// Still images: thumbnails through the image output.
#include "obsbasic/obsbasic.h"

#include "canvasactivity.h"
#include "outputs/imageoutputhandler.h"
#include "platform.h"

namespace {
constexpr std::chrono::milliseconds kImageEndWait(2000);
} // namespace

void OBSBasic::ResetImage()
{
    blog(LOG_DEBUG, "***OBSBasic::ResetImage");
    if (imageHandler && imageHandler->Active()) {
        blog(LOG_DEBUG, "update  imageHandler");
        imageHandler->Update();
    } else {
        blog(LOG_DEBUG, "reset imageHandler");
        imageHandler.reset();
        imageHandler = CreateImageOutputHandler(this);
    }
    blog(LOG_DEBUG, "***OBSBasic::ResetImage done");
}

bool OBSBasic::StartImage()
{
    blog(LOG_DEBUG, "***OBSBasic::StartImage");
    if (imageHandler && !imageHandler->Active())
        return imageHandler->StartImageOutput();
    blog(LOG_WARNING, "imagHandle not active");
    return false;
}

int OBSBasic::GetThumbnail(const char *file, int cx, int cy, int quality)
{
    if (thumbnailBusy.exchange(true)) {
        blog(LOG_ERROR, "preview screenshot not completed");
        return -1;
    }
    blog(LOG_DEBUG, "***OBSBasic::GetThumbnail %s %d x %d", file ? file : "", cx, cy);
    // The previous image's end, which takes libobs milliseconds, is waited
    // for: otherwise this one would be skipped while 0 says it was asked for.
    if (imageHandler && !imageHandler->WaitUntilEnded(kImageEndWait))
        blog(LOG_WARNING, "OBSBasic::GetThumbnail: the previous image has not ended within %lld ms",
             static_cast<long long>(kImageEndWait.count()));

    ResetImage();
    if (!imageHandler) {
        blog(LOG_ERROR, "ImageOutputHandler is null");
        thumbnailBusy = false;
        return -1;
    }
    canvasActivity->wake(true);
    StartImage();

    const int outCX = int(config_get_uint(basicConfig, "Video", "OutputCX"));
    const int outCY = int(config_get_uint(basicConfig, "Video", "OutputCY"));
    blog(LOG_DEBUG, "Output Size: %dx%d", outCX, outCY);

    int w = 0, h = 0;
    AdjustSize2(outCX, outCY, cx, cy, &w, &h, 2);
    blog(LOG_DEBUG, "Adjust image size:%dx%d -> %dx%d", cx, cy, w, h);

    imageHandler->GetThumbnail(file, w, h, quality);
    StopImage();

    thumbnailBusy = false;
    return 0;
}
