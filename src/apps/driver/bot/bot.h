#pragma once

#include "apps/driver/bot/deckhand.h"
#include "apps/driver/bot/errands.h"
#include "apps/driver/bot/helmsman.h"
#include "apps/driver/bot/rod_hand.h"

namespace brinehold {

/// A player who never tires. It draws no random numbers of its own, so the driver's seed decides the whole game.
struct Bot {
    /// A minute's run straight out from the first marina, where a newcomer might well stop and try.
    static constexpr Vec2 home_ground{700, 0};

    explicit Bot(Driver& player) : helm(player), deck(player, helm), angler(player), errands(player) {}

    Helmsman helm;
    Deckhand deck;
    RodHand angler;
    Errands errands;
};

}  // namespace brinehold
