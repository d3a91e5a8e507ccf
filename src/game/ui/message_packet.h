#pragma once

#include <memory>
#include <string>

#include "engine/base/event.h"
#include "engine/graphics/texture.h"

namespace brinehold {

struct contract;
struct metadata_achievement;
struct RewardCard;

enum class message_type { text = 0, picture = 1, flag = 2, achievement = 3, contract = 4, yes_no = 5 };

/// One message waiting for the player.
struct message_packet {
    message_type type = message_type::text;
    Sprite sprite{};
    TexturePtr texture{};
    const brinehold::metadata_achievement* metadata_achievement = nullptr;
    std::shared_ptr<brinehold::contract> contract{};
    std::string message{};
    /// What a tap on the card, or on its yes button, does. It runs at most once.
    Action<> callback{};
    /// What its no button does.
    Action<> callback_alt{};
    /// `callback` waits until the card has closed.
    bool post_event = false;
    /// What `callback` pays, until it has run. A card that pays is kept on the disk until then.
    std::shared_ptr<const RewardCard> reward{};
};

}  // namespace brinehold
