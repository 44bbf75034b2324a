#pragma once
// The skills showcase (--scene skills): a battle map where six enemies, one for each skill,
// stand round a hero that does not move, each at a distance its skill fires from, so that every
// skill is cast within the first seconds and again and again after.
class MapController;

// Turns the battle of `map` into the showcase as soon as the battle has started.
void EnableSkillsShowcase(MapController* map);
