#pragma once
// The gallery as pages: the catalogue of pictures and texts, the widget kit at work, and the
// look of combat. Tabs at the top right (or Tab and the arrow keys) slide from one to another.
namespace engine {
class Node;
}

// Moves `catalogue` (a node covering the canvas) into the first page and builds the kit and
// combat pages beside it, under `root`.
void AddGalleryPages(engine::Node* root, engine::Node* catalogue);
