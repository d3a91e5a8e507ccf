/*
 * Loads the harbour plans from content, gives each its entry's name as id, and sorts them by
 * order, with ties left as they came.
 */
#include "stage/world/harbour_plan.h"

#include <algorithm>

#include "engine/storage/content.h"

namespace brinehold {

std::vector<HarbourPlan> read_harbours(const Content& content) {
    std::vector<HarbourPlan> plans;
    for (auto& [name, plan] : content.read_folder<HarbourPlan>("harbours")) {
        plan.id = name;
        plans.push_back(std::move(plan));
    }
    std::ranges::stable_sort(plans, {}, &HarbourPlan::order);
    return plans;
}

}  // namespace brinehold
