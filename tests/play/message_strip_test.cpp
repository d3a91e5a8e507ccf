/*
 * Plays the message strip through a simulated player and checks that rewards, purchases and
 * answers take effect once and in the right order. Rewards are callbacks that append a name to one
 * string, so that string shows both what was paid and in which order. Some taps go to named
 * controls, others to remembered pixels, which can still be hit while the strip is closing.
 */
#include "game/ui/info_stripe.h"
#include "play/harbour_test.h"

namespace brinehold {
namespace {

class MessageStrip : public HarbourTest {
protected:
    void SetUp() override {
        HarbourTest::SetUp();
        player.dismiss();
    }

    static info_stripe& strip() { return *ui_hud::instance->info_stripe; }

    void send_reward(const std::string& name, bool after_closing) {
        strip().send_message(
            ui_hud::instance->icon_gold, name, [this, name] { paid += name; }, after_closing);
    }

    /// Leaves no time for the strip to close.
    void quick_tap(const std::string& target) {
        player.hold(target);
        player.step();
        player.release(target);
        player.step();
    }
    // Cuts the fractions off, so (412.7, 96.2) becomes "412,96". A tap aimed at such a target does
    // not depend on finding the control by name again.
    std::string place_of(const std::string& control) const {
        const Vec2 pixel = player.locate(control);
        return std::to_string(int(pixel.x)) + "," + std::to_string(int(pixel.y));
    }

    std::string paid;
};

TEST_F(MessageStrip, ShowsMessagesOneAtATimeInTheOrderSent) {
    strip().send_message("First of two");
    strip().send_message("Second of two");
    play(R"(wait 5
            expect text "First of two"
            expect no text "Second of two"
            tap callback
            expect text "Second of two"
            key back
            wait 0.5)");
    EXPECT_FALSE(strip().shown());
}

TEST_F(MessageStrip, EachRewardIsPaidOnceWhateverIsSentWhileItCloses) {
    for (const bool first_waits : {false, true}) {
        paid.clear();
        send_reward("A", first_waits);
        player.wait(0.5f);
        const std::string card = place_of("callback");
        quick_tap(card);
        EXPECT_EQ(paid, first_waits ? "" : "A");

        // B gets the opposite timing to A, so the two turns cover an immediate reward followed by
        // a waiting one and the reverse. The second tap lands on the old card's pixels and must
        // not pay B.
        send_reward("B", !first_waits);
        quick_tap(card);
        player.wait(0.5f);
        EXPECT_EQ(paid, "A");
        player.dismiss();
        EXPECT_EQ(paid, "AB");
    }
}

TEST_F(MessageStrip, ASecondTapWhileADialogClosesBuysNothingMore) {
    // One purchase takes 100. The gold would cover two, so a second tap that counted would show as
    // 50 and could not be hidden by an empty wallet.
    wallet().gold = 250;
    strip().open_drone_purchase();
    player.wait(0.5f);
    const std::string buy = place_of("toggle_buy_drone");
    quick_tap(buy);
    quick_tap(buy);
    player.wait(0.5f);
    EXPECT_EQ(wallet().gold, 150);
}

TEST_F(MessageStrip, AMessageThatADialogCoveredComesBackWithItsReward) {
    send_reward("Prize", true);
    strip().open_drone_purchase();
    play("wait 0.5\ntap toggle_stripe\nexpect text \"Prize\"");
    // This dialog is closed by the same tap as a message.
    strip().open_chest_info();
    play("wait 0.5\ntap callback\nexpect text \"Prize\"");
    EXPECT_EQ(paid, "");

    player.dismiss();
    EXPECT_EQ(paid, "Prize");
}

TEST_F(MessageStrip, AQuestionActsOnlyOnYes) {
    for (const char* answer : {"callback_alt", "callback"}) {
        // The string is not cleared between the turns, so a callback run on "callback_alt" would
        // leave that name in front of the final text.
        strip().send_yes_no("Sure?", [&] { paid += answer; });
        player.wait(0.5f);
        player.tap(answer);
        EXPECT_FALSE(strip().shown());
    }
    EXPECT_EQ(paid, "callback");
}

}  // namespace
}  // namespace brinehold
