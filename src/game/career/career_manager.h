#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/scene/component.h"
#include "game/career/contract.h"
#include "game/career/log_entry.h"
#include "game/career/metric.h"

namespace brinehold {

class pin;
struct PlayerState;

/// Takes one step of the reward track, which ends at its last step, and adds a basic chest at every third. True if
/// the step earned a chest.
bool step_reward_track(PlayerState& player);

/// Keeps the player's career: metrics and their achievements, the reward track, discoveries, contracts and the journal.
class CareerManager : public Component {
public:
    static inline Ref<CareerManager> instance;
    /// The reward track has this many steps and a chest at every third.
    static constexpr int reward_track_steps = 9, steps_per_chest = 3;

    /// A slot always holds a contract, and is free when that is inactive.
    ContractPtr contract_A = std::make_shared<contract>();
    ContractPtr contract_B = std::make_shared<contract>();
    ContractPtr contract_C = std::make_shared<contract>();
    /// The ids of the metrics that are not species.
    std::vector<std::string> base_metrics;
    OrderedMap<metric> metric_dictionary;
    /// True once unlocked.
    OrderedMap<bool> achievement_dictionary;
    /// By the pin's object name.
    OrderedMap<Ref<pin>> discovery_dictionary;
    std::vector<metadata_achievement*> achievement_list;
    /// Newest day first.
    std::vector<log_entry> journal_list;

    void on_create() override { instance = this; }
    /// Runs after the species are loaded. Throws for a duplicate id.
    void load_metadata();

    // A report on an id without a metric does nothing.
    void add(const std::string& id, float value);
    void overwrite(const std::string& id, float value);
    void unlock_achievement(metadata_achievement& achievement);
    void add_weekly_reward();
    void unlock_discovery(pin& p);

    /// None when the marina has no job for the player's tier.
    ContractPtr generate_random_contract(marina& m) { return draw_contract(m); }
    bool contract_available() const;
    void add_contract(ContractPtr c);
    void remove_contract(const ContractPtr& c);
    void fill_contracts(const metadata& fish, int value);
    /// A, B and C.
    std::array<ContractPtr*, 3> contract_slots() { return {&contract_A, &contract_B, &contract_C}; }

    void add_log(const std::string& line);

private:
    void load_achievements();
};

}  // namespace brinehold
