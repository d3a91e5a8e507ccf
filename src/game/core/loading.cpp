#include "game/core/loading.h"

#include "engine/scene/scene.h"
#include "engine/widgets/text.h"

namespace brinehold {

void loading::on_create() {
    instance = this;
    text->text = rng().pick(tips);
    version->text = "v" + current_platform().version;
    show();
    start_routine(LoadSceneAsync());
}

Routine loading::LoadSceneAsync() {
    // Building the game stalls a frame, so the screen gets time to appear first.
    co_await wait_seconds(0.5f);
    const auto load = scene().load_additive(game_scene_index);
    while (!load->done) co_await next_frame;
}

}  // namespace brinehold
