#include "engine/render/sprite_registry.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

namespace {
// Set once at start, before any picture is asked for, so the threads only read it.
PictureSource& Source() {
    static PictureSource source;
    return source;
}

// One picture's place: painted once, by whichever thread asks first.
struct Slot {
    std::once_flag painted;
    std::unique_ptr<Picture> picture;
};

// Pictures drawn or being drawn. Only names the registry knows get a slot, so a stream of bad
// names cannot grow it. Slots never move or go away (a map's nodes are stable).
struct Cache {
    std::mutex mutex;
    std::map<std::string, Slot, std::less<>> slots;

    Slot* SlotFor(std::string_view name) {
        std::lock_guard<std::mutex> lock(mutex);
        if (auto it = slots.find(name); it != slots.end()) return &it->second;
        if (!SpriteRegistry::Has(name)) return nullptr;
        return &slots.try_emplace(std::string(name)).first->second;
    }
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

std::atomic<int64_t> g_painted{0};

const Picture* Paint(Slot& slot, std::string_view name) {
    std::call_once(slot.painted, [&] {
        if (!Source().paint) return;
        g_painted.fetch_add(1, std::memory_order_relaxed);
        if (std::optional<Picture> p = Source().paint(name))
            slot.picture = std::make_unique<Picture>(std::move(*p));
    });
    return slot.picture.get();
}

// The threads that paint ahead. Made after the cache and the painters' own statics, so they are
// stopped before those go at exit.
class WarmUpThreads {
  public:
    ~WarmUpThreads() { Stop(); }

    void Add(std::vector<std::string> names, bool ahead) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (ahead)
            queue_.insert(queue_.begin(), std::make_move_iterator(names.begin()),
                          std::make_move_iterator(names.end()));
        else
            queue_.insert(queue_.end(), std::make_move_iterator(names.begin()),
                          std::make_move_iterator(names.end()));
        stop_ = false;
#ifndef __EMSCRIPTEN__  // no threads there: the frame loop calls PaintQueued
        // A few painters at once: the first screen's pictures are ready sooner, and a phone
        // keeps a core for the game.
        const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
        while (threads_.size() < std::min(3u, cores - 1))
            threads_.emplace_back([this] { Run(); });
        wake_.notify_all();
#endif
    }

    bool PaintQueued(double budgetSeconds) {
        using Clock = std::chrono::steady_clock;
        const auto end = Clock::now() + std::chrono::duration<double>(budgetSeconds);
        std::unique_lock<std::mutex> lock(mutex_);
        while (!queue_.empty()) {
            PaintNext(lock);
            if (Clock::now() >= end) break;
        }
        return !queue_.empty();
    }

    void Stop() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
            queue_.clear();
            wake_.notify_all();
        }
        for (std::thread& t : threads_)
            t.join();
        threads_.clear();
    }

    bool Idle() {
        std::lock_guard<std::mutex> lock(mutex_);
        return queue_.empty() && busy_ == 0;
    }

  private:
    void Run() {
        std::unique_lock<std::mutex> lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
            if (stop_) return;
            PaintNext(lock);
        }
    }

    // Paints the first queued picture with the lock let go meanwhile; `lock` holds the mutex and
    // the queue is not empty.
    void PaintNext(std::unique_lock<std::mutex>& lock) {
        std::string name = std::move(queue_.front());
        queue_.pop_front();
        ++busy_;
        lock.unlock();
        if (Slot* slot = TheCache().SlotFor(name)) Paint(*slot, name);
        lock.lock();
        --busy_;
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::string> queue_;
    bool stop_ = false;
    int busy_ = 0;
    std::vector<std::thread> threads_;
};

WarmUpThreads& TheWarmUp() {
    // What the painters keep for the program's life is made first, on the caller's thread and
    // before the threads' object, so it outlives them at exit.
    static WarmUpThreads& warmUp = []() -> WarmUpThreads& {
        if (Source().prepare) Source().prepare();
        (void)TheCache();
        static WarmUpThreads threads;
        return threads;
    }();
    return warmUp;
}
}  // namespace

const Picture* SpriteRegistry::Get(std::string_view name) {
    Slot* slot = TheCache().SlotFor(name);
    return slot ? Paint(*slot, name) : nullptr;
}

void SpriteRegistry::SetPainter(PictureSource source) {
    Source() = std::move(source);
}

bool SpriteRegistry::Has(std::string_view name) {
    return Source().has && Source().has(name);
}

PictureSize SpriteRegistry::Size(std::string_view name) {
    if (Source().size)
        if (std::optional<PictureSize> size = Source().size(name)) return *size;
    const Picture* p = Get(name);
    return p ? PictureSize{p->width, p->height} : PictureSize{};
}

int64_t SpriteRegistry::PaintedCount() {
    return g_painted.load(std::memory_order_relaxed);
}

std::vector<std::string> SpriteRegistry::Names() {
    return Source().names ? Source().names() : std::vector<std::string>{};
}

void SpriteRegistry::WarmUp(std::vector<std::string> names, bool ahead) {
    TheWarmUp().Add(std::move(names), ahead);
}

void SpriteRegistry::StopWarmUp() {
    TheWarmUp().Stop();
}

bool SpriteRegistry::WarmUpDone() {
    return TheWarmUp().Idle();
}

bool SpriteRegistry::PaintQueued(double budgetSeconds) {
    return TheWarmUp().PaintQueued(budgetSeconds);
}

}  // namespace engine
