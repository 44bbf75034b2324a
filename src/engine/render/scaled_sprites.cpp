#include "engine/render/scaled_sprites.h"

#include <iterator>

#include "engine/render/sprite_registry.h"

namespace engine {

namespace {
// Waiting sizes cost no pixels but are still bounded, in case every frame asks for new ones.
constexpr size_t kMaxEntries = 8192;
constexpr uint32_t kWhite = 0xffffffffu;

bool Usable(const Picture& p) {
    return p.width > 0 && p.height > 0 &&
           p.pixels.size() >= static_cast<size_t>(p.width) * p.height;
}
}  // namespace

const PremulImage* ScaledSprites::Make(List::iterator it, const Picture& picture) {
    const Key& key = it->key;
    if (key.w == picture.width && key.h == picture.height && key.tint == kWhite) {
        it->image = Premultiply(picture.width, picture.height, picture.pixels.data());
    } else if (key.tint == kWhite) {
        const PremulImage* natural = Natural(picture);
        if (!natural) return nullptr;
        it->image = Resample(*natural, key.w, key.h);
        entries_.splice(entries_.begin(), entries_, it);  // ahead of the own-size copy
    } else {
        // The plain copy of the size, tinted: a hit's flash passes through many tints at one
        // size, and each is then a pass over the pixels instead of a resampling.
        const PremulImage* plain = MakeNow({&picture, key.w, key.h, kWhite}, picture);
        if (!plain) return nullptr;
        it->image = *plain;
        const Color32 tint = Color32::FromPacked(key.tint);
        Tint(it->image, tint);
        if (tint.a < 255) Fade(it->image, tint.a);
        entries_.splice(entries_.begin(), entries_, it);  // ahead of the plain copy
    }
    FindRowExtents(it->image);
    bytes_ += it->image.bytes();
    Trim();
    return &it->image;
}

const PremulImage* ScaledSprites::MakeNow(const Key& key, const Picture& picture) {
    if (auto found = index_.find(key); found != index_.end()) {
        entries_.splice(entries_.begin(), entries_, found->second);
        if (!found->second->image.pixels.empty()) return &found->second->image;
        return Make(found->second, picture);
    }
    entries_.push_front(Entry{key, {}, -1});
    index_.emplace(key, entries_.begin());
    return Make(entries_.begin(), picture);
}

const PremulImage* ScaledSprites::Natural(const Picture& picture) {
    if (!Usable(picture)) return nullptr;
    return MakeNow({&picture, picture.width, picture.height, kWhite}, picture);
}

const PremulImage* ScaledSprites::Scaled(const Picture& picture, int w, int h, Color32 tint,
                                         int64_t frame) {
    if (!Usable(picture) || w <= 0 || h <= 0) return nullptr;
    tint.a = 255;
    if (w == picture.width && h == picture.height && tint.Packed() == kWhite)
        return Natural(picture);
    return Find(picture, w, h, tint, frame);
}

const PremulImage* ScaledSprites::Faded(const Picture& picture, int w, int h, Color32 tint,
                                        int64_t frame) {
    if (!Usable(picture) || w <= 0 || h <= 0) return nullptr;
    if (tint.a == 255) return Scaled(picture, w, h, tint, frame);
    return Find(picture, w, h, tint, frame);
}

const PremulImage* ScaledSprites::Find(const Picture& picture, int w, int h, Color32 tint,
                                       int64_t frame) {
    if (static_cast<size_t>(w) * h * sizeof(uint32_t) > maxBytes_ / largestShare) return nullptr;
    const Key key{&picture, w, h, tint.Packed()};
    auto found = index_.find(key);
    if (found == index_.end()) {
        entries_.push_front(Entry{key, {}, frame});
        index_.emplace(key, entries_.begin());
        Trim();
        return nullptr;
    }
    List::iterator it = found->second;
    entries_.splice(entries_.begin(), entries_, it);
    if (!it->image.pixels.empty()) return &it->image;
    // Asked again in the next frame: the size has settled.
    const bool settled = it->asked == frame - 1;
    it->asked = frame;
    return settled ? Make(it, picture) : nullptr;
}

void ScaledSprites::Trim() {
    // The newest entry (the one just made) always stays.
    while ((bytes_ > maxBytes_ || entries_.size() > kMaxEntries) && entries_.size() > 1) {
        Entry& last = entries_.back();
        bytes_ -= last.image.bytes();
        index_.erase(last.key);
        if (keepEvicted_ && !last.image.pixels.empty())
            evicted_.splice(evicted_.end(), entries_, std::prev(entries_.end()));  // stays put
        else
            entries_.pop_back();
    }
}

}  // namespace engine
