#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/drawable.h"
#include "engine/scene/scene.h"

namespace brinehold {

/// What shiny things mirror: a box of surroundings, reduced to three bands.
struct Cubemap {
    Color above = Color::hex(0x6ea6e0), around = Color::hex(0xd5e8f2), below = Color::hex(0x1c4a5e);
};

struct Lighting {
    Color ambient = Color::hex(0x8c99a8);
    Cubemap reflection;
    /// Plain fog that thickens with distance, apart from the haze of a camera's `ScreenPass`.
    bool fog = false;
    Color fog_color = Color::grey;
    /// The share of the light that is lost in a metre.
    float fog_density = 0.01f;

    /// 0 by day to 1 at night, going by the ambient light.
    float darkness() const;
};

struct GraphicsSettings {
    static constexpr std::array<std::string_view, 6> quality_names{"LOWEST", "LOW", "MEDIUM", "HIGH", "BEST", "ULTRA"};

    /// An index into `quality_names`. It sets the fineness of the sea and the ground, and the number of particles.
    int quality = 3;
    /// The world is drawn at this share of the screen's width and height; widgets always at the whole.
    float render_scale = 1;

    /// `quality`, brought into range.
    std::size_t level() const { return std::size_t(glm::clamp(quality, 0, int(quality_names.size()) - 1)); }
};

/// Everything that there is to draw: `graphics()`, or `scene.system<Graphics>()`. It runs the virtual cameras and the
/// visibility events, whether or not anything is drawn.
class Graphics : public System {
public:
    explicit Graphics(Scene& scene) : scene_(scene) {}

    Lighting lighting;
    GraphicsSettings settings;
    /// Answers the named input axes of every orbit camera.
    std::function<float(const std::string& axis_name)> axis_provider;
    /// The object that carries the world, if it may be shifted. Particles, wakes and ripples keep their place on it.
    Ref<Object> world_origin;
    /// Metres a second.
    Vec3 wind{0};

    Vec3 origin() const { return world_origin ? world_origin->position() : Vec3{0}; }

    /// The live drawables of one kind: `all<MeshRenderer>()`.
    template <class T>
    std::vector<T*> all() const {
        std::vector<T*> found;
        for (Drawable* drawable : drawables_[std::size_t(T::kind)]) found.push_back(static_cast<T*>(drawable));
        return found;
    }
    /// The camera that fills the screen, or none.
    Camera* screen_camera() const;

    void update_cameras() override;
    void update_visibility() override;

private:
    friend class CameraBrain;
    friend class Drawable;
    friend class MeshRenderer;
    friend class VirtualCamera;

    void add(Drawable& drawable);
    void remove(Drawable& drawable);

    Scene& scene_;
    std::array<std::vector<Drawable*>, std::size_t(Drawable::Kind::count)> drawables_;
    /// In the order in which they became live.
    Refs<VirtualCamera> virtual_cameras_;
    Refs<CameraBrain> brains_;
    Refs<MeshRenderer> watched_;
};

inline Graphics& graphics() { return Scene::current().system<Graphics>(); }
inline Lighting& lighting() { return graphics().lighting; }
inline GraphicsSettings& graphics_settings() { return graphics().settings; }

}  // namespace brinehold
