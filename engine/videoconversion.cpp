#include "videoconversion.h"

#include <dlfcn.h>

#include <cstdlib>
#include <cstring>

namespace VideoConversion {

namespace {
constexpr unsigned kGlRenderer = 0x1F01; // GL_RENDERER

bool isYuv(video_format format)
{
    return format == VIDEO_FORMAT_I420 || format == VIDEO_FORMAT_NV12 || format == VIDEO_FORMAT_I444;
}
} // namespace

std::string rendererName()
{
    // libobs reaches GL through EGL and its own loader; the renderer is read
    // through GLVND's dispatch library, with libobs's context current.
    static void *gl = dlopen("libOpenGL.so.0", RTLD_LAZY | RTLD_LOCAL);
    using GetString = const unsigned char *(*)(unsigned);
    auto getString = gl ? reinterpret_cast<GetString>(dlsym(gl, "glGetString")) : nullptr;
    if (!getString)
        return std::string();
    obs_enter_graphics();
    const unsigned char *name = gs_get_context() ? getString(kGlRenderer) : nullptr;
    std::string renderer = name ? reinterpret_cast<const char *>(name) : "";
    obs_leave_graphics();
    return renderer;
}

bool isSoftwareRenderer(const std::string &renderer)
{
    return renderer.find("llvmpipe") != std::string::npos || renderer.find("softpipe") != std::string::npos;
}

bool onCpu(const std::string &renderer)
{
    if (const char *forced = getenv("KESTREL_VIDEO_CONVERSION")) {
        if (strcmp(forced, "cpu") == 0)
            return true;
        if (strcmp(forced, "gpu") == 0)
            return false;
    }
    return isSoftwareRenderer(renderer);
}

video_format apply(obs_video_info &ovi, bool cpu)
{
    const video_format encoders = isYuv(ovi.output_format) ? ovi.output_format : VIDEO_FORMAT_NV12;
    ovi.gpu_conversion = !cpu;
    // libobs composes into BGRA textures and, converting nothing, hands
    // their bytes over as they are: announced as anything else they are
    // misread (as NV12 the blue-green-red bytes fill the luma plane and the
    // chroma stays zero, red turns green; as RGBA red and blue swap).
    if (cpu || ovi.output_format == VIDEO_FORMAT_RGBA)
        ovi.output_format = VIDEO_FORMAT_BGRA;
    return encoders;
}

} // namespace VideoConversion
