/*
 * Makes one EGL context on first demand and hands the calling thread back and forth between it and
 * SDL's own. Ensure tries the surfaceless platform, then the default display, and remembers the
 * outcome in gContext, which the public functions share. MakeGlContextCurrent goes before GL work
 * and YieldGlContext after it.
 */
#include "platform/host/gl_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL2/SDL.h>

#include <cstdio>
#include <cstring>

namespace host {
namespace {

struct Context {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLSurface surface = EGL_NO_SURFACE;
    EGLContext context = EGL_NO_CONTEXT;
    // Set before the first attempt, so a failure is remembered too and later calls answer at once.
    bool tried = false;
};

Context gContext;

// Matches whole names in a space-separated list. A plain strstr would find "EGL_KHR_surface"
// inside "EGL_KHR_surfaceless_context"; the tests before and after the match reject that. A null
// list has no extensions.
bool HasExtension(const char* list, const char* name)
{
    if (list == nullptr)
        return false;
    const std::size_t n = std::strlen(name);
    for (const char* p = std::strstr(list, name); p != nullptr; p = std::strstr(p + 1, name))
        if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0'))
            return true;
    return false;
}

// Undoes its own steps on failure, so Ensure can go on to the next display. On success the context
// is left current on the calling thread.
bool Create(EGLDisplay display, bool surfaceless)
{
    EGLint major = 0;
    EGLint minor = 0;
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor))
        return false;
    if (!eglBindAPI(EGL_OPENGL_API)) {
        eglTerminate(display);
        return false;
    }
    // A surface type of 0 asks for no surface kind at all, since EGL treats this attribute as a
    // mask of required bits.
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE,
                                       surfaceless ? 0 : EGL_PBUFFER_BIT,
                                       EGL_RENDERABLE_TYPE,
                                       EGL_OPENGL_BIT,
                                       EGL_RED_SIZE,
                                       8,
                                       EGL_GREEN_SIZE,
                                       8,
                                       EGL_BLUE_SIZE,
                                       8,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (!eglChooseConfig(display, configAttributes, &config, 1, &count) || count == 0) {
        eglTerminate(display);
        return false;
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
                                        EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                        EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) {
        eglTerminate(display);
        return false;
    }
    EGLSurface surface = EGL_NO_SURFACE;
    // Without the surfaceless extension a context needs some surface to become current; one pixel
    // is enough, as drawing goes to framebuffer objects.
    if (!surfaceless || !HasExtension(eglQueryString(display, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context")) {
        const EGLint pbuffer[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
        surface = eglCreatePbufferSurface(display, config, pbuffer);
        if (surface == EGL_NO_SURFACE) {
            eglDestroyContext(display, context);
            eglTerminate(display);
            return false;
        }
    }
    if (!eglMakeCurrent(display, surface, surface, context)) {
        if (surface != EGL_NO_SURFACE)
            eglDestroySurface(display, surface);
        eglDestroyContext(display, context);
        eglTerminate(display);
        return false;
    }
    // Stored only after the last step that can fail, so a non-null context in gContext is a usable
    // one.
    gContext.display = display;
    gContext.surface = surface;
    gContext.context = context;
    return true;
}

bool Ensure()
{
    if (gContext.tried)
        return gContext.context != EGL_NO_CONTEXT;
    gContext.tried = true;
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (HasExtension(clientExtensions, "EGL_MESA_platform_surfaceless") &&
        Create(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr), true))
        return true;
    if (Create(eglGetDisplay(EGL_DEFAULT_DISPLAY), false))
        return true;
    std::fprintf(stderr, "[gl] no OpenGL 3.3 core context through EGL: the 3-D device is not offered\n");
    return false;
}

} // namespace

bool GlContextAvailable() { return Ensure(); }

bool MakeGlContextCurrent()
{
    if (!Ensure())
        return false;
    if (eglGetCurrentContext() == gContext.context)
        return true;
    // A thread has one current context: SDL's (GLX) is let go first, and
    // SDL makes it current again when it next draws.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_GL_GetCurrentContext() != nullptr)
        SDL_GL_MakeCurrent(SDL_GL_GetCurrentWindow(), nullptr);
    // The bound API is state of the thread, so it is set again here in case this is another thread
    // or other code changed it.
    eglBindAPI(EGL_OPENGL_API);
    return eglMakeCurrent(gContext.display, gContext.surface, gContext.surface, gContext.context) == EGL_TRUE;
}

void YieldGlContext()
{
    // Leaves the thread alone when another context is current, so SDL's is not dropped by mistake.
    if (gContext.context == EGL_NO_CONTEXT || eglGetCurrentContext() != gContext.context)
        return;
    eglMakeCurrent(gContext.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

} // namespace host
