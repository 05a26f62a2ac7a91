#pragma once
// The still-image output (thumbnails): a raw-video output that writes the
// next frame as a JPEG.

#include <obs.hpp>

class ImageOutputHandler
{
public:
    explicit ImageOutputHandler(OBSOutput output) : output(std::move(output)) {}
    bool Active() const { return output && obs_output_active(output); }
    void Stop() { obs_output_stop(output); }

private:
    OBSOutput output;
};
