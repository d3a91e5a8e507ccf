#pragma once

#include "engine/fwd.h"

namespace brinehold {

/// Checks the species and their zones against the files that they name. The game would pass over a wrong name in
/// silence, and the species could then never be caught or sold. Throws StorageError with the file and the key.
void check_content_links(const Content& content);

}  // namespace brinehold
