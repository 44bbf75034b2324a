#pragma once
// The run's --record or --replay: sets a replay up as it was recorded (seed, start screen,
// settings, headless, its length), hooks the recorder or the player into the built scene, and
// afterwards writes the recording or tells whether the replay kept to it.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Scene;
struct AppOptions;
struct GameHooks;
}  // namespace engine
namespace replay {
class InputRecorder;
class InputPlayer;
}  // namespace replay
struct GameFlags;
struct ShellOptions;

// A replay that went another way than its recording (or could not hand an input over).
constexpr int kExitReplayDiverged = 4;

class InputLog {
  public:
    InputLog();
    ~InputLog();
    InputLog(const InputLog&) = delete;
    InputLog& operator=(const InputLog&) = delete;

    // Reads the replay's file or opens the recording's; false after one line on stderr (a file
    // that is not a recording this build plays, a path that cannot be written).
    bool Prepare(GameFlags& flags, engine::AppOptions& options);
    // Before the shell is built, with the preferences open.
    void Join(engine::Scene& scene, ShellOptions& shell);
    void Hook(engine::GameHooks& hooks);
    // After the run; the exit code it adds (0, or kExitReplayDiverged, or 1 for a failed write).
    int Finish();

  private:
    std::unique_ptr<replay::InputRecorder> recorder_;
    std::unique_ptr<replay::InputPlayer> player_;
    std::string recordPath_;
    int recordFd_ = -1;
    uint64_t seed_ = 0, content_ = 0;
    std::string scene_;
};
