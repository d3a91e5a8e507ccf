#pragma once

#include <boost/describe/class.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/save/brinehold_player_data.h"

namespace brinehold {

struct contract;

/// What a message card pays when it is tapped, and all that it takes to show the card again. A card is kept on the
/// disk with this until it has paid, so that a game stopped before the tap shows it again at the next start.
struct RewardCard {
    /// "achievement", "contract", or the picture of a picture card: "icon_gold", "icon_cash" or a species' id.
    std::string shows;
    /// The text of a picture card.
    std::string message;
    std::string achievement_id;
    /// The completed contract of a contract card.
    DATA_contract contract;
    int cash = 0, fish_bucks = 0, gold = 0, blue_chips = 0;
    /// Commercial experience.
    int exp = 0;
    /// A step of the reward track.
    bool reward_step = false;
    /// "fx_yes" before the rest.
    bool cheer = false;
    /// The wallet's own sound with the money.
    bool with_sound = false;
    /// It pays once the card has closed, and not as it is tapped.
    bool after_closing = false;
};
BOOST_DESCRIBE_STRUCT(RewardCard, (),
                      (shows, message, achievement_id, contract, cash, fish_bucks, gold, blue_chips, exp, reward_step,
                       cheer, with_sound, after_closing))

/// Pays all of it, and saves what it paid.
void pay(const RewardCard& card);

/// The contract that a contract card shows, as it was completed.
std::shared_ptr<brinehold::contract> completed_contract(const DATA_contract& saved);

std::string write_reward_cards(const std::vector<RewardCard>& cards);
/// Throws StorageError.
std::vector<RewardCard> read_reward_cards(std::string_view text);

}  // namespace brinehold
