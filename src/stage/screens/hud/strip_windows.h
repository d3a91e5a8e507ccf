#pragma once

#include "game/ui/info_stripe.h"
#include "stage/screens/kit/kit.h"

namespace brinehold {

/// Makes the message strip's windows, and enters each in the strip so that the next to open hides it.
class StripWindows {
public:
    /// A picture and some words above a row of answers.
    struct Question {
        Part<Image> picture;
        Part<Text> words;
        Panel answers;
    };

    StripWindows(info_stripe& owner, Panel holder) : strip(owner), holder_(holder) {}

    /// With a title and a close button.
    Panel dialog(Ref<Object>& field, float width, std::string title) const;
    /// With neither: a tap anywhere closes it.
    Panel message(Ref<Object>& field, float width) const;
    Question question(Ref<Object>& field, std::string title, const Sprite& symbol, std::string words = {}) const;
    /// Asks whether to buy something for a fixed price.
    void offer(Ref<Object>& field, std::string title, const Sprite& symbol, std::string words, int gold,
               Action<> buy) const;
    /// A button that only closes the strip.
    Part<Button> decline(Panel answers, std::string words) const;
    /// Marks a part as hidden unless the window's opener shows it.
    Ref<Object> optional(Panel part) const;

    info_stripe& strip;

private:
    Panel enter(Ref<Object>& field, Panel window) const;
    Panel holder_;
};

/// The last line of a card that a tap closes.
Part<Text> add_tap_prompt(Panel card, std::string words = "Tap to continue");

void build_boat_dialogs(const StripWindows& windows);
void build_map_dialogs(const StripWindows& windows);
void build_tackle_dialogs(const StripWindows& windows);
void build_career_dialogs(const StripWindows& windows);

}  // namespace brinehold
