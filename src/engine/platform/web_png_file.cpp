#ifdef __EMSCRIPTEN__
// The browser build takes no screenshots (the page's own tools do): no PNG writer is linked.
#include "engine/platform/png_file.h"

namespace engine {

bool WritePng(const std::string&, const uint32_t*, int, int, std::string& error) {
    error = "the browser build writes no screenshots";
    return false;
}

}  // namespace engine
#endif
