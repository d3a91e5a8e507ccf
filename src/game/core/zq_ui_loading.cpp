/*
 * Runs a loading screen as one timed routine that sets VAR_progress, while on_update moves the bar
 * towards it each frame. The two meet only in that field, so the bar's motion stays smooth however
 * unevenly the load advances.
 */
#include "game/core/zq_ui_loading.h"

#include "engine/scene/scene.h"
#include "engine/widgets/controls.h"
#include "game/core/loading_spinner.h"

namespace brinehold {
namespace {

constexpr float held_back_progress = 0.9f;  ///< As far as a scene gets before it is let in.
constexpr float nearly_full = 0.9999f;
constexpr float bar_smooth_seconds = 0.618f;

}  // namespace

void ZQ_UI_LOADING::on_create() {
    instance = this;
    // Children are found by position, so ref_CHILDREN must already hold them in the order of the
    // Child enum.
    child(bar).ref_SLIDER->set_value(VAR_progress);
    child(tip).TEXT_set(rng().pick(ref_TIPS));
    TEXT_set("v" + current_platform().version);
    current_platform().device->set_target_frame_rate(60);
    start_routine(LoadSceneAsync());
}

void ZQ_UI_LOADING::on_update() {
    Slider& slider = *child(bar).ref_SLIDER;
    // Smoothing only approaches its target, so the last step is set outright; otherwise the
    // percentage, which is cut to a whole number, could stay at 99.
    const bool full = VAR_progress >= 1;
    slider.set_value(full ? 1
                          : smooth_damp(slider.value(), VAR_progress, VAR_velocity, bar_smooth_seconds, frame_time()));
    child(percentage).TEXT_set(std::to_string(int(slider.value() * 100)));
}

void ZQ_UI_LOADING::WIDGET_ON() { ref_LOADING_WIDGET->is_loading = true; }

void ZQ_UI_LOADING::WIDGET_OFF() { ref_LOADING_WIDGET->is_loading = false; }

Routine ZQ_UI_LOADING::LoadSceneAsync() {
    co_await wait_seconds(1.5f);
    WIDGET_ON();
    co_await wait_seconds(1.5f);
    child(status).TEXT_set("Loading data..");
    co_await wait_seconds(1.618f);

    VAR_async = scene().load_additive(CONFIG_app_key);
    // Set before the first wait, so the scene cannot start while the bar is still filling.
    VAR_async->allow_activation = false;
    while (VAR_async->progress < held_back_progress) {
        VAR_progress = VAR_async->progress;
        co_await end_of_frame;
    }
    VAR_progress = nearly_full;
    co_await wait_seconds(2.618f);

    VAR_progress = 1;
    child(tip).TEXT_set(rng().pick(ref_TIPS));
    child(status).TEXT_set("Starting game..");
    WIDGET_OFF();
    co_await wait_seconds(2.618f);

    VAR_async->allow_activation = true;
    co_await wait_seconds(0.1618f);
    invoke_after(0.1f, [this] { close(); });
}

}  // namespace brinehold
