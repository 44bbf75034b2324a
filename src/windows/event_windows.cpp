// The special event's question and the level-reduction lesson.
#include "data/string_definition.h"
#include "map/map_controller.h"
#include "roles/role_controller.h"
#include "windows/level_reduce_teaching_window.h"
#include "windows/special_event_window.h"
#include "windows/window_controller.h"

// Both handlers hold a Ref and test it, so a click after the window has gone does nothing.
void SpecialEventWindow::Awake() {
    engine::Ref<SpecialEventWindow> self(this);
    if (noChangeButton)
        noChangeButton->SetClickEvent([self] {
            if (self) self->ClickNoChangeButton();
        });
    if (moreEnemyButton)
        moreEnemyButton->SetClickEvent([self] {
            if (self) self->ClickMoreEnemyButton();
        });
}

void SpecialEventWindow::Open(MapController* map) {
    node()->SetActive(true);
    // Kept so that Close resumes the same map that is paused here. The window also opens without a
    // valid map; then there is nothing to pause.
    mapController = map;
    if (isComponentValid(mapController)) mapController->isPause(true);
}

void SpecialEventWindow::Close() {
    node()->SetActive(false);
    if (isComponentValid(mapController)) mapController->isPause(false);
}

// The map hears the choice before Close resumes it, so play does not go on undecided.
void SpecialEventWindow::ClickNoChangeButton() {
    if (isComponentValid(mapController)) mapController->SpecialEvent_Choice_NoChange();
    Close();
}

void SpecialEventWindow::ClickMoreEnemyButton() {
    // The message is optional: without a WindowController the choice still reaches the map and the
    // window still closes.
    if (WindowController::instance)
        WindowController::instance->PopMessage(
            StringDefinition::special_event_string_event_01_result);
    if (isComponentValid(mapController)) mapController->SpecialEvent_Choice_AttractMoreEnemy();
    Close();
}

void LevelReduceTeachingWindow::Awake() {
    engine::Ref<LevelReduceTeachingWindow> self(this);
    if (checkButton)
        checkButton->SetClickEvent([self] {
            if (self) self->ClickCheckButton();
        });
}

void LevelReduceTeachingWindow::Open(MapController* map_, RoleController* role_) {
    // Both are kept for ClickCheckButton, which passes them on to the role window.
    map = map_;
    role = role_;
    if (isComponentValid(map)) map->isPause(true);
    node()->SetActive(true);
}

// Hands the pause over instead of ending it. With a WindowController the map stays paused behind
// the role window; without one no such window opens to resume it, so the map is resumed here.
void LevelReduceTeachingWindow::ClickCheckButton() {
    node()->SetActive(false);
    // The role window resumes the map when it closes.
    if (WindowController::instance)
        WindowController::instance->OpenRoleWindow(true, map.get(), role.get());
    else if (isComponentValid(map))
        map->isPause(false);
}
