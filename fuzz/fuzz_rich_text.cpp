// Random text through the rich-text parser, with rich text on and off: nothing may crash, hang or
// touch memory it should not, and every run's size stays within the clamp.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/text/rich_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    for (bool rich : {true, false}) {
        for (const auto& run : engine::text::ParseRichText(text, 36.f, 0, rich))
            if (!(run.style.size >= 0 && run.style.size <= engine::text::kMaxRunSize)) std::abort();
    }
    return 0;
}
