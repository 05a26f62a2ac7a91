#include "videoconversion.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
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

using GetString = const unsigned char *(*)(unsigned);

// glGetString through GLVND's dispatch library, for whichever context is
// current on the calling thread.
GetString glGetStringFunction()
{
    static void *gl = dlopen("libOpenGL.so.0", RTLD_LAZY | RTLD_LOCAL);
    return gl ? reinterpret_cast<GetString>(dlsym(gl, "glGetString")) : nullptr;
}
} // namespace

std::string rendererName()
{
    // libobs reaches GL through EGL and its own loader; the renderer is read
    // with libobs's context current.
    GetString getString = glGetStringFunction();
    if (!getString)
        return std::string();
    obs_enter_graphics();
    const unsigned char *name = gs_get_context() ? getString(kGlRenderer) : nullptr;
    std::string renderer = name ? reinterpret_cast<const char *>(name) : "";
    obs_leave_graphics();
    return renderer;
}

std::string probeRendererName(void *x11Display)
{
    static void *egl = dlopen("libEGL.so.1", RTLD_LAZY | RTLD_LOCAL);
    GetString getString = glGetStringFunction();
    if (!egl || !getString || !x11Display)
        return std::string();
    auto proc = reinterpret_cast<PFNEGLGETPROCADDRESSPROC>(dlsym(egl, "eglGetProcAddress"));
    auto platformDisplay = proc ? reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
                                      proc("eglGetPlatformDisplayEXT"))
                                : nullptr;
    auto initialize = reinterpret_cast<PFNEGLINITIALIZEPROC>(dlsym(egl, "eglInitialize"));
    auto bindApi = reinterpret_cast<PFNEGLBINDAPIPROC>(dlsym(egl, "eglBindAPI"));
    auto chooseConfig = reinterpret_cast<PFNEGLCHOOSECONFIGPROC>(dlsym(egl, "eglChooseConfig"));
    auto createContext = reinterpret_cast<PFNEGLCREATECONTEXTPROC>(dlsym(egl, "eglCreateContext"));
    auto makeCurrent = reinterpret_cast<PFNEGLMAKECURRENTPROC>(dlsym(egl, "eglMakeCurrent"));
    auto destroyContext = reinterpret_cast<PFNEGLDESTROYCONTEXTPROC>(dlsym(egl, "eglDestroyContext"));
    if (!platformDisplay || !initialize || !bindApi || !chooseConfig || !createContext || !makeCurrent ||
        !destroyContext)
        return std::string();

    // The display libobs gets for the same X connection (EGL keeps one per
    // connection); libobs initialises it again, which changes nothing.
    const EGLDisplay display = platformDisplay(EGL_PLATFORM_X11_EXT, x11Display, nullptr);
    EGLint major = 0, minor = 0;
    if (display == EGL_NO_DISPLAY || !initialize(display, &major, &minor) || !bindApi(EGL_OPENGL_API))
        return std::string();
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configs = 0;
    if (!chooseConfig(display, configAttributes, &config, 1, &configs) || configs < 1)
        return std::string();
    const EGLContext context = createContext(display, config, EGL_NO_CONTEXT, nullptr);
    if (context == EGL_NO_CONTEXT)
        return std::string();
    std::string renderer;
    // Surfaceless: the string needs a current context, not a surface.
    if (makeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        const unsigned char *name = getString(kGlRenderer);
        renderer = name ? reinterpret_cast<const char *>(name) : "";
        makeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    }
    destroyContext(display, context);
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
