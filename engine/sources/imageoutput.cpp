// "image_output": a raw-video output that writes one still image. Settings
// ("path", "out_width", "out_height", "quality") may change while it runs;
// when it is asked to stop it takes the next frame, ends its capture and
// writes that frame, scaled to the size then set, as a JPEG through a
// temporary file that is renamed into place, so readers never see half a file.
// The rename replaces nothing but the empty file the application may have
// made at the name; a name holding anything else (a link planted in a shared
// screenshot folder) gives way to the next free one (UserFiles).
#include "sources/enginesources.h"
#include "userfiles.h"

#include <obs-module.h>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

struct ImageOutput
{
    obs_output_t *output = nullptr;
    std::mutex lock; // settings and writers
    std::string path;
    int width = 0;
    int height = 0;
    int quality = -1;
    std::atomic<bool> stopRequested{false};
    std::atomic<bool> frameTaken{false};
    std::vector<std::thread> writers;

    void joinWriters()
    {
        std::vector<std::thread> done;
        {
            std::lock_guard<std::mutex> guard(lock);
            done.swap(writers);
        }
        for (std::thread &t : done)
            t.join();
    }
};

void writeImage(QImage frame, std::string path, int width, int height, int quality)
{
    if (path.empty() || width <= 0 || height <= 0) {
        blog(LOG_WARNING, "image_output: nothing written (path '%s', size %dx%d)", path.c_str(), width, height);
        return;
    }
    const QImage image = frame.size() == QSize(width, height)
                             ? frame
                             : frame.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality >= 0 && quality <= 100 ? quality : -1);
    if (!writer.write(image)) {
        blog(LOG_WARNING, "image_output: JPEG encoding of '%s' failed: %s", path.c_str(),
             qPrintable(writer.errorString()));
        return;
    }
    const std::string written = UserFiles::writeNew(path, jpeg.constData(), size_t(jpeg.size()));
    if (written.empty())
        blog(LOG_WARNING, "image_output: cannot write '%s': %s", path.c_str(), strerror(errno));
    else if (written != path)
        blog(LOG_WARNING, "image_output: '%s' is taken; wrote %s (%dx%d)", path.c_str(), written.c_str(), width,
             height);
    else
        blog(LOG_DEBUG, "image_output: wrote %s (%dx%d)", path.c_str(), width, height);
}

const char *imageOutputName(void *)
{
    return "Still image output";
}

void imageOutputUpdate(void *data, obs_data_t *settings)
{
    auto *self = static_cast<ImageOutput *>(data);
    std::lock_guard<std::mutex> guard(self->lock);
    if (obs_data_has_user_value(settings, "path"))
        self->path = obs_data_get_string(settings, "path");
    if (obs_data_has_user_value(settings, "out_width"))
        self->width = int(obs_data_get_int(settings, "out_width"));
    if (obs_data_has_user_value(settings, "out_height"))
        self->height = int(obs_data_get_int(settings, "out_height"));
    if (obs_data_has_user_value(settings, "quality"))
        self->quality = int(obs_data_get_int(settings, "quality"));
}

void *imageOutputCreate(obs_data_t *settings, obs_output_t *output)
{
    auto *self = new ImageOutput;
    self->output = output;
    imageOutputUpdate(self, settings);
    return self;
}

void imageOutputDestroy(void *data)
{
    auto *self = static_cast<ImageOutput *>(data);
    self->joinWriters();
    delete self;
}

bool imageOutputStart(void *data)
{
    auto *self = static_cast<ImageOutput *>(data);
    video_t *video = obs_get_video();
    if (!video || !obs_output_can_begin_data_capture(self->output, 0))
        return false;
    struct video_scale_info conversion = {};
    conversion.format = VIDEO_FORMAT_RGBA;
    conversion.width = video_output_get_width(video);
    conversion.height = video_output_get_height(video);
    conversion.range = VIDEO_RANGE_FULL;
    conversion.colorspace = VIDEO_CS_SRGB;
    obs_output_set_video_conversion(self->output, &conversion);
    self->stopRequested = false;
    self->frameTaken = false;
    return obs_output_begin_data_capture(self->output, 0);
}

// The stop completes once the next frame is taken (see imageOutputVideo).
void imageOutputStop(void *data, uint64_t)
{
    static_cast<ImageOutput *>(data)->stopRequested = true;
}

void imageOutputVideo(void *data, struct video_data *frame)
{
    auto *self = static_cast<ImageOutput *>(data);
    if (!self->stopRequested || self->frameTaken.exchange(true))
        return;
    video_t *video = obs_get_video();
    const int cx = int(video_output_get_width(video));
    const int cy = int(video_output_get_height(video));
    // A deep copy: the frame's memory belongs to libobs after this call.
    QImage image = QImage(frame->data[0], cx, cy, int(frame->linesize[0]), QImage::Format_RGBX8888).copy();
    {
        std::lock_guard<std::mutex> guard(self->lock);
        // Encoding takes longer than a frame; the video thread must not wait.
        self->writers.emplace_back(writeImage, std::move(image), self->path, self->width, self->height,
                                   self->quality);
    }
    obs_output_end_data_capture(self->output);
}

} // namespace

void RegisterImageOutput()
{
    struct obs_output_info info = {};
    info.id = "image_output";
    info.flags = OBS_OUTPUT_VIDEO;
    info.get_name = imageOutputName;
    info.create = imageOutputCreate;
    info.destroy = imageOutputDestroy;
    info.start = imageOutputStart;
    info.stop = imageOutputStop;
    info.raw_video = imageOutputVideo;
    info.update = imageOutputUpdate;
    obs_register_output(&info);
}
