#pragma once
// The builders of the shell's parts, each filling a new child of `parent`.
namespace engine {
class Node;
}
class AudioController;
class GameAnimationController;
class GameLayer;
class OriginalLayer;
class PrepareLayer;
class WindowController;

AudioController* BuildAudio(engine::Node* parent);
OriginalLayer* BuildTitleLayer(engine::Node* parent);
PrepareLayer* BuildPrepareLayer(engine::Node* parent);
// The battle layer: the map (built by the battle work), the joystick over the whole screen and
// the exit button.
GameLayer* BuildGameLayer(engine::Node* parent);
// The window controller with its containers and the confirm and message templates.
WindowController* BuildWindows(engine::Node* parent);
// The pop-up service with its text templates.
GameAnimationController* BuildPopUps(engine::Node* parent);
