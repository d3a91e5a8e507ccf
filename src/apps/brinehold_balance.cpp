// Measures the game's pace and prices by playing it. docs/balance.md has the latest results.
#include <fmt/format.h>

#include "apps/balance/report.h"
#include "apps/command_line.h"

using namespace brinehold;

int main(int argc, char** argv) try {
    CLI::App app{"Measures Brinehold's balance with a bot, in simulated time.", "brinehold-balance"};
    int seeds = 20;
    std::string part, only;
    // The check refuses other words, so exactly one of the three reports below runs.
    app.add_option("PART", part, "What to measure")->required()->check(CLI::IsMember({"newcomer", "gear", "boats"}));
    app.add_option("--seeds", seeds, "Play seeds 1 to N (default 20)")->type_name("N")->check(CLI::PositiveNumber);
    app.add_option("--only", only, "Only the boats or gear whose titles contain this")->type_name("TEXT");
    Slice slice;
    const auto read_slice = [&slice](const std::string& text) {
        // "2/5" gives `nth` 2 and `count` 5, which become the slice {1, 5}: rows 1, 6, 11 and so
        // on, counted from 0.
        const std::size_t slash = text.find('/');
        const int nth = parse_int(text.substr(0, slash)).value_or(0);
        // Without a slash the count becomes 0, which the next check refuses, as it does text that
        // is no number.
        const int count = slash == text.npos ? 0 : parse_int(text.substr(slash + 1)).value_or(0);
        // `Slice::takes` divides by the count, so it must not be zero. A K above N would give a
        // remainder that no row has.
        if (count < 1 || nth < 1 || nth > count) throw CLI::ValidationError("--slice", "give K/N with K from 1 to N");
        slice = {nth - 1, count};
    };
    app.add_option_function<std::string>("--slice", read_slice, "Only every Nth row of the table, from the Kth")
        ->type_name("K/N");
    CLI11_PARSE(app, argc, argv);

    if (part == "newcomer") report_newcomer(seeds);
    if (part == "gear") report_gear(seeds, only, slice);
    if (part == "boats") report_boats(seeds, only, slice);
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "brinehold-balance: {}\n", failure.what());
    return 1;
}
