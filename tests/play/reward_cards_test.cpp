// A card that pays when it is tapped is kept on the disk until it has paid: a game that is stopped before the tap
// shows the card again at its next start, and the tap pays what it would have paid in a game that went on.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "apps/driver/possessions.h"
#include "engine/storage/preferences.h"
#include "game/career/career_manager.h"
#include "game/career/contract.h"
#include "game/core/metadata.h"
#include "game/ui/info_stripe.h"
#include "game/ui/reward_card.h"
#include "play/harbour_test.h"
#include "play/rod_test.h"

namespace brinehold {
namespace {

using Folder = std::map<std::string, Bytes>;
using nlohmann::json;

info_stripe& strip() { return *ui_hud::instance->info_stripe; }

/// What a player stopping the game and starting it again does, in a test that compares two such games.
template <class Fixture>
class StoppedBeforeTheTap : public Fixture {
protected:
    /// Every text on the card that shows.
    std::string face() const {
        std::vector<std::string> words;
        for (const SeenText& seen : this->player.texts())
            if (seen.label && seen.label->object().template find_in_parents<info_stripe>()) words.push_back(seen.text);
        return fmt::format("{}", fmt::join(words, " | "));
    }

    /// Taps the cards until the strip closes, and says what each of them showed.
    std::vector<std::string> read_cards() {
        std::vector<std::string> faces;
        for (int card = 0; card < 20 && strip().shown(); ++card) {
            this->player.until(
                "a card", [&] { return !strip().shown() || this->player.can_reach("callback"); }, 5);
            if (!this->player.can_reach("callback")) break;
            faces.push_back(face());
            this->player.tap("callback");
        }
        return faces;
    }

    /// The game started again at a set moment and with set dice, as every start here is.
    json owned_on_restart() {
        this->player.clock().set(moment_ + TimeSpan::from_minutes(10));
        this->player.random() = RandomSource(seed);
        this->player.start();
        this->player.wait(1);
        return possessions();
    }

    /// What the game that was stopped now and the one that goes on from here show and own, once their cards have
    /// been tapped and their bars have filled.
    void expect_the_same_as_going_on() {
        const Folder stopped = this->files.files;
        moment_ = this->player.clock().now();
        ASSERT_TRUE(strip().shown()) << "no card to tap";

        const std::vector<std::string> went_on = read_cards();
        this->player.wait(settling_seconds);
        this->player.commit_saves();
        const json finished = owned_on_restart();

        this->files.files = stopped;
        this->player.clock().set(moment_);
        this->player.start();
        const std::vector<std::string> shown_again = read_cards();
        EXPECT_EQ(shown_again, went_on);
        this->player.wait(settling_seconds);
        this->player.commit_saves();
        EXPECT_EQ(differences(finished, owned_on_restart()), "");
    }

    static constexpr std::uint64_t seed = 7;
    /// Long enough for any experience to fill its bar and be saved.
    static constexpr float settling_seconds = 8;
    DateTime moment_;
};

class RewardCards : public StoppedBeforeTheTap<HarbourTest> {
protected:
    static metadata& species(const std::string& id) { return *DataManager::instance->fish_dictionary.at(id); }
};

TEST_F(RewardCards, ComeBackAfterAStopAndPayAsTheyWouldHave) {
    const std::vector<std::pair<std::string, std::function<void()>>> raisers = {
        {"an achievement with its gold and cash", [] { CareerManager::instance->add("money_made", 1000); }},
        {"a completed contract",
         [] {
             auto job = std::make_shared<contract>();
             job->marina = home();
             job->add_order(std::make_shared<order>(order{&species("bluefish"), 40, 0}));
             job->calculate_payout();
             CareerManager::instance->add_contract(job);
             CareerManager::instance->fill_contracts(species("bluefish"), 40);
         }},
        {"the prizes of a chest",
         [this] {
             play(
                 "set chest_basic_count 2\ntap toggle_purchase\ntap toggle_chests\ntap toggle_basic_chest\n"
                 "until text \"REMAINING\"\ntap toggle_open_all_chests\nwait 3");
         }},
        {"the gift for feedback", [] { strip().toggle_cancel_send_message(); }},
    };
    for (const auto& [name, raise] : raisers) {
        SCOPED_TRACE(name);
        player.start();
        player.dismiss();
        raise();
        player.wait(0.1f);
        expect_the_same_as_going_on();
    }
}

TEST_F(RewardCards, ATapPaysOnceThoughTheGameStopsRightAfterIt) {
    CareerManager::instance->add("money_made", 1000);
    player.wait(0.5f);
    std::vector<std::string> faces;
    while (strip().unpaid().size() > 1) {
        player.until(
            "a card", [&] { return player.can_reach("callback"); }, 5);
        faces.push_back(face());
        player.tap("callback");
    }
    player.wait(settling_seconds);
    ASSERT_EQ(faces.size(), 2);
    player.until(
        "the last card", [&] { return player.can_reach("callback"); }, 5);
    EXPECT_EQ(face(), "You received $150! | Tap to continue");
    const float cash = wallet().cash;

    const Vec2 card = player.locate("callback");
    const std::string finger = fmt::format("{},{}", int(card.x), int(card.y));
    player.hold(finger);
    player.step();
    player.release(finger);
    player.step();
    player.start();
    EXPECT_TRUE(strip().unpaid().empty());
    EXPECT_FLOAT_EQ(wallet().cash, cash + 150);
}

TEST_F(RewardCards, OneThatNamesWhatTheGameNoLongerHasIsDropped) {
    CareerManager::instance->add("money_made", 1000);
    player.wait(0.5f);
    ASSERT_EQ(strip().unpaid().size(), 3);
    std::vector<RewardCard> saved = strip().unpaid();
    saved.front().achievement_id = "no_such_achievement";
    wallet().save_user_data();
    preferences().set_string(info_stripe::unpaid_key, write_reward_cards(saved));
    preferences().flush();
    player.commit_saves();

    player.start();
    EXPECT_EQ(strip().unpaid().size(), 2);
    const int gold = wallet().gold;
    player.dismiss();
    EXPECT_EQ(wallet().gold, gold + 2);
    player.commit_saves();
    player.start();
    EXPECT_TRUE(strip().unpaid().empty());
}

TEST_F(RewardCards, TheGiftForFeedbackIsClaimedWithItsCardAndCannotBeTakenTwice) {
    strip().toggle_cancel_send_message();
    player.wait(0.1f);
    player.start();
    EXPECT_TRUE(wallet().reward_rating_claimed);
    const int gold = wallet().gold;
    player.dismiss();
    EXPECT_EQ(wallet().gold, gold + 5);
    player.start();
    EXPECT_TRUE(strip().unpaid().empty());
    EXPECT_EQ(wallet().gold, gold + 5);
}

TEST_F(RewardCards, ADamagedListIsDroppedWithAWordAndTheGameGoesOnSaving) {
    const Folder fresh = files.files;
    for (const std::string damaged : {"[{\"shows\": \"icon_gold\", \"gold\": ", "{}", "[{\"gold\": \"three\"}]"}) {
        SCOPED_TRACE(damaged);
        files.files = fresh;
        player.start();
        wallet().save_user_data();
        preferences().set_string(info_stripe::unpaid_key, damaged);
        preferences().flush();
        player.commit_saves();

        player.start();
        player.wait(0.5f);
        EXPECT_TRUE(player.shows("The rewards that were waiting for a tap could not be read, and are lost."));
        player.dismiss();
        CareerManager::instance->add("money_made", 1000);
        player.wait(0.5f);
        player.commit_saves();
        EXPECT_TRUE(wallet().all_saved());
        player.start();
        EXPECT_EQ(strip().unpaid().size(), 3u);
    }
}

class NewSpeciesCard : public StoppedBeforeTheTap<RodTest> {};

TEST_F(NewSpeciesCard, AGameStoppedJustAfterTheResultsOwnsWhatOneLeftToFinishOwns) {
    cast();
    wait_for_strike();
    player.hold("reel_hold");
    until_screen("fishing_results", 120);
    player.release("reel_hold");
    player.wait(0.1f);
    EXPECT_TRUE(player.shows("has been added to the aquarium. You earned 3 gold!"));
    expect_the_same_as_going_on();
}

}  // namespace
}  // namespace brinehold
