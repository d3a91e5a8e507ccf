/*
 * Runs the message queue and the strip that shows it. The senders build a packet and hand it to
 * post, which shows it at once if the strip is hidden. A tap or a close marks the head as
 * answered, and retire_head later takes it off the queue and runs a callback that is still
 * waiting. The head stays in the queue while it shows, so a dialog can cover it without losing it.
 * Three flags hold the state: showing_head_, head_answered_ and closing_.
 */
#include "game/ui/info_stripe.h"

#include <utility>

#include "engine/scene/animator.h"
#include "engine/widgets/widgets.h"
#include "game/career/career_manager.h"
#include "game/career/metadata_achievement.h"
#include "game/ui/reward_card.h"
#include "game/ui/shorthand.h"

namespace brinehold {

using namespace shorthand;

void info_stripe::send_message(std::string str, Action<> on_tap) {
    post({.type = message_type::text, .message = std::move(str), .callback = std::move(on_tap)});
}

void info_stripe::send_message(Sprite sprite, std::string str, Action<> on_tap, bool post_event) {
    post({.type = message_type::picture,
          .sprite = std::move(sprite),
          .message = std::move(str),
          .callback = std::move(on_tap),
          .post_event = post_event});
}

void info_stripe::send_message(TexturePtr texture, std::string str, Action<> on_tap, bool post_event) {
    post({.type = message_type::flag,
          .texture = std::move(texture),
          .message = std::move(str),
          .callback = std::move(on_tap),
          .post_event = post_event});
}

void info_stripe::send_message(const metadata_achievement& data, Action<> on_tap, bool post_event) {
    // Keeps a pointer, so the achievement must outlive its place in the queue.
    post({.type = message_type::achievement,
          .metadata_achievement = &data,
          .callback = std::move(on_tap),
          .post_event = post_event});
}

void info_stripe::send_message(std::shared_ptr<contract> completed, Action<> on_tap, bool post_event) {
    post({.type = message_type::contract,
          .contract = std::move(completed),
          .callback = std::move(on_tap),
          .post_event = post_event});
}

// The yes action takes the ordinary callback slot, so callback() serves as the yes button.
void info_stripe::send_yes_no(std::string str, Action<> callback_yes, Action<> callback_no) {
    post({.type = message_type::yes_no,
          .message = std::move(str),
          .callback = std::move(callback_yes),
          .callback_alt = std::move(callback_no)});
}

void info_stripe::post(message_packet packet) {
    const bool pays = bool(packet.reward);
    // Read before the packet is moved away.
    queue.push_back(std::move(packet));
    if (pays) save_unpaid();
    // While the strip is shown, even with a dialog or during its closing, the packet just waits
    // its turn.
    if (!shown()) queue_next();
}

void info_stripe::queue_next() {
    // An answered head has to go first, or the same message would be shown again.
    retire_head();
    if (queue.empty()) return toggle_stripe();

    const message_packet& head = queue.front();
    switch (head.type) {
        case message_type::text:
            open_window(*text);
            text_message->text = head.message;
            break;
        case message_type::picture:
            open_window(*picture);
            picture_sprite->sprite = head.sprite;
            picture_message->text = head.message;
            break;
        case message_type::flag:
            open_window(*flag);
            flag_texture->sprite = head.texture;
            flag_message->text = head.message;
            break;
        case message_type::achievement: show_achievement(*head.metadata_achievement); break;
        case message_type::contract: open_contract_dialog_completed(head.contract); break;
        case message_type::yes_no:
            open_window(*yes_no);
            yes_no_message->text = head.message;
            break;
    }
    // A question is answered with its own two buttons.
    button->set_shown(head.type != message_type::yes_no);
    // Set last, because open_window goes through reset_windows, which clears it.
    showing_head_ = true;
}

void info_stripe::show_achievement(const metadata_achievement& data) {
    open_window(*achievement, Guard::on);
    const bool completed = CareerManager::instance->achievement_dictionary.get(data.achievement_id);
    achievement_completed->set_shown(completed);
    achievement_prompt->set_shown(completed);
    achievement_title->text = data.title;
    achievement_stars->sprite = hud().get_star(data.star_rating);
    achievement_description->text = data.description;
    achievement_reward_cash->text = std::to_string(data.reward_cash);
    achievement_reward_gold->text = std::to_string(data.reward_gold);
    achievement_reward_exp->text = std::to_string(data.reward_exp);
}

void info_stripe::toggle_stripe() {
    // Closing counts as an answer when the head is what shows. Closing a dialog leaves the covered
    // message in the queue.
    head_answered_ = showing_head_;
    anim->set_enabled(true);
    // A second call during the closing must not restart the animation.
    if (std::exchange(closing_, true)) return;
    object().widget()->takes_input = false;
    anim->restart("close");
}

void info_stripe::reset_windows() {
    // An answered message leaves here. One that was not answered stays at the front and can show
    // again.
    retire_head();
    // Clearing closing_ also calls off a close under way, which finish_message relies on.
    showing_head_ = closing_ = false;
    for (const auto& window : windows) window->hide();
    for (const auto& part : optional_parts) part->hide();
    button->hide();
    guard->hide();
    object().widget()->takes_input = true;
    show();
    anim->set_enabled(true);
    anim->restart("open");
}

void info_stripe::open_window(Object& window, Guard beside) {
    reset_windows();
    window.show();
    guard->set_shown(beside == Guard::on);
}

void info_stripe::callback() {
    // With a dialog open, the front of the queue is not what was tapped.
    if (!showing_head_ || closing_) return;
    // Marked before the action runs, so that an action which opens a dialog or moves the queue on
    // also removes this message.
    head_answered_ = true;
    // The callback stays in the packet for retire_head to run.
    if (queue.front().post_event) return;
    run_callback(queue.front());
}

void info_stripe::run_callback(message_packet& packet) {
    // Both are taken out first. That keeps the callback from running twice, and the action may
    // remove this packet from the queue, so it is not touched afterwards.
    const Action<> action = std::exchange(packet.callback, {});
    const bool paying = bool(std::exchange(packet.reward, {}));
    if (action) action();
    if (paying) save_unpaid();
}

void info_stripe::callback_alt() {
    if (!showing_head_ || closing_) return;
    // Refusing drops the yes action for good.
    queue.front().callback = {};
    if (const Action<> action = std::exchange(queue.front().callback_alt, {}))
        action();
    else
        toggle_stripe();
}

void info_stripe::retire_head() {
    if (!head_answered_) return;
    // The flags are cleared and the packet is moved out before its callback runs, since the
    // callback may come back here through a new dialog and would otherwise take a second message
    // off the queue.
    showing_head_ = head_answered_ = false;
    message_packet head = std::move(queue.front());
    queue.pop_front();
    // A question that was closed without a yes has not been agreed to.
    if (head.callback && head.type != message_type::yes_no) guarded("message", [&] { run_callback(head); });
}

void info_stripe::finish_message() {
    // Callbacks held back by post_event run here, and messages they post are queued in time for
    // the check below.
    retire_head();
    // The callback may have opened a dialog.
    if (!closing_) return;
    // Hiding an empty strip lets the next post open it directly.
    if (queue.empty())
        hide();
    else
        queue_next();
}

// The message joins the end of the queue, so any that a dialog covered show before it.
void info_stripe::reply(std::string str) {
    send_message(std::move(str));
    queue_next();
}

bool info_stripe::charge(Currency currency, int price) {
    if (pay(currency, price)) return true;
    // A failed blue chip payment closes the strip; with another currency the next queued message
    // replaces the dialog, or the strip closes if none waits.
    if (currency == Currency::blue_chip)
        toggle_stripe();
    else
        queue_next();
    // The caller must not hand over the goods on false.
    return false;
}

}  // namespace brinehold
