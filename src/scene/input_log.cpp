/*
 * Records a run's input into a file, or plays such a file back and reports whether it matched.
 * Prepare chooses the mode and adjusts the flags and options, so it has to come before they are
 * used and before the other calls. Join then sets up the callback that attaches the player or
 * recorder to the scene, Hook lets the player act before each tick, and Finish gives the exit
 * code. The mode lives in two members: player_ is set for a replay, recordFd_ is non-negative for
 * a recording, and with neither the later calls do nothing.
 */
#include "scene/input_log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

#include "engine/app/app.h"
#include "engine/app/options.h"
#include "engine/core/prefs.h"
#include "engine/core/regular_file.h"
#include "engine/core/scene.h"
#include "replay/content_fingerprint.h"
#include "replay/input_player.h"
#include "replay/input_recorder.h"
#include "scene/game_flags.h"
#include "scene/shell_scene.h"

InputLog::InputLog() = default;

// Covers runs that never reach Finish and those whose write failed; after a successful write the
// descriptor is already -1.
InputLog::~InputLog() {
    if (recordFd_ >= 0) ::close(recordFd_);
}

bool InputLog::Prepare(GameFlags& flags, engine::AppOptions& options) {
    if (!flags.replay.empty() && !flags.record.empty()) {
        std::fprintf(stderr, "inkblade: --record and --replay do not go together\n");
        return false;
    }
    if (!flags.replay.empty()) {
        // Loaded into a local first, so a file that fails to load or names an unsuitable scene
        // leaves flags, options and player_ untouched.
        replay::Recording r;
        std::string error;
        if (!replay::Load(flags.replay, r, error)) {
            std::fprintf(stderr, "inkblade: replay %s: %s\n", flags.replay.c_str(), error.c_str());
            return false;
        }
        if (!IsRecordableScene(r.scene)) {
            std::fprintf(stderr, "inkblade: replay %s: starts at \"%s\", which no run records\n",
                         flags.replay.c_str(), r.scene.c_str());
            return false;
        }
        const std::string dataDir =
            options.dataDir.empty() ? engine::App::DefaultDataDir() : options.dataDir;
        // Differing tables only bring a warning and the replay goes on. A recording whose content
        // is zero skips the comparison.
        if (r.content && r.content != replay::ContentFingerprint(dataDir))
            std::fprintf(stderr,
                         "inkblade: replay %s: recorded with other tables than those in %s; it "
                         "may go another way\n",
                         flags.replay.c_str(), dataDir.c_str());
        // Played as recorded: the same start, settings and length, and nobody else's hand.
        flags.scene = r.scene;
        flags.autoplay = false;
        options.headless = true;
        options.seed = r.seed;
        options.frames = r.frames;
        options.seconds = -1;
        options.memoryPrefs = true;
        // Comes last because it moves r away; the scene, seed, frames and content are read from it
        // above.
        player_ = std::make_unique<replay::InputPlayer>(std::move(r));
        return true;
    }
    if (flags.record.empty()) return true;
    if (!IsRecordableScene(flags.scene)) {
        std::fprintf(stderr, "inkblade: --record records the game's own screens, not --scene %s\n",
                     flags.scene.c_str());
        return false;
    }
    // Opened now, not emptied until the battle is over: a run that dies leaves the old file.
    engine::FileOpen f = engine::OpenRegularFile(flags.record, O_WRONLY | O_CREAT, 0644);
    if (f.fd < 0) {
        std::fprintf(stderr, "inkblade: --record %s: %s\n", flags.record.c_str(), f.error.c_str());
        return false;
    }
    // From here on the non-negative descriptor marks the run as a recording for Join and Finish.
    recordFd_ = f.fd;
    recordPath_ = flags.record;
    // A recording needs its seed; an unseeded run draws one here instead of in the app.
    if (!options.seed) {
        std::random_device rd;
        // Two 32-bit draws are joined into 64 bits and shifted down by one, which leaves the top
        // bit clear: two draws of 0xFFFFFFFF give 0x7FFFFFFFFFFFFFFF. A seed given as 0 is still a
        // given seed and is not replaced, since the test asks whether one is present.
        options.seed = (static_cast<uint64_t>(rd()) << 32 | rd()) >> 1;
    }
    seed_ = *options.seed;
    content_ = replay::ContentFingerprint(options.dataDir.empty() ? engine::App::DefaultDataDir()
                                                                  : options.dataDir);
    scene_ = flags.scene;
    // In a window the frames take the clock's time in fixed steps, as a replay does.
    if (!options.headless) options.fixedSteps = true;
    return true;
}

// Both callbacks keep this and a reference to scene, so the log and the scene must still exist
// when attachInput is called. They also dereference the map, so it must not be null.
void InputLog::Join(engine::Scene& scene, ShellOptions& shell) {
    if (player_) {
        // The recorded settings are put in place now, before the callback attaches the player.
        for (const auto& [key, value] : player_->recording().prefs)
            engine::Prefs::SetInt(key, value);
        shell.attachInput = [this, &scene](engine::Node* root, MapController* map) {
            player_->Attach(scene, *root, *map);
        };
    } else if (recordFd_ >= 0) {
        // Created here, not in Prepare; Finish uses its absence to tell that the run ended before
        // joining a scene.
        recorder_ = std::make_unique<replay::InputRecorder>(seed_, scene_, content_);
        shell.attachInput = [this, &scene](engine::Node*, MapController* map) {
            recorder_->Attach(scene, *map);
        };
    }
}

void InputLog::Hook(engine::GameHooks& hooks) {
    if (!player_) return;
    hooks.beforeTick = [this](engine::Scene& scene) { player_->BeforeTick(scene); };
}

// Returns the exit code: for a replay 0 or kExitReplayDiverged, for a recording 0 or 1 if the file
// could not be written.
int InputLog::Finish() {
    if (player_) {
        std::printf("%s\n", player_->Verdict().c_str());
        std::fflush(stdout);
        return player_->Matched() ? 0 : kExitReplayDiverged;
    }
    // Without a recorder there is nothing to save, so the file is not emptied and keeps its old
    // content.
    if (recordFd_ < 0 || !recorder_) return 0;
    // Works on a copy, so the trimming leaves the recorder's data alone. With 600 frames run, an
    // input at frame 601 goes and one at 600 stays. The loop looks only at the back, so it relies
    // on inputs being in frame order.
    replay::Recording r = recorder_->recording();
    // Inputs of a frame that never ran (the window closed in its events) are dropped.
    while (!r.inputs.empty() && r.inputs.back().frame > r.frames)
        r.inputs.pop_back();
    const std::string text = replay::Serialise(r);
    // The text is complete before the file is emptied. Cutting to zero length first keeps the tail
    // of a longer old recording from surviving behind a shorter new one.
    if (::ftruncate(recordFd_, 0) != 0 || ::lseek(recordFd_, 0, SEEK_SET) != 0 ||
        !engine::WriteAllToFd(recordFd_, text.data(), text.size())) {
        std::fprintf(stderr, "inkblade: --record %s: cannot write: %s\n", recordPath_.c_str(),
                     std::strerror(errno));
        return 1;
    }
    ::close(recordFd_);
    // Keeps the destructor from closing the same number again, when it might already belong to
    // another file, and makes a second Finish return 0 without writing.
    recordFd_ = -1;
    std::printf("recorded: %lld frames, %zu inputs, %zu bytes into %s\n",
                static_cast<long long>(r.frames), r.inputs.size(), text.size(),
                recordPath_.c_str());
    std::fflush(stdout);
    return 0;
}
