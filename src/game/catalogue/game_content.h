// The authored catalogues of the game, built once per process and shared by every engine.
#pragma once

#include "game/catalogue/prefabs_factory.h"
#include "game/catalogue/sprites_factory.h"

namespace game {

PrefabsFactory& AuthoredPrefabs();
SpritesFactory& AuthoredSprites();

// Each content area authors its own part of the prefab catalogue.
void AuthorHeroesAndWeapons(PrefabsFactory& prefabs);
void AuthorEffects(PrefabsFactory& prefabs);
// Settings, rating and notification popups.
void AuthorPopups(PrefabsFactory& prefabs);
// The daily reward calendar popup.
void AuthorDailyRewardPopup(PrefabsFactory& prefabs);
// The controls (rebinding) popup.
void AuthorControlsPopup(PrefabsFactory& prefabs);
// Game-over and pause popups and the start banner.
void AuthorMatchInterface(PrefabsFactory& prefabs);
// The reward popup.
void AuthorRewardPopups(PrefabsFactory& prefabs);
// Elevator and ball.
void AuthorArenaPieces(PrefabsFactory& prefabs);

}  // namespace game
