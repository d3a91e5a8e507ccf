#pragma once

#include <string>
#include <vector>

#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace brinehold {

/// The boot scene's screen: it shows a tip while the game scene loads behind it, until start-up closes it.
class loading : public Component {
public:
    static inline Ref<loading> instance;
    static constexpr int game_scene_index = 1;

    Ref<Text> text;  ///< The tip.
    Ref<Text> version;
    std::vector<std::string> tips;

    void on_create() override;
    void close() { hide(); }

private:
    Routine LoadSceneAsync();
};

}  // namespace brinehold
