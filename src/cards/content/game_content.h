// The authored cards, decks, art tables and tuning, loaded from content/ on first use and kept for
// the whole run. docs/content.md describes the files.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cards/art/card_sprites.h"
#include "cards/art/sound_asset_collection.h"
#include "cards/decks/cards_collection.h"
#include "cards/decks/prebuilt_deck.h"
#include "cards/model/anim_info.h"
#include "cards/settings/scenario_variables.h"
#include "cards/settings/vars_device.h"
#include "cards/settings/vars_global.h"

namespace sb {

class GameContent {
 public:
  // Throws JsonError, naming the file and the place in it, when the content is bad.
  static const GameContent& Get();
  // Defines more cards from JSON text, one card or a list, and returns the first. When it throws,
  // none has been added.
  static const RawCardScript* AddCards(std::string_view json);

  CardsCollection cardCollection;  // Minions, buildings and spells.
  CardsCollection heroCollection;  // The warlords that a player can own.

  CardSprites cardSprites;
  SoundAssetCollection soundCollection;
  std::map<std::string, AnimInfo, std::less<>> abilityAnims;  // For steps to use by name.

  VarsGlobal globalVars;
  VarsDevice mobileVariables, desktopVariables;
  ScenarioVariables defaultScenario, tutorialScenario, editorScenario;

  // Any definition, skills and bosses too. Null when there is none with that id.
  const RawCardScript* FindCard(std::string_view id) const;
  std::vector<const RawCardScript*> AllCards() const;
  const PrebuiltDeck* FindDeck(std::string_view deckId) const;
  std::vector<const PrebuiltDeck*> AllDecks() const;
  // The decks of content/decks/<name>.json; none when there is no such file.
  const DeckCollection& Decks(std::string_view name) const;

 private:
  GameContent();
  ~GameContent();
  static GameContent& Instance();

  void LoadCards();
  void DefineCards(const std::vector<JsonCursor>& sources);
  void LoadDecks();
  void LoadTables();

  std::vector<std::unique_ptr<RawCardScript>> cards;
  std::map<std::string, const RawCardScript*, std::less<>> cardsById;
  std::map<std::string, PrebuiltDeck, std::less<>> decksById;
  std::map<std::string, DeckCollection, std::less<>> deckCollections;
};

}  // namespace sb
