/*
 * Checks that buying or selling is all or nothing when the disk gives out partway. Each action
 * runs once without a fault to record the holdings before and after it and to count its file
 * operations. It is then replayed from the same files once for each operation, failing from there
 * on, and the game restarted on what reached the disk must show one of the two recorded holdings.
 */
#include <nlohmann/json.hpp>

#include "play/career_test.h"

namespace brinehold {
namespace {

using Folder = std::map<std::string, Bytes>;

/// Buying and selling while every file operation fails from some point on, and then a kill.
class FailingDisk : public CareerTest {
protected:
    /// What changes hands: the money, and each boat with what is in her hold.
    static nlohmann::json holdings() {
        nlohmann::json all = {{"cash", saved().cash}, {"gold", saved().gold}, {"sale_count", saved().sale_count}};
        for (const auto& owned : DataManager::instance->owned_boats)
            all["boats"].push_back({owned->sale_index, owned->current_fish_value, owned->fish_inventory.size()});
        return all;
    }

    void restart_on(Folder folder) {
        files.files = std::move(folder);
        player.start();
        player.dismiss();
    }
};

TEST_F(FailingDisk, ABoatOrACatchChangesHandsWholeOrNotAtAll) {
    const Folder no_boat = files.files;
    buy_first_boat();
    stow("bluefish", 40, 3);
    saved().save_progress();
    player.commit_saves();
    const Folder one_boat = files.files;

    struct Action {
        const char* name;
        const Folder& folder;
        std::function<void()> set_up;
        std::string script;
    };
    // The actions hold references to the folders copied above, which must therefore outlive this
    // table.
    const Action actions[] = {
        {"buying a boat", no_boat, [&] { open_shop("fishing"); }, "tap toggle_buy_cash\nexpect screen dock"},
        {"selling a boat", one_boat, [&] { player.tap("toggle_go_fishing"); },
         "tap go_to_maintenance\ntap toggle_sell_boat\ntap toggle_sell_yes"},
        {"selling a catch", one_boat, [&] { player.tap("toggle_go_fishing"), go_to(menu_state::transfer); },
         "tap toggle_set_max\ntap toggle_continue:0\nexpect screen results"},
    };
    for (const Action& action : actions) {
        SCOPED_TRACE(action.name);
        restart_on(action.folder);
        action.set_up();
        const auto before = holdings();
        const int first_operation = files.operation_count();
        play(action.script + "\nwait 3");
        const int operations = files.operation_count() - first_operation;
        const auto after = holdings();
        // If the action changed nothing, the comparison below could not tell a finished one from a
        // lost one.
        ASSERT_NE(before, after);

        // An action with 4 operations is replayed 4 times; in the third replay the first two
        // succeed and the rest fail.
        for (int failing = 1; failing <= operations; ++failing) {
            SCOPED_TRACE(failing);
            restart_on(action.folder);
            action.set_up();
            // Armed only after the set-up, so that operation 1 is the action's own first.
            files.fail_from_operation(failing);
            play(action.script + "\nwait 3");
            EXPECT_FALSE(saved().all_saved());
            files.stop_failing();
            restart_on(files.files);
            const auto found = holdings();
            EXPECT_TRUE(found == before || found == after)
                << found.dump() << "\nbefore " << before.dump() << "\nafter " << after.dump();
        }
    }
}

}  // namespace
}  // namespace brinehold
