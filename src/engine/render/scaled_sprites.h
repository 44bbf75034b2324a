#pragma once
// Premultiplied copies of pictures for the software surface, at their own size and at the sizes
// and tints they are drawn with, so the common draw is a one-to-one copy needing at most an
// alpha fade rather than a scaled, tinted one. A copy is only made once it is asked for in two
// frames running: a picture that grows, shrinks or changes colour every frame (a tween, a hit
// flash) is sampled from its own-size copy instead of filling the cache. The least recently
// used copies go first once the byte bound is passed.
#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>

#include "engine/render/picture.h"
#include "engine/render/soft_blit.h"

namespace engine {

class ScaledSprites {
  public:
    static inline size_t defaultMaxBytes = size_t(48) << 20;
    // Copies larger than this share of the bound are never made (a huge stretched backdrop).
    static inline size_t largestShare = 8;

    explicit ScaledSprites(size_t maxBytes = defaultMaxBytes) : maxBytes_(maxBytes) {}

    // The picture's own-size copy; null for an empty picture.
    const PremulImage* Natural(const Picture& picture);
    // The copy at w x h with its colours multiplied by `tint` (its alpha is ignored), or null
    // while that size and tint are new (or the copy would be too large); `frame` counts draws.
    const PremulImage* Scaled(const Picture& picture, int w, int h, Color32 tint, int64_t frame);
    // The same with the tint's alpha baked in as well, for a picture drawn faded at a steady
    // alpha (the attack areas): the draw is then a plain copy. Same waiting rule as Scaled.
    const PremulImage* Faded(const Picture& picture, int w, int h, Color32 tint, int64_t frame);

    // Evicted copies kept aside (not counted in bytes()) until ReleaseEvicted, for a drawer
    // whose queued blends still point at them; off by default.
    void KeepEvicted(bool keep) { keepEvicted_ = keep; }
    void ReleaseEvicted() { evicted_.clear(); }
    size_t evictedCount() const { return evicted_.size(); }

    size_t bytes() const { return bytes_; }
    size_t count() const { return entries_.size(); }

  private:
    struct Key {
        const Picture* picture;
        int w, h;
        uint32_t tint;  // packed colour bytes; alpha below opaque only for a faded copy
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return std::hash<const void*>()(k.picture) ^ (size_t(uint32_t(k.w)) << 1) ^
                   (size_t(uint32_t(k.h)) << 17) ^ (size_t(k.tint) * 0x9E3779B1u);
        }
    };
    struct Entry {
        Key key;
        PremulImage image;   // empty while the size waits for a second frame
        int64_t asked = -1;  // the last frame it was asked for
    };
    using List = std::list<Entry>;

    const PremulImage* Make(List::iterator it, const Picture& picture);
    // The copy for `key`, made now if there is none (no waiting: the own-size copy, or the
    // untinted copy a tinted one of the size is made from).
    const PremulImage* MakeNow(const Key& key, const Picture& picture);
    const PremulImage* Find(const Picture& picture, int w, int h, Color32 tint, int64_t frame);
    void Trim();

    size_t maxBytes_;
    size_t bytes_ = 0;
    List entries_;  // most recently used first
    List evicted_;
    bool keepEvicted_ = false;
    std::unordered_map<Key, List::iterator, KeyHash> index_;
};

}  // namespace engine
