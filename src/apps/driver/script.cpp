/*
 * Plays scripts of one command a line against a Driver. run_script reads the lines, skips blank
 * ones and those that start with '#', and hands the others as Words to run_command, which looks up
 * the first word and lets that command take its arguments off the front. Words left over are an
 * error. The first failure ends the script as a DriveError that names the line. What a command
 * prints goes to the output stream, and one monkey is kept from line to line.
 */
#include "apps/driver/script.h"

#include <fmt/format.h>
#include <fmt/ostream.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>

#include "apps/driver/monkey/monkey.h"
#include "apps/driver/possessions.h"
#include "apps/driver/rich_game.h"
#include "apps/driver/shortcuts.h"
#include "engine/base/format.h"

namespace brinehold {

namespace {
// The result is a view into the same characters, so they have to outlive it. '\r' counts as blank,
// so that a line ending in "\r\n" does not carry it into its last word: " tap back\r" gives the 8
// characters from 1 to 8, "tap back".
std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Strips one pair of quotes and leaves any inside. A lone quote is both first and last character,
// so the size is checked to keep size() - 2 from wrapping round.
std::string unquoted(std::string_view text) {
    const bool quoted = text.size() > 1 && text.front() == '"' && text.back() == '"';
    return std::string(quoted ? text.substr(1, text.size() - 2) : text);
}

// The output holds one line for each text or fault, which a label with a line break in it would
// split in two.
std::string on_one_line(std::string text) {
    std::ranges::replace(text, '\n', ' ');
    return text;
}

/// What is left of a command's line.
class Words {
public:
    // Keeps a view and no copy, so the line must live as long as the Words.
    explicit Words(std::string_view line) : rest_(trimmed(line)) {}

    bool empty() const { return rest_.empty(); }
    /// Takes the next word if it is this one.
    bool next_is(std::string_view word) {
        // Matches whole words only: "possessions" is not taken from "possessionsX". When it does
        // not match, nothing is consumed and the word can still be read.
        if (!rest_.starts_with(word) || (rest_.size() > word.size() && rest_[word.size()] != ' ')) return false;
        rest_ = trimmed(rest_.substr(word.size()));
        return true;
    }
    // Leaves nothing behind, so a command that ends with this passes the check for too many words.
    std::string rest() { return std::string(std::exchange(rest_, {})); }

    /// A text in double quotes is one word, quotes and all.
    std::string word() {
        // Has to come first, as front() on an empty view is undefined.
        if (empty()) throw DriveError("a word is missing");
        const std::size_t closing = rest_.rfind('"');
        // The closing quote is the last one on the line, so a line holds one quoted word at most.
        // In `"Buy now" 0 40 1` it is at 8, the word is the first 9 characters, and "0 40 1"
        // remains. A single quote at the very front closes nothing, and the word then ends at a
        // blank.
        const std::size_t end = rest_.front() == '"' && closing > 0 ? closing + 1 : rest_.find_first_of(" \t");
        const std::string taken(rest_.substr(0, end));
        // Goes by the size of what was taken, because `end` is npos for the last word and substr
        // would throw on that.
        rest_ = trimmed(rest_.substr(taken.size()));
        return taken;
    }

    float number() {
        const std::string text = word();
        if (const auto value = parse_float(text)) return *value;
        throw DriveError("'" + text + "' is not a number");
    }

    Vec2 pair() {
        const float x = number();
        return {x, number()};
    }

    Key key() {
        const std::string name = word();
        // Only keys from `back` to `z` in the order of the enum can be named. "escape" is a second
        // name for "back".
        for (int key = int(Key::back); key <= int(Key::z); ++key)
            if (key_name(Key(key)) == (name == "escape" ? "back" : name)) return Key(key);
        throw DriveError("there is no key '" + name + "'");
    }

private:
    // Trimmed at both ends at all times, so that it is empty exactly when no word is left and
    // otherwise begins with one.
    std::string_view rest_;
};

/// "screen NAME", "text ..." or "no text ...".
std::function<bool()> read_condition(Driver& driver, Words& words) {
    // The words are read here, once, and the function returned keeps its own copies. `until` can
    // thus ask it again and again without using up the line.
    const std::string kind = words.word();
    // Reads a whole condition after "no", so it negates "screen" as well as "text".
    if (kind == "no") return [holds = read_condition(driver, words)] { return !holds(); };
    if (kind == "screen") return [&driver, name = words.word()] { return driver.screen() == name; };
    if (kind == "text") return [&driver, text = unquoted(words.rest())] { return driver.shows(text); };
    throw DriveError("expected 'screen' or 'text', not '" + kind + "'");
}

void look(Driver& driver, std::ostream& out) {
    fmt::print(out, "screen {}\n", driver.screen());
    for (const SeenText& seen : driver.texts()) fmt::print(out, "text \"{}\"\n", on_one_line(seen.text));
    // Position, then size, in whole pixels: a control with its lower left corner at (10, 20), 100
    // wide and 40 high, ends in "10 20 100 40".
    for (const auto& [name, area, control] : driver.controls())
        fmt::print(out, "control {} {:.0f} {:.0f} {:.0f} {:.0f}\n", name, area.min.x, area.min.y, area.size().x,
                   area.size().y);
}

/// Each file holds a line that `possessions` printed.
void expect_possessions(Words& words) {
    // Read once, so that the files are all compared with the same state. One match is enough, and
    // with no file named the check fails.
    const nlohmann::json owned = possessions();
    std::string mismatches;
    bool found = false;
    while (!words.empty()) {
        const std::string name = unquoted(words.word());
        std::ifstream file(name);
        std::string line;
        if (!std::getline(file, line)) throw DriveError("cannot read " + name);
        const std::string_view prefix = "possessions ";
        // The word may be missing, so a file can also hold the bare JSON.
        if (line.starts_with(prefix)) line.erase(0, prefix.size());
        const std::string changes = differences(nlohmann::json::parse(line), owned);
        found = found || changes.empty();
        mismatches += "against " + name + ":\n" + changes;
    }
    if (!found) throw DriveError("the player owns something else; " + mismatches);
}

void expect(Driver& driver, Words& words) {
    if (words.next_is("possessions")) return expect_possessions(words);
    // Asked once, for the screen as it is now; `until` is the command that waits.
    if (read_condition(driver, words)()) return;
    std::string texts;
    for (const SeenText& seen : driver.texts()) texts += " \"" + on_one_line(seen.text) + "\"";
    throw DriveError("screen " + driver.screen() + " shows:" + texts);
}

void boat(Driver& driver, Words& words, std::ostream& out) {
    if (!words.empty()) {
        // The frame stepped after the move lets the game take in the new place before the next
        // command.
        put_boat(words.pair());
        return driver.step();
    }
    const auto [position, knots, fuel, hull, hold] = read_boat();
    fmt::print(out, "boat {:.1f} {:.1f} {:.1f} {:.1f} {:.4f} {}\n", position.x, position.y, knots, fuel, hull, hold);
}

/// The monkey is made when it is first needed, and remembers where it has been for the rest of the script.
void run_command(Driver& driver, std::optional<Monkey>& monkey, Words& words, std::ostream& out) {
    const auto the_monkey = [&]() -> Monkey& {
        // The seed is drawn only when a monkey is made, so a script without one leaves that random
        // sequence as it was.
        return monkey ? *monkey : monkey.emplace(driver, std::uint64_t(rng().range(0, 1 << 24)));
    };
    const auto set_key = [&](bool down) {
        // A frame follows each change, so that "key_down" and "key_up" on successive lines fall in
        // different frames.
        driver.input().set_key(words.key(), down);
        driver.step();
    };
    // Built for each command, since the functions refer to this call's words and output. Only the
    // one looked up runs, so the others take no words.
    const std::map<std::string, std::function<void()>> commands{
        {"look", [&] { look(driver, out); }},
        {"tap", [&] { driver.tap(words.word()); }},
        {"hold", [&] { driver.hold(words.word()); }},
        {"release", [&] { driver.release(words.word()); }},
        {"drag",
         [&] {
             // Read one by one into variables, because C++ does not fix the order in which a
             // call's arguments are evaluated and the words have to be taken as written.
             const std::string target = words.word();
             const Vec2 pixels = words.pair();
             driver.drag(target, pixels, words.number());
         }},
        {"scroll", [&] { driver.scroll_to(words.word()); }},
        {"wheel",
         [&] {
             // The wheel acts where the pointer is, so it is put in the middle first: (480, 270)
             // on a screen of 960 by 540.
             driver.input().hover(driver.input().screen_size() * 0.5f);
             driver.input().turn_wheel(words.number());
             driver.step();
         }},
        {"key", [&] { driver.press_key(words.key()); }},
        {"key_down", [&] { set_key(true); }},
        {"key_up", [&] { set_key(false); }},
        {"type", [&] { driver.type(unquoted(words.rest())); }},
        {"tilt",
         [&] {
             const Vec2 in_plane = words.pair();
             driver.input().tilt({in_plane, words.number()});
         }},
        {"possessions", [&] { fmt::print(out, "possessions {}\n", possessions().dump()); }},
        {"warnings",
         [&] {
             for (const std::string& warning : driver.warnings()) fmt::print(out, "warning {}\n", warning);
         }},
        {"dismiss", [&] { driver.dismiss(); }},
        {"wait", [&] { driver.wait(words.number()); }},
        {"until", [&] { driver.until("it", read_condition(driver, words)); }},
        {"expect", [&] { expect(driver, words); }},
        {"audit",
         [&] {
             for (const std::string& fault : audit(driver.scene())) fmt::print(out, "fault {}\n", on_one_line(fault));
         }},
        {"get",
         [&] {
             const std::string key = words.word();
             fmt::print(out, "{} {}\n", key, get_state(key));
         }},
        {"set",
         [&] {
             const std::string key = words.word();
             set_state(key, unquoted(words.rest()));
         }},
        {"boat", [&] { boat(driver, words, out); }},
        {"clock", [&] { driver.clock().advance(TimeSpan::from_minutes(words.number())); }},
        {"restart", [&] { driver.start(); }},
        {"shot", [&] { driver.shot(unquoted(words.rest())); }},
        {"rich", [&] { make_rich(driver); }},
        {"monkey",
         [&] {
             // A fraction is cut off, so 2.9 means 2 actions.
             const int actions = int(words.number());
             the_monkey().run(actions);
             fmt::print(out, "monkey {} actions, {} screens\n", actions, monkey->screens_seen());
         }},
        {"coverage",
         [&] {
             for (const auto& [what, count] : the_monkey().coverage()) fmt::print(out, "{} {}\n", count, what);
         }},
    };
    const auto command = commands.find(words.word());
    if (command == commands.end()) throw DriveError("there is no such command");
    command->second();
    // Can only be known once the command has taken its words, so "tap back now" taps before it
    // fails.
    if (!words.empty()) throw DriveError("too many words: " + words.rest());
    // Such commands as `set` save between frames, and a player's action ends with its frame.
    driver.commit_saves();
}
}  // namespace

void run_script(Driver& driver, std::istream& lines, std::ostream& output) {
    int number = 0;
    std::optional<Monkey> monkey;
    for (std::string line; std::getline(lines, line);) {
        // Skipped lines count too, so that the number in a message is the one in the script.
        ++number;
        Words words(line);
        if (words.empty() || trimmed(line).starts_with('#')) continue;
        // Outside the try block, so that what it throws passes on as it is, without a line number.
        driver.stop_if_asked();
        try {
            run_command(driver, monkey, words, output);
        } catch (const std::exception& failure) {
            // Failures of other kinds, such as JSON that does not parse, become a DriveError here
            // as well.
            throw DriveError(fmt::format("line {} ({}): {}", number, trimmed(line), failure.what()));
        }
        // After each command, so that a program that sends lines one at a time can read the answer
        // before it sends the next.
        output.flush();
    }
}

// Returns what the commands printed. If one fails, the exception leaves and that output is lost.
std::string run_script(Driver& driver, const std::string& lines) {
    std::istringstream input(lines);
    std::ostringstream output;
    run_script(driver, input, output);
    return output.str();
}

}  // namespace brinehold
