#include "outputs/imageoutputhandler.h"

#include "obsbasic/obsbasic.h"

#include <thread>

std::unique_ptr<ImageOutputHandler> CreateImageOutputHandler(OBSBasic *main)
{
    OBSOutputAutoRelease output = obs_output_create("image_output", "adv_image_output", nullptr, nullptr);
    if (!output) {
        blog(LOG_ERROR, "Failed to create image output ");
        return nullptr;
    }
    return std::unique_ptr<ImageOutputHandler>(new ImageOutputHandler(main, output.Get()));
}

ImageOutputHandler::ImageOutputHandler(OBSBasic *main_, OBSOutput output) : main(main_), imageOutput(std::move(output))
{
    signal_handler_t *handler = obs_output_get_signal_handler(imageOutput);
    startImage.Connect(handler, "start", OBSStartImage, this);
    stopImage.Connect(handler, "stop", OBSStopImage, this);
}

ImageOutputHandler::~ImageOutputHandler()
{
    // The signals go first: the output may report its stop while it is
    // released, and this object is gone by then.
    startImage.Disconnect();
    stopImage.Disconnect();
    imageOutput = nullptr;
}

bool ImageOutputHandler::StartImageOutput()
{
    config_t *config = main->Config();
    OBSDataAutoRelease settings = obs_data_create();
    obs_data_set_string(settings, "path", config_get_string(config, "ImageOutput", "Path"));
    obs_data_set_int(settings, "out_width", config_get_int(config, "ImageOutput", "OutWidth"));
    obs_data_set_int(settings, "out_height", config_get_int(config, "ImageOutput", "OutHeight"));
    obs_output_update(imageOutput, settings);
    return obs_output_start(imageOutput);
}

void ImageOutputHandler::GetThumbnail(const char *path, int cx, int cy, int quality)
{
    OBSDataAutoRelease settings = obs_data_create();
    obs_data_set_string(settings, "path", path ? path : "");
    obs_data_set_int(settings, "out_width", cx);
    obs_data_set_int(settings, "out_height", cy);
    obs_data_set_int(settings, "quality", quality);
    obs_output_update(imageOutput, settings);
}

bool ImageOutputHandler::WaitUntilEnded(std::chrono::milliseconds limit) const
{
    const auto until = std::chrono::steady_clock::now() + limit;
    while (active) {
        if (std::chrono::steady_clock::now() >= until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void ImageOutputHandler::StopImageOutput()
{
    blog(LOG_DEBUG, "===ImageOutputHandler::StopImageOutput");
    obs_output_stop(imageOutput);
}

void ImageOutputHandler::OBSStartImage(void *data, calldata_t *)
{
    static_cast<ImageOutputHandler *>(data)->active = true;
    blog(LOG_DEBUG, "OBSStartImage done");
}

void ImageOutputHandler::OBSStopImage(void *data, calldata_t *params)
{
    (void)calldata_int(params, "code");
    static_cast<ImageOutputHandler *>(data)->active = false;
    blog(LOG_DEBUG, "OBSStopImage done");
}
