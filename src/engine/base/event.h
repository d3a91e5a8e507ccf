#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/log.h"

namespace brinehold {

/// Something to do when an event fires: any callable, or a `BIND`, which also gives it a name.
template <class... Args>
struct Action {
    std::string name;
    std::function<void(Args...)> run;

    Action() = default;
    template <class F>
        requires(!std::same_as<F, Action> && std::invocable<F&, Args...>)
    Action(F function) {
        if constexpr (requires { function.name; }) name = function.name;
        run = std::move(function);
    }

    explicit operator bool() const { return bool(run); }
    void operator()(Args... args) const { run(args...); }
};

/// Handlers that run in the order they were added. One that throws is logged and the rest still run.
template <class... Args>
class Event {
public:
    void add(Action<Args...> handler) {
        if (handler) handlers_.push_back(std::move(handler));
    }
    void clear() { handlers_.clear(); }
    bool empty() const { return handlers_.empty(); }

    void operator()(Args... args) const {
        // A copy, because a handler may change the list.
        for (const auto& handler : std::vector(handlers_))
            guarded(handler.name.empty() ? "handler" : handler.name, [&] { handler(args...); });
    }

    /// The name of the last handler that has one.
    std::string name() const {
        for (auto handler = handlers_.rbegin(); handler != handlers_.rend(); ++handler)
            if (!handler->name.empty()) return handler->name;
        return {};
    }

private:
    std::vector<Action<Args...>> handlers_;
};

}  // namespace brinehold
