#pragma once
// The gallery's combat page: the look of a fight on one screen. Roles on a patch of the map with
// every floating number and word of combat over them, drawn by the real pop-up templates (they
// come back every few seconds); the place, boss and result banners; the buff badges; the three
// slashes and the melt of a fallen enemy.
namespace engine {
class Node;
}

// Fills `page`, a node covering the whole 1080 x 1920 canvas.
void BuildGalleryCombat(engine::Node* page);
