#pragma once
// Every picture the game names, painted on first request or ahead of time on warm-up threads.
// The engine keeps and hands out the pictures; the game says which names exist and paints them
// (SetPainter, once at start, before the first picture is asked for).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/picture.h"

namespace engine {

struct PictureSource {
    // Paints the named picture afresh; nothing for a name it does not know. Called from the
    // warm-up threads too, so it must be safe on any thread.
    std::function<std::optional<Picture>(std::string_view)> paint;
    // Whether `paint` knows the name (cheap; called for every lookup of a new name).
    std::function<bool(std::string_view)> has;
    // Every name it can paint, in a stable order.
    std::function<std::vector<std::string>()> names;
    // The size `paint` would give the name, without painting it (cheap); nothing if unknown.
    std::function<std::optional<PictureSize>(std::string_view)> size;
    // Makes whatever the painters keep for the program's life, on the caller's thread, before
    // the warm-up threads start, so it outlives them at exit.
    std::function<void()> prepare;
};

class SpriteRegistry {
  public:
    // Who paints the pictures. Without one, no name is known.
    static void SetPainter(PictureSource source);

    // The picture of that name, drawn on first request and kept; nullptr for an unknown name.
    // Safe from any thread; a picture the warm-up thread is painting is waited for, not drawn
    // twice. The pointer stays valid for the life of the program.
    static const Picture* Get(std::string_view name);
    static bool Has(std::string_view name);
    // The picture's size in pixels, {0, 0} for an unknown name. Layout asks this of pictures a
    // headless run never draws, so it paints nothing when the painter knows the size.
    static PictureSize Size(std::string_view name);
    // Pictures painted so far by this process, on any thread (a run that draws nothing paints
    // none).
    static int64_t PaintedCount();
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
    // Paints queued pictures on the caller's thread until `budgetSeconds` are spent (one at
    // least, when any waits): a build without threads (the browser's) spreads its warm-up over
    // the time between frames this way. Returns whether any is still waiting.
    static bool PaintQueued(double budgetSeconds);
};

}  // namespace engine
