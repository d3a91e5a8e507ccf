/*
 * Checks the art of the species in DataManager's dictionary: the icon of each one and, for rod
 * species, the model that FishingManager keeps under the same id.
 */
#include <set>

#include "engine/graphics/mesh_renderer.h"
#include "game/core/data_manager.h"
#include "game/core/metadata.h"
#include "game/fishing/fish.h"
#include "game/fishing/fishing_manager.h"
#include "play/play_test.h"

namespace brinehold {
namespace {

using SpeciesArt = PlayTest;

TEST_F(SpeciesArt, EveryRodSpeciesHasAModelOfThirtySixInchesThatIsHeldWithinItsBody) {
    for (const auto& [id, species] : DataManager::instance->fish_dictionary) {
        if (!species->rod) continue;
        SCOPED_TRACE(id);
        // at() throws if a rod species has no model under its id, which ends the test there.
        const fish& model = *FishingManager::instance->fish_dictionary.at(id);
        const Bounds box = model.mesh_renderer->mesh->bounds();
        // 36 inches of 0.0254 m are 0.9144 m, measured along z.
        EXPECT_NEAR(box.size().z, 0.9144f, 0.03f);
        EXPECT_NEAR(box.centre().z, model.center_bone->local_position().z, 0.02f);
        for (const Ref<Object>& hold : {model.gripper_hook_point, model.gaff_side_hook_point})
            EXPECT_EQ(glm::clamp(hold->local_position(), box.min, box.max), hold->local_position());
    }
}

TEST_F(SpeciesArt, EverySpeciesHasAnIconOfItsOwnThatIsNeitherBlankNorCropped) {
    std::set<std::vector<std::uint8_t>> pictures;
    for (const auto& [id, species] : DataManager::instance->fish_dictionary) {
        SCOPED_TRACE(id);
        const Bitmap& icon = species->sprite.texture->bitmap();
        int solid = 0, on_border = 0;
        for (int y = 0; y < icon.height; ++y)
            for (int x = 0; x < icon.width; ++x) {
                const float alpha = icon.get(x, y).a;
                solid += alpha == 1;
                // The remainder is zero only on the outermost pixels: at a width of 64, for x = 0
                // and x = 63.
                on_border += alpha > 0 && (x % (icon.width - 1) == 0 || y % (icon.height - 1) == 0);
            }
        EXPECT_GT(solid, icon.width * icon.height / 20);
        EXPECT_EQ(on_border, 0);
        // insert() reports false when an earlier species had the very same pixels.
        EXPECT_TRUE(pictures.insert(icon.rgba).second);
    }
}

}  // namespace
}  // namespace brinehold
