#pragma once
// Layout against the screen, run when enabled or first started: stick to the screen's top or
// bottom edge, push a node back inside the screen, scale a root to the screen's shape.
#include <cstdint>

#include "engine/core/math.h"
#include "kit/tools/base_node.h"

class PositionAnchoring : public BaseNode {
    INKBLADE_COMPONENT(PositionAnchoring)
  public:
    enum class Position_Anchoring_Mode : int32_t { None = 0, ScreenTop = 1, ScreenBottom = 2 };
    static inline float game_width = 1080;

    Position_Anchoring_Mode mode = Position_Anchoring_Mode::None;
    engine::Vec2 Offset;  // only y is used
    engine::Vec2 originalPosition;

    void Anchor();

  protected:
    void OnEnable() override { Anchor(); }
    bool WantsUpdate() const override { return false; }
};

class PreventOutOfScreen : public BaseNode {
    INKBLADE_COMPONENT(PreventOutOfScreen)
  public:
    engine::Vec2 rootSize{1080, 1920};

    // The node's pivot in the space of its nearest ancestor of `rootSize` (origin at that
    // ancestor's centre), or of the topmost ancestor when none has that size.
    engine::Vec2 PositionInRoot() const;
    // Moves the node by as much as it sticks out past the screen's edges.
    void KeepInside();

  protected:
    void OnEnable() override { KeepInside(); }
    bool WantsUpdate() const override { return false; }

  private:
    const Node* Root() const;
};

class ScreenAdapt : public BaseNode {
    INKBLADE_COMPONENT(ScreenAdapt)
  public:
    enum class Fit_Mode : int32_t { FullDisplay = 0, Height = 1, Width = 2 };
    static inline float scale = 1;
    static inline float screenHWRatio = 16.f / 9.f;

    engine::Vec2 resolution{16, 9};
    engine::Vec2 realResolution;
    Fit_Mode fitMode = Fit_Mode::FullDisplay;

    void Adapte();

  protected:
    // Ticks so that Start comes; nothing to do per frame.
    void Start() override { Adapte(); }
};
