/*
 * Sets up the career side of the game scene. It registers a provider that turns a folder of
 * content into achievement assets, then fills the CareerManager and the exp_manager from one file
 * of tables, and last builds the showroom, the chest set, the tiles, the screens and the pages.
 */
#include <boost/describe/class.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/storage/content.h"
#include "game/career/career_manager.h"
#include "game/career/exp_manager.h"
#include "game/career/metadata_achievement.h"
#include "stage/areas.h"
#include "stage/screens/career/career_screens.h"
#include "stage/world/career_sets.h"

namespace brinehold {

// Boost.Describe sees just the members named here, so a new one has to be added to this list as
// well as to the struct.
BOOST_DESCRIBE_STRUCT(metadata_achievement, (),
                      (star_rating, title, description, description_short, metric_id, metric_goal_value, reward_cash,
                       reward_gold, reward_exp))
BOOST_DESCRIBE_STRUCT(tier, (), (title, level))

namespace {

struct CareerTables {
    std::vector<std::string> base_metrics;
    std::vector<int> level_table, level_sport_fishing_table;
    std::vector<tier> tier_table, tier_sport_fishing_table;
    std::vector<float> upgrade_table;
};
BOOST_DESCRIBE_STRUCT(CareerTables, (),
                      (base_metrics, level_table, level_sport_fishing_table, tier_table, tier_sport_fishing_table,
                       upgrade_table))

void provide_achievements(Stage& stage) {
    const std::string folder = "metadata_achievement";
    // The provider may run after this function has returned, so it holds its own copy of the
    // folder's name. The stage is held by reference and has to outlive it.
    stage.scene().resources().provide<metadata_achievement>(folder, [&stage, folder] {
        std::vector<Asset<metadata_achievement>> assets;
        for (auto& [name, record] : stage.content().read_folder<metadata_achievement>(folder))
            assets.push_back({name, std::make_shared<metadata_achievement>(std::move(record))});
        return assets;
    });
}

// Each call adds another source to the manager's own object, so the two loops keep separate clips
// and volumes. Nothing is started here.
AudioSource& add_fill_sound(exp_manager& experience, const char* loop, float volume) {
    auto& source = experience.object().add<AudioSource>();
    source.clip = resources().load<AudioClip>("loops", loop);
    source.loop = true;
    source.volume = volume;
    return source;
}

void set_up_managers(Stage& stage) {
    const auto tables = stage.content().read<CareerTables>("career.json");
    stage.single<CareerManager>().base_metrics = tables.base_metrics;

    auto& experience = stage.single<exp_manager>();
    experience.level_table = tables.level_table;
    experience.tier_table = tables.tier_table;
    experience.level_sport_fishing_table = tables.level_sport_fishing_table;
    experience.tier_sport_fishing_table = tables.tier_sport_fishing_table;
    experience.upgrade_table = tables.upgrade_table;
    experience.fx_mechanical = add_fill_sound(experience, "reel", 0.2f);
    experience.fx_tone = add_fill_sound(experience, "fill", 0.3f);
}

}  // namespace

// The provider and the managers' tables are in place before the first screen is built, so a
// builder can already rely on them.
void build_career(Stage& stage) {
    provide_achievements(stage);
    set_up_managers(stage);

    build_showroom(stage);
    build_chest_set(stage);

    build_fish_tiles(stage);
    build_order_tiles(stage);
    build_shop_screen(stage);
    build_upgrade_screen(stage);
    build_sale_screen(stage);
    build_results_screen(stage);
    build_career_page(stage);
    build_journal_page(stage);
    build_market_page(stage);
    build_chest_screen(stage);
}

}  // namespace brinehold
