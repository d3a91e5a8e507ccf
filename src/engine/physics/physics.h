#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"

namespace brinehold {

struct RayHit {
    Collider* collider = nullptr;
    /// On the collider's surface; for a sphere cast, the sphere's leading point.
    Vec3 point{0};
    /// How far along the ray it was met.
    float distance = 0;
};

/// The scene's bodies, contacts, triggers and queries: `scene.system<Physics>()`, or `physics()`.
class Physics : public System {
public:
    static constexpr float unlimited = std::numeric_limits<float>::infinity();
    static constexpr std::uint32_t all_layers = ~0u;

    explicit Physics(Scene& scene);
    ~Physics() override;

    Vec3 gravity{0, -9.81f, 0};

    // Every layer meets every other until told otherwise. Queries take no notice of this.

    void set_layers_meet(std::string_view a, std::string_view b, bool meet);
    /// `layer` meets these and no other, now or named later.
    void meet_only(std::string_view layer, std::initializer_list<std::string_view> others);
    bool layers_meet(int a, int b) const { return (meets_[a] >> b & 1) && (meets_[b] >> a & 1); }

    // Queries see live colliders, triggers too, where they are at this moment. They give one hit a collider, the
    // nearest first, and pass over a collider that the ray starts inside.

    std::vector<RayHit> raycast_all(Ray ray, float length = unlimited, std::uint32_t mask = all_layers) const;
    std::optional<RayHit> raycast(Ray ray, float length = unlimited, std::uint32_t mask = all_layers) const;
    std::vector<RayHit> sphere_cast_all(Ray ray, float radius, float length = unlimited,
                                        std::uint32_t mask = all_layers) const;

    void begin_frame() override;
    void step_physics(float dt) override;
    void end_physics(float blend) override;

private:
    friend class Body;
    friend class Collider;
    friend class Rope;
    class Solver;

    /// Two colliders that touch, and the life of each in which they began to.
    struct Touch {
        Ref<Collider> a, b;
        std::uint32_t life_a = 0, life_b = 0;
    };

    static Touch touch_of(Collider& a, Collider& b) { return {a, b, a.lives_, b.lives_}; }
    /// Neither side has been switched off since.
    static bool holds(const Touch& touch);
    static bool among(const Touch& touch, const std::vector<Touch>& touches);
    static void send(const Touch& touch, void (Component::*hook)(Collider&));
    void present_bodies(float blend);
    std::vector<Touch> move_bodies(float dt);
    std::vector<Collider*> solids_near(const Collider& hull, float reach) const;
    std::vector<Touch> find_overlaps() const;
    void send_collisions(std::vector<Touch> contacts);
    void send_triggers(std::vector<Touch> overlaps);

    Scene& scene_;
    std::unique_ptr<Solver> solver_;
    std::array<std::uint32_t, 32> meets_;
    std::vector<Body*> bodies_;
    std::vector<Collider*> colliders_;
    std::vector<Rope*> ropes_;
    std::vector<Touch> overlaps_, contacts_;
};

inline Physics& physics() { return Scene::current().system<Physics>(); }

}  // namespace brinehold
