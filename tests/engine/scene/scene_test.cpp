/*
 * Checks the order in which a scene calls its components' hooks, resumes routines, loads other
 * scenes and plays animator states. Components append a word to one shared diary for each hook,
 * and a test compares the whole text, so an extra, missing or misplaced call fails it. Reading the
 * diary also empties it, which lets a test discard what its set-up wrote.
 */
#include <utility>

#include "engine/scene/animator.h"
#include "support/test_scene.h"

namespace brinehold {
namespace {

/// Writes its hooks into a shared diary.
struct Diarist : Component {
    Diarist(std::string& diary, std::string name) : diary(diary), name(std::move(name)) {}
    std::string& diary;
    std::string name;
    std::function<void()> each_update;

    // The trailing space is part of the format that the expected texts rely on.
    void note(const char* hook) { diary += name + "." + hook + " "; }
    void on_create() override { note("create"); }
    void on_enable() override { note("enable"); }
    void on_start() override { note("start"); }
    void on_disable() override { note("disable"); }
    void on_destroy() override { note("destroy"); }
    void on_update() override {
        // Noted before the callback runs, so whatever the callback sets off comes after this
        // update in the diary.
        note("update");
        if (each_update) each_update();
    }
};

struct Scenes : SceneTest {
    std::string diary;
    // Its object has no name, which is why a log line about its routines reads "routine of : ".
    Component& host = scene.add_object().add<Component>();

    Diarist& add(Object& object, const char* name) { return object.add<Diarist>(diary, name); }
    Diarist& add(const char* name) { return add(scene.add_object(name), name); }
    std::string read() { return std::exchange(diary, ""); }

    // `word` is kept as a bare pointer until the wait ends, so pass a literal or something else
    // that lives as long.
    Routine note_after(Wait wait, const char* word) {
        co_await wait;
        diary += word;
    }
};

TEST_F(Scenes, EveryComponentIsCreatedBeforeAnyIsEnabledEvenAHiddenOne) {
    scene.build([&] {
        add("a");
        add("hidden").hide();
        add("b");
        EXPECT_EQ(read(), "");
    });
    run_frames(1);
    // Each hook runs for all components before the next hook begins. The hidden one is created but
    // gets no enable, start or update.
    EXPECT_EQ(read(), "a.create hidden.create b.create a.enable b.enable a.start b.start a.update b.update ");
}

TEST_F(Scenes, ActivityFollowsAncestorsAndLeavesTheOwnFlagAlone) {
    Object &shelf = scene.add_object(), &drawer = scene.add_object();
    Diarist& child = add(shelf.add_child(), "c");
    drawer.hide();
    read();

    shelf.hide();
    // `shown` is the object's own flag, while `active` also depends on its ancestors.
    EXPECT_TRUE(child.shown());
    EXPECT_FALSE(child.object().active());
    run_frames(1);
    shelf.show();
    child.object().set_parent(drawer);
    // The frame run while hidden adds no update, and moving under a hidden parent disables at
    // once.
    EXPECT_EQ(read(), "c.disable c.enable c.disable ");
    EXPECT_FALSE(drawer.shown());
}

TEST_F(Scenes, AnUpdateMayHideOrDestroyOthersWithoutSkippingTheRest) {
    Diarist &a = add("a"), &b = add("b"), &c = add("c");
    add("d");
    run_frames(1);
    read();
    const Ref<Diarist> doomed = c;
    b.each_update = [&] {
        a.hide();
        // Hiding itself also keeps b from running this again, when c would no longer exist.
        b.hide();
        c.object().destroy();
    };
    run_frames(1);
    EXPECT_EQ(read(), "a.update b.update a.disable b.disable c.disable c.destroy d.update ");
    add("takes the freed slot");
    // A reference must not take the newcomer for the destroyed component, even if it occupies the
    // same slot.
    EXPECT_FALSE(doomed);
    EXPECT_THROW(doomed->show(), std::logic_error);
}

TEST_F(Scenes, AFailingHookOrRoutineIsLoggedAndTheFrameGoesOn) {
    LogCapture log;
    // Using an empty reference throws. The error is logged under the object's name, and b still
    // gets its update.
    add("a").each_update = [] { Ref<Object>()->show(); };
    add("b");
    host.invoke_after(0, [] { throw std::runtime_error("late"); });
    run_frames(1);
    EXPECT_TRUE(read().ends_with("b.update "));
    EXPECT_EQ(log.errors, (std::vector<std::string>{"a: used a reference to no Object", "routine of : late"}));
}

TEST_F(Scenes, ReparentingKeepsPlaceRotationAndScaleInTheWorld) {
    Object &parent = scene.add_object(), &child = scene.add_object();
    parent.set_position({5, 0, 0});
    parent.set_euler({0, 90, 0});
    parent.set_local_scale({2, 30, 2});
    child.set_position({5, 3, 4});
    child.hide();
    child.set_parent(parent);
    // The child is (0, 3, 4) away from the parent. Undoing the 90 degree turn gives (-4, 3, 0),
    // and dividing by the scale gives (-2, 0.1, 0).
    EXPECT_LT(glm::distance(child.local_position(), Vec3{-2, 0.1f, 0}), 1e-5f);
    EXPECT_LT(glm::distance(child.forward(), axis::forward), 1e-5f);
    EXPECT_LT(glm::distance(child.world_scale(), Vec3{1}), 1e-5f);
    parent.set_position({6, 0, 0});
    EXPECT_NEAR(child.position().x, 6, 1e-5f);
    // The parent would become its own descendant.
    EXPECT_THROW(parent.set_parent(child), std::logic_error);
}

TEST_F(Scenes, RoutinesResumeAtTheirPlaceInTheFrame) {
    add("a");
    run_frames(1);
    read();
    // Started in the reverse of the order they resume in, so the result cannot come from the order
    // of starting.
    host.start_routine(note_after(end_of_frame, "end "));
    host.start_routine(note_after(next_frame, "next "));
    host.start_routine(note_after(physics_step, "physics "));
    // A frame exactly one physics step long, so that a step falls due in it.
    scene.run_frame(Scene::physics_step_seconds, [&] { diary += "draw "; });
    EXPECT_EQ(read(), "physics a.update next draw end ");
}

TEST_F(Scenes, PausingStopsGameTimeButNotRealTime) {
    host.start_routine(note_after(wait_seconds(0.5f), "game "));
    host.start_routine(note_after(wait_real_seconds(0.5f), "real "));
    scene.time_scale = 0;
    run_seconds(1);
    EXPECT_EQ(read(), "real ");
    scene.time_scale = 1;
    // 30 frames make the half second, so the wait must not have counted any of the paused time.
    run_frames(29);
    EXPECT_EQ(read(), "");
    run_frames(1);
    EXPECT_EQ(read(), "game ");
}

Routine hide_and_carry_on(Component* host, std::string* diary) {
    // The tween gives 0 at the moment it starts, before any frame, and ends on exactly 1.
    co_await tween(0.1f, Ease::linear, [=](float t) { *diary += t == 0 ? "0 " : t == 1 ? "1 " : ""; });
    // Hiding does not cut the routine off here: it runs on to its next wait and is dropped there.
    host->hide();
    *diary += "ran on ";
    co_await next_frame;
    *diary += "too far ";
}

TEST_F(Scenes, HidingStopsRoutinesAtTheirNextWaitButNotDelayedCalls) {
    const RoutineHandle routine = host.start_routine(hide_and_carry_on(&host, &diary));
    host.invoke_after(0.5f, [&] { diary += "delayed "; });
    EXPECT_EQ(read(), "0 ");
    run_seconds(0.2f);
    // Showing the host again does not bring the routine back. The delayed call falls due later, at
    // 0.5 seconds, and shows that hiding did not cancel it.
    host.show();
    run_seconds(1);
    EXPECT_EQ(read(), "1 ran on delayed ");
    EXPECT_FALSE(routine.running());
}

TEST_F(Scenes, AHeldSceneIsBuiltOnlyOnceItIsLetIn) {
    scene.register_scene("game", [&](Scene&) { add("a"); });
    const auto load = scene.load_additive(0);
    load->allow_activation = false;
    run_frames(3);
    // Loading waits at this value until activation is allowed; the next frame then builds the
    // scene and already updates it.
    EXPECT_EQ(load->progress, 0.9f);
    EXPECT_EQ(read(), "");
    load->allow_activation = true;
    run_frames(1);
    EXPECT_TRUE(load->done);
    EXPECT_EQ(read(), "a.create a.enable a.start a.update ");
}

TEST_F(Scenes, AFailedBuildSaysSoAndLeavesWhatItMadeLifeless) {
    scene.register_scene("game", [&](Scene&) {
        add("half");
        throw std::runtime_error("zones.json: groups[0]: expected an object");
    });
    const LogCapture log;
    const auto load = scene.load_additive(0);
    run_frames(3);
    // `done` is also set after a failure, so a caller has to ask `load_failed` as well.
    EXPECT_TRUE(load->done);
    EXPECT_TRUE(scene.load_failed());
    EXPECT_EQ(log.errors, std::vector<std::string>{"loading a scene: zones.json: groups[0]: expected an object"});
    // The component added before the throw gets no hook at all, not even create.
    EXPECT_EQ(read(), "");
}

struct Animators : Scenes {
    Animator& animator = scene.add_object().add<Animator>();
    float angle = 0;

    Animators() {
        const auto tilt = animator.channel([this](float value) { angle = value; });
        animator.state("idle");
        animator.state("held").hold(tilt, 40);
        animator.state("lower", 1).keys(tilt, {{0, 0}, {1, 70, Ease::linear}}).at_end([this] { diary += "lowered "; });
        // The end event plays a state of its own, which has to win over the "held" that would
        // otherwise follow.
        animator.state("close", 0.1f).at_end([this] { animator.play("lower"); }).then("held");
    }
};

TEST_F(Animators, AStatePlayedWhileHiddenRunsOnceShownAndFiresItsEndOnce) {
    animator.hide();
    animator.play("lower");
    animator.show();
    run_seconds(0.5f);
    // Playing the state that is already running must not restart it: the end comes at 0.5 + 0.6 =
    // 1.1 seconds, but a restart would have reached only 0.6.
    animator.play("lower");
    EXPECT_NEAR(angle, 35, 1);
    run_seconds(0.6f);
    EXPECT_EQ(read(), "lowered ");
    run_seconds(2);
    EXPECT_EQ(read(), "");
    animator.hide();
    EXPECT_EQ(animator.current_state(), "idle");
}

TEST_F(Animators, AnInterruptedStateFiresNothingAndAnEventMayStartAnother) {
    animator.play("lower");
    run_seconds(0.9f);
    animator.play("close");
    run_seconds(0.5f);
    EXPECT_EQ(read(), "");
    // "close" ended after 0.1 seconds and started "lower" anew, which is now about 0.4 seconds in
    // and has not reached its end.
    EXPECT_EQ(animator.current_state(), "lower");
}

TEST_F(Animators, ACrossFadeAskedForEveryFrameStillArrives) {
    for (int frame = 0; frame < 20; ++frame) {
        // Were the fade to start over with each call, the angle would never get there. After 7
        // frames, 0.117 of 0.24 seconds, it is about half way to 40.
        animator.cross_fade("held", 0.24f);
        run_frames(1);
        if (frame == 6) EXPECT_NEAR(angle, 20, 3);
    }
    EXPECT_EQ(angle, 40);
}

}  // namespace
}  // namespace brinehold
