#include "engine/render/draw_role.h"

#include <cstdint>
#include <typeinfo>
#include <unordered_map>

#include "engine/render/cached_group.h"
#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/render/mesh.h"
#include "engine/render/rect_mask.h"
#include "engine/render/trail.h"
#include "engine/text/text.h"

namespace engine {

DrawRole DrawRoleOf(const Component& c) {
    // By the address of the class's type record: hashing its name would cost more than the casts.
    // A small table by that address answers first: the map's lookup showed in every frame.
    struct Recent {
        const std::type_info* type = nullptr;
        DrawRole role = DrawRole::None;
    };
    static Recent recent[64];
    const std::type_info* type = &typeid(c);
    Recent& slot = recent[(reinterpret_cast<uintptr_t>(type) >> 3) & 63];
    if (slot.type == type) return slot.role;
    static std::unordered_map<const std::type_info*, DrawRole> roles;
    auto [it, fresh] = roles.try_emplace(type, DrawRole::None);
    if (fresh) {
        const Component* p = &c;
        it->second = dynamic_cast<const Image*>(p)          ? DrawRole::Image
                     : dynamic_cast<const Text*>(p)         ? DrawRole::Text
                     : dynamic_cast<const Trail*>(p)        ? DrawRole::Trail
                     : dynamic_cast<const RectMask*>(p)     ? DrawRole::Mask
                     : dynamic_cast<const CanvasGroup*>(p)  ? DrawRole::Group
                     : dynamic_cast<const MeshModifier*>(p) ? DrawRole::Modifier
                     : dynamic_cast<const CachedGroup*>(p)  ? DrawRole::Cached
                                                            : DrawRole::None;
    }
    slot = {type, it->second};
    return it->second;
}

}  // namespace engine
