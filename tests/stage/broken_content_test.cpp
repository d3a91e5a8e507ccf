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

struct Slip {
    const char *file, *right, *wrong, *complaint;
};

TEST(BrokenContent, IsReportedOnTheScreenByFileAndKey) {
    const Slip slips[] = {
        {"metadata/scup.json", "\"description\"", "\"blurb\"", "unknown key \"blurb\""},
        {"metadata/scup.json", "\"gill_net\"", "\"sieve\"", "trap_ids[2]: there is no gear named sieve"},
        {"metadata/scup.json", "\"gullhaven\"", "\"gull\"", "marina_ids[0]: there is no harbour named gull"},
        {"metadata/scup.json", "\"market_price_average\": ", "\"market_price_average\": -", "market_price_average: "},
        {"harbours/saltmarsh.json", "United States", "Atlantis", "country: there is no flag named Atlantis"},
        {"metadata_fishing_gear/rod_dockside.json", "pole_9", "pole_7", "tier_list"},
        {"metadata_gear/crab_pot.json", "\"prop_id\": \"", "\"prop_id\": \"old_", "tier_list"},
        {"zones.json", "\"atlantic_mackerel\"", "\"duck\"", "groups[0].species: there is no species named duck"},
    };
    for (const Slip& slip : slips) {
        const TemporaryFolder content;
        std::filesystem::copy(installed_content_folder() / "", content.path(),
                              std::filesystem::copy_options::recursive);
        std::string text = read_file(content.path() / slip.file);
        text.replace(text.find(slip.right), std::string_view(slip.right).size(), slip.wrong);
        std::ofstream(content.path() / slip.file) << text;

        MemoryFileSystem files;
        Driver player(files, {.content = content.path()});
        StartUpWatch watch;
        player.start();
        watch.update(player.scene());
        player.wait(0.5f);
        EXPECT_TRUE(player.shows(std::string(slip.file) + ": " + slip.complaint)) << slip.complaint;
    }
}

}  // namespace
}  // namespace brinehold
