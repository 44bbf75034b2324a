#pragma once
// The authored scene of the game: the root controller with audio, tables, resources, the three
// layers, the windows and the pop-up service below it.
#include <functional>
#include <string>

namespace engine {
class Node;
class Scene;
}  // namespace engine
class MainController;
class MapController;
struct GameFlags;

struct ShellOptions {
    // "title" (or empty), "prepare", "battle", "skills" (the battle as a skills showcase), or a
    // window over a battle (see window_scenes.h).
    std::string startScene;
    bool autoplay = false;
    bool careless = false;  // the careless bot: walks straight, never shops
    bool figures = false;   // watch the battle for the balance report's figures
    // A desktop build steers with W, A, S and D too.
    bool keyboard = true;
    // Called once the scene is built, where the bot joins it: a recorder or a replay of the
    // player's input hooks in here (given the shell's root node and the battle map).
    std::function<void(engine::Node* shellRoot, MapController* map)> attachInput;
};

ShellOptions ShellOptionsFrom(const GameFlags& flags);

// The root node, inactive until BuildShellScene finishes, so the tables can be loaded under it
// first.
engine::Node* CreateShellRoot(engine::Scene& scene);
// Builds everything under `root`, then activates it: the root controller initialises its
// controllers at once and shows the start layer in the first frame.
MainController* BuildShellScene(engine::Node* root, const ShellOptions& options);
// Whether the player chose to leave the game.
bool ShellWantsQuit();
