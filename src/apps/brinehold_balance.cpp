// Measures the game's pace and prices by playing it. docs/balance.md has the latest results.
#include <fmt/format.h>

#include "apps/balance/report.h"
#include "apps/command_line.h"

using namespace brinehold;

int main(int argc, char** argv) try {
    CLI::App app{"Measures Brinehold's balance with a bot, in simulated time.", "brinehold-balance"};
    int seeds = 20;
    std::string part, only;
    app.add_option("PART", part, "What to measure")->required()->check(CLI::IsMember({"newcomer", "gear", "boats"}));
    app.add_option("--seeds", seeds, "Play seeds 1 to N (default 20)")->type_name("N")->check(CLI::PositiveNumber);
    app.add_option("--only", only, "Only the boats or gear whose titles contain this")->type_name("TEXT");
    CLI11_PARSE(app, argc, argv);

    if (part == "newcomer") report_newcomer(seeds);
    if (part == "gear") report_gear(seeds, only);
    if (part == "boats") report_boats(seeds, only);
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "brinehold-balance: {}\n", failure.what());
    return 1;
}
