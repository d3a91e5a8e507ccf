/*
 * Damages one shipped content file at a time and checks that the game names the fault on its
 * screen. The rows of one table drive a single loop: copy the installed content, spoil one piece
 * of text, start a driver on the copy, let it run briefly, then compare the outcome with the row.
 * A row also says whether the scene must fail to load or must come up in spite of the fault.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "apps/driver/driver.h"
#include "apps/driver/temporary_folder.h"
#include "engine/backend/system_device.h"
#include "engine/storage/disk_file_system.h"
#include "engine/storage/memory_file_system.h"
#include "stage/start_up_watch.h"

namespace brinehold {
namespace {

/// Replaces `right` with `wrong` in a copy of the shipped file.
struct Slip {
    // The screen must show the file, a colon and a space, then the complaint, so the complaint
    // holds only what follows the file name.
    const char *file, *right, *wrong, *complaint;
    /// The game is built from the file and cannot be without it.
    bool halts = false;
};

// Unknown, missing and mistyped keys, dangling names and bad values, in the kinds of file that are checked before the
// scene is built and in those that it is built from.
TEST(BrokenContent, IsReportedOnTheScreenByFileAndKey) {
    const Slip slips[] = {
        {"metadata/scup.json", "\"description\"", "\"blurb\"", "unknown key \"blurb\""},
        {"metadata/scup.json", "\"star_rating\": 1,", "", "missing key \"star_rating\""},
        {"metadata/scup.json", "\"market_price_average\": 1.5", "\"market_price_average\": \"cheap\"",
         "market_price_average: expected a number"},
        {"metadata/scup.json", "\"market_price_average\": ", "\"market_price_average\": -", "market_price_average: "},
        {"metadata/scup.json", "\"gill_net\"", "\"sieve\"", "trap_ids[2]: there is no gear named sieve"},
        {"metadata/scup.json", "\"gullhaven\"", "\"gull\"", "marina_ids[0]: there is no harbour named gull"},
        {"metadata_gear/crab_pot.json", "\"soak_time_minutes\"", "\"soak_minutes\"", "unknown key \"soak_minutes\""},
        {"metadata_gear/crab_pot.json", "\"prop_id\": \"", "\"prop_id\": \"old_", "tier_list"},
        {"metadata_fishing_gear/rod_dockside.json", "pole_9", "pole_7", "tier_list"},
        {"zones.json", "\"atlantic_mackerel\"", "\"duck\"", "groups[0].species: there is no species named duck"},
        {"zones.json", "\"shape\": \"bay\"", "\"shape\": \"cove\"", "groups[0].zones[0].shape", true},
        {"harbours/saltmarsh.json", "United States", "Atlantis", "country: there is no flag named Atlantis"},
        {"harbours/saltmarsh.json", "\"hill\": 16", "\"hill\": [16]", "town.hill: expected a number", true},
        {"boats/skipjack.json", "\"lobster_pot\"", "\"lobster_trap\"", "gear.traps[1]: there is no gear", true},
        {"boats/skipjack.json", "\"fishing_spots\": 2", "\"fishing_spots\": true", "fishing_spots: expected a whole",
         true},
        {"coast.json", "[13940, 24000],", "[13940, 24000]", "parse error at line 26", true},
    };
    for (const Slip& slip : slips) {
        SCOPED_TRACE(std::string(slip.file) + " with " + slip.wrong);
        const TemporaryFolder content;
        std::filesystem::copy(installed_content_folder() / "", content.path(),
                              std::filesystem::copy_options::recursive);
        // The file comes from the fresh copy made for this row, so slips never add up from one row
        // to the next.
        std::string text = read_file(content.path() / slip.file);
        // Only the first occurrence changes. If the text to replace is no longer in the file, find
        // gives npos and replace throws, so an outdated row fails instead of testing an unspoiled
        // copy.
        text.replace(text.find(slip.right), std::string_view(slip.right).size(), slip.wrong);
        // The stream is a temporary, closed at the end of this statement, so the whole text is on
        // disk before the driver reads it.
        std::ofstream(content.path() / slip.file) << text;

        MemoryFileSystem files;
        Driver player(files, {.content = content.path()});
        StartUpWatch watch;
        player.start();
        watch.update(player.scene());
        player.wait(0.5f);
        // This works both ways: a row without the flag fails if its slip stops the scene from
        // loading.
        EXPECT_EQ(player.scene().load_failed(), slip.halts);
        EXPECT_TRUE(player.shows(std::string(slip.file) + ": " + slip.complaint));
    }
}

}  // namespace
}  // namespace brinehold
