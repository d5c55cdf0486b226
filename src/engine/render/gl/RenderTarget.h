#pragma once

#include "engine/render/gl/Gl.h"

namespace Cordial {
class Texture;
}

namespace Cordial::Gl {

/// An anti-aliased surface to draw on, and the plain one that it is resolved into.
class RenderTarget {
public:
    /// The plain surface is `texture` when one is given, which must be of this size.
    RenderTarget(glm::ivec2 size, const Texture* texture);

    glm::ivec2 Size() const { return size; }

    /// Draws go to the anti-aliased surface, which has a depth buffer.
    void Bind() const;
    /// Draws go to the plain surface.
    void BindPlain() const;
    void Resolve() const;
    /// Copies the plain surface to the window's back buffer.
    void CopyToWindow() const;

private:
    glm::ivec2 size;
    Object samples{Object::Kind::Framebuffer};
    Object sampleColor{Object::Kind::Renderbuffer};
    Object sampleDepth{Object::Kind::Renderbuffer};
    Object plain{Object::Kind::Framebuffer};
    Object plainColor{Object::Kind::Renderbuffer};
};

/// A texture that one pass draws on and a later one reads.
class TextureTarget {
public:
    enum class Content { Color, Depth };  ///< Shaders read depth through a `sampler2DShadow`.

    TextureTarget(glm::ivec2 size, Content content);

    /// Clears it, to transparent or to farthest, and makes draws go to it.
    void Begin() const;
    /// Makes draws go to it, over what it holds.
    void Resume() const;
    void BindTexture(int unit) const;
    /// Copies the texels from `low` up to but not including `high` into the same place of one of its size and kind.
    void CopyTo(const TextureTarget& other, glm::ivec2 low, glm::ivec2 high) const;

private:
    glm::ivec2 size;
    Content content;
    Object framebuffer{Object::Kind::Framebuffer};
    Object texture{Object::Kind::Texture};
};

}  // namespace Cordial::Gl
