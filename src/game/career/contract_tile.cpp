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
    // A contract whose marina is gone still holds its slot and is still filled, but shows as an empty one.
    const bool shown = c->is_active && c->marina;
    empty->set_shown(!shown);
    content->set_shown(shown);
    if (!shown) return;
    contract = std::move(c);
    icon->sprite = contract->marina->logo;
    cash->text = "$" + format_grouped(contract->reward_cash);
    exp->text = fmt::format("{} EXP", contract->reward_exp);
}

void contract_tile::toggle_contract() { ui_hud::instance->info_stripe->open_contract_dialog_full(contract); }

}  // namespace brinehold
