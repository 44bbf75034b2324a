#pragma once
// The browser's frame loop: the page calls one frame per animation frame, so the app hands it
// its frame instead of looping (a blocking loop would freeze the page). Web build only.
#include <functional>

namespace engine {

class FrameTimes;

#ifdef __EMSCRIPTEN__
// Never returns: the frames run from the browser until `frame` answers false, then `finish`
// runs once. `times` is the frame-time record the page's figures read.
[[noreturn]] void RunBrowserLoop(std::function<bool()> frame, std::function<void()> finish,
                                 FrameTimes* times);
#endif

}  // namespace engine
