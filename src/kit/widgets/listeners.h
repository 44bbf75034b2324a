#pragma once
// Listener lists and single callbacks that are bound at run time and belong to one component.
// A component copied from a template starts with none: its own Awake/Start binds what it needs,
// and a copy that kept the template's bindings would call into the template (or run a binding
// twice once its Awake added it again).
#include <functional>

#include "engine/core/callback.h"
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

// Single callbacks: see engine/core/callback.h.
template <class Sig>
using Callback = engine::Callback<Sig>;

}  // namespace kit
