#pragma once
// How the autoplay bot judges the merchant's goods: what an item adds to the hero, as a share of
// what the hero already has, per piece of silver. A sword is worth more to a hero who strikes
// softly than to one who already cuts through a crowd.
#include <cstdint>

class RoleAttribute;
class TextItem_Equip;

// What one more piece of `item` adds to the hero, a rough share of its strength (0.03: 3 %).
float EquipWorth(const TextItem_Equip& item, const RoleAttribute& hero);
// Worth for the silver: EquipWorth per 1000 of `price` (a free item is worth its worth x 1000).
float EquipWorthPerPrice(const TextItem_Equip& item, int32_t price, const RoleAttribute& hero);
