#pragma once

#include <string>
#include <tuple>
#include <type_traits>

#include "engine/base/event.h"
#include "engine/scene/ref.h"

/// An `Action` that calls `target.operation(constants...)`, followed by the event's own values if the operation takes
/// them: `BIND(home, toggle_map)`, `BIND(dock, go_to_shop, "fishing")`, `BIND(helm, set_throttle)`.
/// `target` is a component, a pointer or a Ref, and is held weakly. A control is named after its last binding.
#define BIND(target, operation, ...)                                                                \
    ::brinehold::Binding(#operation, ::brinehold::Ref(target),                                      \
                         [](auto& self, auto&... args) -> decltype(void(self.operation(args...))) { \
                             self.operation(args...);                                               \
                         } __VA_OPT__(, ) __VA_ARGS__)

namespace brinehold {

template <class T, class Call, class... Constants>
class Binding {
public:
    std::string name;

    Binding(const char* operation, Ref<T> target, Call call, Constants... constants)
        : name(operation), target_(target), call_(call), constants_(constants...) {
        (append_to_name(constants), ...);
    }

    template <class... Values>
    void operator()(Values&&... values) {
        std::apply(
            [&](Constants&... constants) {
                if constexpr (std::is_invocable_v<Call, T&, Constants&..., Values&...>)
                    call_(*target_, constants..., values...);
                else
                    call_(*target_, constants...);
            },
            constants_);
    }

private:
    template <class Constant>
    void append_to_name(const Constant& constant) {
        if constexpr (std::is_convertible_v<Constant, std::string>)
            name += ":" + std::string(constant);
        else if constexpr (std::is_integral_v<Constant> || std::is_enum_v<Constant>)
            name += ":" + std::to_string(int(constant));
    }

    Ref<T> target_;
    Call call_;
    std::tuple<Constants...> constants_;
};

}  // namespace brinehold
