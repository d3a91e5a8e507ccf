#pragma once

#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/backend/gl/objects.h"
#include "engine/graphics/mesh.h"

namespace brinehold::gl {

struct LoadedMesh {
    VertexArray array;
    /// Where each slot's indices begin, and last where they all end.
    std::vector<std::size_t> slot_starts;
    /// The mesh let go of its geometry once this was loaded, so this is kept as long as the mesh is.
    bool only_copy = false;
};

/// The layout that the mesh shader reads.
void load_vertices(VertexArray& array, const std::vector<Vertex>& vertices, GLenum usage);

/// OpenGL's copies of meshes and textures. Each is loaded when first drawn, again when changed, and is let go
/// when it has not been drawn for a long while, but for the only copy of a mesh.
class Store {
public:
    const LoadedMesh& mesh(const MeshPtr& mesh);
    /// None is plain white.
    const Picture& picture(const TexturePtr& texture);
    /// Loads it now and keeps it as long as it is drawn now and then, however many others there are.
    void preload(const TexturePtr& texture);
    /// Whether `picture` would have nothing to do.
    bool holds(const TexturePtr& texture) const;
    /// From now on the texture shows what is drawn here.
    const Target& target_of(const TexturePtr& texture);
    /// Once in each drawn frame. Frees the copies of what no longer exists or is no longer drawn, and those of
    /// pictures not drawn for a short while when they take more than `bytes_of_pictures`.
    void sweep();
    /// What the copies of pictures take, but those of cameras.
    std::size_t bytes_of_pictures() const;

    std::size_t picture_budget = std::size_t(16) << 20;

private:
    template <class Original, class Copy>
    struct Entry {
        std::weak_ptr<Original> original;
        std::optional<std::uint32_t> version;
        Copy copy;
        long last_used = 0;
    };
    struct LoadedTexture {
        Picture picture;
        std::optional<Target> target;
        std::size_t bytes = 0;
        bool preloaded = false;
    };

    template <class Original, class Copy>
    using Table = std::unordered_map<const Original*, Entry<Original, Copy>>;

    template <class Original, class Copy>
    Entry<Original, Copy>& find(Table<Original, Copy>& table, const std::shared_ptr<Original>& original);

    Table<Mesh, LoadedMesh> meshes_;
    Table<Texture, LoadedTexture> textures_;
    long frame_ = 0;
    TexturePtr white_ = std::make_shared<Texture>(Bitmap(1, 1, Color::white));
};

}  // namespace brinehold::gl
