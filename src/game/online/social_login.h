#pragma once

#include <optional>

#include "engine/base/event.h"
#include "engine/net/services.h"
#include "engine/scene/component.h"

namespace brinehold {

/// Connects the game to a social network.
class social_login : public Component {
public:
    std::optional<SocialLoginResult> VAR_login_result;
    /// Raised by a login that succeeded.
    Event<> EVENT_logged_in;

    void load_metadata();
    void LOGIN();

private:
    void finish_login(SocialLoginResult result);
};

}  // namespace brinehold
