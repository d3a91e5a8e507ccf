/*
 * Reads every boat in the content into a finished plan, which build_boat can use any number of
 * times. Facts about gear and engines are loaded first, because a boat's file names them only by
 * id and each id is checked against them. The plans come back in ascending order of price.
 */
#include <algorithm>

#include "engine/storage/content.h"
#include "stage/models/boats/boat_template.h"

namespace brinehold {
namespace {

struct GearFacts {
    gear_type type;
    int tiers;
};

OrderedMap<GearFacts> read_gear_facts(const Content& content) {
    OrderedMap<GearFacts> facts;
    for (const std::string& id : content.names("metadata_gear")) {
        const JsonValue record = content.open("metadata_gear/" + id);
        // Only the number of tiers is kept, since a slot refers to its tier by index.
        facts[id] = {read_as<gear_type>(*record.field("type", false)),
                     int(record.field("tier_list", false)->items().size())};
    }
    return facts;
}

/// The slots for one list of a boat's "gear". Traps get one for each tier.
std::vector<BoatPlan::Slot> read_slots(const JsonValue& gear, const char* key, const OrderedMap<GearFacts>& facts) {
    const auto fitted = read_as<std::vector<std::string>>(*gear.find("fitted"));
    std::vector<BoatPlan::Slot> slots;
    for (const JsonValue& item : gear.find(key)->items()) {
        const std::string id = item.as_text();
        // The lookups below count on fail not returning.
        if (!facts.contains(id)) item.fail("there is no gear named " + id);
        // Compared as a string_view so that the characters are matched, not the pointers. A trap
        // with three tiers yields slots 0, 1 and 2, which share one fitted flag because that list
        // goes by id.
        const int tiers = key == std::string_view{"traps"} ? facts.at(id).tiers : 1;
        for (int tier = 0; tier < tiers; ++tier)
            slots.push_back({id, tier, facts.at(id).type, std::ranges::count(fitted, id) > 0});
    }
    return slots;
}

}  // namespace

std::vector<std::shared_ptr<const BoatPlan>> read_boat_plans(const Content& content) {
    const auto facts = read_gear_facts(content);
    const auto engines = content.read<std::vector<EngineDesign>>("engines.json");

    std::vector<std::shared_ptr<const BoatPlan>> plans;
    for (const std::string& id : content.names("boats")) {
        const JsonValue file = content.open("boats/" + id);
        const auto design = read_as<BoatDesign>(file);
        const JsonValue gear = *file.find("gear");
        BoatPlan plan{.id = id,
                      .design = design,
                      .meshes = BoatMeshes{design.model},
                      .traps = read_slots(gear, "traps", facts),
                      .rigs = read_slots(gear, "rigs", facts),
                      .engines = read_slots(gear, "engines", facts),
                      .extras = read_slots(gear, "extras", facts)};
        // Has to come before the calls to front() below, which need at least one engine.
        if (plan.engines.empty()) gear.find("engines")->fail("a boat needs an engine");
        for (const BoatPlan::Slot& slot : plan.engines) {
            const auto engine = std::ranges::find(engines, slot.gear_id, &EngineDesign::id);
            if (engine == engines.end()) gear.find("engines")->fail("engines.json has no " + slot.gear_id);
            // Every engine is checked, but only the first sets the speed. The loop variable is a
            // reference, so its address tells which slot it is.
            if (&slot == &plan.engines.front()) plan.engine_speed = engine->speed;
        }
        // The first engine counts as fitted even if the file's "fitted" list leaves it out,
        // matching the speed taken from it above.
        plan.engines.front().fitted = true;
        plans.push_back(std::make_shared<const BoatPlan>(std::move(plan)));
    }
    // Being stable, the sort leaves boats of equal price in the order the content names them.
    std::stable_sort(plans.begin(), plans.end(),
                     [](const auto& a, const auto& b) { return a->design.cash_value < b->design.cash_value; });
    return plans;
}

}  // namespace brinehold
