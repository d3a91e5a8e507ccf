/*
 * Looks up the ids in the content files among the names of the files, flags or model objects that
 * they refer to. Each check gathers the known names first and then passes the ids to expect_among,
 * which fails on the JSON value itself at the first unknown one. The stars and the price of a
 * species are tested for their range along the way.
 */
#include "stage/content_links.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/storage/content.h"

namespace brinehold {
namespace {

using Names = std::vector<std::string>;

void expect_among(const Names& known, const JsonValue& id, const std::string& kind) {
    if (std::ranges::count(known, id.as_text()) == 0) id.fail("there is no " + kind + " named " + id.as_text());
}

void check_species(const JsonValue& species, const Names& gear, const Names& harbours) {
    // An empty list passes, for there is no id in it to look up.
    for (const JsonValue& id : species.field("trap_ids", false)->items()) expect_among(gear, id, "gear");
    for (const JsonValue& id : species.field("marina_ids", false)->items()) expect_among(harbours, id, "harbour");
    const JsonValue stars = *species.field("star_rating", false), price = *species.field("market_price_average", false);
    // Both ends are allowed: 1 and 5 pass, 0 and 6 fail.
    if (stars.as_int() < 1 || stars.as_int() > 5) stars.fail("expected 1 to 5");
    if (price.as_float() <= 0) price.fail("expected a price above zero");
}

void check_harbours(const Content& content, const Names& harbours) {
    Names flags;
    for (const JsonValue& flag : content.open("looks/flags").items())
        flags.push_back(flag.field("name", false)->as_text());
    for (const std::string& id : harbours) {
        const JsonValue harbour = content.open("harbours/" + id), state = *harbour.field("state", false);
        expect_among(flags, *harbour.field("country", false), "flag");
        // A harbour may leave its state empty, but its country is looked up in either case.
        if (!state.as_text().empty()) expect_among(flags, state, "flag");
    }
}

}  // namespace

void check_content_links(const Content& content) {
    const Names species = content.names("metadata"), harbours = content.names("harbours");
    Names gear = content.names("metadata_gear");
    // This lets a species list "rod" among its trap_ids without a gear file of that name.
    gear.emplace_back("rod");
    for (const std::string& id : species) check_species(content.open("metadata/" + id), gear, harbours);
    for (const JsonValue& group : content.open("zones").field("groups", false)->items())
        expect_among(species, *group.field("species", false), "species");
    check_harbours(content, harbours);
}

void check_model_links(const Content& content, const std::string& folder, const std::string& key,
                       const Object& models) {
    // The empty name counts as known, so a tier with an empty model name passes, as does one
    // without the key. The children of `models` have to be built before the call.
    Names known{""};
    for (const Object* model : models.children()) known.push_back(model->name);
    for (const std::string& id : content.names(folder))
        for (const JsonValue& tier : content.open(folder + "/" + id).field("tier_list", false)->items())
            if (const auto model = tier.find(key)) expect_among(known, *model, "model");
}

}  // namespace brinehold
