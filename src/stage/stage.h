#pragma once

#include <map>
#include <typeindex>

#include "engine/scene/bind.h"
#include "engine/scene/scene.h"

namespace brinehold {

/// What the builders of the game scene share. It lives as long as the scene, so a template's builder may keep it.
///
/// The roots that `GameManager` names (`point_of_origin`, `world`, `boat`, `boat_group`, `pins`, `zones`, `extras`,
/// `cull_sensors`, `discovery`, `locations`, `props`, `shop`, `prop_scene`, `aquarium_scene`) and the layers exist
/// before any builder runs.
class Stage : public System {
public:
    explicit Stage(Scene& scene) : scene_(scene) {}

    Scene& scene() const { return scene_; }
    Content& content() const { return *scene_.platform().content; }

    /// The scene's only `T`: a manager, a screen, a rig. The first request makes it, on a shown object of its own at
    /// the top of the scene, so any builder can refer to it; its own builder moves that object to where it belongs.
    template <class T>
    T& single() {
        Component*& component = singles_[typeid(T)];
        if (!component) component = &add_single_object(typeid(T)).add<T>();
        return static_cast<T&>(*component);
    }

private:
    Object& add_single_object(const std::type_info& type);

    Scene& scene_;
    std::map<std::type_index, Component*> singles_;
};

/// Builds the loading screen, which goes on to load the game scene.
void build_boot_scene(Scene& scene);
/// Builds the game scene: every manager, screen and piece of the world.
void build_game_scene(Scene& scene);

}  // namespace brinehold
