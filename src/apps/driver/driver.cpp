#include "apps/driver/driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <thread>
#include <utility>

#include "engine/backend/display.h"
#include "engine/backend/fonts.h"
#include "engine/backend/speakers.h"
#include "engine/backend/system_device.h"
#include "engine/base/format.h"
#include "engine/storage/content.h"
#include "engine/storage/journaled_file_system.h"
#include "engine/storage/preferences.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/widgets.h"
#include "game/core/game_manager.h"
#include "game/ui/info_stripe.h"
#include "game/ui/ui_hud.h"
#include "stage/stage.h"

namespace brinehold {

/// Shows the driver's frames in a window, no faster than real time.
class Monitor {
public:
    void show(Scene& scene) {
        scene.platform().renderer->draw(scene);
        if (Input ignored; !events_.poll(ignored)) throw DriveError("the window was closed");
        std::this_thread::sleep_until(shown_ + std::chrono::microseconds(std::lround(Driver::frame_seconds * 1e6f)));
        shown_ = std::chrono::steady_clock::now();
    }

private:
    SystemDevice events_;
    std::chrono::steady_clock::time_point shown_;
};

namespace {
constexpr float pause_after_tap = 0.5f;
const std::string message_card = "callback";

std::optional<Vec2> parse_point(std::string_view text) {
    const std::size_t comma = text.find(',');
    if (comma == text.npos) return std::nullopt;
    const auto x = parse_float(text.substr(0, comma)), y = parse_float(text.substr(comma + 1));
    return x && y ? std::optional(Vec2{*x, *y}) : std::nullopt;
}

/// The topmost text that a finger can work: one that is exactly `wanted`, or else one that contains it.
std::optional<Vec2> find_text(Scene& scene, std::string_view wanted) {
    const std::vector<Canvas::Item> items = scene.system<Canvas>().items();
    const std::vector<SeenText> texts = visible_texts(scene);
    for (const bool exactly : {true, false})
        for (auto seen = texts.rbegin(); seen != texts.rend(); ++seen) {
            if (exactly ? seen->text != wanted : seen->text.find(wanted) == std::string::npos) continue;
            const Control* control = Canvas::control_at(items, seen->area.centre());
            if (control && seen->label->object().is_within(control->object())) return seen->area.centre();
        }
    return std::nullopt;
}
}  // namespace

std::string pixel_target(Vec2 pixel) { return fmt::format("{},{}", pixel.x, pixel.y); }

std::string key_name(Key key) {
    static const std::vector<std::string> names{"",      "back", "space", "enter", "left",
                                                "right", "up",   "down",  "plus",  "minus"};
    return key < Key::a ? names[std::size_t(key)] : std::string(1, char('a' + int(key) - int(Key::a)));
}

Driver::Driver(FileSystem& files, DriverOptions options)
    : options_(std::move(options)),
      files_(files),
      log_([this](LogLevel level, std::string_view message) {
          if (level != LogLevel::info) (level == LogLevel::error ? errors_ : warnings_).emplace_back(message);
      }),
      clock_(options_.now),
      random_(options_.seed),
      content_(std::make_unique<Content>(options_.content.empty() ? installed_content_folder() : options_.content)),
      monitor_(options_.window ? std::make_unique<Monitor>() : nullptr),
      renderer_(std::make_unique<Display>(DisplayOptions{.size = options_.size, .offscreen = !options_.window})) {
    input_.resize(options_.size);
}

Driver::~Driver() = default;

void Driver::start() {
    scene_.reset();
    fingers_.clear();
    input_.release_all();
    preferences_.reset();
    // Made again on the same files, it finishes or drops a commit that was under way, as the game does at its start.
    folder_ = std::make_unique<JournaledFileSystem>(files_);
    preferences_ = std::make_unique<Preferences>(*folder_);
    scene_ = std::make_unique<Scene>(Platform{.clock = &clock_,
                                              .random = &random_,
                                              .input = &input_,
                                              .device = &device_,
                                              .typesetter = &installed_fonts(),
                                              .files = folder_.get(),
                                              .preferences = preferences_.get(),
                                              .content = content_.get(),
                                              .audio = options_.audio,
                                              .renderer = renderer_.get(),
                                              .online = options_.online});
    build_boot_scene(*scene_);
    // A game that could not be built never gets there.
    until(
        "the home page",
        [this] { return scene_->load_failed() || (GameManager::instance && GameManager::instance->started()); }, 30);
    wait(pause_after_tap);
}

Scene& Driver::scene() const {
    if (!scene_) throw DriveError("the game has not been started");
    return *scene_;
}

void Driver::commit_saves() {
    if (folder_) folder_->commit();
}

Renderer& Driver::renderer() { return *renderer_; }

// ---- Looking

std::string Driver::screen() const {
    return ui_hud::instance ? std::string(name_of(ui_hud::instance->menu_state)) : "loading";
}

bool Driver::shows(std::string_view text) const {
    return std::ranges::any_of(texts(),
                               [&](const SeenText& seen) { return seen.text.find(text) != std::string::npos; });
}

std::optional<Vec2> Driver::find(const std::string& target) const {
    if (target.size() > 1 && target.front() == '"') return find_text(scene(), target.substr(1, target.size() - 2));
    if (const auto point = parse_point(target))
        return Area{Vec2{0}, input_.screen_size()}.contains(*point) ? point : std::nullopt;
    for (const SeenControl& seen : controls())
        if (seen.name == target) return seen.area.centre();
    return std::nullopt;
}

bool Driver::can_reach(const std::string& target) const { return find(target).has_value(); }

Vec2 Driver::locate(const std::string& target) const {
    if (const auto point = find(target)) return *point;
    std::string others;
    for (const SeenControl& seen : controls()) others += " " + seen.name;
    throw DriveError(fmt::format("a finger cannot reach {} on screen {}; it can reach:{}", target, screen(), others));
}

void Driver::shot(const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary);
    out << renderer_->capture(scene()).to_png();
    if (!out.flush()) throw DriveError("cannot write " + file.string());
}

// ---- Acting

void Driver::tap(const std::string& target) {
    hold(target);
    release(target);
    wait(pause_after_tap);
}

void Driver::hold(const std::string& target) {
    if (fingers_.contains(target)) throw DriveError(target + " is already held");
    Finger finger{0, locate(target)};
    while (std::ranges::any_of(fingers_, [&](const auto& held) { return held.second.id == finger.id; })) ++finger.id;
    fingers_[target] = finger;
    input_.finger_down(finger.id, finger.position);
    step();
}

Driver::Finger& Driver::held_finger(const std::string& target) {
    const auto held = fingers_.find(target);
    if (held == fingers_.end()) throw DriveError(target + " is not held");
    return held->second;
}

void Driver::release(const std::string& target) {
    const Finger finger = held_finger(target);
    fingers_.erase(target);
    input_.finger_up(finger.id, finger.position);
    step();
}

void Driver::move_finger(const std::string& target, Vec2 pixel) {
    Finger& finger = held_finger(target);
    finger.position = pixel;
    input_.finger_move(finger.id, pixel);
}

void Driver::drag(const std::string& target, Vec2 pixels, float seconds) {
    const bool was_held = fingers_.contains(target);
    if (!was_held) hold(target);
    const Vec2 from = held_finger(target).position;
    const int frames = std::max(1, int(std::lround(seconds / frame_seconds)));
    for (int frame = 1; frame <= frames; ++frame) {
        move_finger(target, from + pixels * (float(frame) / float(frames)));
        step();
    }
    if (!was_held) release(target);
}

void Driver::scroll_to(const std::string& target) {
    for (const SeenControl& seen : controls()) {
        if (!dynamic_cast<ScrollView*>(seen.control.get())) continue;
        if (scroll_list(seen, 1, target) || scroll_list(seen, -1, target)) return;
    }
    locate(target);
}

bool Driver::scroll_list(const SeenControl& list, float direction, const std::string& target) {
    const auto& view = static_cast<const ScrollView&>(*list.control);
    const Vec2 stroke = (view.horizontal ? Vec2{-1, 0} : Vec2{0, 1}) * list.area.size() * (0.4f * direction);
    // From its margin, where there is no slider to catch the finger.
    const Vec2 start = view.horizontal ? list.area.centre() : Vec2{list.area.min.x + 2, list.area.centre().y};
    const std::string finger = pixel_target(start);
    for (Vec2 before{1e9f}; !can_reach(target);) {
        if (glm::distance(std::exchange(before, view.content->position), view.content->position) < 1) return false;
        hold(finger);
        drag(finger, stroke, 0.1f);
        wait(0.25f);
        release(finger);
    }
    return true;
}

void Driver::press_key(Key key) {
    input_.set_key(key, true);
    input_.set_key(key, false);
    wait(pause_after_tap);
}

void Driver::type(const std::string& text) {
    if (!scene().system<Canvas>().focus()) throw DriveError("no text field is taking input");
    input_.type(text);
    step();
}

void Driver::dismiss() {
    constexpr int most_cards = 200;
    for (int cards = 0; ui_hud::instance->info_stripe->shown(); ++cards) {
        if (cards == most_cards) throw DriveError("the messages do not end");
        until(
            "a message card or the strip's closing",
            [&] { return !ui_hud::instance->info_stripe->shown() || can_reach(message_card); }, 3);
        if (can_reach(message_card)) tap(message_card);
    }
}

// ---- Letting time pass

void Driver::step() {
    // Three frames are exactly 50 ms.
    clock_.advance({++frames_played_ % 3 == 0 ? 16 : 17});
    run_frame(frame_seconds);
}

void Driver::stall(float seconds) {
    clock_.advance(TimeSpan::from_minutes(seconds / 60));
    run_frame(seconds);
}

void Driver::stop_if_asked() const {
    if (options_.asked_to_stop && options_.asked_to_stop()) throw DriveStopped{};
}

void Driver::run_frame(float seconds) {
    stop_if_asked();
    scene().run_frame(seconds, [this] {
        if (monitor_) monitor_->show(*scene_);
    });
    // A long stall is heard as its first moment; the rest would only fill memory with a mix that nobody hears.
    if (options_.audio) options_.audio->record(std::min(seconds, 0.25f));
    if (errors_.empty()) return;
    std::string report = "the game logged an error on screen " + screen() + ":";
    for (const std::string& error : std::exchange(errors_, {})) report += "\n  " + error;
    if (!warnings_.empty()) report += "\n  (its last warning: " + warnings_.back() + ")";
    throw DriveError(report);
}

void Driver::wait(float seconds) {
    for (long frames = std::lround(seconds / frame_seconds); frames > 0; --frames) step();
}

void Driver::until(const std::string& what, const std::function<bool()>& condition, float limit_seconds) {
    for (long frames = std::lround(limit_seconds / frame_seconds); !condition(); --frames) {
        if (frames <= 0)
            throw DriveError(fmt::format("waited {} s for {} on screen {}", limit_seconds, what, screen()));
        step();
    }
}

}  // namespace brinehold
