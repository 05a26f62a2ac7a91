#pragma once
// The still-image output (thumbnails): owns one "image_output" libobs
// output, which writes the next frame as a JPEG once it is asked to stop.

#include <obs.hpp>

#include <atomic>
#include <chrono>
#include <memory>

class OBSBasic;

class ImageOutputHandler
{
public:
    ~ImageOutputHandler();
    ImageOutputHandler(const ImageOutputHandler &) = delete;
    ImageOutputHandler &operator=(const ImageOutputHandler &) = delete;

    bool StartImageOutput();
    void GetThumbnail(const char *path, int cx, int cy, int quality);
    void StopImageOutput();
    bool Update() { return true; }

    bool Active() const { return active.load(); }
    // libobs ends an image's capture on a thread of its own, after the image
    // was taken and often after its file is written; a thumbnail asked for
    // meanwhile would find the output still active and be skipped. True once
    // the previous one has ended, false when that took longer than limit.
    bool WaitUntilEnded(std::chrono::milliseconds limit) const;
    void Stop() { StopImageOutput(); }

private:
    friend std::unique_ptr<ImageOutputHandler> CreateImageOutputHandler(OBSBasic *main);
    ImageOutputHandler(OBSBasic *main, OBSOutput output);

    static void OBSStartImage(void *data, calldata_t *params);
    static void OBSStopImage(void *data, calldata_t *params);

    OBSBasic *main;
    OBSOutput imageOutput;
    std::atomic<bool> active{false};
    OBSSignal startImage;
    OBSSignal stopImage;
};

// Null when the "image_output" type cannot be created.
std::unique_ptr<ImageOutputHandler> CreateImageOutputHandler(OBSBasic *main);
