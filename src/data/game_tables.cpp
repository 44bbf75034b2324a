/*
 * Builds the game's data tables on one node and registers them only when none reports a fault. The
 * data folder is set before EditorInit, the faults are gathered from each table after it, and Init
 * comes last.
 */
#include "data/game_tables.h"

#include "data/base_text_asset.h"
#include "data/data_folder.h"
#include "data/text_asset_equip.h"
#include "data/text_asset_role.h"
#include "data/text_asset_skill.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

bool LoadGameTables(const std::string& dataDir, std::vector<std::string>& faults,
                    engine::Node* parent) {
    DataFolder::root = dataDir;
    if (!parent) parent = engine::Scene::Current().root();
    engine::Node* node = parent->CreateChild("TextAssetController");
    auto* controller = node->AddComponent<TextAssetController>();
    node->AddComponent<TextAsset_Role>();
    node->AddComponent<TextAsset_Skill>();
    node->AddComponent<TextAsset_Equip>();

    controller->EditorInit();
    // The caller's list may already hold messages; only those added here decide the result.
    size_t before = faults.size();
    for (BaseTextAsset* t : node->GetComponents<BaseTextAsset>())
        for (const auto& f : t->loadFaults())
            faults.push_back(f);
    if (faults.size() > before) {
        for (size_t i = before; i < faults.size(); ++i)
            engine::Log::Error(faults[i]);
        // The messages were copied into faults, so they outlive the tables.
        engine::Node::DestroyImmediate(node);
        return false;
    }
    controller->Init();
    return true;
}
