// Random text through the CSV reader and the three table builders: nothing may crash, hang or
// touch memory it should not, whatever the bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/csv_reader.h"
#include "data/text_asset_equip.h"
#include "data/text_asset_role.h"
#include "data/text_asset_skill.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    // The seed is set once per process and not again per input, so the random sequence starts the
    // same in each process.
    engine::Random::InitState(1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Built from pointer and length, so zero bytes inside the input are kept and no terminator is
    // needed.
    std::string text(reinterpret_cast<const char*>(data), size);
    CSVReader reader(TextResource{text});
    (void)reader.ToString();
    (void)reader.GetSSDictionArrayFromLineTwo();
    (void)reader.GetKeyNames(0);

    // The three builders share one reader, so the same bytes are tried as a role, a skill and an
    // equipment table.
    TextAsset_Role roles;
    roles.InitData_From(reader, "角色.csv");
    // A table may yield no enemy of the asked rarity, hence the check before the call through r.
    for (auto rare : {TextAsset_Role::Enemy_Rare::Difficulty_1, TextAsset_Role::Enemy_Rare::Boss})
        if (auto r = roles.GetEnemy_By_EnemyRare(rare)) (void)r->ObtainMoney();

    TextAsset_Skill skills;
    skills.InitData_From(reader, "武学.csv");
    (void)skills.GetRandomSkillGroup_By_FixedLevelAmount_2(36, true);
    for (const auto& s : skills.itemList)
        (void)s->GetDescription(3);

    TextAsset_Equip items;
    items.InitData_From(reader, "道具.csv");
    (void)items.RandomGetSomeEquip_CanOwnedMore({}, 4);
    for (const auto& e : items.itemList) {
        (void)e->GetDescription_For_Role(2);
        (void)e->GetDescription_For_Shop();
    }
    return 0;
}
