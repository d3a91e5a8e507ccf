#pragma once

#include "engine/scene/component.h"

namespace brinehold {

class FramingCamera;
class aquarium_fish;
class aquarium_tile;
struct metadata;
struct aquarium_data;

/// The aquarium: each species' record catch, with its model swimming into view.
class aquarium : public Component {
public:
    Ref<Rect> content;
    /// The record's panel, the part of it that only a caught species has, and the hint for the others.
    Ref<Object> window, fish_data, instructions;
    Ref<Text> title, description, weight, length, reel, rod, lure, line, date;
    Ref<Image> star_rating;
    Ref<Object> trophy, legend;
    /// Where on the screen the fish is framed.
    Ref<Rect> center;
    /// Where a fish enters, is shown and leaves.
    Ref<Object> start_target, center_target, away_target;
    /// What `vcam_fish` frames.
    Ref<Object> camera_target;
    Ref<VirtualCamera> vcam;
    Ref<FramingCamera> vcam_fish;
    Ref<ParticleSystem> ps_bubble;

    Refs<aquarium_tile> aquarium_tiles;
    const aquarium_data* current_fish = nullptr;
    Ref<aquarium_fish> current_fish_prop;
    /// Where the arrows have stepped to; -1 before the first step.
    int aquarium_tile_index = -1;
    Ref<aquarium_tile> current_aquarium_tile;

    /// Builds the list, once, at start-up.
    void load_data();
    void load_metadata();
    /// Shows a record, or none.
    void load_window(const aquarium_data* record);
    void toggle_left() { step(-1); }
    void toggle_right() { step(1); }
    void toggle_fishing_guide();

private:
    void step(int direction);
    void present_species(const metadata& species, const aquarium_data& record);
    void load_catch(const aquarium_data& record);
};

/// A species in the aquarium's list.
class aquarium_tile : public Component {
public:
    Ref<Rect> rt;
    Ref<Image> icon;
    Ref<Text> title;
    /// The highlight.
    Ref<Object> bg;
    Ref<Object> locked;
    const aquarium_data* data = nullptr;

    void load_metadata(const aquarium_data& record);
    void refresh();
    void toggle();
    void untoggle();
};

}  // namespace brinehold
