#include "engine/scene/scene.h"
#include "game/boat/marina.h"
#include "game/core/metadata.h"

namespace brinehold {

void marina::generate_market_price(const metadata& species) {
    // Most days the price is within one deviation of the average; one day in ten it is beyond two.
    const float rarity = rng().value();
    const float band = rarity < 0.618f ? 1 : rarity < 0.9f ? 2 : 3;
    const bool above = rng().value() > 0.5f;
    const float offset = rng().range((band - 1) * species.market_price_std, band * species.market_price_std);
    market_prices[species.id] = species.market_price_average + (above ? offset : -offset);
}

void marina::regenerate_market_prices() {
    for (const auto* kind : {&fish, &shellfish, &crustaceans})
        for (const metadata* species : *kind) generate_market_price(*species);
}

}  // namespace brinehold
