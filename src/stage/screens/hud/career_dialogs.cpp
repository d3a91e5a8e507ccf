/*
 * Builds the strip's windows about the player's progress: the contract card, the level offer, the
 * rating and the explanation of chests. Each builder gets its window from StripWindows, binds the
 * buttons to handlers of the info_stripe and stores there the widgets that the strip has to reach
 * later. The rating takes two windows, one with the stars and Send, the other asking for a written
 * message.
 */
#include "stage/screens/hud/strip_windows.h"

namespace brinehold {
namespace {

void build_contract(const StripWindows& windows) {
    info_stripe& strip = windows.strip;
    // One card serves a contract both when it is offered and when it is complete. The prompt, the
    // completed row and the four buttons each pass through windows.optional and into a field of
    // their own, so the strip can deal with them one by one.
    const Panel card = windows.dialog(strip.contract_posting, 720, "Contract");
    const Panel body = card.row(theme::padding).height(238);

    const Panel issuer = body.tile().width(170).gap(theme::gap).pack(Pack::centre);
    strip.contract_posting_marina = issuer.picture().size(90, 90);
    issuer.overline("Reward").centred();
    strip.contract_posting_reward_cash = issuer.row().pack(Pack::centre).amount(Currency::cash);
    strip.contract_posting_reward_exp = issuer.row().pack(Pack::centre).amount(art::experience());
    const Panel orders = body.column().padding(theme::gap, theme::gap).ground(theme::abyss);
    // The list is made empty, since what it says depends on the contract being shown.
    strip.contract_posting_content = orders.list();

    strip.contract_posting_prompt = windows.optional(card.label("Will you land this catch for the marina?").centred());
    const Panel complete = card.row().pack(Pack::centre);
    strip.contract_posting_complete = windows.optional(complete);
    complete.badge("COMPLETE", theme::kelp);
    add_tap_prompt(complete, "Tap to collect the reward").fit();

    const Panel answers = card.row();
    strip.contract_posting_button_decline = windows.optional(windows.decline(answers, "Decline"));
    strip.contract_posting_button_accept =
        windows.optional(answers.primary_button(icon::check, "Accept", BIND(strip, toggle_contract_accept)).grow());
    strip.contract_posting_button_cancel_contract = windows.optional(
        answers.button({}, "Cancel contract", BIND(strip, toggle_contract_cancel), Tone::danger).grow());
    // Return and Decline are both made by windows.decline and differ in their words and in the
    // field that holds them.
    strip.contract_posting_button_return = windows.optional(windows.decline(answers, "Return"));
}

void build_level_offer(const StripWindows& windows) {
    info_stripe& strip = windows.strip;
    const auto offer = windows.question(strip.level_up, "Level up", art::experience());
    strip.level_up_text = offer.words;
    windows.decline(offer.answers, "Not now");
    offer.answers.primary_button(art::coin(Currency::gold), "Level up", BIND(strip, toggle_buy_level_up)).grow();
}

void build_rating(const StripWindows& windows) {
    info_stripe& strip = windows.strip;
    const Panel card = windows.dialog(strip.rate, 480, "Enjoying Brinehold?");
    const Panel stars = card.row().pack(Pack::centre);
    // rate_stars gives pointers to the strip's own image fields, which the loop fills in. Their
    // order sets both the place in the row and the rating: the first star passes 1 to toggle_star,
    // the second 2, and so on.
    for (int value = 1; Ref<Image> * lit : strip.rate_stars()) {
        const auto star = stars.icon(art::star(), 68);
        star.tappable(BIND(strip, toggle_star, value++));
        *lit = star;
    }
    card.primary_button(icon::send, "Send", BIND(strip, toggle_send_rating));

    // Just the answers are taken from this question, as its words are fixed.
    const Panel answers = windows
                              .question(strip.message, "Tell us more", icon::message_text,
                                        "Sorry to hear that. Would you tell us what we could do better?")
                              .answers;
    answers.button({}, "No, thanks", BIND(strip, toggle_cancel_send_message)).grow();
    answers.primary_button(icon::email, "Write to us", BIND(strip, toggle_send_message)).grow();
}

void build_chest_info(const StripWindows& windows) {
    // This window has no buttons; the prompt at its end invites a tap instead.
    const Panel card = windows.message(windows.strip.chest_info, 560);
    card.icon(art::chest(), 96);
    card.title("What is in a chest?").centred();
    card.paragraph(
            "Cash, gold, fish bucks and blue chips, sometimes a flag, and on a lucky day a boat that no shop "
            "sells. The finer the chest, the richer the haul.\nEvery level brings a basic chest, "
            "and more drift by on the map.")
        .centred()
        .fit();
    add_tap_prompt(card);
}

}  // namespace

void build_career_dialogs(const StripWindows& windows) {
    build_contract(windows);
    build_level_offer(windows);
    build_rating(windows);
    build_chest_info(windows);
}

}  // namespace brinehold
