/*
 * Queues reward cards and keeps those not yet paid in the preferences, so that they survive a
 * restart. card_of turns a RewardCard into a packet whose callback pays it and whose reward
 * pointer marks it as unpaid. unpaid gathers the marked packets from the queue, save_unpaid writes
 * them out, and restore_unpaid reads them back and posts them again. The restoring_ flag holds
 * back saving while that runs.
 */
#include <optional>
#include <utility>

#include "engine/base/log.h"
#include "engine/storage/file_system.h"
#include "engine/storage/preferences.h"
#include "game/career/career_manager.h"
#include "game/career/metadata_achievement.h"
#include "game/core/data_manager.h"
#include "game/core/metadata.h"
#include "game/ui/info_stripe.h"
#include "game/ui/reward_card.h"
#include "game/ui/shorthand.h"

namespace brinehold {

using namespace shorthand;

namespace {

// Null when no achievement has this id, which makes card_of give no card.
const metadata_achievement* achievement_named(const std::string& id) {
    for (const metadata_achievement* each : CareerManager::instance->achievement_list)
        if (each->achievement_id == id) return each;
    return nullptr;
}

// The two icon names are matched before the fish, and an unknown name gives no picture at all,
// which differs from an empty one.
std::optional<Sprite> picture_named(const std::string& name) {
    if (name == "icon_gold") return hud().icon_gold;
    if (name == "icon_cash") return hud().icon_cash;
    if (const metadata* species = DataManager::instance->fish_dictionary.get(name)) return species->sprite;
    return std::nullopt;
}

/// The card as it first showed; none if it names what the game no longer has.
std::optional<message_packet> card_of(const RewardCard& card) {
    message_packet packet;
    if (card.shows == "achievement") {
        packet.type = message_type::achievement;
        packet.metadata_achievement = achievement_named(card.achievement_id);
        if (!packet.metadata_achievement) return std::nullopt;
    } else if (card.shows == "contract") {
        packet.type = message_type::contract;
        packet.contract = completed_contract(card.contract);
    } else {
        const std::optional<Sprite> picture = picture_named(card.shows);
        if (!picture) return std::nullopt;
        packet.type = message_type::picture;
        packet.sprite = *picture;
        packet.message = card.message;
    }
    // The callback holds its own copy of the card, because the packet outlives the argument.
    packet.callback = [card] { pay(card); };
    packet.post_event = card.after_closing;
    // This pointer is what unpaid looks for. A packet without it is a plain message and is not
    // saved.
    packet.reward = std::make_shared<const RewardCard>(card);
    return packet;
}

}  // namespace

void info_stripe::send_reward(RewardCard card) {
    if (std::optional<message_packet> packet = card_of(card)) return post(std::move(*packet));
    log_error("A reward card shows what there is not: " + card.shows + " " + card.achievement_id);
}

void info_stripe::restore_unpaid() {
    const std::string saved = preferences().get_string(unpaid_key);
    if (saved.empty()) return;
    std::vector<RewardCard> cards;
    try {
        cards = read_reward_cards(saved);
    } catch (const StorageError& damage) {
        // Kept, it would fail at every start, and nothing in it can be paid.
        log_warning(std::string("The saved message cards cannot be read, and are dropped. ") + damage.what());
        // A plain message without a reward, so the save that follows leaves it out and replaces
        // the unreadable text.
        send_message(hud().icon_info, "The rewards that were waiting for a tap could not be read, and are lost.");
        return save_unpaid();
    }
    // While this is set save_unpaid does nothing. Otherwise a save after the first of three cards
    // would overwrite the stored list and lose the other two if the game stopped there. The old
    // value is put back at the end, so a nested call does not lift the block too early.
    const bool was_restoring = std::exchange(restoring_, true);
    for (const RewardCard& card : cards) {
        std::optional<message_packet> packet = card_of(card);
        if (!packet) {
            log_warning("A saved message shows what the game no longer has, and is dropped: " + card.shows);
            continue;
        }
        guarded("showing a saved message", [&] { post(std::move(*packet)); });
    }
    restoring_ = was_restoring;
}

std::vector<RewardCard> info_stripe::unpaid() const {
    std::vector<RewardCard> cards;
    for (const message_packet& packet : queue)
        if (packet.reward) cards.push_back(*packet.reward);
    return cards;
}

void info_stripe::replace_unpaid(const std::vector<RewardCard>& cards) {
    for (auto packet = queue.begin(); packet != queue.end();) {
        if (!packet->reward) {
            ++packet;
        } else if (packet == queue.begin() && showing_head_) {
            // The card on screen cannot leave the queue while it shows. It stays as a mere
            // message: tapping it pays nothing, and unpaid passes over it.
            packet->callback = {};
            packet->reward.reset();
            ++packet;
        } else {
            // erase returns the packet after the removed one, so this branch must not step forward
            // itself.
            packet = queue.erase(packet);
        }
    }
    for (const RewardCard& card : cards) send_reward(card);
    save_unpaid();
}

void info_stripe::save_unpaid() {
    if (restoring_) return;
    // Writes the whole list each time, so a card disappears from storage with the first save after
    // its packet has left the queue.
    const std::string cards = write_reward_cards(unpaid());
    player().try_write([&] {
        preferences().set_string(unpaid_key, cards);
        preferences().flush();
    });
}

}  // namespace brinehold
