/*
 * Reduces a node tree to one 64-bit fingerprint of its drawing state, plus a flag for pictures
 * that change with the clock alone. SignatureOf starts one Hasher and Visit carries it depth first
 * through the active nodes, feeding in layout fields, then the drawn components, then the
 * children. Words are mixed in sequence, so the order of components and siblings counts as much as
 * their values. A field that is not fed in here cannot change the fingerprint.
 */
#include "engine/render/draw_signature.h"

#include <cstring>
#include <string>

#include "engine/core/node.h"
#include "engine/render/canvas_group.h"
#include "engine/render/draw_role.h"
#include "engine/render/image.h"
#include "engine/render/melt_effect.h"
#include "engine/render/mesh.h"
#include "engine/render/trail.h"
#include "engine/text/text.h"

namespace engine {

namespace {

// A 64-bit multiply-xorshift mix, word by word: cheap enough to run over every node a frame.
struct Hasher {
    uint64_t h = 0x9E3779B97F4A7C15ull;
    void Word(uint64_t v) {
        h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
        h *= 0xBF58476D1CE4E5B9ull;
        h ^= h >> 31;
    }
    // Hashes the bit pattern, not the value: 0 and -0 compare equal but give different words.
    void F(float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        Word(bits);
    }
    void V2(Vec2 v) {
        F(v.x);
        F(v.y);
    }
    void V3(Vec3 v) {
        F(v.x);
        F(v.y);
        F(v.z);
    }
    void C(Color c) {
        F(c.r);
        F(c.g);
        F(c.b);
        F(c.a);
    }
    // The length goes first because the tail is padded with zeros, which alone would not tell a
    // short string from one ending in zero bytes. An 11-byte string gives three words: 11, the
    // first 8 bytes, then the last 3 padded; an 8-byte one still ends with a zero tail.
    void S(const std::string& s) {
        Word(s.size());
        size_t i = 0;
        for (; i + 8 <= s.size(); i += 8) {
            uint64_t w;
            std::memcpy(&w, s.data() + i, 8);
            Word(w);
        }
        uint64_t tail = 0;
        std::memcpy(&tail, s.data() + i, s.size() - i);
        Word(tail);
    }
};

void Visit(const Node& node, float now, Hasher& h, bool& timed) {
    // An inactive node adds nothing, nor does its subtree, so changes below it go unnoticed until
    // it is active again.
    if (!node.activeSelf()) return;
    h.V2(node.anchorMin);
    h.V2(node.anchorMax);
    h.V2(node.pivot);
    h.V2(node.anchoredPosition);
    h.V2(node.sizeDelta);
    h.V3(node.localScale);
    h.V3(node.localEulerAngles);
    for (const auto& c : node.components()) {
        const Component* comp = c.get();
        const DrawRole role = DrawRoleOf(*comp);
        if (role == DrawRole::None || comp->IsDestroyed() || !comp->enabled()) continue;
        // The role separates component kinds whose fields might otherwise give the same words. The
        // static_casts below rest on it, since DrawRoleOf found it by a dynamic_cast to the same
        // class.
        h.Word(static_cast<uint64_t>(role));
        switch (role) {
            case DrawRole::Image: {
                const auto& im = *static_cast<const Image*>(comp);
                h.C(im.color);
                h.S(im.sprite);
                // Each field has its own bits: shape from 0, type from 8, fillMethod from 16,
                // fillOrigin from 24, the two flags at 32 and 33. The mask on fillOrigin keeps a
                // negative value from spreading over the flags above it.
                h.Word(static_cast<uint64_t>(im.shape) | static_cast<uint64_t>(im.type) << 8 |
                       static_cast<uint64_t>(im.fillMethod) << 16 |
                       static_cast<uint64_t>(im.fillOrigin & 0xff) << 24 |
                       static_cast<uint64_t>(im.fillClockwise) << 32 |
                       static_cast<uint64_t>(im.preserveAspect) << 33);
                h.F(im.fillAmount);
                h.F(im.pixelsPerUnit);
                h.Word(im.DrawKey());
                if (const Material* m = im.material.get()) {
                    h.S(m->effect());
                    h.C(m->GetColor("_Color"));
                    if (MeltEffect::Active(*m)) {
                        const float p = MeltEffect::Progress(*m, now);
                        h.F(p);
                        // A melt below 1 is still moving, so the next frame differs even if no
                        // field is touched; once it reaches 1 it no longer sets the flag.
                        if (p < 1) timed = true;
                    }
                }
                break;
            }
            case DrawRole::Text: {
                const auto& t = *static_cast<const Text*>(comp);
                h.S(t.text);
                h.F(t.fontSize);
                h.Word(t.fontStyle | static_cast<uint64_t>(t.font) << 8 |
                       static_cast<uint64_t>(t.alignment) << 16 |
                       static_cast<uint64_t>(t.wrap) << 24 |
                       static_cast<uint64_t>(t.richText) << 25 |
                       static_cast<uint64_t>(t.outline) << 26);
                h.C(t.color);
                h.C(t.outlineColor);
                h.F(t.lineSpacing);
                break;
            }
            case DrawRole::Trail:
                // Its points fade and expire with the clock alone.
                if (!static_cast<const Trail*>(comp)->points().empty()) timed = true;
                break;
            case DrawRole::Group:
                h.F(static_cast<const CanvasGroup*>(comp)->alpha);
                break;
            case DrawRole::Modifier:
                h.Word(static_cast<const MeshModifier*>(comp)->DrawKey());
                break;
            case DrawRole::Mask:
            case DrawRole::Cached:
            case DrawRole::None:
                break;
        }
    }
    // The count closes the node, so moving a node between parents changes the fingerprint.
    h.Word(static_cast<uint64_t>(node.childCount()));
    // `timed` is shared by the whole walk and is only ever set to true, so one running trail or
    // melt anywhere marks the entire tree.
    for (int i = 0; i < node.childCount(); ++i)
        Visit(*node.GetChild(i), now, h, timed);
}

}  // namespace

DrawSignature SignatureOf(const Node& root, float now) {
    Hasher h;
    DrawSignature out;
    Visit(root, now, h, out.changesWithTime);
    out.hash = h.h;
    return out;
}

}  // namespace engine
