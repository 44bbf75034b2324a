// Box2D times every step and island with its own profiling clock (gettimeofday) for a profile
// the game never reads: about a tenth of a whole headless battle. These definitions take the
// place of the library's (the executable's symbols come first for the shared library's calls,
// and the static archive's are never pulled in), so its profile reads zero.
#include <box2d/b2_timer.h>

b2Timer::b2Timer() = default;

void b2Timer::Reset() {}

float b2Timer::GetMilliseconds() const {
    return 0.0f;
}
