#pragma once

#include "engine/scene/component.h"

namespace brinehold {

class career;
class contract_selection;
class home;
class journal;
class market_prices;
class settings;

/// The menu's pages and the tabs that lead to them. `ui_hud` shows the page and lights its tab.
class main_menu : public Component {
public:
    Ref<brinehold::journal> journal;
    Ref<brinehold::home> home;
    Ref<brinehold::career> career;
    Ref<Object> store, multiplayer;
    Ref<brinehold::settings> settings;
    Ref<brinehold::contract_selection> contract_selection;
    Ref<brinehold::market_prices> market_prices;
    /// The tabs' highlights; the journal's is `button_marinas_quad`.
    Ref<Image> button_store_quad, button_marinas_quad, button_home_quad, button_multiplayer_quad, button_career_quad;

    void toggle_home();
    void toggle_store();
    void toggle_journal();
    void toggle_multiplayer();
    void toggle_career();
    void toggle_market_prices();
    void toggle_go_fishing();
    void toggle_news() {}
};

}  // namespace brinehold
