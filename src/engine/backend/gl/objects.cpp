/*
 * Wraps the OpenGL ES objects that the renderer draws with: textures, framebuffers, vertex arrays,
 * shader programs and fixed state. OpenGL works on whatever is bound, so most functions here bind
 * their object first and leave it bound. Uniforms go to the program in use, so a variant has to be
 * chosen before its values are set. Shaders that fail to compile or link throw with the driver's
 * log.
 */
#include "engine/backend/gl/objects.h"

#include <array>
#include <stdexcept>

namespace brinehold::gl {
namespace {

// Colour and depth samples share this count, because a framebuffer whose attachments differ in it
// is incomplete.
constexpr GLsizei samples_per_pixel = 4;

void set_sampling(GLint filter, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    // Enlarging has no use for mipmaps, and OpenGL rejects their filters here, so each filter but
    // the nearest one becomes linear.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter == GL_NEAREST ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

/// A picture of one channel reads it in all four.
void spread_channels(int channels) {
    // The swizzle belongs to the texture and outlasts a reload, so it is also put back for four
    // channels, in case the same picture held one before.
    const bool one = channels == 1;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, one ? GL_RED : GL_GREEN);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, one ? GL_RED : GL_BLUE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, one ? GL_RED : GL_ALPHA);
}

/// A unit that no shader reads, so that loading a picture disturbs none that is bound for a draw.
void bind_for_loading(const Picture& picture) {
    // The calls that follow in each loader act on this binding, and the unit stays active
    // afterwards.
    picture.bind(7);
    // Rows of one channel need not take a multiple of four bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

/// The sized and the plain format of pixels with so many channels.
std::pair<GLint, GLenum> format_of(int channels) {
    // Any count but 1 is taken as four channels, so the pixels must then have four bytes each.
    return channels == 1 ? std::pair<GLint, GLenum>{GL_R8, GL_RED} : std::pair<GLint, GLenum>{GL_RGBA8, GL_RGBA};
}

/// Each pixel is the mean of four.
std::vector<std::uint8_t> shrunk(const std::uint8_t* pixels, Size from, Size to, int channels) {
    std::vector<std::uint8_t> smaller(std::size_t(to.x) * std::size_t(to.y) * std::size_t(channels));
    // Steps in bytes to the neighbouring pixels. A side that is only one pixel long has no
    // neighbour, so its step is 0 and the same pixel counts twice, which keeps the reads inside
    // the picture.
    const std::ptrdiff_t right = from.x > 1 ? channels : 0, above = from.y > 1 ? from.x * channels : 0;
    std::uint8_t* out = smaller.data();
    for (int y = 0; y < to.y; ++y)
        for (int x = 0; x < to.x; ++x) {
            // Multiplying before dividing finds the first of the source pixels. From 8 wide to 4,
            // x = 1 gives 1 * 8 / 4 = 2, and columns 2 and 3 are averaged.
            const std::uint8_t* in = pixels + std::ptrdiff_t(y * from.y / to.y * from.x + x * from.x / to.x) * channels;
            for (int i = 0; i < channels; ++i, ++in)
                *out++ = std::uint8_t((in[0] + in[right] + in[above] + in[above + right] + 2) / 4);
        }
    return smaller;
}

/// By hand, because the software renderer would compile shaders for it, which takes several frames.
void load_mipmaps(Size size, const std::uint8_t* pixels, int channels) {
    const auto [sized, plain] = format_of(channels);
    std::vector<std::uint8_t> smaller;
    // Goes on down to a single pixel, since a texture with a mipmap filter is incomplete if a
    // level is missing. A size of 8 by 2 gives 4 by 1, 2 by 1 and 1 by 1.
    for (GLint level = 1; size.x > 1 || size.y > 1; ++level) {
        const Size half = glm::max(size / 2, 1);
        // The exchange hands over the old size as the source while the new one takes its place.
        // From the second level on, the source is the vector being assigned to, which is replaced
        // only after the new level has been built from it.
        smaller = shrunk(pixels, std::exchange(size, half), half, channels);
        pixels = smaller.data();
        glTexImage2D(GL_TEXTURE_2D, level, sized, size.x, size.y, 0, plain, GL_UNSIGNED_BYTE, pixels);
    }
}

void attach_samples(GLuint renderbuffer, GLenum format, GLenum attachment, Size size) {
    // The caller must have bound the framebuffer that this is attached to.
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_per_pixel, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

void compile_into(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::array<char, 1024> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // This only marks the shader for deletion. It lives on while it is attached to the program,
    // and is not left behind if the check below throws.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(std::string("a shader does not compile: ") + log.data());
}

void set_capability(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

}  // namespace

void Picture::load(Size size, const std::uint8_t* pixels, GLint filter, GLint wrap, int channels) {
    bind_for_loading(*this);
    channels_ = channels;
    const auto [sized, plain] = format_of(channels);
    // Without pixels this only sets storage aside, with undefined contents, as a target needs
    // before it is drawn to.
    glTexImage2D(GL_TEXTURE_2D, 0, sized, size.x, size.y, 0, plain, GL_UNSIGNED_BYTE, pixels);
    set_sampling(filter, wrap);
    spread_channels(channels);
    // The other filters are those that read mipmaps.
    if (pixels && filter != GL_LINEAR && filter != GL_NEAREST) load_mipmaps(size, pixels, channels);
}

void Picture::load_rows(int width, int first, int end, const std::uint8_t* pixels) {
    bind_for_loading(*this);
    // The end row is not included, and the pixels begin with the first row to be replaced, not
    // with row 0. The picture must have been loaded before, since that sets its size and the
    // channels used here. Only the full-sized level changes.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, width, end - first, format_of(channels_).second, GL_UNSIGNED_BYTE,
                    pixels);
}

void Picture::load_depth(Size size) {
    bind_for_loading(*this);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size.x, size.y, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
    // OpenGL ES cannot filter plain depth values linearly, and a texture set to do so would be
    // incomplete.
    set_sampling(GL_NEAREST, GL_CLAMP_TO_EDGE);
}

void Picture::bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + GLenum(unit));
    glBindTexture(GL_TEXTURE_2D, name_.get());
}

void Surface::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // The viewport is not part of the framebuffer, so it would otherwise keep the size of the last
    // surface.
    glViewport(0, 0, size.x, size.y);
}

void Surface::clear(Color color) const {
    bind();
    // Clearing obeys the write masks, so a see-through draw before it, which turns depth writes
    // off, would otherwise leave the old depth in place.
    State{.depth_write = true}.apply();
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

Target& Target::fit(Size size, Depth depth) {
    // Only the size is compared, so a target has to be asked for the same kind of depth each time.
    // Nothing is bound on this path, so callers cannot count on the framebuffer being bound
    // afterwards.
    if (size == size_) return *this;
    size_ = size;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.get());
    if (depth == Depth::multisampled) {
        // Samples kept in renderbuffers cannot be read by a shader; they have to be copied into
        // another target first.
        attach_samples(color_samples_.get(), GL_RGBA8, GL_COLOR_ATTACHMENT0, size);
        attach_samples(depth_samples_.get(), GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT, size);
        return *this;
    }
    color_.load(size, nullptr);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_.name(), 0);
    if (depth == Depth::readable) {
        depth_.load_depth(size);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_.name(), 0);
    }
    return *this;
}

void Target::copy_into(const Target& other, bool with_depth) const {
    // Copying from a multisampled target merges its samples into one pixel each. That needs the
    // same rectangle on both sides, so the other target should have been fitted to the same size.
    // Depth can only be copied with the nearest filter.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.get());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.framebuffer_.get());
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y,
                      GL_COLOR_BUFFER_BIT | (with_depth ? GL_DEPTH_BUFFER_BIT : 0), GL_NEAREST);
}

void VertexArray::load_bytes(std::span<const std::byte> bytes, std::size_t stride,
                             std::initializer_list<Attribute> layout, GLenum usage) {
    glBindVertexArray(array_.get());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.get());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(bytes.size()), bytes.data(), usage);
    // Attributes are numbered in the order of the layout, which has to match the locations in the
    // vertex shader. Types other than float are scaled to their full range, so an unsigned byte of
    // 255 reads as 1.0.
    GLuint index = 0;
    for (const Attribute& attribute : layout) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index++, attribute.components, attribute.type, attribute.type != GL_FLOAT,
                              GLsizei(stride), reinterpret_cast<const void*>(attribute.offset));
    }
}

void VertexArray::load_indices(const std::vector<std::uint32_t>& indices) {
    // The vertex array remembers its index buffer, so it has to be bound first, or the indices
    // would go to whichever array was bound before.
    glBindVertexArray(array_.get());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(std::span(indices).size_bytes()), indices.data(), GL_STATIC_DRAW);
}

void VertexArray::draw_indexed(std::size_t first, std::size_t count) const {
    glBindVertexArray(array_.get());
    // OpenGL wants the start in bytes: a first index of 36 is an offset of 36 * 4 = 144.
    glDrawElements(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(first * sizeof(std::uint32_t)));
}

void VertexArray::draw(std::size_t first, std::size_t count) const {
    glBindVertexArray(array_.get());
    glDrawArrays(GL_TRIANGLES, GLint(first), GLsizei(count));
}

Program::Program(const std::string& vertex_source, const std::string& fragment_source) : name_(glCreateProgram()) {
    compile_into(name_, GL_VERTEX_SHADER, vertex_source);
    compile_into(name_, GL_FRAGMENT_SHADER, fragment_source);
    glLinkProgram(name_);
    GLint linked = 0;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (linked) return;
    std::array<char, 1024> log{};
    glGetProgramInfoLog(name_, log.size(), nullptr, log.data());
    throw std::runtime_error(std::string("a shader does not link: ") + log.data());
}

GLint Program::location(const char* uniform) {
    const auto [entry, is_new] = locations_.try_emplace(uniform);
    // Looked up once for each name. A uniform that this variant does not use gives -1, which is
    // remembered as well and which OpenGL ignores when it is set, so callers need not know which
    // ones a variant has.
    if (is_new) entry->second = glGetUniformLocation(name_, uniform);
    return entry->second;
}

void Program::set(const char* uniform, std::span<const Vec4> values) {
    // There must be at least one value, since the first is read for its address. An array is set
    // from its first element on.
    glUniform4fv(location(uniform), GLsizei(values.size()), &values.front().x);
}

void Program::set(const char* uniform, const Mat4& matrix) {
    glUniformMatrix4fv(location(uniform), 1, GL_FALSE, &matrix[0].x);
}

void Program::set(const char* uniform, const Picture& picture, int unit) {
    picture.bind(unit);
    glUniform1i(location(uniform), unit);
}

Program& Shader::use(std::initializer_list<bool> settings) {
    unsigned key = 0, bit = 0;
    // The first setting is the lowest bit. If only the first and fourth are on, the key is 1 + 8 =
    // 9, and the first and fourth switches are defined.
    for (const bool on : settings) key |= unsigned(on) << bit++;
    auto found = programs_.find(key);
    if (found == programs_.end()) {
        // The version has to be the very first line of a shader, so the head goes before
        // everything else. A variant is compiled when it is first asked for and then kept.
        std::string head = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n";
        for (std::size_t i = 0; i < switches_.size(); ++i)
            if (key >> i & 1) head += "#define " + switches_[i] + "\n";
        found = programs_.try_emplace(key, head + vertex_, head + fragment_).first;
    }
    found->second.use();
    return found->second;
}

void State::apply() const {
    // Everything is set each time, so that a draw never depends on what the one before it left
    // behind.
    set_capability(GL_DEPTH_TEST, depth_test);
    // Equal depth passes, so that a fill at the far end still shows where the depth is as it was
    // cleared.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(depth_write);
    glColorMask(color_write, color_write, color_write, color_write);
    set_capability(GL_CULL_FACE, cull_back);
    glFrontFace(GL_CW);
    set_capability(GL_BLEND, blend);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Vertices 0, 1 and 2 land at (-1, -1), (3, -1) and (-1, 3), one triangle that covers the whole
// surface, with v_uv running from 0 to 1 across the visible part. It lies at the greatest depth,
// behind anything drawn.
const char* const fill_vertex_shader = R"(
out vec2 v_uv;
void main() {
    v_uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(v_uv * 2.0 - 1.0, 1.0, 1.0);
})";

void fill_surface() {
    // The shader makes its corners from the vertex number alone, so no array is needed. The
    // program must already be in use.
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace brinehold::gl
