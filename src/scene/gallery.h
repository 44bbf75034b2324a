#pragma once
// The gallery: one screen that shows the whole look at once (every registry picture with its
// name, rich-text samples, the melt and fog materials, fills, a trail and an animated slash).
namespace engine {
class Scene;
}

// Fills the scene's root with the gallery.
void BuildGallery(engine::Scene& scene);
