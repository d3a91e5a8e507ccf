#pragma once

#include "engine/base/maths.h"
#include "engine/scene/component.h"

namespace brinehold {

class Graphics;

/// A component that the renderer knows of while it is live. Disable it to hide it and leave its object active.
class Drawable : public Component {
public:
    enum class Kind { mesh, line, particles, beam, flare, light, sky, ocean, wake, camera, count };

    ~Drawable() override;
    void on_enable() override;
    void on_disable() override;

protected:
    explicit Drawable(Kind kind) : kind_(kind) {}

private:
    friend class Graphics;

    Kind kind_;
    Graphics* graphics_ = nullptr;
    std::size_t place_ = 0;
};

}  // namespace brinehold
