#pragma once

#include <memory>

#include "game/core/zq_ui.h"

namespace brinehold {

class LoadingSpinner;
struct SceneLoad;

/// A loading screen with a progress bar, which holds its scene back until the bar is full and then closes itself.
/// Its children are the bar, the tip, the status and the percentage; its own text is the version.
class ZQ_UI_LOADING : public ZQ_UI {
public:
    static inline Ref<ZQ_UI_LOADING> instance;

    Ref<LoadingSpinner> ref_LOADING_WIDGET;
    std::vector<std::string> ref_TIPS;
    std::string CONFIG_app_key;  ///< The scene to load.
    float VAR_progress = 0;      ///< Where the bar is heading, 0..1.
    float VAR_velocity = 0;
    std::shared_ptr<SceneLoad> VAR_async;

    void on_create() override;
    void on_update() override;

    void WIDGET_ON();
    void WIDGET_OFF();
    void close() { hide(); }

private:
    enum Child { bar, tip, status, percentage };

    ZQ_UI& child(Child which) const { return *ref_CHILDREN.at(which); }
    Routine LoadSceneAsync();
};

}  // namespace brinehold
