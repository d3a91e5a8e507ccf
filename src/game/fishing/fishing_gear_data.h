#pragma once

#include <memory>
#include <string>

#include "game/core/catalogue_types.h"

namespace brinehold {

struct metadata_fishing_gear;
struct DATA_gear_fishing;
struct fishing_gear_profile;

/// One piece of rod tackle: a catalogue record at one tier, with its own health.
class fishing_gear_data {
public:
    /// In a slot, the slot is empty. It means nothing in an inventory.
    bool isEmpty = true;
    /// The item key; see `tackle_key`.
    std::string id;
    /// The asset name of the catalogue record.
    std::string metadata_id;
    int tier_index = 0;
    const metadata_fishing_gear* metadata = nullptr;
    /// The tier's record.
    const fishing_gear_profile* profile = nullptr;
    /// Starts at the tier's `max_health`; 0 is broken.
    float health = 0;

    fishing_gear_data() = default;
    /// A new item at full health, not marked empty.
    explicit fishing_gear_data(const metadata_fishing_gear& record, int tier = 0);

    /// Derives the key and the tier's record from `metadata` and `tier_index`.
    void update_profile();
    /// Becomes a new item of that record and tier; `isEmpty` stays. Throws for a tier that the record lacks.
    void load(const metadata_fishing_gear& record, int tier);
    /// An item whose record or tier has left the catalogue comes back empty.
    void LOAD(const DATA_gear_fishing& saved);
    /// Binds the record named by `metadata_id`.
    void load_metadata();

    /// One strike's wear. False if that would have taken the health below 0.
    bool deteriorate();
    std::string get_title() const;
    /// The same record and tier, whatever the health.
    bool isEqual(const fishing_gear_data& other) const;
    /// Not empty, and of that kind.
    bool holds(fishing_gear_type kind) const;
};
using TacklePtr = std::shared_ptr<fishing_gear_data>;

/// "reel_minnow_2": what items are counted and stored under.
std::string tackle_key(const std::string& asset_name, int tier);

}  // namespace brinehold
