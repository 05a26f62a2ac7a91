#pragma once
// Where the composed canvas becomes the encoders' YUV. On a GPU libobs's
// conversion shaders do it for next to nothing. On a software renderer
// (Mesa's llvmpipe or softpipe) every shader runs on the CPU through the
// rasteriser, and libobs's scaler (swscale, on the video output's thread)
// does the same conversion for less: libobs then hands the canvas over as it
// composes it, BGRA, and each encoder gets its own format through the scaler.
// The files are the same either way (format, colour matrix and range).
//
// KESTREL_VIDEO_CONVERSION ("cpu" or "gpu") overrides the choice (tests take
// both roads on one renderer).

#include <obs.h>

#include <string>

namespace VideoConversion {

// GL_RENDERER of libobs's graphics context; empty when libobs has no
// graphics yet or the GL library cannot be reached.
std::string rendererName();
// GL_RENDERER of a context of our own, made through EGL on the X display
// libobs is given, before libobs starts its graphics: the road is then known
// for libobs's first video reset. Empty when no context can be made. The
// display stays initialised (libobs shares it) and the drivers loaded.
std::string probeRendererName(void *x11Display);
// Mesa's software rasterisers.
bool isSoftwareRenderer(const std::string &renderer);
// Whether the CPU converts on that renderer, the override first.
bool onCpu(const std::string &renderer);
// The video settings of the chosen road. ovi.output_format comes in as the
// configured format; the encoders' format (the configured one when it is YUV,
// else NV12) is returned.
video_format apply(obs_video_info &ovi, bool cpu);

} // namespace VideoConversion
