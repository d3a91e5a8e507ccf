/*
 * Checks balances and takes money for purchases, with the store as the way out of a short balance.
 * `can_pay` only asks, `try_pay` asks and takes, `afford` asks and opens the store, and `pay`
 * joins the last two.
 */
#include "game/ui/payment.h"

#include "game/ui/info_stripe.h"
#include "game/ui/shorthand.h"

namespace brinehold {

using namespace shorthand;

bool can_pay(Currency currency, int price) {
    switch (currency) {
        case Currency::cash: return player().attempt_purchase_cash(price);
        case Currency::fish_bucks: return player().attempt_purchase_fish_cash(price);
        case Currency::gold: return player().attempt_purchase_gold(price);
        case Currency::blue_chip: return player().attempt_purchase_blue_chip(price);
    }
    // Only a value that is no `Currency` gets here, and it counts as unaffordable.
    return false;
}

bool try_pay(Currency currency, int price) {
    if (!can_pay(currency, price)) return false;
    switch (currency) {
        case Currency::cash: player().apply_cash_penalty(float(price), true); break;
        case Currency::fish_bucks: player().apply_fish_cash_penalty(float(price), true); break;
        case Currency::gold: player().apply_gold_penalty(price, true); break;
        case Currency::blue_chip: player().apply_blue_chip_penalty(price, true); break;
    }
    return true;
}

bool afford(Currency currency, int price) {
    if (can_pay(currency, price)) return true;
    go_to_store(currency);
    return false;
}

// When `afford` returns false it has already opened the store, and `try_pay` isn't run.
bool pay(Currency currency, int price) { return afford(currency, price) && try_pay(currency, price); }

bool pay_or_use_gold(Currency currency, int price, int gold_price) {
    // At a price of 500 cash or 3 gold, a player with 400 cash pays the 3 gold. The store opens
    // only if the gold is short too.
    return try_pay(currency, price) || pay(Currency::gold, gold_price);
}

void go_to_store(Currency short_of) {
    if (short_of == Currency::blue_chip) return hud().switch_menu(menu_state::purchase_blue_chip);
    hud().info_stripe->send_message("Insufficient funds. Buy gold or earn cash by fishing!");
    hud().switch_menu(menu_state::purchase_gold);
}

}  // namespace brinehold
