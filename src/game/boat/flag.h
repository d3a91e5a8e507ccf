#pragma once

#include "engine/scene/object.h"
#include "game/boat/material_flag.h"

namespace brinehold {

/// The one cloth flag, which flies from whichever boat was loaded last.
class flag : public Component {
public:
    Ref<MeshRenderer> mesh_renderer;
    Ref<ClothFlag> cloth;
    /// It follows this point's position and keeps its own rotation.
    Ref<Object> target;

    void on_late_update() override;

    void load(Object& mount, const material_flag* design);
    /// Restarts the cloth. Without a design it keeps its picture.
    void load(const material_flag* design);
    void detach() { target = nullptr; }
};

}  // namespace brinehold
