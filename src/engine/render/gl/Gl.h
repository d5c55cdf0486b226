#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

/// Thin owners of OpenGL ES objects. Each needs a current context from its creation to its end.
namespace Cordial::Gl {

/// The graphics driver refused a shader or a framebuffer.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One object of the graphics driver, deleted with this.
class Object {
public:
    enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

    explicit Object(Kind kind);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    unsigned Id() const { return id; }

private:
    Kind kind;
    unsigned id = 0;
};

/// A linked pair of shaders. The sources leave out the version and the default precision.
class Program {
public:
    /// `defines` is put before both sources.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = {});

    void Use() const;

    // The program must be in use. Names are literals; one that the shaders lack is ignored.
    void Set(const char* name, int value);
    void Set(const char* name, float value);
    void Set(const char* name, Vec2 value);
    void Set(const char* name, Vec3 value);
    void Set(const char* name, Vec4 value);
    void Set(const char* name, const Color& value);
    void Set(const char* name, const glm::mat3& value);
    void Set(const char* name, const Mat4& value);

private:
    int Location(const char* name);

    Object program{Object::Kind::Program};
    std::vector<std::pair<const char*, int>> locations;
};

/// One input of a vertex shader; its place in the list is its `layout(location)`.
struct Attribute {
    enum class Type { Float, UnitByte };

    Type type;
    int count;
    std::size_t offset;
};

/// Indexed triangles in the driver's memory.
class Geometry {
public:
    Geometry(std::size_t vertexSize, std::initializer_list<Attribute> attributes);

    template <class Vertex>
    void Upload(const std::vector<Vertex>& vertices, std::span<const std::uint32_t> indices) {
        UploadBytes(std::as_bytes(std::span(vertices)), indices);
    }

    void Draw(std::size_t firstIndex, std::size_t indexCount) const;
    /// Differs after every upload, from that of any other geometry's upload too.
    std::uint64_t Revision() const { return revision; }

private:
    void UploadBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);

    Object array{Object::Kind::VertexArray};
    Object vertexBuffer{Object::Kind::Buffer};
    Object indexBuffer{Object::Kind::Buffer};
    bool wasUploaded = false;
    std::uint64_t revision = 0;
};

/// Blends premultiplied colours; a colour whose alpha is 0 is added.
void SetBlending(bool isOn);

}  // namespace Cordial::Gl
