/*
 * Sets up framebuffers to draw on and copies between them. With a RenderTarget, draws go to the
 * multisampled surface after Bind, Resolve averages them into the plain one, and CopyToWindow
 * shows that; skipping Resolve would show the plain surface's older contents. A TextureTarget is
 * filled after Begin or Resume and then read through BindTexture. Each bind also sets the viewport
 * and turns the scissor test off, since both belong to the context and not to the framebuffer.
 */
#include "engine/render/gl/RenderTarget.h"

#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

namespace Cordial::Gl {

namespace {

constexpr int SampleCount = 4;  ///< Every OpenGL ES 3 driver has this many.

// Works on the framebuffer that is bound at the time, so the caller binds it first. A sample count
// of 0 gives ordinary storage with one sample.
void Attach(const Object& renderbuffer, GLenum attachment, GLenum format, glm::ivec2 size, int sampleCount) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, sampleCount, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer.Id());
}

void BindWhole(const Object& framebuffer, glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_SCISSOR_TEST);
}

// Checks the bound framebuffer, once its attachments are in place. A size of zero also ends here,
// as an attachment without an area is incomplete.
void RequireComplete(glm::ivec2 size) {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw Error(fmt::format("The graphics driver cannot draw on a surface of {}x{}", size.x, size.y));
    }
}

void Copy(GLuint from, GLuint to, glm::ivec2 size) {
    // The scissor test would clip the blit as well.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // Resolving samples needs equal rectangles on both sides. Afterwards reads and draws have
    // different framebuffers, so bind a target again before drawing on it.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace

RenderTarget::RenderTarget(glm::ivec2 size, const Texture* texture) : size(size) {
    Bind();
    Attach(sampleColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, SampleCount);
    Attach(sampleDepth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, SampleCount);
    RequireComplete(size);

    BindPlain();
    // Without a texture the plain surface gets its own renderbuffer; with one, `plainColor` stays
    // a name without storage.
    if (texture) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->Bind(), 0);
    } else {
        Attach(plainColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, 0);
    }
    RequireComplete(size);
}

void RenderTarget::Bind() const {
    BindWhole(samples, size);
}

void RenderTarget::BindPlain() const {
    BindWhole(plain, size);
}

void RenderTarget::Resolve() const {
    Copy(samples.Id(), plain.Id(), size);
}

void RenderTarget::CopyToWindow() const {
    Copy(plain.Id(), 0, size);
}

TextureTarget::TextureTarget(glm::ivec2 size, Content content) : size(size), content(content) {
    const bool isDepth = content == Content::Depth;
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    glTexStorage2D(GL_TEXTURE_2D, 1, isDepth ? GL_DEPTH_COMPONENT32F : GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A depth texture without comparison may not be filtered linearly and would count as
    // incomplete. With it, a lookup returns the result of comparing depths, not the depth.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, isDepth ? GL_COMPARE_REF_TO_TEXTURE : GL_NONE);
    BindWhole(framebuffer, size);
    glFramebufferTexture2D(GL_FRAMEBUFFER, isDepth ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           texture.Id(), 0);
    RequireComplete(size);
}

void TextureTarget::Begin() const {
    BindWhole(framebuffer, size);
    // A clear skips the depth buffer while depth writes are off, so an earlier pass could
    // otherwise leave old depths here. Writes stay on afterwards.
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void TextureTarget::Resume() const {
    BindWhole(framebuffer, size);
}

void TextureTarget::CopyTo(const TextureTarget& other, glm::ivec2 low, glm::ivec2 high) const {
    // The driver copies depth only between equal formats, and equal sizes keep a rectangle that
    // fits one texture inside the other.
    if (other.size != size || other.content != content) {
        throw Error("A texture can be copied only into one of its size and kind");
    }
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.framebuffer.Id());
    glBlitFramebuffer(low.x, low.y, high.x, high.y, low.x, low.y, high.x, high.y,
                      content == Content::Depth ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void TextureTarget::BindTexture(int unit) const {
    // The unit stays active, so later texture binds go to it until another is chosen.
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, texture.Id());
}

}  // namespace Cordial::Gl
