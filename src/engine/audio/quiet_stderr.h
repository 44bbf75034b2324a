#pragma once
// Keeps the sound libraries' own chatter off the terminal: while one lives, whatever is written
// to the process's standard error goes to a scratch file instead, and when it ends each line
// goes to the log file as a developer line. ALSA prints a screenful when there is no card,
// before the game's own one-line warning; the player needs only that line.
namespace engine::audio {

class QuietStderr {
  public:
    QuietStderr();
    ~QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

  private:
    int saved_ = -1;  // the real standard error while it is redirected
    int scratch_ = -1;
};

}  // namespace engine::audio
