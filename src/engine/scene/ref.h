#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace brinehold {

namespace detail {
/// One life of one slot. Slot 0 never matches, so a zeroed identity is nobody.
struct Identity {
    std::uint32_t slot = 0, generation = 0;
};
extern const std::uint32_t* slot_generations;
inline bool alive(Identity id) { return slot_generations[id.slot] == id.generation; }
[[noreturn]] void throw_none(const char* use);
}  // namespace detail

/// Something that a `Ref` can point to.
class Referable {
public:
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

    detail::Identity identity() const { return identity_; }
    bool destroyed() const { return !detail::alive(identity_); }

protected:
    Referable();
    ~Referable() { expire(); }
    /// From now on every Ref to this reads as none.
    void expire();

private:
    friend class Object;
    detail::Identity identity_;
};

/// A weak reference to an object or a component: it reads as none once its target is destroyed, and using a none
/// throws. `T` need only be complete where a Ref is made from a pointer or a reference.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), identity_(target ? target->identity() : detail::Identity{}) {}
    Ref(T& target) : Ref(&target) {}
    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Ref(const Ref<Derived>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return detail::alive(identity_) ? target_ : nullptr; }
    explicit operator bool() const { return detail::alive(identity_); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!detail::alive(identity_)) detail::throw_none(__PRETTY_FUNCTION__);
        return target_;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    T* target_ = nullptr;
    detail::Identity identity_;
};

template <class T>
using Refs = std::vector<Ref<T>>;

}  // namespace brinehold
