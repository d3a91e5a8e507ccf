#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/graphics/texture.h"

// Thin owners of OpenGL's objects. Colours in textures and targets are premultiplied by their alpha.
namespace brinehold::gl {

using Size = glm::ivec2;

/// One object's name, made on first use and deleted with this.
template <void (*generate)(GLsizei, GLuint*), void (*destroy)(GLsizei, const GLuint*)>
class Name {
public:
    Name() = default;
    Name(Name&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    Name& operator=(Name&& other) noexcept { return std::swap(name_, other.name_), *this; }
    ~Name() {
        if (name_) destroy(1, &name_);
    }

    GLuint get() const {
        if (!name_) generate(1, &name_);
        return name_;
    }
    bool made() const { return name_ != 0; }

private:
    mutable GLuint name_ = 0;
};
using Buffer = Name<glGenBuffers, glDeleteBuffers>;

class Picture {
public:
    /// `pixels` may be none. A `filter` with mipmaps makes them. With one channel, each pixel is white with that
    /// alpha, which premultiplied is that value in every channel.
    void load(Size size, const std::uint8_t* pixels, GLint filter = GL_LINEAR, GLint wrap = GL_CLAMP_TO_EDGE,
              int channels = 4);
    /// The channels as they are, not premultiplied.
    void load(const Bitmap& data, GLint filter, GLint wrap) {
        load({data.width, data.height}, data.bytes.data(), filter, wrap, data.channels);
    }
    /// Over rows of what was loaded, with as many channels; `pixels` starts at the first of them. No mipmaps are
    /// made again.
    void load_rows(int width, int first, int end, const std::uint8_t* pixels);
    void load_depth(Size size);
    void bind(int unit) const;
    GLuint name() const { return name_.get(); }
    bool loaded() const { return name_.made(); }

private:
    Name<glGenTextures, glDeleteTextures> name_;
    int channels_ = 4;
};

/// Somewhere to draw. Framebuffer 0 is the window.
struct Surface {
    GLuint framebuffer;
    Size size;

    void bind() const;
    /// Binds it, too.
    void clear(Color color) const;
    bool operator==(const Surface&) const = default;
};

/// A framebuffer with its pictures.
class Target {
public:
    enum class Depth { none, readable, multisampled };

    /// Makes it anew if its size is another.
    Target& fit(Size size, Depth depth = Depth::none);
    Surface surface() const { return {framebuffer_.get(), size_}; }
    Size size() const { return size_; }
    const Picture& color() const { return color_; }
    const Picture& depth() const { return depth_; }
    void copy_into(const Target& other, bool with_depth) const;

private:
    Name<glGenFramebuffers, glDeleteFramebuffers> framebuffer_;
    Name<glGenRenderbuffers, glDeleteRenderbuffers> color_samples_, depth_samples_;
    Picture color_, depth_;
    Size size_{0};
};

/// Vertices, and perhaps indices, with their layout. Attributes are numbered in the order given.
class VertexArray {
public:
    struct Attribute {
        GLint components;
        std::size_t offset;
        /// Bytes are read as 0..1.
        GLenum type = GL_FLOAT;
    };

    template <class V>
    void load(const std::vector<V>& vertices, std::initializer_list<Attribute> layout, GLenum usage) {
        load_bytes(std::as_bytes(std::span(vertices)), sizeof(V), layout, usage);
    }
    void load_indices(const std::vector<std::uint32_t>& indices);
    void draw_indexed(std::size_t first, std::size_t count) const;
    void draw(std::size_t first, std::size_t count) const;

private:
    void load_bytes(std::span<const std::byte> bytes, std::size_t stride, std::initializer_list<Attribute> layout,
                    GLenum usage);

    Name<glGenVertexArrays, glDeleteVertexArrays> array_;
    Buffer vertices_, indices_;
};

class Program {
public:
    /// Throws with the compiler's words if either source is at fault.
    Program(const std::string& vertex_source, const std::string& fragment_source);
    ~Program() { glDeleteProgram(name_); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void use() const { glUseProgram(name_); }
    // Uniforms are named by string literals. One that the program lacks is ignored.
    void set(const char* uniform, Vec4 value) { set(uniform, std::span(&value, 1)); }
    void set(const char* uniform, Color color) { set(uniform, Vec4{color.rgb(), color.a}); }
    void set(const char* uniform, std::span<const Vec4> values);
    void set(const char* uniform, const Mat4& matrix);
    void set(const char* uniform, const Picture& picture, int unit);

private:
    GLint location(const char* uniform);

    GLuint name_;
    std::map<const char*, GLint> locations_;
};

/// A pair of sources with switches, compiled for each setting of them that is asked for. The software renderer runs
/// both sides of a branch, so a switch is the only way not to pay for something.
class Shader {
public:
    Shader(std::string vertex_source, std::string fragment_source, std::vector<std::string> switches = {})
        : vertex_(std::move(vertex_source)), fragment_(std::move(fragment_source)), switches_(std::move(switches)) {}

    /// Makes the program current, with the switches in their order defined or not.
    Program& use(std::initializer_list<bool> settings = {});

private:
    std::string vertex_, fragment_;
    std::vector<std::string> switches_;
    std::map<unsigned, Program> programs_;
};

/// The fixed switches of a draw.
struct State {
    bool depth_test = false, depth_write = false, color_write = true;
    bool cull_back = false;
    /// By premultiplied alpha.
    bool blend = false;

    void apply() const;
};

/// A vertex shader for `fill_surface`, which gives `v_uv` from 0 to 1 at the far plane.
extern const char* const fill_vertex_shader;
/// Draws over the whole of the bound surface.
void fill_surface();

}  // namespace brinehold::gl
