#include "engine/backend/gl/store.h"

#include <algorithm>

namespace brinehold::gl {
namespace {

/// Loading a copy again is quick, but a picture that has let go of its pixels must first be made again, so a screen
/// that is left and soon opened again finds its copies here.
constexpr long frames_kept_unused = 1800;
/// Beyond the budget, a picture not drawn for this long is let go sooner: it is no longer on screen.
constexpr long frames_kept_over_budget = 300;

/// Filtering straight alpha would darken the edges of shapes.
std::vector<std::uint8_t> premultiplied(const std::uint8_t* first, const std::uint8_t* last) {
    std::vector<std::uint8_t> rgba(first, last);
    // By pointer and without a branch, so that the compiler does many pixels at once.
    for (std::uint8_t *pixel = rgba.data(), *end = pixel + rgba.size(); pixel != end; pixel += 4) {
        const std::uint16_t alpha = pixel[3];
        for (int i = 0; i < 3; ++i) pixel[i] = std::uint8_t(std::uint16_t(pixel[i] * alpha + 127) / 255);
        pixel[3] = std::uint8_t(alpha);
    }
    return rgba;
}

}  // namespace

void load_vertices(VertexArray& array, const std::vector<Vertex>& vertices, GLenum usage) {
    array.load(vertices,
               {{3, offsetof(Vertex, position)},
                {3, offsetof(Vertex, normal)},
                {2, offsetof(Vertex, uv)},
                {4, offsetof(Vertex, color)}},
               usage);
}

template <class Original, class Copy>
auto Store::find(Table<Original, Copy>& table, const std::shared_ptr<Original>& original) -> Entry<Original, Copy>& {
    Entry<Original, Copy>& entry = table[original.get()];
    // Also when a new original has taken the address of one that is gone.
    if (entry.original.expired()) entry = {.original = original};
    entry.last_used = frame_;
    return entry;
}

const LoadedMesh& Store::mesh(const MeshPtr& mesh) {
    auto& entry = find(meshes_, mesh);
    if (entry.version == mesh->version()) return entry.copy;
    const Geometry& geometry = mesh->geometry();
    std::vector<std::uint32_t> indices;
    entry.copy.slot_starts = {0};
    for (const auto& slot : geometry.slots) {
        indices.insert(indices.end(), slot.begin(), slot.end());
        entry.copy.slot_starts.push_back(indices.size());
    }
    load_vertices(entry.copy.array, geometry.vertices, entry.version ? GL_STREAM_DRAW : GL_STATIC_DRAW);
    entry.copy.array.load_indices(indices);
    entry.version = mesh->version();
    // One copy is enough, and this one is kept: making a mesh again may take longer than a frame.
    entry.copy.only_copy = mesh->let_go();
    return entry.copy;
}

const Picture& Store::picture(const TexturePtr& texture) {
    if (!texture) return picture(white_);
    auto& entry = find(textures_, texture);
    if (entry.copy.target) return entry.copy.target->color();
    if (entry.version == texture->version()) return entry.copy.picture;
    const Bitmap& bitmap = texture->bitmap();
    const std::size_t row_bytes = std::size_t(bitmap.width) * std::size_t(bitmap.channels);
    std::vector<std::uint8_t> copy;
    const auto rows = [&](int first, int end) {
        const std::uint8_t* start = bitmap.bytes.data() + std::size_t(first) * row_bytes;
        // White is the same premultiplied.
        if (bitmap.channels == 1) return start;
        copy = premultiplied(start, bitmap.bytes.data() + std::size_t(end) * row_bytes);
        return static_cast<const std::uint8_t*>(copy.data());
    };
    // A page of glyphs gains a few at a time.
    if (const auto [first, end] = entry.version && !texture->mipmaps ? texture->rows_changed_since(*entry.version)
                                                                     : std::pair{0, bitmap.height};
        first > 0 || end < bitmap.height)
        entry.copy.picture.load_rows(bitmap.width, first, end, rows(first, end));
    else {
        entry.copy.picture.load({bitmap.width, bitmap.height}, rows(0, bitmap.height),
                                texture->mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR,
                                texture->repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE, bitmap.channels);
        // The smaller levels add a third.
        entry.copy.bytes = std::size_t(bitmap.height) * row_bytes * (texture->mipmaps ? 4 : 3) / 3;
    }
    entry.version = texture->version();
    // One copy is enough. If this one is let go in turn, the picture is made again the next time it is drawn.
    texture->let_go();
    return entry.copy.picture;
}

void Store::preload(const TexturePtr& texture) {
    picture(texture);
    if (texture) find(textures_, texture).copy.preloaded = true;
}

bool Store::holds(const TexturePtr& texture) const {
    if (!texture) return true;
    const auto found = textures_.find(texture.get());
    if (found == textures_.end() || found->second.original.expired()) return false;
    return found->second.copy.target || found->second.version == texture->version();
}

const Target& Store::target_of(const TexturePtr& texture) {
    std::optional<Target>& target = find(textures_, texture).copy.target;
    if (!target) target.emplace();
    return target->fit(Size{texture->size()}, Target::Depth::readable);
}

void Store::sweep() {
    ++frame_;
    const auto orphaned = [](const auto& entry) { return entry.second.original.expired(); };
    const auto unused = [this](const auto& entry) { return frame_ - entry.second.last_used > frames_kept_unused; };
    std::erase_if(
        meshes_, [&](const auto& entry) { return orphaned(entry) || (unused(entry) && !entry.second.copy.only_copy); });
    // What a camera drew could not be loaded again.
    std::erase_if(textures_,
                  [&](const auto& entry) { return orphaned(entry) || (unused(entry) && !entry.second.copy.target); });

    std::size_t bytes = bytes_of_pictures();
    if (bytes <= picture_budget) return;
    // The longest unused first. Neither what a camera drew, nor what was loaded ahead of its screen, nor a picture
    // too slow to make for a frame, whose screen would pay for loading it again.
    std::vector<std::pair<long, const Texture*>> idle;
    for (const auto& [original, entry] : textures_)
        if (!entry.copy.target && !entry.copy.preloaded && !original->keeps_pixels &&
            frame_ - entry.last_used > frames_kept_over_budget)
            idle.emplace_back(entry.last_used, original);
    std::ranges::sort(idle);
    for (const auto& [last_used, original] : idle) {
        if (bytes <= picture_budget) break;
        const auto found = textures_.find(original);
        bytes -= found->second.copy.bytes;
        textures_.erase(found);
    }
}

std::size_t Store::bytes_of_pictures() const {
    std::size_t bytes = 0;
    for (const auto& [original, entry] : textures_) bytes += entry.copy.bytes;
    return bytes;
}

}  // namespace brinehold::gl
