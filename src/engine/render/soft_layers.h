#pragma once
// A run of faint layers of one colour (the crowd's attack areas: a hundred and more faded
// ellipses of one picture and tint, drawn one after another, overlapping) blended in one pass.
// Each layer only multiplies a per-pixel transmittance by its texels' (1 - alpha); the run then
// blends once, dst * T + colour * (1 - T), which is what the layers blended one by one give up
// to the rounding of each step (the step-by-step blend of very faint layers stalls in its
// rounding, so deep stacks come out slightly deeper here, nearer the exact blend).
#include <cstdint>
#include <vector>

#include "engine/render/pixel_rect.h"
#include "engine/render/soft_blit.h"

namespace engine {

// Makes a tinted copy of a white picture the tint's colour at every texel's alpha faded by
// the tint's, and fills its `transmit` (per texel 255 - alpha) and `transmitColour`.
void OneColour(PremulImage& image, Color32 tint);
// Whether every texel of a premultiplied picture is white at its alpha (within rounding).
bool IsWhite(const PremulImage& image);

class SoftLayers {
  public:
    // Whether a layer of `look` (the picture the layers are copies of) in `color` (straight
    // alpha, the tint with its fade) continues the open run; true when none is open.
    bool Continues(const void* look, Color32 color) const {
        return !open_ || (look == look_ && color.Packed() == color_.Packed());
    }
    bool open() const { return open_; }

    // Adds the quad's layer: `image` is the faded copy drawn (its transmittance found), of
    // `look` in `color`. False, leaving the run as it was, when the copy has no transmittance
    // or the quad does not map it one to one (the caller then blends what is open and draws it
    // the usual way).
    bool Add(const SoftSurface& target, const PixelRect& clip, const SoftQuad& quad,
             const PremulImage& image, const void* look, Color32 color);
    // Blends the open run into `target` (the surface it was added against) and closes it.
    void Flush(const SoftSurface& target);

  private:
    void Reset(const SoftSurface& target);

    bool open_ = false;
    const void* look_ = nullptr;
    Color32 color_;  // the run's key
    Color32 blend_;  // the colour it blends, the first layer's texels'
    int width_ = 0, height_ = 0;
    std::vector<uint16_t> transmit_;      // per surface pixel; 65535 where no layer lies
    std::vector<int> rowFirst_, rowEnd_;  // per row, the columns a layer touched
    int top_ = 0, bottom_ = 0;            // rows touched [top_, bottom_)
};

}  // namespace engine
