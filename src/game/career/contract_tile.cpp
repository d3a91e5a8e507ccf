#include "game/career/contract_tile.h"

#include <fmt/format.h>

#include <utility>

#include "engine/base/format.h"
#include "engine/scene/object.h"
#include "engine/widgets/widgets.h"
#include "game/boat/marina.h"
#include "game/ui/info_stripe.h"
#include "game/ui/ui_hud.h"

namespace brinehold {

void contract_tile::load_metadata(ContractPtr c) {
    const bool taken = c->is_active;
    empty->set_shown(!taken);
    content->set_shown(taken);
    if (!taken) return;
    contract = std::move(c);
    icon->sprite = contract->marina ? contract->marina->logo : Sprite{};
    cash->text = "$" + format_grouped(contract->reward_cash);
    exp->text = fmt::format("{} EXP", contract->reward_exp);
}

void contract_tile::toggle_contract() { ui_hud::instance->info_stripe->open_contract_dialog_full(contract); }

}  // namespace brinehold
