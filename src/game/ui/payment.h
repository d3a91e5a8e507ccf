#pragma once

// Every purchase goes through here. Money is taken with the register's sound; saving is left to the buyer.
//
//     if (!pay(Currency::gold, price)) return;
namespace brinehold {

enum class Currency { cash, fish_bucks, gold, blue_chip };

/// Dollars to the gold piece, wherever the game sets one against the other.
inline constexpr int cash_per_gold = 200;

/// Takes the price or, if the balance is short, takes nothing and goes to the store.
bool pay(Currency currency, int price);
/// Takes the price if the balance covers it, else the same thing's price in gold, else goes to the store.
bool pay_or_use_gold(Currency currency, int price, int gold_price);
/// As `pay`, but takes nothing: for a purchase that can still fail for another reason.
bool afford(Currency currency, int price);
/// Takes the price if the balance covers it, and otherwise does nothing.
bool try_pay(Currency currency, int price);
bool can_pay(Currency currency, int price);

/// What a short balance leads to: the gold page with a message or, for blue chips, their page without one.
/// Going back from there returns to the present screen.
void go_to_store(Currency short_of);

}  // namespace brinehold
