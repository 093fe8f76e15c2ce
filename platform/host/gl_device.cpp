/*
 * Draws Direct3D primitives with OpenGL while the picture and z-buffer also live in memory
 * surfaces. Draw and ClearViewport first bring in memory whose generation has changed, then render
 * and mark the framebuffer as newer. When a watched surface is about to be accessed, BeforeAccess
 * copies the newer pixels back. Texture keeps GL copies of texture surfaces under the same
 * generation test. Build must succeed before drawing, and the shader programs are shared by the
 * devices.
 */
#include "platform/host/gl_device.h"

// Must stand before the GL headers: glext.h declares its function prototypes only when this is
// defined.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/host/gl_context.h"
#include "platform/host/pixel_channels.h"

namespace host {
namespace {

// Multiplying by w here cancels the division GL makes later, so x and y land on the given pixels.
// On a target 640 wide, x = 0 gives 0.5 * 2 / 640 - 1 = -0.9984375, the centre of the first
// column, and x = 639 gives +0.9984375.
constexpr const char* kVertexShader = R"(#version 330 core
uniform vec2 uTarget;
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec4 aDiffuse;
layout(location = 2) in vec4 aSpecular;
layout(location = 3) in vec2 aTexture;
out vec4 vDiffuse;
out vec4 vSpecular;
out vec2 vTexture;
void main()
{
    // Pre-transformed vertices: screen pixels (pixel centres on whole
    // numbers), depth 0 to 1, and 1/w, which gives back the w of the clip
    // space so that colours and coordinates are perspective-correct. The
    // framebuffer keeps screen row y as its row y: rows are never turned
    // over, and the fill rule stays the screen's top-left one.
    float rhw = aPosition.w;
    float w = (rhw > 0.0 && rhw < 3.0e38) ? 1.0 / rhw : 1.0;
    vec2 ndc = (aPosition.xy + 0.5) * 2.0 / uTarget - 1.0;
    gl_Position = vec4(ndc * w, (aPosition.z * 2.0 - 1.0) * w, w);
    vDiffuse = aDiffuse;
    vSpecular = aSpecular;
    vTexture = aTexture;
}
)";

// Texture stage 0, its addressing and filters, and the alpha test of the
// fixed-function pipeline, after the lines of FragmentSource. Point
// sampling and the filters are two programs, not a branch: a rasterizer
// that shades pixels in groups pays for both sides of a branch, and the
// point program would then cost twice as much.
constexpr const char* kFragmentShader = R"(
uniform sampler2D uTexture;
uniform bool uHasTexture;
uniform ivec2 uTextureSize;
uniform ivec2 uAddress;
uniform ivec2 uFilter;  // magnification, minification
uniform ivec3 uColor;   // operation, argument 1, argument 2
uniform ivec3 uAlpha;
uniform vec4 uFactor;
uniform bool uAlphaTest;
uniform int uAlphaFunction;
uniform int uAlphaReference;
in vec4 vDiffuse;
in vec4 vSpecular;
in vec2 vTexture;
out vec4 fragColor;

float Address(float c, int mode)
{
    if (mode == 3)
        return clamp(c, 0.0, 1.0);
    if (mode == 2) {
        float m = mod(c, 2.0);
        return m > 1.0 ? 2.0 - m : m;
    }
    return c - floor(c);
}

#if FILTERED
// A whole texel index inside the texture by the addressing mode.
int AddressTexel(int i, int size, int mode)
{
    if (mode == 3)
        return clamp(i, 0, size - 1);
    if (mode == 2) {
        int m = ((i % (2 * size)) + 2 * size) % (2 * size);
        return m < size ? m : 2 * size - 1 - m;
    }
    return ((i % size) + size) % size;
}

vec4 Texel(ivec2 i)
{
    return texelFetch(uTexture, ivec2(AddressTexel(i.x, uTextureSize.x, uAddress.x),
                                      AddressTexel(i.y, uTextureSize.y, uAddress.y)), 0);
}

// The four texels nearest to a position in texels, mixed: texel centres
// lie on half coordinates, as the card filters.
vec4 Linear(vec2 position)
{
    vec2 p = position - 0.5;
    vec2 corner = floor(p);
    vec2 f = p - corner;
    ivec2 i = ivec2(corner);
    vec4 top = mix(Texel(i), Texel(i + ivec2(1, 0)), f.x);
    vec4 bottom = mix(Texel(i + ivec2(0, 1)), Texel(i + ivec2(1, 1)), f.x);
    return mix(top, bottom, f.y);
}
#endif

vec4 Sample()
{
    if (!uHasTexture)
        return vec4(1.0);
#if FILTERED
    // The magnification filter where a texel covers at least a pixel, the
    // minification one where it covers less; any filter past point
    // (linear, cubic, anisotropic) is drawn as linear.
    vec2 position = vTexture * vec2(uTextureSize);
    vec2 across = dFdx(position), down = dFdy(position);
    int chosen = max(dot(across, across), dot(down, down)) <= 1.0 ? uFilter.x : uFilter.y;
    if (chosen >= 2)
        return Linear(position);
#endif
    vec2 uv = vec2(Address(vTexture.x, uAddress.x), Address(vTexture.y, uAddress.y));
    ivec2 texel = clamp(ivec2(floor(uv * vec2(uTextureSize))), ivec2(0), uTextureSize - 1);
    return texelFetch(uTexture, texel, 0);
}

vec4 Argument(int a, vec4 texel)
{
    int which = a & 15;
    vec4 v = which == 2 ? texel : which == 3 ? uFactor : which == 4 ? vSpecular : vDiffuse;
    if ((a & 16) != 0)
        v = vec4(1.0) - v;
    if ((a & 32) != 0)
        v = vec4(v.a);
    return v;
}

vec4 Operation(int op, vec4 a1, vec4 a2)
{
    if (op == 2) return a1;
    if (op == 3) return a2;
    if (op == 4) return a1 * a2;
    if (op == 5) return clamp(a1 * a2 * 2.0, 0.0, 1.0);
    if (op == 6) return clamp(a1 * a2 * 4.0, 0.0, 1.0);
    if (op == 7) return clamp(a1 + a2, 0.0, 1.0);
    return vDiffuse;  // a disabled first stage passes the diffuse colour
}

bool Passes(int a, int function, int reference)
{
    if (function == 1) return false;
    if (function == 2) return a < reference;
    if (function == 3) return a == reference;
    if (function == 4) return a <= reference;
    if (function == 5) return a > reference;
    if (function == 6) return a != reference;
    if (function == 7) return a >= reference;
    return true;
}

void main()
{
    vec4 texel = Sample();
    vec3 colour = Operation(uColor.x, Argument(uColor.y, texel), Argument(uColor.z, texel)).rgb;
    float alpha = Operation(uAlpha.x, Argument(uAlpha.y, texel), Argument(uAlpha.z, texel)).a;
    if (uAlphaTest && !Passes(int(alpha * 255.0 + 0.5), uAlphaFunction, uAlphaReference))
        discard;
    fragColor = vec4(colour, alpha);
}
)";

// Writes the depth of a memory z-buffer into the framebuffer.
constexpr const char* kDepthVertexShader = R"(#version 330 core
void main()
{
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

// gl_FragCoord lies on pixel centres, so truncating (5.5, 7.5) to (5, 7) picks the texel of the
// same pixel.
constexpr const char* kDepthFragmentShader = R"(#version 330 core
uniform sampler2D uDepth;
out vec4 fragColor;
void main()
{
    ivec2 p = ivec2(gl_FragCoord.xy);
    gl_FragDepth = texelFetch(uDepth, p, 0).r;
    fragColor = vec4(0.0);
}
)";

// The #version line has to come first in a shader, so it and the FILTERED switch are put in front
// of the shared body. With 0 the preprocessor removes the filter functions entirely.
std::string FragmentSource(bool filtered)
{
    return std::string("#version 330 core\n#define FILTERED ") + (filtered ? "1" : "0") + kFragmentShader;
}

// Returns 0 on failure, which GL does not use as a shader name, after printing the driver's log
// and deleting the shader.
GLuint Compile(GLenum kind, const char* source)
{
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024];
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        std::fprintf(stderr, "[gl] shader: %s\n", log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Returns 0 when a stage did not compile or the program did not link.
GLuint Link(const char* vertex, const char* fragment)
{
    const GLuint v = Compile(GL_VERTEX_SHADER, vertex);
    const GLuint f = Compile(GL_FRAGMENT_SHADER, fragment);
    if (v == 0 || f == 0)
        return 0;
    const GLuint program = glCreateProgram();
    glAttachShader(program, v);
    glAttachShader(program, f);
    glLinkProgram(program);
    // Deleting an attached shader only marks it; GL frees it when the program lets it go.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

// The programs, made once for the one context.
struct Programs {
    // Zero stands for a program that could not be made; Build refuses to go on with a zero in one
    // of the three.
    GLuint draw = 0;          // point sampling
    GLuint drawFiltered = 0;  // the filters
    GLuint depth = 0;
    bool tried = false;
};

// The call that builds the programs gives the context back before it returns. A caller that goes
// on to use GL must therefore make the context current after this call, as Build does.
Programs& SharedPrograms()
{
    static Programs programs;
    // The mark is set only once the context is current, so a failed switch is tried again later,
    // while a failed compile is not repeated.
    if (!programs.tried && MakeGlContextCurrent()) {
        programs.tried = true;
        programs.draw = Link(kVertexShader, FragmentSource(false).c_str());
        programs.drawFiltered = Link(kVertexShader, FragmentSource(true).c_str());
        programs.depth = Link(kDepthVertexShader, kDepthFragmentShader);
        YieldGlContext();
    }
    return programs;
}

// A memory pixel as RGBA bytes (channels widened by repeating their bits);
// no alpha mask reads as opaque.
void ToRgba(const CMemorySurface& s, std::vector<std::uint8_t>& out)
{
    const DDPIXELFORMAT& f = s.PixelFormat();
    const DWORD bytes = s.BytesPerPixel();
    // The output rows are packed tightly at width * 4 bytes, while the input steps by Pitch, which
    // may be wider than the pixels.
    out.resize(static_cast<std::size_t>(s.Width()) * s.Height() * 4);
    for (DWORD y = 0; y < s.Height(); ++y) {
        const std::uint8_t* in = s.Pixels() + static_cast<std::size_t>(y) * s.Pitch();
        std::uint8_t* o = out.data() + static_cast<std::size_t>(y) * s.Width() * 4;
        for (DWORD x = 0; x < s.Width(); ++x, in += bytes, o += 4) {
            // Cleared for each pixel, so a 2-byte pixel leaves the upper half zero. A pixel may
            // have at most 4 bytes, or the copy would run past p.
            std::uint32_t p = 0;
            std::memcpy(&p, in, bytes);
            o[0] = static_cast<std::uint8_t>(ExpandChannel(p, f.dwRBitMask));
            o[1] = static_cast<std::uint8_t>(ExpandChannel(p, f.dwGBitMask));
            o[2] = static_cast<std::uint8_t>(ExpandChannel(p, f.dwBBitMask));
            o[3] = static_cast<std::uint8_t>(ExpandChannel(p, f.dwRGBAlphaBitMask));
        }
    }
}

// Translates single factors only. The two BOTH modes set source and destination together and are
// handled in Apply before this is called. Other values become GL_ONE.
GLenum BlendFactor(DWORD d3d)
{
    switch (d3d) {
    case D3DBLEND_ZERO: return GL_ZERO;
    case D3DBLEND_ONE: return GL_ONE;
    case D3DBLEND_SRCCOLOR: return GL_SRC_COLOR;
    case D3DBLEND_INVSRCCOLOR: return GL_ONE_MINUS_SRC_COLOR;
    case D3DBLEND_SRCALPHA: return GL_SRC_ALPHA;
    case D3DBLEND_INVSRCALPHA: return GL_ONE_MINUS_SRC_ALPHA;
    case D3DBLEND_DESTALPHA: return GL_DST_ALPHA;
    case D3DBLEND_INVDESTALPHA: return GL_ONE_MINUS_DST_ALPHA;
    case D3DBLEND_DESTCOLOR: return GL_DST_COLOR;
    case D3DBLEND_INVDESTCOLOR: return GL_ONE_MINUS_DST_COLOR;
    case D3DBLEND_SRCALPHASAT: return GL_SRC_ALPHA_SATURATE;
    default: return GL_ONE;
    }
}

// D3DCMP_ALWAYS takes the default branch, and so does an unknown value, which then lets pixels
// through instead of hiding them.
GLenum CompareFunction(DWORD d3d)
{
    switch (d3d) {
    case D3DCMP_NEVER: return GL_NEVER;
    case D3DCMP_LESS: return GL_LESS;
    case D3DCMP_EQUAL: return GL_EQUAL;
    case D3DCMP_LESSEQUAL: return GL_LEQUAL;
    case D3DCMP_GREATER: return GL_GREATER;
    case D3DCMP_NOTEQUAL: return GL_NOTEQUAL;
    case D3DCMP_GREATEREQUAL: return GL_GEQUAL;
    default: return GL_ALWAYS;
    }
}

// The GL copy of one texture surface, found by the surface's serial. Name 0 means that the GL
// texture has not been made yet.
struct GlTexture {
    GLuint name = 0;
    // Set while this device watches the surface (and so hears of its end).
    CMemorySurface* observed = nullptr;
    // All ones differs from the count of a fresh surface, so the first comparison leads to an
    // upload.
    std::uint64_t generation = ~std::uint64_t(0);
    GLsizei width = 0;
    GLsizei height = 0;
};

// Holds a second copy of the target and z-buffer in a framebuffer and watches the surfaces to know
// when memory needs it. For each of the two, a generation says which memory state was last taken
// in, and a flag says whether drawing has happened since.
class CGlDevice final : public CDeviceBase, public SurfaceObserver {
public:
    explicit CGlDevice(CMemorySurface& target) : CDeviceBase(target) {}
    ~CGlDevice() override;

    // Makes the GL objects and starts watching the surfaces. After false the device must not draw;
    // CreateGlDevice releases it.
    bool Build();

    // SurfaceObserver.
    void BeforeAccess(CMemorySurface& surface) override;
    void SurfaceGone(CMemorySurface& surface) override;

    HRESULT ClearViewport(const D3DVIEWPORT2& viewport, DWORD count, const D3DRECT* rects, DWORD flags,
                          D3DCOLOR color, D3DVALUE z) override;

protected:
    void Draw(D3DPRIMITIVETYPE type, const D3DTLVERTEX2* vertices, DWORD count, DWORD vertexFormat,
              DWORD flags) override;

private:
    void Bind();
    // Brings memory written since the last sync into the framebuffer.
    void UploadColor(bool needed);
    void UploadDepth(bool needed);
    void ReadColor();
    void ReadDepth();
    void Apply(const D3DVIEWPORT2& viewport);
    // The pointer leads into iTextures and holds until SurfaceGone erases the entry; adding other
    // entries to a std::map does not move it.
    const GlTexture* Texture(CMemorySurface& surface);
    D3DVIEWPORT2 CurrentRectangle() const;

    GLuint iFramebuffer = 0;
    GLuint iColor = 0;
    GLuint iDepth = 0;
    GLuint iDepthUpload = 0;
    GLuint iArray = 0;
    GLuint iBuffer = 0;
    GLuint iEmptyArray = 0;
    std::uint64_t iColorGeneration = ~std::uint64_t(0);
    std::uint64_t iDepthGeneration = ~std::uint64_t(0);
    bool iColorNewer = false;  // the framebuffer holds what memory does not
    bool iDepthNewer = false;
    // Set in Build and cleared by SurfaceGone; null means drawing without depth.
    CMemorySurface* iZ = nullptr;
    std::map<std::uint64_t, GlTexture> iTextures;
    // Shared by colour uploads, texture uploads and colour read-back, so its contents last only
    // until the next of these.
    std::vector<std::uint8_t> iScratch;
    std::vector<float> iDepthScratch;
};

// Detaches from the surfaces first: one that outlived the device would otherwise call an observer
// that is gone.
CGlDevice::~CGlDevice()
{
    Target().Observer(nullptr);
    // The surface may have been given another observer since Build, and that one must stay.
    if (iZ != nullptr && iZ->Observer() == this)
        iZ->Observer(nullptr);
    for (auto& [serial, t] : iTextures)
        if (t.observed != nullptr)
            t.observed->Observer(nullptr);
    // GL ignores the name 0 when deleting, so a device whose Build stopped halfway can be
    // destroyed the same way.
    if (MakeGlContextCurrent()) {
        for (auto& [serial, t] : iTextures)
            glDeleteTextures(1, &t.name);
        glDeleteTextures(1, &iColor);
        glDeleteTextures(1, &iDepthUpload);
        glDeleteRenderbuffers(1, &iDepth);
        glDeleteFramebuffers(1, &iFramebuffer);
        glDeleteBuffers(1, &iBuffer);
        glDeleteVertexArrays(1, &iArray);
        glDeleteVertexArrays(1, &iEmptyArray);
        YieldGlContext();
    }
}

bool CGlDevice::Build()
{
    const Programs& programs = SharedPrograms();
    // SharedPrograms may give the context back, so it is made current after the programs are
    // looked at, not before.
    if (programs.draw == 0 || programs.drawFiltered == 0 || programs.depth == 0 || !MakeGlContextCurrent())
        return false;
    const GLsizei w = static_cast<GLsizei>(Target().Width());
    const GLsizei h = static_cast<GLsizei>(Target().Height());
    glGenFramebuffers(1, &iFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, iFramebuffer);
    glGenTextures(1, &iColor);
    glBindTexture(GL_TEXTURE_2D, iColor);
    // Null reserves storage without filling it. The first UploadColor supplies the pixels, or a
    // full clear overwrites them.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, iColor, 0);
    iZ = ZBuffer();
    if (iZ != nullptr) {
        glGenRenderbuffers(1, &iDepth);
        glBindRenderbuffer(GL_RENDERBUFFER, iDepth);
        // Takes the target's size, whereas UploadDepth and ReadDepth use the z-buffer's own, so
        // the two surfaces need the same size.
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, iDepth);
        glGenTextures(1, &iDepthUpload);
        glBindTexture(GL_TEXTURE_2D, iDepthUpload);
        // A renderbuffer cannot be filled from memory directly. Depth values go into this float
        // texture, and a shader pass writes them into the renderbuffer.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R32F, w, h, 0, GL_RED, GL_FLOAT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        iZ->Observer(this);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        return false;
    // A core profile draws only with a vertex array bound, even when the shader reads no
    // attributes; the depth pass uses this empty one.
    glGenVertexArrays(1, &iEmptyArray);
    glGenVertexArrays(1, &iArray);
    glGenBuffers(1, &iBuffer);
    glBindVertexArray(iArray);
    // Has to be bound before the pointers below, because each glVertexAttribPointer records the
    // buffer bound at that moment.
    glBindBuffer(GL_ARRAY_BUFFER, iBuffer);
    constexpr GLsizei stride = sizeof(D3DTLVERTEX2);
    glEnableVertexAttribArray(0);
    // Four floats starting at sx; the fourth reaches the vertex shader as aPosition.w, the 1/w
    // value.
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(D3DTLVERTEX2, sx)));
    // D3DCOLOR is 0xAARRGGBB: blue, green, red, alpha in memory.
    glEnableVertexAttribArray(1);
    // GL_BGRA puts the bytes back in order and GL_TRUE scales them to 0 to 1: 0xFF804020 arrives
    // as red 0.502, green 0.251, blue 0.125, alpha 1.
    glVertexAttribPointer(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(D3DTLVERTEX2, color)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(D3DTLVERTEX2, specular)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(D3DTLVERTEX2, tu)));
    Target().Observer(this);
    // GL keeps an error until it is asked for, so one question here covers the calls above, such
    // as storage that could not be allocated.
    const bool ok = glGetError() == GL_NO_ERROR;
    YieldGlContext();
    return ok;
}

// The GL viewport covers the whole target, not the Direct3D viewport, because vertices already
// hold target pixels; Apply limits drawing to the viewport with the scissor. The context is not
// given back afterwards, so a following draw finds it still current.
void CGlDevice::Bind()
{
    MakeGlContextCurrent();
    glBindFramebuffer(GL_FRAMEBUFFER, iFramebuffer);
    glViewport(0, 0, static_cast<GLsizei>(Target().Width()), static_cast<GLsizei>(Target().Height()));
}

// Does nothing while memory is unchanged since the last sync. With needed false it only records
// the generation, for a caller about to overwrite the whole target.
void CGlDevice::UploadColor(bool needed)
{
    CMemorySurface& t = Target();
    if (t.Generation() == iColorGeneration)
        return;
    iColorGeneration = t.Generation();
    // Changed memory replaces the framebuffer's picture, so nothing is left to read back.
    iColorNewer = false;
    if (!needed)
        return;
    ToRgba(t, iScratch);
    // A target without alpha reads alpha as one.
    glBindTexture(GL_TEXTURE_2D, iColor);
    // RGBA rows are a multiple of four bytes long, so the unpack alignment makes no difference
    // here.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, static_cast<GLsizei>(t.Width()), static_cast<GLsizei>(t.Height()), GL_RGBA,
                    GL_UNSIGNED_BYTE, iScratch.data());
}

// Turns the z-buffer into floats, sends them to a texture and draws that over the whole
// framebuffer as depth. The pass changes program, scissor, blend, culling and depth state, so
// callers set their own state after it.
void CGlDevice::UploadDepth(bool needed)
{
    if (iZ == nullptr || iZ->Generation() == iDepthGeneration)
        return;
    iDepthGeneration = iZ->Generation();
    iDepthNewer = false;
    if (!needed)
        return;
    // A format that gives no depth mask is taken as 16-bit depth.
    const DWORD mask = iZ->PixelFormat().dwZBitMask != 0 ? iZ->PixelFormat().dwZBitMask : 0xFFFF;
    const DWORD bytes = iZ->BytesPerPixel();
    iDepthScratch.resize(static_cast<std::size_t>(iZ->Width()) * iZ->Height());
    for (DWORD y = 0; y < iZ->Height(); ++y) {
        const std::uint8_t* in = iZ->Pixels() + static_cast<std::size_t>(y) * iZ->Pitch();
        for (DWORD x = 0; x < iZ->Width(); ++x, in += bytes) {
            std::uint32_t p = 0;
            std::memcpy(&p, in, bytes);
            iDepthScratch[static_cast<std::size_t>(y) * iZ->Width() + x] = static_cast<float>(UnpackDepth(mask, p));
        }
    }
    glBindTexture(GL_TEXTURE_2D, iDepthUpload);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, static_cast<GLsizei>(iZ->Width()), static_cast<GLsizei>(iZ->Height()), GL_RED,
                    GL_FLOAT, iDepthScratch.data());
    const GLuint program = SharedPrograms().depth;
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "uDepth"), 0);
    glActiveTexture(GL_TEXTURE0);
    // A scissor left from an earlier draw would cut the pass off at the old viewport, and culling
    // could drop its triangle.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // GL writes depth only while the depth test is on, so the test stays enabled and GL_ALWAYS
    // lets every pixel through.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    glDepthMask(GL_TRUE);
    // Keeps the shader's zero colour out of the picture; the mask is opened again after the draw.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glBindVertexArray(iEmptyArray);
    // The vertex shader makes the corners (-1, -1), (3, -1) and (-1, 3) from the vertex number:
    // one triangle that covers the whole viewport.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

// Copies the whole framebuffer back into the target, packing the four bytes by the surface's
// masks. It binds for itself, since it is reached from BeforeAccess, when another context may be
// current.
void CGlDevice::ReadColor()
{
    CMemorySurface& t = Target();
    Bind();
    iScratch.resize(static_cast<std::size_t>(t.Width()) * t.Height() * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Row 0 is the top screen row, as the vertex shader does not turn the picture over, so rows go
    // to memory in the same order.
    glReadPixels(0, 0, static_cast<GLsizei>(t.Width()), static_cast<GLsizei>(t.Height()), GL_RGBA, GL_UNSIGNED_BYTE,
                 iScratch.data());
    const DDPIXELFORMAT& f = t.PixelFormat();
    const DWORD bytes = t.BytesPerPixel();
    for (DWORD y = 0; y < t.Height(); ++y) {
        std::uint8_t* out = t.Pixels() + static_cast<std::size_t>(y) * t.Pitch();
        const std::uint8_t* in = iScratch.data() + static_cast<std::size_t>(y) * t.Width() * 4;
        for (DWORD x = 0; x < t.Width(); ++x, in += 4, out += bytes) {
            const DWORD p = PackChannel(f.dwRBitMask, in[0]) | PackChannel(f.dwGBitMask, in[1]) | PackChannel(f.dwBBitMask, in[2]) |
                            PackChannel(f.dwRGBAlphaBitMask, in[3]);
            // Writes only the pixel's own bytes, the low ones of p; copying all four would spill
            // into the next pixel of a 16-bit target.
            std::memcpy(out, &p, bytes);
        }
    }
    iColorNewer = false;
}

// Needs iZ to be set. BeforeAccess ensures this by calling it only when the accessed surface is
// iZ.
void CGlDevice::ReadDepth()
{
    Bind();
    iDepthScratch.resize(static_cast<std::size_t>(iZ->Width()) * iZ->Height());
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, static_cast<GLsizei>(iZ->Width()), static_cast<GLsizei>(iZ->Height()), GL_DEPTH_COMPONENT, GL_FLOAT,
                 iDepthScratch.data());
    const DWORD mask = iZ->PixelFormat().dwZBitMask != 0 ? iZ->PixelFormat().dwZBitMask : 0xFFFF;
    const DWORD bytes = iZ->BytesPerPixel();
    for (DWORD y = 0; y < iZ->Height(); ++y) {
        std::uint8_t* out = iZ->Pixels() + static_cast<std::size_t>(y) * iZ->Pitch();
        const float* in = iDepthScratch.data() + static_cast<std::size_t>(y) * iZ->Width();
        for (DWORD x = 0; x < iZ->Width(); ++x, out += bytes) {
            const DWORD p = PackDepth(mask, static_cast<double>(in[x]));
            std::memcpy(out, &p, bytes);
        }
    }
    iDepthNewer = false;
}

// Reads back only when drawing has happened since the last sync, so repeated accesses cost one
// copy. A surface watched purely as a texture matches neither test, since the device does not draw
// into it.
void CGlDevice::BeforeAccess(CMemorySurface& surface)
{
    if (&surface == &Target() && iColorNewer)
        ReadColor();
    else if (&surface == iZ && iDepthNewer)
        ReadDepth();
}

// Forgets the surface before its pointer goes stale. Both checks run, because one surface can be
// z-buffer and texture. Erasing the entry also keeps the destructor from calling a surface that no
// longer exists.
void CGlDevice::SurfaceGone(CMemorySurface& surface)
{
    if (&surface == iZ)
        iZ = nullptr;
    const auto it = iTextures.find(surface.Serial());
    if (it != iTextures.end() && MakeGlContextCurrent()) {
        glDeleteTextures(1, &it->second.name);
        iTextures.erase(it);
    }
}

const GlTexture* CGlDevice::Texture(CMemorySurface& s)
{
    // Creates an empty entry the first time a serial is seen.
    GlTexture& t = iTextures[s.Serial()];
    if (t.name == 0) {
        glGenTextures(1, &t.name);
        // A surface has one observer at a time, so an existing one is left in place. observed then
        // stays null, and the destructor does not remove a registration that this entry did not
        // make.
        if (s.Observer() == nullptr) {
            s.Observer(this);
            t.observed = &s;
        }
    }
    // Uploads again only after the surface has changed; drawing repeatedly with the same texture
    // costs just this test.
    if (t.generation != s.Generation()) {
        t.generation = s.Generation();
        t.width = static_cast<GLsizei>(s.Width());
        t.height = static_cast<GLsizei>(s.Height());
        // Compressed and paletted textures are not drawn: white.
        const bool readable = (s.PixelFormat().dwFlags & DDPF_RGB) != 0 && s.BytesPerPixel() >= 2;
        if (readable) {
            ToRgba(s, iScratch);
        } else {
            // Opaque white leaves the other argument unchanged in a modulate stage, so such
            // geometry still shows its vertex colours.
            iScratch.assign(static_cast<std::size_t>(t.width) * t.height * 4, 255);
        }
        glBindTexture(GL_TEXTURE_2D, t.name);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // Allocates anew instead of updating in place, so the storage follows the size read above.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, iScratch.data());
        // GL's default minification filter expects mipmaps, and a texture with level 0 alone would
        // be incomplete. Linear filtering is done in the shader through texelFetch, so nearest is
        // enough.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    return &t;
}

// A missing viewport, or one of width 0, stands for the whole target from (0, 0).
D3DVIEWPORT2 CGlDevice::CurrentRectangle() const
{
    if (CurrentViewport() != nullptr && CurrentViewport()->Description().dwWidth != 0)
        return CurrentViewport()->Description();
    D3DVIEWPORT2 whole{};
    whole.dwWidth = Target().Width();
    whole.dwHeight = Target().Height();
    return whole;
}

// Turns the current Direct3D state into GL state and uniforms for the next draw. Bind must come
// first, and it runs after the uploads, whose depth pass would undo its settings.
void CGlDevice::Apply(const D3DVIEWPORT2& v)
{
    const DWORD magnification = StageState(0, D3DTSS_MAGFILTER), minification = StageState(0, D3DTSS_MINFILTER);
    // The filtered program is needed as soon as one filter goes past point; with linear
    // magnification and point minification, the shader picks between them per pixel.
    const bool filtered = magnification >= D3DTFG_LINEAR || minification >= D3DTFN_LINEAR;
    const GLuint program = filtered ? SharedPrograms().drawFiltered : SharedPrograms().draw;
    glUseProgram(program);
    // A uniform the chosen program does not use, such as uFilter in the point program, gives
    // location -1, which GL ignores without an error.
    const auto at = [&](const char* name) { return glGetUniformLocation(program, name); };
    glUniform2f(at("uTarget"), static_cast<float>(Target().Width()), static_cast<float>(Target().Height()));
    glEnable(GL_SCISSOR_TEST);
    // GL counts scissor rows from row 0 of the framebuffer, which here is the top of the screen,
    // so y needs no turning over.
    glScissor(static_cast<GLint>(v.dwX), static_cast<GLint>(v.dwY),
              static_cast<GLsizei>(v.dwWidth), static_cast<GLsizei>(v.dwHeight));

    if (RenderState(D3DRENDERSTATE_ALPHABLENDENABLE) != 0) {
        glEnable(GL_BLEND);
        const DWORD source = RenderState(D3DRENDERSTATE_SRCBLEND);
        // The two BOTH modes fix the destination factor too, so the DESTBLEND state is not looked
        // at for them.
        if (source == D3DBLEND_BOTHSRCALPHA)
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        else if (source == D3DBLEND_BOTHINVSRCALPHA)
            glBlendFunc(GL_ONE_MINUS_SRC_ALPHA, GL_SRC_ALPHA);
        else
            glBlendFunc(BlendFactor(source), BlendFactor(RenderState(D3DRENDERSTATE_DESTBLEND)));
    } else {
        glDisable(GL_BLEND);
    }
    if (iZ != nullptr && RenderState(D3DRENDERSTATE_ZENABLE) != D3DZB_FALSE) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(CompareFunction(RenderState(D3DRENDERSTATE_ZFUNC)));
        glDepthMask(RenderState(D3DRENDERSTATE_ZWRITEENABLE) != 0 ? GL_TRUE : GL_FALSE);
    } else {
        // With the test off GL writes no depth either, whatever ZWRITEENABLE says.
        glDisable(GL_DEPTH_TEST);
    }
    // Screen y runs down while GL measures turns with y up: a triangle
    // clockwise on screen is counter-clockwise to GL.
    const DWORD cull = RenderState(D3DRENDERSTATE_CULLMODE);
    if (cull == D3DCULL_CW || cull == D3DCULL_CCW) {
        glEnable(GL_CULL_FACE);
        glFrontFace(GL_CCW);
        // The triangle (0, 0), (10, 0), (0, 10) is clockwise on screen, so it is a front face
        // here; D3DCULL_CCW removes the back faces and keeps it.
        glCullFace(cull == D3DCULL_CCW ? GL_BACK : GL_FRONT);
    } else {
        glDisable(GL_CULL_FACE);
    }
    // No alpha in the target: it stays one, as the device reads it.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, Target().PixelFormat().dwRGBAlphaBitMask != 0 ? GL_TRUE : GL_FALSE);

    // Needs the qualified name, because this class's own Texture hides the one of the base class.
    CMemoryTexture* texture = CDeviceBase::Texture(0);
    const GlTexture* t = texture != nullptr ? Texture(texture->Surface()) : nullptr;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, t != nullptr ? t->name : 0);
    glUniform1i(at("uTexture"), 0);
    glUniform1i(at("uHasTexture"), t != nullptr ? 1 : 0);
    // The size is 1 by 1 without a texture, though Sample then returns white before reading it.
    glUniform2i(at("uTextureSize"), t != nullptr ? t->width : 1, t != nullptr ? t->height : 1);
    glUniform2i(at("uAddress"), static_cast<GLint>(StageState(0, D3DTSS_ADDRESSU)),
                static_cast<GLint>(StageState(0, D3DTSS_ADDRESSV)));
    glUniform2i(at("uFilter"), static_cast<GLint>(magnification), static_cast<GLint>(minification));
    // Operations and arguments go over as their Direct3D numbers and are decoded in the shader:
    // argument 18 is 16 + 2, the texel inverted.
    glUniform3i(at("uColor"), static_cast<GLint>(StageState(0, D3DTSS_COLOROP)),
                static_cast<GLint>(StageState(0, D3DTSS_COLORARG1)), static_cast<GLint>(StageState(0, D3DTSS_COLORARG2)));
    glUniform3i(at("uAlpha"), static_cast<GLint>(StageState(0, D3DTSS_ALPHAOP)),
                static_cast<GLint>(StageState(0, D3DTSS_ALPHAARG1)), static_cast<GLint>(StageState(0, D3DTSS_ALPHAARG2)));
    const DWORD factor = RenderState(D3DRENDERSTATE_TEXTUREFACTOR);
    // The factor is packed as 0xAARRGGBB: 0x80FF4000 becomes red 1, green 0.251, blue 0, alpha
    // 0.502.
    glUniform4f(at("uFactor"), static_cast<float>((factor >> 16) & 0xFF) / 255.0f,
                static_cast<float>((factor >> 8) & 0xFF) / 255.0f, static_cast<float>(factor & 0xFF) / 255.0f,
                static_cast<float>(factor >> 24) / 255.0f);
    glUniform1i(at("uAlphaTest"), RenderState(D3DRENDERSTATE_ALPHATESTENABLE) != 0 ? 1 : 0);
    glUniform1i(at("uAlphaFunction"), static_cast<GLint>(RenderState(D3DRENDERSTATE_ALPHAFUNC)));
    // Compared with alpha rounded to a whole number from 0 to 255: alpha 0.5 becomes 128, which
    // passes "greater or equal" against 128 and fails "greater".
    glUniform1i(at("uAlphaReference"), static_cast<GLint>(RenderState(D3DRENDERSTATE_ALPHAREF) & 0xFF));
}

// Takes count as a number of vertices, not primitives. The vertex format and flags are not used:
// the data is read as D3DTLVERTEX2.
void CGlDevice::Draw(D3DPRIMITIVETYPE type, const D3DTLVERTEX2* vertices, DWORD count, DWORD, DWORD)
{
    if (count == 0)
        return;
    GLenum mode;
    switch (type) {
    case D3DPT_POINTLIST: mode = GL_POINTS; break;
    case D3DPT_LINELIST: mode = GL_LINES; break;
    case D3DPT_LINESTRIP: mode = GL_LINE_STRIP; break;
    case D3DPT_TRIANGLESTRIP: mode = GL_TRIANGLE_STRIP; break;
    case D3DPT_TRIANGLEFAN: mode = GL_TRIANGLE_FAN; break;
    default: mode = GL_TRIANGLES; break;
    }
    Bind();
    // Drawing may cover only part of the target or blend with it, so changed memory has to be in
    // the framebuffer first.
    UploadColor(true);
    UploadDepth(true);
    Apply(CurrentRectangle());
    glBindVertexArray(iArray);
    glBindBuffer(GL_ARRAY_BUFFER, iBuffer);
    // Fresh storage for each draw lets the driver keep the old data for a draw still under way.
    // The vertices are copied, so the caller's array is free afterwards.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(D3DTLVERTEX2)), vertices, GL_STREAM_DRAW);
    glDrawArrays(mode, 0, static_cast<GLsizei>(count));
    iColorNewer = true;
    // Set even when depth writes are off; that costs at most a needless read-back and loses
    // nothing.
    iDepthNewer = iZ != nullptr;
}

// Clears the rectangles, cut to the viewport and the target, or the whole viewport when rects is
// null. A depth clear without a z-buffer is dropped, and the result is D3D_OK either way.
HRESULT CGlDevice::ClearViewport(const D3DVIEWPORT2& viewport, DWORD count, const D3DRECT* rects, DWORD flags,
                                 D3DCOLOR color, D3DVALUE z)
{
    Bind();
    const bool colour = (flags & D3DCLEAR_TARGET) != 0;
    const bool depth = (flags & D3DCLEAR_ZBUFFER) != 0 && iZ != nullptr;
    const LONG tw = static_cast<LONG>(Target().Width());
    const LONG th = static_cast<LONG>(Target().Height());
    const D3DRECT whole{static_cast<LONG>(viewport.dwX), static_cast<LONG>(viewport.dwY),
                        static_cast<LONG>(viewport.dwX + viewport.dwWidth), static_cast<LONG>(viewport.dwY + viewport.dwHeight)};
    // Without rectangles the loops run once, on the viewport itself, and count is ignored. A
    // non-null rects with count 0 clears nothing.
    const DWORD n = rects != nullptr ? count : 1;
    // A clear of the whole target needs nothing from memory.
    bool full = false;
    // One rectangle must cover the target alone. On 640 by 480, (0, 0, 640, 480) counts as full;
    // two halves of 320 do not, which costs only an upload.
    for (DWORD i = 0; i < n; ++i) {
        const D3DRECT& r = rects != nullptr ? rects[i] : whole;
        full = full || (std::max(r.x1, whole.x1) <= 0 && std::max(r.y1, whole.y1) <= 0 && std::min(r.x2, whole.x2) >= tw &&
                        std::min(r.y2, whole.y2) >= th);
    }
    // Memory can be skipped only for a buffer that is itself cleared in full: a depth-only clear
    // still uploads changed colour.
    UploadColor(!(colour && full));
    UploadDepth(!(depth && full));
    // Set after the uploads, since the depth pass turns the scissor off. glClear obeys the scissor
    // and both masks, so a mask left closed by an earlier draw would block it.
    glEnable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClearColor(static_cast<float>((color >> 16) & 0xFF) / 255.0f, static_cast<float>((color >> 8) & 0xFF) / 255.0f,
                 static_cast<float>(color & 0xFF) / 255.0f,
                 Target().PixelFormat().dwRGBAlphaBitMask != 0 ? static_cast<float>(color >> 24) / 255.0f : 1.0f);
    // Keeps a z outside the range at the nearer end: 1.5 clears to 1.
    glClearDepth(std::clamp(static_cast<double>(z), 0.0, 1.0));
    const GLbitfield bits = (colour ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT : 0);
    for (DWORD i = 0; i < n && bits != 0; ++i) {
        const D3DRECT& r = rects != nullptr ? rects[i] : whole;
        const LONG x1 = std::max({r.x1, whole.x1, LONG{0}});
        const LONG y1 = std::max({r.y1, whole.y1, LONG{0}});
        const LONG x2 = std::min({r.x2, whole.x2, tw});
        const LONG y2 = std::min({r.y2, whole.y2, th});
        // An empty overlap is skipped; a negative width or height would make glScissor fail and
        // leave the previous rectangle in force for the clear.
        if (x2 <= x1 || y2 <= y1)
            continue;
        // A rectangle from x = 100 to 700 on a viewport and target 640 wide is cut to 100 to 640,
        // a width of 540.
        glScissor(x1, y1, x2 - x1, y2 - y1);
        glClear(bits);
    }
    // Keeps a mark from an earlier draw that has not been read back, even when this call leaves
    // that buffer alone.
    iColorNewer = iColorNewer || colour;
    iDepthNewer = iDepthNewer || depth;
    return D3D_OK;
}

} // namespace

bool GlDeviceAvailable()
{
    // The context is tested first, so no shader is compiled without one. The depth program is
    // checked later, in Build.
    return GlContextAvailable() && SharedPrograms().draw != 0 && SharedPrograms().drawFiltered != 0;
}

// Returns null when GL is not available or Build fails, so the caller has to test the result.
CDeviceBase* CreateGlDevice(CMemorySurface& target)
{
    if (!GlDeviceAvailable())
        return nullptr;
    auto* device = new CGlDevice(target);
    if (!device->Build()) {
        // Given up through Release, the reference-counted way, and not by a direct delete.
        device->Release();
        return nullptr;
    }
    return device;
}

} // namespace host
