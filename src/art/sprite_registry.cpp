#include "art/sprite_registry.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "art/glyph.h"
#include "art/pictures.h"

namespace art {

namespace {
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

const Picture* Paint(Slot& slot, std::string_view name) {
    std::call_once(slot.painted, [&] {
        if (std::optional<Picture> p = DrawPicture(name))
            slot.picture = std::make_unique<Picture>(std::move(*p));
    });
    return slot.picture.get();
}

// The thread that paints ahead. Made after the cache and the painters' own statics, so it is
// stopped before they go at exit.
class WarmUpThread {
  public:
    ~WarmUpThread() { Stop(); }

    void Add(std::vector<std::string> names) {
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto& n : names)
            queue_.push_back(std::move(n));
        stop_ = false;
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
        wake_.notify_one();
    }

    void Stop() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
            queue_.clear();
            wake_.notify_one();
        }
        if (thread_.joinable()) thread_.join();
    }

    bool Idle() {
        std::lock_guard<std::mutex> lock(mutex_);
        return queue_.empty() && !busy_;
    }

  private:
    void Run() {
        std::unique_lock<std::mutex> lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
            if (stop_) return;
            std::string name = std::move(queue_.front());
            queue_.pop_front();
            busy_ = true;
            lock.unlock();
            if (Slot* slot = TheCache().SlotFor(name)) Paint(*slot, name);
            lock.lock();
            busy_ = false;
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::string> queue_;
    bool stop_ = false;
    bool busy_ = false;
    std::thread thread_;
};

WarmUpThread& TheWarmUp() {
    // What the painters keep for the program's life is made here, on the caller's thread and
    // before the thread object, so it outlives the thread at exit.
    (void)FixedPictures();
    (void)GlyphFontAvailable();
    (void)TheCache();
    static WarmUpThread warmUp;
    return warmUp;
}

// A few role characters the contact sheet and tests show; any one character works.
constexpr std::string_view kSampleRoles[] = {"侠", "鬼", "王"};
}  // namespace

const Picture* SpriteRegistry::Get(std::string_view name) {
    Slot* slot = TheCache().SlotFor(name);
    return slot ? Paint(*slot, name) : nullptr;
}

bool SpriteRegistry::Has(std::string_view name) {
    for (const PictureDef& d : FixedPictures())
        if (d.name == name) return true;
    return !RoleCharacter(name, "avatar/").empty() || !RoleCharacter(name, "card/").empty();
}

std::vector<std::string> SpriteRegistry::Names() {
    std::vector<std::string> names;
    for (const PictureDef& d : FixedPictures())
        names.push_back(d.name);
    for (std::string_view ch : kSampleRoles)
        names.push_back("avatar/" + std::string(ch));
    for (std::string_view ch : kSampleRoles)
        names.push_back("card/" + std::string(ch));
    return names;
}

void SpriteRegistry::WarmUp(std::vector<std::string> names) {
    TheWarmUp().Add(std::move(names));
}

void SpriteRegistry::StopWarmUp() {
    TheWarmUp().Stop();
}

bool SpriteRegistry::WarmUpDone() {
    return TheWarmUp().Idle();
}

}  // namespace art
