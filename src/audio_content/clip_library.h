#pragma once
// Every sound of the game by name, synthesised on first request and kept. Effects are made at
// once (a few milliseconds); music clips know their length at once and render their samples
// ahead when the audio device is open (call engine::audio::Init first): on a helper thread, or
// without threads a slice a frame. A track asked to play before it is ready starts once it is,
// so start-up never waits for them and headless runs never render them.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace audio_content {

class ClipLibrary {
  public:
    // The clip of that name, shared; nullptr (with a log line) for an unknown name.
    static std::shared_ptr<const engine::AudioClip> Get(std::string_view name);
    static bool Has(std::string_view name);
    // Every name, effects first, in a stable order.
    static const std::vector<std::string>& Names();
    // Starts rendering every clip asked for so far that is not ready yet, when sound is heard:
    // for clips handed out before the sound device opened.
    static void PrefetchHeard();
    // Starts rendering every clip asked for so far, heard yet or not, in the order of Names():
    // for a device that can only open later (a browser waits for the first touch).
    static void RenderAhead();
    // A fresh, uncached clip (music still deferred); nullptr for an unknown name.
    static std::shared_ptr<engine::AudioClip> Synthesize(std::string_view name);
};

}  // namespace audio_content
