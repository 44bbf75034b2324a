// The dart and thunder sounds go through the audio controller: the darts' when they are aimed,
// the thunder's when the bolt falls.
#include <gtest/gtest.h>

#include "data/string_definition.h"
#include "scene/shell_builders.h"
#include "shell/audio_controller.h"
#include "skill_fixture.h"

namespace {

class SkillSounds : public SkillFixture {
  protected:
    void SetUp() override {
        SkillFixture::SetUp();
        audio = BuildAudio(scene.root());
        audio->Init();
    }
    void TearDown() override {
        AudioController::instance = nullptr;
        BaseAudioController::instance = nullptr;
        SkillFixture::TearDown();
    }
    // The names of the effects playing now.
    std::vector<std::string> Playing() const {
        std::vector<std::string> out;
        engine::Node* c = audio->tempEffectContainer.get();
        for (int i = 0; i < c->childCount(); ++i)
            out.push_back(c->GetChild(i)->name());
        return out;
    }
    AudioController* audio = nullptr;
};

TEST_F(SkillSounds, DartsSoundWhenAimedAndThunderWhenTheBoltFalls) {
    RoleController* darts = Caster(StringDefinition::skill_string_san_hun_biao, {0, 500});
    Tick();
    ASSERT_TRUE(Cast(darts));
    EXPECT_EQ(Playing(), std::vector<std::string>{"Effect_SanHunBiao"});
    Seconds(3);
    RoleController* thunder = Caster(StringDefinition::skill_string_zong_tian_lei, {0, -1000});
    Tick();
    ASSERT_TRUE(Cast(thunder));
    Seconds(1.5f);
    const size_t before = Playing().size();
    Seconds(0.2f);
    ASSERT_EQ(Playing().size(), before + 1);
    EXPECT_EQ(Playing().back(), "Effect_ZongTianLei");
}

}  // namespace
