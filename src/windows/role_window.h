#pragma once
// The window of one role. For an enemy: its card, name, description and attributes. For the
// hero: four pages (attributes with level, experience and points; martial-arts books; owned
// equipment; the battle record). With a result tag and two buttons it is also the end-of-battle
// screen, which is left only through "home" or "restart".
#include <cstdint>
#include <functional>

#include "engine/core/object.h"
#include "kit/tools/base_node.h"
#include "kit/widgets/m_button.h"

class MapController;
class RoleController;
class AttributePanel;
class SkillPanel;
class EquipPanel;
class RecordPanel;

class RoleWindow : public BaseNode {
    INKBLADE_COMPONENT(RoleWindow)
  public:
    enum class Page_Name : int32_t { None = 0, Attribute = 1, Skill = 2, Equip = 3, Record = 11 };

    engine::Ref<MButton> closeButton, maskButton;
    engine::Ref<AttributePanel> attributePanel;
    engine::Ref<SkillPanel> skillPanel;
    engine::Ref<EquipPanel> equipPanel;
    engine::Ref<RecordPanel> recordPanel;
    engine::Ref<Node> pageButtonContainer;
    engine::Ref<MButton> attributeButton, skillButton, equipButton, checkRecordButton;
    Page_Name currentPage = Page_Name::None;
    bool bPlayerRole = false;
    engine::Ref<MapController> mapController;
    engine::Ref<RoleController> roleController;
    engine::Ref<Node> endGamePanel, endGameResultTagPanel, endGame_winTag, endGame_FailTag;
    engine::Ref<MButton> toHomePageButton, restartGameButton;
    // The layer switches of the shell, which sits above the windows: the title, and a new
    // battle. The scene connects them.
    std::function<void()> toOriginalLayer, toGameLayer;

    void Open_Common(bool bPlayer, MapController* map, RoleController* role);
    void Open_EndGame(MapController* map, RoleController* r, bool bWin);
    void HideEndGamePanel();
    void ShowEndGamePanel(bool bWin);
    void SwitchPage(Page_Name pageName);
    void Close();
    void ClickButton_ToHomePage();
    void ClickButton_RestartGame();

    bool isOpen() const { return node() && node()->activeSelf(); }
    // The result screen stands: no close button, only home or restart.
    bool isEndGame() const;

  protected:
    void Awake() override;
    bool WantsUpdate() const override { return false; }

  private:
    void ShowWindow();
};
