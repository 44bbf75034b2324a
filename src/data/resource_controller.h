#pragma once
// Shared pictures and faces: the hero's cards and portraits by gender, and the two faces of the
// game (registry sprite names and the text faces of the engine).
#include <string>

#include "engine/core/object.h"
#include "engine/text/text.h"
#include "kit/tools/base_node.h"

class BaseResourceController : public BaseNode {
  public:
    static inline engine::Ref<BaseResourceController> instance;
    virtual void Init() { instance = this; }

  protected:
    bool WantsUpdate() const override { return false; }
};

class ResourceController : public BaseResourceController {
    INKBLADE_COMPONENT(ResourceController)
  public:
    static inline engine::Ref<ResourceController> instance;

    // Titles, names and pop-ups; long texts.
    engine::Text::Font sanJiPoMo = engine::Text::Font::Serif;
    engine::Text::Font wenDing = engine::Text::Font::Sans;
    std::string playerCard_male = "card/hero_male";
    std::string playerCard_female = "card/hero_female";
    std::string avatar_male = "avatar/hero_male";
    std::string avatar_female = "avatar/hero_female";

    void Init() override {
        instance = this;
        BaseResourceController::Init();
    }

  protected:
    void OnDestroy() override;
};
