#pragma once
// An event with listeners. Add/Register extend the list, Set replaces it. Listeners may add or
// remove listeners (themselves too) while the event runs: removals take effect at once (a removed
// listener is not called again) but the entries are only erased once no Invoke is running, and
// listeners added during an Invoke are first called by the next one. No allocation per Invoke.
// An event of a cloned component starts with no listeners: they were bound for the original
// (the copy's own Awake binds what it needs).
#include <cstdint>
#include <deque>
#include <functional>
#include <utility>

#include "engine/core/object.h"

namespace engine {

template <class... Args>
class Event {
  public:
    using Fn = std::function<void(Args...)>;
    using Id = uint64_t;

    Event() = default;
    Event(const Event& o) : nextId_(o.nextId_) {
        if (!detail::CloneActive()) items_ = o.items_;
    }
    Event& operator=(const Event& o) {
        if (this != &o) {
            Clear();
            for (auto& i : o.items_)
                if (!i.removed) items_.push_back({i.id, i.fn, false});
            nextId_ = o.nextId_;
        }
        return *this;
    }
    Event(Event&&) = default;
    Event& operator=(Event&&) = default;

    Id Add(Fn fn) {
        Id id = ++nextId_;
        items_.push_back({id, std::move(fn), false});
        return id;
    }
    void Set(Fn fn) {
        Clear();
        Add(std::move(fn));
    }
    void Remove(Id id) {
        for (auto& i : items_)
            if (i.id == id) i.removed = true;
        Compact();
    }
    void Clear() {
        for (auto& i : items_)
            i.removed = true;
        Compact();
    }
    bool empty() const { return size() == 0; }
    size_t size() const {
        size_t n = 0;
        for (auto& i : items_)
            n += i.removed ? 0 : 1;
        return n;
    }
    void Invoke(Args... args) const {
        const size_t n = items_.size();
        ++depth_;
        // A deque keeps running entries in place while listeners append.
        for (size_t k = 0; k < n && k < items_.size(); ++k) {
            const Item& i = items_[k];
            if (!i.removed && i.fn) i.fn(args...);
        }
        --depth_;
        const_cast<Event*>(this)->Compact();
    }
    void operator()(Args... args) const { Invoke(args...); }

  private:
    struct Item {
        Id id;
        Fn fn;
        bool removed;
    };
    void Compact() {
        if (depth_ > 0) return;
        std::erase_if(items_, [](const Item& i) { return i.removed; });
    }
    std::deque<Item> items_;
    Id nextId_ = 0;
    mutable int depth_ = 0;
};

}  // namespace engine
