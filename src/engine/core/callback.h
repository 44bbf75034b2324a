#pragma once
// A single callback held by a component, bound at run time. A clone of the component starts
// with none: the callback was bound for the original (a captured `this` or raw pointer cannot be
// remapped) and a copy that kept it would call back into the original. Outside a clone it copies
// like the std::function it is. Calling an empty one does nothing, so one handed on as a
// std::function (which wraps it, empty or not) never throws.
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/object.h"

namespace engine {

template <class Sig>
class Callback;

template <class... Args>
class Callback<void(Args...)> : public std::function<void(Args...)> {
    using Fn = std::function<void(Args...)>;

  public:
    Callback() = default;
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Callback>) Callback(F&& f)
        : Fn(std::forward<F>(f)) {}  // NOLINT: assigned like a lambda
    Callback(const Callback& o) : Fn(detail::CloneActive() ? Fn() : static_cast<const Fn&>(o)) {}
    Callback& operator=(const Callback& o) {
        if (this != &o) Fn::operator=(static_cast<const Fn&>(o));
        return *this;
    }
    Callback(Callback&&) noexcept = default;
    Callback& operator=(Callback&&) noexcept = default;
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Callback>) Callback& operator=(F&& f) {
        Fn::operator=(std::forward<F>(f));
        return *this;
    }

    void operator()(Args... args) const {
        if (*this) Fn::operator()(std::forward<Args>(args)...);
    }
};

}  // namespace engine
