/*
 * Opens one window in two ways and switches its pages. Open_Common shows the hero or another role
 * with the result panel hidden; Open_EndGame shows the hero with the result panel and without the
 * close button. Both store the role and the bPlayerRole flag and then call SwitchPage, which reads
 * them to fill the chosen panel. Closing hides the node and lifts the map's pause.
 */
#include "windows/role_window.h"

#include "engine/render/image.h"
#include "map/map_controller.h"
#include "roles/role_controller.h"
#include "windows/role_pages.h"

namespace {
void SetShown(engine::Node* n, bool show) {
    if (n) n->SetActive(show);
}
void Tint(MButton* button, engine::Color c) {
    if (!button) return;
    if (auto* image = button->node()->GetComponent<engine::Image>()) image->color = c;
}
}  // namespace

void RoleWindow::Awake() {
    engine::Ref<RoleWindow> self(this);
    // Wraps an action so that it runs only if the window's Ref still holds at the click. Null
    // buttons are skipped, so the window also works with some of them left unset.
    auto bind = [&self](MButton* button, auto action) {
        if (button)
            button->SetClickEvent([self, action] {
                if (self) action(*self);
            });
    };
    bind(closeButton.get(), [](RoleWindow& w) { w.Close(); });
    bind(attributeButton.get(), [](RoleWindow& w) { w.SwitchPage(Page_Name::Attribute); });
    bind(skillButton.get(), [](RoleWindow& w) { w.SwitchPage(Page_Name::Skill); });
    bind(equipButton.get(), [](RoleWindow& w) { w.SwitchPage(Page_Name::Equip); });
    bind(checkRecordButton.get(), [](RoleWindow& w) { w.SwitchPage(Page_Name::Record); });
    bind(toHomePageButton.get(), [](RoleWindow& w) { w.ClickButton_ToHomePage(); });
    bind(restartGameButton.get(), [](RoleWindow& w) { w.ClickButton_RestartGame(); });
}

void RoleWindow::ShowWindow() {
    node()->SetActive(true);
}

bool RoleWindow::isEndGame() const {
    // Both tests are needed: Close() deactivates only the window's node, so the result panel's own
    // flag stays set after the end screen is left.
    return isOpen() && endGamePanel && endGamePanel->activeSelf();
}

void RoleWindow::Open_Common(bool bPlayer, MapController* map, RoleController* role) {
    ShowWindow();
    // Alpha 0 makes the mask image invisible and undoes the grey left by an earlier end screen.
    if (maskButton)
        if (auto* image = maskButton->node()->GetComponent<engine::Image>())
            image->color = {1, 1, 1, 0};
    HideEndGamePanel();
    mapController = map;
    bPlayerRole = bPlayer;
    // For the hero, the map's current role is taken instead of the argument; without a map, or for
    // another role, the argument is used.
    roleController = bPlayer && map ? map->PlayerRole() : role;
    SetShown(pageButtonContainer.get(), bPlayer);
    // Must follow the assignments above, because SwitchPage reads roleController and bPlayerRole
    // at once.
    SwitchPage(Page_Name::Attribute);
}

void RoleWindow::Open_EndGame(MapController* map, RoleController* r, bool bWin) {
    ShowWindow();
    if (maskButton)
        if (auto* image = maskButton->node()->GetComponent<engine::Image>())
            image->color = engine::Color::FromBytes(180, 180, 180, 180);
    ShowEndGamePanel(bWin);
    bPlayerRole = true;
    mapController = map;
    // The fallen hero is no longer the map's, so the role handed in is the one shown.
    roleController = r ? r : (map ? map->PlayerRole() : nullptr);
    SetShown(pageButtonContainer.get(), true);
    SwitchPage(Page_Name::Attribute);
}

// Also gives back the close button that ShowEndGamePanel takes away, so a window reused after a
// battle can be closed normally.
void RoleWindow::HideEndGamePanel() {
    SetShown(endGamePanel.get(), false);
    SetShown(endGameResultTagPanel.get(), false);
    if (closeButton) SetShown(closeButton->node(), true);
}

void RoleWindow::ShowEndGamePanel(bool bWin) {
    SetShown(endGamePanel.get(), true);
    SetShown(endGameResultTagPanel.get(), true);
    if (closeButton) SetShown(closeButton->node(), false);
    SetShown(endGame_winTag.get(), bWin);
    SetShown(endGame_FailTag.get(), !bWin);
}

void RoleWindow::SwitchPage(Page_Name pageName) {
    currentPage = pageName;
    const engine::Color on{1, 1, 1, 1}, off{100 / 255.f, 100 / 255.f, 100 / 255.f, 1};
    Tint(attributeButton.get(), pageName == Page_Name::Attribute ? on : off);
    Tint(skillButton.get(), pageName == Page_Name::Skill ? on : off);
    Tint(equipButton.get(), pageName == Page_Name::Equip ? on : off);
    Tint(checkRecordButton.get(), pageName == Page_Name::Record ? on : off);
    // Tabs and panels change before the role is checked, so without a role the chosen page still
    // appears, but this call does not fill it.
    if (attributePanel) SetShown(attributePanel->node(), pageName == Page_Name::Attribute);
    if (skillPanel) SetShown(skillPanel->node(), pageName == Page_Name::Skill);
    if (equipPanel) SetShown(equipPanel->node(), pageName == Page_Name::Equip);
    if (recordPanel) SetShown(recordPanel->node(), pageName == Page_Name::Record);
    RoleController* role = roleController.get();
    if (!role) {
        Log("RoleWindow: no role to show");
        return;
    }
    switch (pageName) {
        case Page_Name::Attribute:
            if (attributePanel) attributePanel->Init(this, bPlayerRole, role);
            break;
        case Page_Name::Skill:
            if (skillPanel) skillPanel->Init(this, role);
            break;
        case Page_Name::Equip:
            if (equipPanel) equipPanel->Init(this, role);
            break;
        case Page_Name::Record:
            if (recordPanel) recordPanel->Init(this, role);
            break;
        default:
            break;
    }
}

void RoleWindow::Close() {
    node()->SetActive(false);
    if (isComponentValid(mapController)) mapController->isPause(false);
}

void RoleWindow::ClickButton_ToHomePage() {
    if (toOriginalLayer)
        toOriginalLayer();
    else
        Log("RoleWindow: no way to the title is connected");
    // Runs whether or not a layer switch is connected. It comes after the switch, and Close()
    // checks that the map is still valid before using it.
    Close();
}

void RoleWindow::ClickButton_RestartGame() {
    if (toGameLayer)
        toGameLayer();
    else
        Log("RoleWindow: no way to a new battle is connected");
    Close();
}
