#pragma once
// Every picture the game names, drawn by code in the ink-wash style from a fixed seed, on first
// request or ahead of time on a warm-up thread. Pictures are straight (not premultiplied) RGBA,
// 8 bits a channel, rows top to bottom.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace art {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // r in the low byte, alpha in the top byte
    // Nine-slice borders in pixels (left, bottom, right, top); all 0 for a plain picture.
    int border[4] = {0, 0, 0, 0};
};

class SpriteRegistry {
  public:
    // The picture of that name, drawn on first request and kept; nullptr for an unknown name.
    // Safe from any thread; a picture the warm-up thread is painting is waited for, not drawn
    // twice. The pointer stays valid for the life of the program.
    static const Picture* Get(std::string_view name);
    static bool Has(std::string_view name);
    // Every name the registry can draw, in a stable order.
    static std::vector<std::string> Names();

    // Paints these pictures, in this order, on a few threads of their own, so that the frame
    // that first shows one finds it ready instead of spending milliseconds on its brush work.
    // Another call adds to the queue, at its end or, `ahead`, before what is still waiting;
    // unknown and already drawn names are skipped.
    static void WarmUp(std::vector<std::string> names, bool ahead = false);
    // Stops the warm-up after the pictures in hand and waits for its threads. Call it before the
    // libraries the painters use shut down; it also runs at exit.
    static void StopWarmUp();
    // Whether the warm-up queue is empty and its threads idle (for tests and the stats).
    static bool WarmUpDone();
};

}  // namespace art
