#pragma once
// The gallery as pages: the catalogue of pictures and texts, and the widget kit at work. Tabs at
// the top right (or Tab and the arrow keys) slide from one to the other.
namespace engine {
class Node;
}

// Moves `catalogue` (a node covering the canvas) into the first page and builds the kit page
// beside it, under `root`.
void AddGalleryPages(engine::Node* root, engine::Node* catalogue);
