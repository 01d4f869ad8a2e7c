/*
 * Plays a DrawList through OpenGL ES 3 and can read the picture back. Draw first settles the
 * textures, releasing unwanted ones before it uploads new ones, then clears the target and draws
 * the batches in their order. Programs are built on first use and kept by feature; each texture
 * holds its own device name. Draw and Shutdown need a current context, while Capture makes one
 * without a window when none is known.
 */
#include "engine/graphics/Device.h"

#include "engine/base/Lasting.h"
#include "engine/base/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/PngReader.h"
#include "engine/graphics/Shaders.h"
#include "engine/platform/Screen.h"

#include <epoxy/egl.h>
#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

#include <malloc.h>
#include <utility>

namespace Engine {
namespace {

// These are attribute locations. Link binds no names to them, so the shader sources must declare
// the same numbers.
enum Attribute : GLuint { PositionAttribute, UvAttribute, ColorAttribute, NormalAttribute };

/// A context without a window, made once: a process has no use for two.
void MakeOffscreenContext() {
    struct Offscreen {
        EGLDisplay Display = EGL_NO_DISPLAY;
        EGLContext Context = EGL_NO_CONTEXT;
    };
    Offscreen& offscreen = Enduring<Offscreen>();
    // Shutdown does not destroy this context, so a later capture can make it current again.
    if (offscreen.Context != EGL_NO_CONTEXT &&
        eglMakeCurrent(offscreen.Display, EGL_NO_SURFACE, EGL_NO_SURFACE, offscreen.Context))
        return;

    const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    // This platform needs no display server. The extension is asked of EGL_NO_DISPLAY because it
    // is a client extension, known before there is a display.
    if (epoxy_has_egl() && epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
        const EGLDisplay display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
        if (eglInitialize(display, nullptr, nullptr)) {
            const EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version);
            if (context && eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
                offscreen = {display, context};
                return;
            }
        }
    }
    throw std::runtime_error("Cannot draw without a window: OpenGL ES 3 is not available.");
}

GLuint Link(const std::string& header, const char* vertexSource, const char* fragmentSource) {
    const GLuint program = glCreateProgram();
    for (const GLenum kind : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        // The header comes first because it holds the #version line, which must precede everything
        // else in a shader.
        const char* const sources[] = {header.c_str(), kind == GL_VERTEX_SHADER ? vertexSource : fragmentSource};
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, std::size(sources), sources, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // Only marks the shader: it lives on until the program it is attached to is deleted.
        glDeleteShader(shader);
    }
    glLinkProgram(program);

    // Compilation is not checked on its own, since a shader that failed to compile makes the link
    // fail too.
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char reason[512] = "";
        glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
        throw std::runtime_error(std::string("Cannot build a shader: ") + reason);
    }
    return program;
}

/// Fills the bound texture from a baked picture.
void UploadBaked(const std::string& file) {
    // Decoding in strips avoids holding the whole picture: at 2048 by 2048 the buffer takes 128
    // KiB instead of 16 MiB. The last strip may be shorter, so 40 rows go as 16, 16 and 8.
    constexpr int RowsAtATime = 16;
    PngReader png(file);
    std::vector<std::uint8_t> rows;
    for (int y = 0; y < png.Height(); y += RowsAtATime) {
        const int count = std::min(RowsAtATime, png.Height() - y);
        rows.resize(count * png.Width() * sizeof(Color32));
        png.ReadRows(rows);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, png.Width(), count, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    }
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

/// Feeds an attribute from memory or, when there is no data, with one value for all vertices.
void Feed(Attribute attribute, int size, GLenum type, GLsizei stride, const void* data, Vector4 otherwise = {}) {
    if (data) {
        glEnableVertexAttribArray(attribute);
        // Bytes are normalized, so 255 reaches the shader as 1. With no vertex buffer bound, the
        // data is read straight from this address when drawing, and must stay in place until then.
        glVertexAttribPointer(attribute, size, type, type == GL_UNSIGNED_BYTE, stride, data);
    } else {
        glDisableVertexAttribArray(attribute);
        glVertexAttrib4fv(attribute, glm::value_ptr(otherwise));
    }
}

// An empty vector's data() need not be null, but Feed and glTexImage2D tell missing data by a null
// pointer.
template <class List>
const void* DataOf(const List& list) {
    return list.empty() ? nullptr : list.data();
}

// Sets the program in use, so UseProgramFor must come first. A name that the program does not have
// gives location -1, which OpenGL ignores.
void SetUniform(GLuint program, const char* name, const Matrix4& matrix) {
    glUniformMatrix4fv(glGetUniformLocation(program, name), 1, GL_FALSE, glm::value_ptr(matrix));
}

void SetUniform(GLuint program, const char* name, Color color) {
    glUniform4f(glGetUniformLocation(program, name), color.r, color.g, color.b, color.a);
}

/// While it lives, drawing goes to a picture in memory.
class OffscreenTarget {
public:
    OffscreenTarget(int width, int height) {
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glGenRenderbuffers(std::size(buffers), buffers);
        const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
            glBindRenderbuffer(GL_RENDERBUFFER, buffer);
            glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
        };
        // This format stores no alpha, so the pixels read back are opaque whatever the blending
        // did.
        attach(buffers[0], GL_RGB8, GL_COLOR_ATTACHMENT0);
        attach(buffers[1], GL_DEPTH_COMPONENT16, GL_DEPTH_ATTACHMENT);
    }

    ~OffscreenTarget() {
        // Deleting the bound framebuffer binds the default one again, which ends the redirection.
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(std::size(buffers), buffers);
    }

private:
    GLuint framebuffer = 0;
    GLuint buffers[2] = {};
};

} // namespace

Device& Device::Get() {
    return Lasting<Device>();
}

Device::Device() {
    // A software renderer's textures come from the heap, which would otherwise keep the room of each released page.
    constexpr int ReturnedFromBytes = 256 * 1024;
    // In glibc, setting this also stops the threshold from growing by itself after large blocks
    // are freed.
    mallopt(M_MMAP_THRESHOLD, ReturnedFromBytes);
    // Its working memory comes and goes in every frame, and must not go back to the system each time.
    constexpr int KeptSpareBytes = 4 * 1024 * 1024;
    mallopt(M_TRIM_THRESHOLD, KeptSpareBytes);

    // Templates keep their sprites for the whole run, but only this scene's pages need to take up memory.
    Resources::Released().Add(DismissPages);
}

void Device::Draw(const DrawList& list) {
    hasContext = true;
    UploadTextures(list);

    const Color background = list.GetView().Background;
    const bool usesDepth = std::ranges::any_of(list.Batches(), [](auto& batch) { return batch.Settings.DepthTest; });
    glViewport(0, 0, Screen::Width(), Screen::Height());
    // Clearing obeys the scissor rectangle and the depth mask, and the last batch of the previous
    // frame may have left either in its way.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | (usesDepth ? GL_DEPTH_BUFFER_BIT : 0));
    // Expects colours already multiplied by their alpha. A fragment with colour but an alpha of 0
    // adds light without covering what is behind it.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(Camera::InvertCulling() ? GL_CCW : GL_CW);

    for (const DrawList::Batch& batch : list.Batches()) {
        DrawBatch(list, batch);
    }
}

Screenshot Device::Capture(const DrawList& list) {
    if (!hasContext) MakeOffscreenContext();
    Screenshot shot{Screen::Width(), Screen::Height()};
    shot.Pixels.resize(static_cast<std::size_t>(shot.Width) * shot.Height);

    // Must exist before Draw and live until the pixels are read, as both work on the bound
    // framebuffer.
    const OffscreenTarget target(shot.Width, shot.Height);
    Draw(list);
    glReadPixels(0, 0, shot.Width, shot.Height, GL_RGBA, GL_UNSIGNED_BYTE, shot.Pixels.data());

    const auto row = [&](int y) { return shot.Pixels.begin() + y * shot.Width; };
    // OpenGL returns the bottom row first. Of 5 rows, 0 and 4 and then 1 and 3 change places, and
    // row 2 stays.
    for (int y = 0; y < shot.Height / 2; ++y) {
        std::swap_ranges(row(y), row(y + 1), row(shot.Height - 1 - y));
    }
    return shot;
}

void Device::Release(const Texture& texture) {
    if (texture.deviceName) glDeleteTextures(1, &texture.deviceName);
    texture.deviceName = 0;
    // The device copy is gone, so the texture must count as changed to be uploaded when it is next
    // wanted.
    texture.changed = true;
    texture.wanted = false;
}

void Device::Shutdown() {
    for (Texture* texture : Texture::All()) {
        Release(*texture);
    }
    for (unsigned& program : programs) {
        // The zero makes UseProgramFor build the program again if drawing resumes.
        if (program) glDeleteProgram(std::exchange(program, 0));
    }
    hasContext = false;
}

void Device::DismissPages() {
    for (const Texture* texture : Texture::All()) {
        // These can be filled again from their file by UploadBaked; the others are left alone.
        if (!texture->resourceFile.empty()) texture->Dismiss();
    }
}

void Device::UploadTextures(const DrawList& list) {
    for (const DrawList::Batch& batch : list.Batches()) {
        if (batch.Settings.Picture) batch.Settings.Picture->Prefetch();
    }
    // The last scene's pages go before this one's come.
    bool hasReleased = false;
    for (const Texture* texture : Texture::All()) {
        if (texture->wanted || !texture->deviceName) continue;
        Release(*texture);
        hasReleased = true;
    }
    // Hands freed heap memory back to the system at once, including the spare part that the trim
    // threshold would keep. This takes time, so it happens only after a release.
    if (hasReleased) malloc_trim(0);

    for (const Texture* texture : Texture::All()) {
        // The flag is cleared before the upload, so one that throws is not repeated in every
        // frame.
        if (texture->wanted && std::exchange(texture->changed, false)) Guarded([&] { Upload(*texture); });
    }
}

void Device::Upload(const Texture& texture) {
    const bool coverage = texture.format == TextureFormat::Coverage;

    if (!texture.deviceName) glGenTextures(1, &texture.deviceName);
    glBindTexture(GL_TEXTURE_2D, texture.deviceName);
    // Rows are packed without padding. At the default alignment of 4, a coverage row of 5 bytes
    // would be read as 8, and the picture would slant.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Without texels this only reserves the storage, which UploadBaked then fills strip by strip.
    glTexImage2D(GL_TEXTURE_2D, 0, coverage ? GL_R8 : GL_RGBA8, texture.width, texture.height, 0,
                 coverage ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, DataOf(texture.texels));
    // The default filter expects mipmaps, and without them the texture would be incomplete and
    // read as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, texture.Repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    if (!texture.resourceFile.empty()) UploadBaked(texture.resourceFile);
    if (!coverage) return;
    // Repeats the one stored channel in the others, so a coverage of 0.5 reads as (0.5, 0.5, 0.5,
    // 0.5), which is half-covering white in premultiplied form.
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
}

unsigned Device::UseProgramFor(const DrawList::Batch& batch) {
    const bool textured = batch.Settings.Picture, eroded = batch.Model && batch.Model->Look->Edge.a > 0;
    // The features are combined as bits of the index, so each combination has its own program, and
    // 0 marks one not yet built.
    unsigned& program = programs[Textured * textured | Meshed * batch.Model.has_value() | Eroded * eroded];
    if (!program) {
        std::string header = "#version 300 es\nprecision highp float;\n";
        if (textured) header += "#define TEXTURED\n";
        if (eroded) header += "#define ERODED\n";
        program = batch.Model ? Link(header, Shaders::MeshVertex, Shaders::MeshFragment)
                              : Link(header, Shaders::FlatVertex, Shaders::FlatFragment);
    }
    glUseProgram(program);
    return program;
}

void Device::DrawBatch(const DrawList& list, const DrawList::Batch& batch) {
    const DrawList::State& state = batch.Settings;
    Switch(GL_BLEND, !state.Opaque);
    Switch(GL_DEPTH_TEST, state.DepthTest);
    // Blended batches are tested against the depth but do not write it, or they would hide what is
    // drawn behind them later.
    glDepthMask(state.Opaque);
    Switch(GL_CULL_FACE, batch.Model && batch.Model->Look->Sides == Faces::Front);
    Switch(GL_SCISSOR_TEST, state.Clip.has_value());
    if (state.Clip) {
        // Clamping the upper corner to no less than the lower one gives a clip beyond the screen a
        // size of 0; glScissor rejects negative sizes.
        const glm::ivec2 min = glm::round(glm::clamp(state.Clip->Min(), Vector2(), Screen::Size()));
        const glm::ivec2 max = glm::round(glm::clamp(state.Clip->Max(), Vector2(min), Screen::Size()));
        glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
    }
    if (state.Picture) glBindTexture(GL_TEXTURE_2D, state.Picture->deviceName);

    const GLuint program = UseProgramFor(batch);
    SetUniform(program, "toClip", list.ToClip(batch));
    if (batch.Model) return DrawMesh(list.GetView(), *batch.Model, program);

    // Flat batches share one vertex list and their indices count from its front, so only the index
    // range differs between them.
    const DrawList::Vertex& first = list.Vertices().front();
    Feed(PositionAttribute, 3, GL_FLOAT, sizeof first, &first.Position);
    Feed(UvAttribute, 2, GL_FLOAT, sizeof first, &first.Uv);
    Feed(ColorAttribute, 4, GL_UNSIGNED_BYTE, sizeof first, &first.Tint);
    // A mesh drawn before may have left this array on, pointing at normals that do not belong to
    // these vertices.
    glDisableVertexAttribArray(NormalAttribute);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.IndexCount), GL_UNSIGNED_INT,
                   &list.Indices()[batch.FirstIndex]);
}

void Device::DrawMesh(const View& view, const DrawList::MeshCall& call, unsigned program) {
    const Material& look = *call.Look;
    const Vector3 light = Normalized(look.LightDirection);
    // On a repeating texture whole turns make no difference, and dropping them keeps the precision
    // of a long scroll: 1000.25 becomes 0.25.
    const Vector2 offset = glm::fract(look.MainTextureOffset);
    SetUniform(program, "toCamera", view.WorldToCamera * call.ToWorld);
    SetUniform(program, "tint", call.Tint);
    SetUniform(program, "shade", look.Shade);
    SetUniform(program, "rim", look.Rim);
    SetUniform(program, "edge", look.Edge);
    glUniform3f(glGetUniformLocation(program, "light"), light.x, light.y, light.z);
    glUniform2f(glGetUniformLocation(program, "offset"), offset.x, offset.y);
    glUniform1f(glGetUniformLocation(program, "covers"), call.Additive ? 0 : 1);

    const Mesh& mesh = *call.Shape;
    // Each attribute has a tightly packed array of its own here, hence the stride of 0. Without
    // colours the mesh is white, and without normals it faces -z, towards a camera that looks
    // along +z.
    Feed(PositionAttribute, 3, GL_FLOAT, 0, mesh.Vertices.data());
    Feed(UvAttribute, 2, GL_FLOAT, 0, DataOf(mesh.Uv));
    Feed(ColorAttribute, 4, GL_UNSIGNED_BYTE, 0, DataOf(call.Colors), Vector4(1));
    Feed(NormalAttribute, 3, GL_FLOAT, 0, DataOf(mesh.Normals), {0, 0, -1, 0});
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.Triangles.size()), GL_UNSIGNED_INT, call.Triangles.data());
}

} // namespace Engine
