#pragma once
// Listener lists and single callbacks that are bound at run time and belong to one component.
// A component copied from a template starts with none: its own Awake/Start binds what it needs,
// and a copy that kept the template's bindings would call into the template (or run a binding
// twice once its Awake added it again).
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/event.h"

namespace kit {

template <class... Args>
class Listeners : public engine::Event<Args...> {
  public:
    Listeners() = default;
    Listeners(const Listeners&) : engine::Event<Args...>() {}
    Listeners& operator=(const Listeners& o) {
        if (this != &o) this->Clear();
        return *this;
    }
};

template <class Sig>
class Callback : public std::function<Sig> {
  public:
    Callback() = default;
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Callback>) Callback(F&& f)
        : std::function<Sig>(std::forward<F>(f)) {}  // NOLINT: assigned like a lambda
    Callback(const Callback&) : std::function<Sig>() {}
    Callback& operator=(const Callback& o) {
        if (this != &o) std::function<Sig>::operator=(nullptr);
        return *this;
    }
    Callback(Callback&&) noexcept = default;
    Callback& operator=(Callback&&) noexcept = default;
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Callback>) Callback& operator=(F&& f) {
        std::function<Sig>::operator=(std::forward<F>(f));
        return *this;
    }
};

}  // namespace kit
