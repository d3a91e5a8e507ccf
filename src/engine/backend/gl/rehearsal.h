#pragma once

#include <deque>
#include <functional>
#include <set>

#include "engine/backend/gl/world_passes.h"

namespace brinehold::gl {

/// Gets the world ready to be drawn while a menu hides it. The first sight of a thing costs its mesh, its textures and
/// the compiling of its shader, which the driver puts off until a draw; so this draws one of everything, unseen.
class Rehearsal {
public:
    Rehearsal(Store& store, WorldPasses& passes) : store_(store), passes_(passes) {}

    /// Works for part of a frame, until all is done for this scene. It may scribble on `screen`.
    /// The slowest chores are the least pressing, and wait until the player is not about to tap.
    void carry_on(Scene& scene, Surface screen, bool player_is_idle);

private:
    using Chore = std::function<void(const View&)>;

    void plan(Scene& scene);
    void plan_object(const Object& object, bool preloaded);
    void plan_camera(Ref<Camera> camera);
    void plan_sea(Ref<Ocean> ocean);
    void plan_sky(Ref<Sky> sky);
    void plan_material(const MaterialPtr& material);
    /// By day in its turn, and under lamps when all else is done.
    void plan_lit(const Chore& draw);
    void load(MeshRenderer& renderer);

    Store& store_;
    WorldPasses& passes_;
    /// Any camera will do for a view. The plan lasts as long as it does.
    Ref<Camera> camera_;
    Target scrap_;
    Surface screen_{};
    std::deque<Chore> chores_, last_chores_;
    std::set<unsigned> kinds_of_material_;
};

}  // namespace brinehold::gl
