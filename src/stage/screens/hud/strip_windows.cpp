/*
 * Builds the message strip: a shade, a guard, a holder with all the windows, and a tap area made
 * after them. `StripWindows` makes each window hidden inside the holder, stores it in a field of
 * the strip and lists it in `strip.windows`. The animation moves the holder and not the single
 * windows, so one pair of open and close states serves them all. After each close,
 * `finish_message` hands control back to the strip.
 */
#include "stage/screens/hud/strip_windows.h"

#include "engine/scene/animator.h"
#include "game/ui/ui_hud.h"
#include "stage/screens/hud/hud.h"

namespace brinehold {
namespace {

constexpr theme::TextStyle message_style{Font::medium, 20, theme::foam};
// `make_way_for_the_catch` works out its shift from this width too, so the card and the shift have
// to share it.
constexpr float picture_message_width = 440;

void build_messages(const StripWindows& windows) {
    info_stripe& strip = windows.strip;
    const Panel text = windows.message(strip.text, 560);
    strip.text_message = text.paragraph({}, message_style).centred().fit();
    add_tap_prompt(text);

    const Panel picture = windows.message(strip.picture, picture_message_width);
    strip.picture_sprite = picture.picture().size(240, 128);
    strip.picture_message = picture.paragraph({}, message_style).centred().fit();
    add_tap_prompt(picture);

    const Panel flag = windows.message(strip.flag, 480);
    strip.flag_texture = flag.picture().size(180, 120);
    strip.flag_message = flag.paragraph({}, message_style).centred().fit();
    add_tap_prompt(flag);

    // This window has buttons yet is made as a `message`, since it needs neither a title nor a
    // close button.
    const Panel question = windows.message(strip.yes_no, 520);
    strip.yes_no_message = question.paragraph({}, message_style).centred().fit();
    const Panel answers = question.row();
    answers.button(icon::close, "No", BIND(strip, callback_alt)).grow().keys({Key::back});
    // "Yes" runs the callback first and `toggle_stripe` after it. "No" runs `callback_alt` alone,
    // and the back key counts as "No".
    answers.primary_button(icon::check, "Yes", BIND(strip, callback))
        .then(BIND(strip, toggle_stripe))
        .named("callback")
        .grow();
}

void build_achievement(const StripWindows& windows) {
    info_stripe& strip = windows.strip;
    // The gap given here replaces the 14 that `message` sets.
    const Panel card = windows.message(strip.achievement, 520).gap(theme::gap);
    card.icon(icon::trophy, 60).color(theme::brass);
    strip.achievement_completed = card.row().pack(Pack::centre).badge("COMPLETED", theme::kelp);
    strip.achievement_title = card.title().centred();
    strip.achievement_stars = card.stars(22);
    strip.achievement_description = card.paragraph().centred().fit();
    const Panel rewards = card.row(28).height(theme::touch).pack(Pack::centre).ground(theme::hull);
    strip.achievement_reward_cash = rewards.amount(Currency::cash);
    strip.achievement_reward_gold = rewards.amount(Currency::gold);
    strip.achievement_reward_exp = rewards.amount(art::experience());
    // The prompt is kept in a field here, so the strip can reach it, which the plain messages
    // don't offer.
    strip.achievement_prompt = add_tap_prompt(card);
}

void add_animation(Panel page, Panel shade, Panel holder, info_stripe& strip) {
    auto& animator = page.add<Animator>();
    animator.unscaled = true;
    const auto presence = animator.channel([&strip, &scrim = shade.rect(), &cards = holder.rect()](float value) {
        cards.opacity = value;
        // At 0 the cards are 24 away from their place, at 0.5 they are 12 away, and at 1 they are
        // at rest.
        cards.position.y = -24 * (1 - value);
        // The shade stays down from one message to the next.
        const bool last = strip.anim->current_state() == "close" && strip.queue.size() <= 1;
        // With two messages queued, the first one's close is not the last, so the larger value
        // wins and the shade stays at 1, also while the next opens from 0. Once a single message
        // is left, its close takes the shade down with it.
        scrim.opacity = last ? value : std::max(scrim.opacity, value);
    });
    animator.state("open", 0.16f).keys(presence, {{0, 0}, {1, 1, Ease::out_quad}});
    animator.state("close", 0.14f).keys(presence, {{0, 1}, {1, 0, Ease::in_quad}}).at_end(BIND(strip, finish_message));
    // The channel above reads `strip.anim`, so this has to be set before a state is played.
    strip.anim = animator;
}

/// The rewards for a landed fish are read out beside it, and leave it in the light.
void make_way_for_the_catch(Panel page, Panel shade, Panel holder, const info_stripe& strip) {
    Image& tint = shade.object().get<Image>();
    // `usual` is copied once, when this is set up, so the shade must have its normal colour by
    // then.
    every_frame(page, [&strip, &tint, usual = tint.color, &cards = holder.rect()] {
        const bool beside = ui_hud::instance->menu_state == menu_state::fishing_results && strip.picture->shown();
        // The cards are centred in the holder, so moving it shifts them. In a holder 1280 wide the
        // shift is 420 less the margin, which leaves the card one margin short of the right edge.
        cards.position.x = beside ? (cards.extent().x - picture_message_width) / 2 - theme::margin : 0;
        // The tint is cleared rather than the opacity, because the animation writes the opacity.
        tint.color = beside ? Color::clear : usual;
    });
}

}  // namespace

// Every window goes through here, whichever kind it is, so none can be in a field without also
// being in the list.
Panel StripWindows::enter(Ref<Object>& field, Panel window) const {
    field = window.hidden();
    strip.windows.push_back(field);
    return window;
}

Panel StripWindows::dialog(Ref<Object>& field, float width, std::string title) const {
    return enter(field, holder_.dialog({width, 0}, std::move(title), BIND(strip, toggle_stripe)));
}

Panel StripWindows::message(Ref<Object>& field, float width) const {
    const Panel card = holder_.column(14).padding(28, 22).width(width).at(Anchor::centre);
    return enter(field, card.ground(theme::deep, theme::card_radius, theme::brass.with_alpha(0.75f)).pops_up());
}

StripWindows::Question StripWindows::question(Ref<Object>& field, std::string title, const Sprite& symbol,
                                              std::string words) const {
    const Panel card = dialog(field, 540, std::move(title));
    const Panel body = card.row(20).height(100);
    // Only a symbol that takes a tint is coloured; white leaves the others as drawn. The test for
    // an empty symbol comes first, so `takes_tint` is asked only about a real one.
    const auto picture = body.icon(symbol, 80).color(symbol && art::takes_tint(symbol) ? theme::lagoon : Color::white);
    const auto text = body.paragraph(std::move(words), {Font::regular, 18, theme::foam}).middle();
    return {picture, text, card.row()};
}

// `title`, `words` and `buy` are taken by value and moved on. The buy button runs `buy` and
// nothing else.
void StripWindows::offer(Ref<Object>& field, std::string title, const Sprite& symbol, std::string words, int gold,
                         Action<> buy) const {
    const Panel answers = question(field, std::move(title), symbol, std::move(words)).answers;
    decline(answers, "Not now");
    answers.price_button("Buy", Currency::gold, std::to_string(gold), std::move(buy)).grow();
}

Part<Button> StripWindows::decline(Panel answers, std::string words) const {
    return answers.button({}, std::move(words), BIND(strip, toggle_stripe)).grow();
}

// `emplace_back` gives a reference to the new entry, and returning it by value leaves the caller
// with a copy that later growth of the list can't disturb.
Ref<Object> StripWindows::optional(Panel part) const { return strip.optional_parts.emplace_back(part.object()); }

Part<Text> add_tap_prompt(Panel card, std::string words) {
    return card.text(std::move(words), {Font::medium, theme::least_type, theme::brass}).centred();
}

void build_message_strip(Stage& stage) {
    auto& strip = stage.single<info_stripe>();
    const Panel page = screen(strip, ScreenLayer::strip).appears_at_once();
    const Panel shade = page.scrim();
    // It has to start at 0: the animation keeps the larger of the old and new values, so from 1
    // the shade would never fade in.
    shade->opacity = 0;
    // The guard is made before the windows and lies beneath them, taking taps that miss a card. It
    // only closes, whereas the area made after them runs the callback first.
    strip.guard = page.box("guard").tappable(BIND(strip, toggle_stripe)).named("guard");

    const Panel holder = page.box("windows");
    const StripWindows windows(strip, holder);
    build_messages(windows);
    build_achievement(windows);
    build_boat_dialogs(windows);
    build_map_dialogs(windows);
    build_tackle_dialogs(windows);
    build_career_dialogs(windows);

    strip.button = page.box("card tap")
                       .tappable(BIND(strip, callback))
                       .then(BIND(strip, toggle_stripe))
                       .named("callback")
                       .keys({Key::back, Key::enter});
    add_animation(page, shade, holder, strip);
    make_way_for_the_catch(page, shade, holder, strip);
}

}  // namespace brinehold
