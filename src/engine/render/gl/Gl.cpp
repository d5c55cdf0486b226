/*
 * Owns OpenGL ES objects and turns shader text and vertex lists into draw calls. An Object makes
 * its driver name when constructed and deletes it when destroyed, so a Program whose constructor
 * throws still frees what it made. Drawing goes through the context's global state: a program is
 * put in use and given its uniforms, then an uploaded Geometry is drawn. Bindings are left in
 * place afterwards, so later code must bind what it needs.
 */
#include "engine/render/gl/Gl.h"

#include <GLES3/gl3.h>

#include <array>
#include <string>

namespace Cordial::Gl {

namespace {

constexpr std::string_view Preamble = "#version 300 es\nprecision highp float;\n";

using LogText = std::array<char, 2048>;

// GLSL wants `#version` first, so the preamble leads, and the line break after `defines` ends a
// last directive that lacks one. The shader is attached before its status is read, so after a
// throw the deletion of the program frees the shader too.
void AttachShader(GLuint program, GLenum stage, std::string_view defines, std::string_view body) {
    const std::string source = fmt::format("{}{}\n{}", Preamble, defines, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lives on for as long as it is attached.

    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (isCompiled == GL_FALSE) {
        // The zero fill keeps the text terminated whatever the driver writes; a longer log is cut
        // to 2047 characters.
        LogText log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        throw Error(fmt::format("A shader does not compile: {}", log.data()));
    }
}

const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): the API takes offsets so.
}

}  // namespace

Object::Object(Kind kind) : kind(kind) {
    switch (kind) {
    case Kind::Buffer: glGenBuffers(1, &id); break;
    case Kind::VertexArray: glGenVertexArrays(1, &id); break;
    case Kind::Texture: glGenTextures(1, &id); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &id); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &id); break;
    case Kind::Program: id = glCreateProgram(); break;
    }
    // No generated name is 0, so an id that is still 0 means that the call made nothing. The
    // destructor does not run after this throw, and has nothing to delete.
    if (id == 0) {
        throw Error("Nothing can be drawn without an OpenGL ES 3 context");
    }
}

Object::~Object() {
    switch (kind) {
    case Kind::Buffer: glDeleteBuffers(1, &id); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &id); break;
    case Kind::Texture: glDeleteTextures(1, &id); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &id); break;
    case Kind::Program: glDeleteProgram(id); break;
    }
}

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines) {
    AttachShader(program.Id(), GL_VERTEX_SHADER, defines, vertexSource);
    AttachShader(program.Id(), GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(program.Id());

    GLint isLinked = GL_FALSE;
    glGetProgramiv(program.Id(), GL_LINK_STATUS, &isLinked);
    if (isLinked == GL_FALSE) {
        LogText log{};
        glGetProgramInfoLog(program.Id(), log.size(), nullptr, log.data());
        throw Error(fmt::format("Two shaders do not link: {}", log.data()));
    }
}

void Program::Use() const {
    glUseProgram(program.Id());
}

int Program::Location(const char* name) {
    // This compares addresses, not text, so a name must keep its address and its text. Equal text
    // at a second address only adds a second entry. The -1 of a missing uniform is stored too, and
    // the glUniform calls ignore it.
    const auto known = std::ranges::find(locations, name, &std::pair<const char*, int>::first);
    if (known != locations.end()) {
        return known->second;
    }
    return locations.emplace_back(name, glGetUniformLocation(program.Id(), name)).second;
}

void Program::Set(const char* name, int value) {
    glUniform1i(Location(name), value);
}

void Program::Set(const char* name, float value) {
    glUniform1f(Location(name), value);
}

void Program::Set(const char* name, Vec2 value) {
    glUniform2f(Location(name), value.x, value.y);
}

void Program::Set(const char* name, Vec3 value) {
    glUniform3f(Location(name), value.x, value.y, value.z);
}

void Program::Set(const char* name, Vec4 value) {
    glUniform4f(Location(name), value.x, value.y, value.z, value.w);
}

void Program::Set(const char* name, const Color& value) {
    glUniform4f(Location(name), value.r, value.g, value.b, value.a);
}

void Program::Set(const char* name, const glm::mat3& value) {
    glUniformMatrix3fv(Location(name), 1, GL_FALSE, &value[0][0]);
}

void Program::Set(const char* name, const Mat4& value) {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0][0]);
}

Geometry::Geometry(std::size_t vertexSize, std::initializer_list<Attribute> attributes) {
    glBindVertexArray(array.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Id());
    // The vertex array records this binding, so the array must be bound first. Later calls bind
    // only the array and get the indices with it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Id());
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        const bool isFloat = attribute.type == Attribute::Type::Float;
        glEnableVertexAttribArray(location);
        // Each attribute also captures the buffer now bound to GL_ARRAY_BUFFER. Bytes are
        // normalised, so 255 reaches the shader as 1.0.
        glVertexAttribPointer(location++, attribute.count, isFloat ? GL_FLOAT : GL_UNSIGNED_BYTE,
                              isFloat ? GL_FALSE : GL_TRUE, static_cast<GLsizei>(vertexSize),
                              BufferOffset(attribute.offset));
    }
}

void Geometry::UploadBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) {
    static std::uint64_t uploads = 0;
    // One counter serves all geometries, and 0 is left to those never uploaded.
    revision = ++uploads;
    // The first upload is hinted as lasting; a second one shows that the data changes, so the hint
    // becomes streaming.
    const GLenum usage = std::exchange(wasUploaded, true) ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    glBindVertexArray(array.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
}

void Geometry::Draw(std::size_t firstIndex, std::size_t indexCount) const {
    glBindVertexArray(array.Id());
    // The offset is in bytes: a start at index 6 gives 6 * 4 = 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   BufferOffset(firstIndex * sizeof(std::uint32_t)));
}

void SetBlending(bool isOn) {
    if (isOn) {
        glEnable(GL_BLEND);
        // White at half alpha, premultiplied to 0.5, over 0.2 gives 0.5 + 0.2 * (1 - 0.5) = 0.6.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
}

}  // namespace Cordial::Gl
