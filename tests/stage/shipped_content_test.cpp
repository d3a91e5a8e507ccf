// What the content files must say of each other and of the coast. The rules within one catalogue are beside its own
// tests: SeaCatalogue, TackleCatalogue and Fleet.

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/backend/system_device.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/physics.h"
#include "engine/storage/content.h"
#include "engine/widgets/image.h"
#include "game/boat/cull_sensor.h"
#include "game/boat/material_flag.h"
#include "game/boat/sensor_dock.h"
#include "game/career/career_manager.h"
#include "game/career/metadata_achievement.h"
#include "game/core/audio_manager.h"
#include "game/core/metadata.h"
#include "game/core/metadata_fishing_gear.h"
#include "game/core/metadata_gear.h"
#include "game/fishing/fishing_manager.h"
#include "play/harbour_test.h"
#include "stage/models/boats/boat_template.h"
#include "stage/world/sights.h"

namespace brinehold {
namespace {

class ShippedContent : public HarbourTest {
protected:
    static DataManager& data() { return *DataManager::instance; }

    /// A hull as long, as wide and as deep as any.
    HullDesign largest_hull() const {
        HullDesign largest;
        for (const auto& plan : read_boat_plans(content)) {
            const HullDesign& hull = plan->design.model.hull;
            largest.length = std::max(largest.length, hull.length);
            largest.beam = std::max(largest.beam, hull.beam);
            largest.draught = std::max(largest.draught, hull.draught);
        }
        return largest;
    }

    /// Builds every pier and brings all land and scenery into being at once.
    static void open_everything() {
        for (const Ref<marina> place : data().marinas_and_ports()) {
            place->locked = false;
            for (const Ref<boat_point> berth : place->boat_points) berth->locked = false;
            place->load_metadata();
        }
        game().world->show();
        for (const auto& sensor : data().cull_sensors_list) sensor->terrain->show();
    }

    const Content content{installed_content_folder()};
    const CoastPtr coast = read_coast(content);
};

// Art is made when it is first drawn, which most of it never is in a headless run.
TEST_F(ShippedContent, EveryModelAndPictureCanBeMade) {
    const auto expect_visible = [](const TexturePtr& picture, const std::string& owner) {
        if (!picture) return;
        const auto& bytes = picture->bitmap().rgba;
        EXPECT_TRUE(std::ranges::any_of(bytes, [](std::uint8_t byte) { return byte != 0; })) << owner;
    };
    for (const metadata_gear* gear : data().gear_list) expect_visible(gear->icon.texture, gear->name);
    const auto& decals = ui_hud::instance->decals;  // The first stands for none.
    for (std::size_t i = 1; i < decals.size(); ++i) expect_visible(decals[i], "decal " + std::to_string(i));
    for (const auto* tackle : data().fishing_gear_list) {
        if (tackle->type != fishing_gear_type::line)
            EXPECT_TRUE(FishingManager::instance->get_prop(tackle->name)) << tackle->name;
    }

    for (const Object* root : player.scene().roots()) {
        for (const Image* image : root->find_all<Image>(true))
            expect_visible(image->sprite.texture, image->object().name);
        for (const MeshRenderer* model : root->find_all<MeshRenderer>(true)) {
            if (!model->mesh) continue;
            const auto is_sound = [](const Vertex& at) { return std::isfinite(glm::length(at.position + at.normal)); };
            EXPECT_TRUE(std::ranges::all_of(model->mesh->vertices(), is_sound)) << model->object().name;
            for (const MaterialPtr& material : model->materials) {
                ASSERT_TRUE(material) << model->object().name;
                expect_visible(material->texture, model->object().name);
            }
        }
    }
}

TEST_F(ShippedContent, EveryHarbourHasItsFlagsItsPricesAndAMarketForAllThreeKinds) {
    EXPECT_GE(data().marina_list.size(), 6u);
    EXPECT_GE(data().port_list.size() - data().oil_derrick_list.size(), 3u);
    EXPECT_GE(data().oil_derrick_list.size(), 2u);
    EXPECT_TRUE(!home().locked && home().boat_points.at(1)->is_free());

    for (const Ref<marina> place : data().marinas_and_ports()) {
        SCOPED_TRACE(place->object().name);
        EXPECT_EQ(place->locked, place != data().marina_list.front() && !place->freezer_trawler);
        EXPECT_EQ(place->boat_points.size(), place->port ? 1u : 7u);
        EXPECT_TRUE(place->free_berth()) << "buying it must give somewhere to dock";
        for (const Ref<boat_point> berth : place->boat_points) EXPECT_EQ(berth->locked, berth->cost_gold > 0);
        EXPECT_EQ(place->custom_price, place->cash_value > 0);
        EXPECT_TRUE(ui_hud::instance->get_flag(place->flag_country_id));
        EXPECT_TRUE(place->flag_state_id.empty() || ui_hud::instance->get_flag(place->flag_state_id));
        EXPECT_FALSE(place->fish.empty() || place->crustaceans.empty() || place->shellfish.empty());
        for (const auto& [id, price] : place->market_prices) EXPECT_GT(price, 0) << id;
    }
}

TEST_F(ShippedContent, TheLargestShipFloatsInEveryBerthAndHasAStraightRunInFromTheSea) {
    constexpr float run_in = 900;
    const HullDesign ship = largest_hull();
    open_everything();
    const std::uint32_t obstacles = player.scene().layer_mask({"terrain"});
    for (const Ref<marina> place : data().marinas_and_ports()) {
        Ref<boat_point> neighbour;
        for (const Ref<boat_point> berth : place->boat_points) {
            SCOPED_TRACE(berth->object().path());
            const Object& spot = berth->object();
            for (float ahead = -ship.length / 2; ahead < run_in; ahead += 20)
                ASSERT_LT(coast->height(chart_position(spot) + Vec2{ahead, 0}), -ship.draught) << ahead;
            for (const float abeam : {-ship.beam / 2, 0.0f, ship.beam / 2}) {
                const Ray course{spot.to_world({abeam, 0, run_in}), -spot.forward()};
                const auto hit = physics().raycast(course, run_in + ship.length / 2, obstacles);
                EXPECT_FALSE(hit) << hit->collider->object().path();
            }

            const auto sensor = [](Ref<boat_point> of) { return of->sensor_dock->object().get<Collider>().bounds(); };
            if (neighbour) EXPECT_GT(sensor(berth).min.z - sensor(neighbour).max.z, ship.beam);
            neighbour = berth;
        }
    }
}

TEST_F(ShippedContent, ChestsTurnUpInDeepWater) {
    for (const Ref<marina> place : data().marina_list) {
        EXPECT_FALSE(place->chest_points->children().empty()) << place->title;
        for (const Object* point : place->chest_points->children())
            EXPECT_LT(coast->height(chart_position(*point)), -5) << place->title << " " << point->sibling_index();
    }
}

TEST_F(ShippedContent, EverySightCanBeReachedByBoatAndThereIsEnoughOfEverythingForTheAchievements) {
    std::map<SightKind, int> count;
    for (const Sight& sight : read_sights(content)) {
        ++count[sight.kind];
        EXPECT_LT(coast->inland(sight.at) + 100, sight.found_within) << sight.id;
        if (sight.kind == SightKind::lighthouse) EXPECT_GT(coast->ground(sight.at), 0) << sight.id;
    }
    EXPECT_GE(count[SightKind::landmark], 6);

    int berths = 0;
    for (const Ref<marina> place : data().marina_list) berths += int(place->boat_points.size());
    const std::map<std::string, int> most{{"total_lighthouse_count", count[SightKind::lighthouse]},
                                          {"total_region_count", count[SightKind::region]},
                                          {"marina_count", int(data().marina_list.size())},
                                          {"total_boat_count", berths}};
    for (const metadata_achievement* goal : CareerManager::instance->achievement_list)
        if (most.contains(goal->metric_id))
            EXPECT_LE(goal->metric_goal_value, float(most.at(goal->metric_id))) << goal->achievement_id;
}

TEST_F(ShippedContent, NoShoreCrossesItselfOrAnother) {
    std::vector<std::pair<Vec2, Vec2>> edges;
    for (const auto& shore : coast->shores())
        for (std::size_t i = 0; i < shore.size(); ++i) edges.emplace_back(shore[i], shore[(i + 1) % shore.size()]);
    const auto straddles = [](const auto& edge, const auto& other) {
        const auto side = [&](Vec2 point) {
            const Vec2 along = edge.second - edge.first, to = point - edge.first;
            return along.x * to.y - along.y * to.x;
        };
        return side(other.first) * side(other.second) < 0;
    };
    for (std::size_t i = 0; i < edges.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (straddles(edges[i], edges[j]) && straddles(edges[j], edges[i]))
                ADD_FAILURE() << "at " << edges[i].first.x << ", " << edges[i].first.y;
}

TEST_F(ShippedContent, EveryBoatHasAPriceAnEngineAndTanksAndANewcomerCanFitOneOut) {
    EXPECT_GE(data().boat_list.size(), 14u);
    EXPECT_FALSE(data().exclusive_boat_list.empty());
    for (const Ref<boat> model : data().boat_list) {
        SCOPED_TRACE(model->id);
        EXPECT_EQ(model->id, model->object().name);
        EXPECT_GT(std::min({model->cash_value, model->gold_value, model->gold_only_upgrade_value}), 0);
        EXPECT_GT(std::min({model->cost_per_km, model->min_fuel_storage, model->min_fish_storage}), 0);
        EXPECT_GT(std::min(model->hull_durability, model->blue_chip_cost), 0);
        EXPECT_TRUE(model->star_rating >= 1 && model->star_rating <= 5);
        EXPECT_TRUE(model->min_fuel_storage <= model->max_fuel_storage &&
                    model->min_fish_storage <= model->max_fish_storage &&
                    model->min_gear_storage <= model->max_gear_storage);
        EXPECT_EQ(std::ranges::count(model->engine, true, &gear_data::equipped), 1);
        for (const GearPtr& engine : model->engine) EXPECT_TRUE(data().engine_dictionary.contains(engine->gear_id));
    }

    data().build_boat_list("fishing");
    const boat& starter = *data().boat_list_temp.at(0);
    const float trap = float(starter.traps.at(0)->profile.monetary_value);
    const float tank = starter.min_fuel_storage / 1000 * starter.cost_per_km;
    EXPECT_LE(starter.level_requirement, wallet().level);
    EXPECT_LE(float(starter.cash_value) + trap + 3 * tank, float(wallet().cash));
}

TEST_F(ShippedContent, AllGearHasAPictureAPriceAndRopeEnough) {
    for (const metadata_fishing_gear* tackle : data().fishing_gear_list) EXPECT_TRUE(tackle->icon) << tackle->name;
    for (const metadata_gear* gear : data().gear_list) {
        SCOPED_TRACE(gear->name);
        EXPECT_TRUE(gear->icon);
        for (const gear_stat_profile& tier : gear->tier_list) {
            EXPECT_GT(tier.monetary_value, 0);
            if (tier.is_longline) EXPECT_GE(tier.flag_int, 25);
            if (gear->type == gear_type::net || gear->type == gear_type::dredge) EXPECT_TRUE(tier.rig_required);
            if (gear->type == gear_type::rig_net || gear->type == gear_type::rig_dredge)
                EXPECT_LT(tier.flag_float, float(tier.flag_int));
        }
    }
}

TEST_F(ShippedContent, EverySoundThatTheGameAsksForByNameIsThere) {
    const AudioManager& audio = *AudioManager::instance;
    for (const char* name : {"fx_breakdown",     "fx_bubble",       "fx_cash_register", "fx_cast",
                             "fx_chest_enter",   "fx_chest_open",   "fx_click",         "fx_cut",
                             "fx_discovery",     "fx_engine_start", "fx_error",         "fx_fish_on",
                             "fx_flag",          "fx_horn",         "fx_level_up",      "fx_lure",
                             "fx_metal",         "fx_notify",       "fx_paint",         "fx_power_drill",
                             "fx_radio",         "fx_refuel",       "fx_snap",          "fx_sonar",
                             "fx_splash_emerge", "fx_splash_large", "fx_turbo",         "fx_yes"})
        EXPECT_TRUE(audio.sound_dictionary.contains(name)) << name;
    EXPECT_TRUE(audio.music_marina_day && audio.music_marina_night && audio.music_port_day && audio.music_port_night &&
                audio.music_oil_rig_day && audio.music_oil_rig_night);
}

TEST_F(ShippedContent, EveryShoreModelIsWellFormedAndNoHarbourIsTooHeavyToDraw) {
    for (const HarbourPlan& plan : read_harbours(content)) {
        std::size_t triangles = 0;
        for (const auto* part : game().world->find_child(plan.id + " scenery")->find_all<MeshRenderer>(true)) {
            if (!part->mesh) continue;
            triangles += part->mesh->geometry().triangle_count();
            EXPECT_TRUE(std::ranges::all_of(part->mesh->vertices(), [](const Vertex& vertex) {
                return std::isfinite(glm::length(vertex.position + vertex.normal));
            })) << part->object().path();
        }
        EXPECT_LT(triangles, 16'000u) << plan.id;
    }
}

}  // namespace
}  // namespace brinehold
