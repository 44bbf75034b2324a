#pragma once
// The battle's modal windows, each built hidden under `parent`; their cell templates go under
// `templates` (an inactive node). And the developer starts that open a window straight away.
#include <string>

namespace engine {
class Node;
}
class LevelReduceTeachingWindow;
class MainController;
class RoleWindow;
class SettingWindow;
class ShopWindow;
class SpecialEventWindow;

RoleWindow* BuildRoleWindow(engine::Node* parent, engine::Node* templates);
ShopWindow* BuildShopWindow(engine::Node* parent, engine::Node* templates);
SettingWindow* BuildSettingWindow(engine::Node* parent);
SpecialEventWindow* BuildSpecialEventWindow(engine::Node* parent);
LevelReduceTeachingWindow* BuildLevelReduceTeachingWindow(engine::Node* parent);

// "role", "enemy", "shop", "setting", "event", "lesson", "result-win", "result-lose".
bool IsWindowScene(const std::string& name);
// A battle starts at once and, a moment later, the named window opens over it.
void StartAtWindow(engine::Node* root, const std::string& name);
