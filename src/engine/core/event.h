#pragma once
// An event with listeners. Add/Register extend the list, Set replaces it, Invoke calls a snapshot
// so listeners may add or remove listeners (even themselves) while it runs.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
  public:
    using Fn = std::function<void(Args...)>;
    using Id = uint64_t;

    Id Add(Fn fn) {
        Id id = ++nextId_;
        items_.push_back({id, std::move(fn)});
        return id;
    }
    void Set(Fn fn) {
        items_.clear();
        Add(std::move(fn));
    }
    void Remove(Id id) {
        std::erase_if(items_, [id](const Item& i) { return i.id == id; });
    }
    void Clear() { items_.clear(); }
    bool empty() const { return items_.empty(); }
    size_t size() const { return items_.size(); }
    void Invoke(Args... args) const {
        if (items_.empty()) return;
        auto snapshot = items_;
        for (auto& i : snapshot)
            if (i.fn) i.fn(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

  private:
    struct Item {
        Id id;
        Fn fn;
    };
    std::vector<Item> items_;
    Id nextId_ = 0;
};

}  // namespace engine
