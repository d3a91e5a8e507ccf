#pragma once

#include <string>

#include "engine/fwd.h"

namespace brinehold {

// The game would pass over a wrong name in silence: a species could then never be caught or sold, or a flag or a model
// would be missing. These two throw StorageError with the file and the key.

/// Checks the species, their zones and the harbours against the files that they name.
void check_content_links(const Content& content);
/// Checks the tiers of a catalogue: a model that one names under `key` must be a child of `models`.
void check_model_links(const Content& content, const std::string& folder, const std::string& key, const Object& models);

}  // namespace brinehold
