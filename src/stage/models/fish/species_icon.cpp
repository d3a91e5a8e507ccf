#include "stage/models/fish/species_icon.h"

#include "engine/widgets/icons.h"
#include "stage/screens/kit/art.h"

namespace brinehold {

Sprite species_icon(const std::string& id) {
    for (const char* word : {"crab", "lobster", "shrimp", "prawn"})
        if (id.ends_with(word)) return art::crab();
    for (const char* word : {"clam", "scallop", "oyster", "mussel", "quahog", "geoduck"})
        if (id.ends_with(word)) return art::shell();
    return icon::fish;
}

}  // namespace brinehold
