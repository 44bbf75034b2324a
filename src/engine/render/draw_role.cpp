#include "engine/render/draw_role.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/render/canvas_group.h"
#include "engine/render/image.h"
#include "engine/render/mesh.h"
#include "engine/render/rect_mask.h"
#include "engine/render/trail.h"
#include "engine/text/text.h"

namespace engine {

DrawRole DrawRoleOf(const Component& c) {
    // By the address of the class's type record: hashing its name would cost more than the casts.
    static std::unordered_map<const std::type_info*, DrawRole> roles;
    auto [it, fresh] = roles.try_emplace(&typeid(c), DrawRole::None);
    if (fresh) {
        const Component* p = &c;
        it->second = dynamic_cast<const Image*>(p)          ? DrawRole::Image
                     : dynamic_cast<const Text*>(p)         ? DrawRole::Text
                     : dynamic_cast<const Trail*>(p)        ? DrawRole::Trail
                     : dynamic_cast<const RectMask*>(p)     ? DrawRole::Mask
                     : dynamic_cast<const CanvasGroup*>(p)  ? DrawRole::Group
                     : dynamic_cast<const MeshModifier*>(p) ? DrawRole::Modifier
                                                            : DrawRole::None;
    }
    return it->second;
}

}  // namespace engine
