/*
 * Assembles the authored content: the tuning file is parsed first, then the rating tiers and the
 * game's shared collections are laid over it. The object holds its settings and lists itself but
 * only points to the collections, so those must outlive it. A separate check walks the ranked
 * decks and logs what it finds without stopping.
 */
#include "player/profile/player_content.h"

#include "base/content_file.h"
#include "base/log.h"
#include "cards/content/game_content.h"
#include "cards/settings/game_static_data.h"
#include "menu/tutorial/tutorial_stage.h"
#include "meta/quests/quest.h"
#include "protocol/records/mines.h"
#include "protocol/records/shop_items.h"

namespace sb {
namespace {

void TakeDecks(PlayerContent& content, const GameContent& game) {
  content.prebuiltDeckCollection = &game.Decks("prebuilt");
  content.practiceDecks = &game.Decks("practice");
  content.customCreationDecks = &game.Decks("custom");
  content.woodDivisionDecks = &game.Decks("ranked_wood");
  content.lowRankDecks = &game.Decks("ranked_low");
  content.midRankDecks = &game.Decks("ranked_mid");
  content.highRankDecks = &game.Decks("ranked_high");
  content.availableEventDecks = {game.Decks("events").deckCollection};
  // The order counts: starter, advanced, boss.
  content.closedDeckSettings = {game.Decks("closed_starter").deckCollection,
                                game.Decks("closed_advanced").deckCollection,
                                game.Decks("closed_boss").deckCollection};
  // Built from closedDeckSettings, so it must come after the line that fills them.
  content.allClosedDecks = {content.closedDeckSettings.GetAllAvailableDecks()};
}

}  // namespace

PlayerContent PlayerContent::Load() {
  auto content = LoadContent<PlayerContent>("tuning/profile.json");
  // Pictures are looked up by tier, from 0 to kWoodTier inclusive, hence the one extra. A list
  // that is too short or too long ends the load here, before a tier can index past its end.
  if (Count(content.rankSprites) != kWoodTier + 1) {
    throw JsonError("tuning/profile.json: $.rankSprites: expected a picture for each tier");
  }
  // The cast assigns the RatingTiers base alone, so the fields just read from the file stay as
  // they are.
  static_cast<RatingTiers&>(content) = AuthoredRatingTiers();

  const GameContent& game = GameContent::Get();
  content.cardCollection = &game.cardCollection;
  content.heroCollection = &game.heroCollection;
  content.fullCardCollection = game.cardCollection.cardLibrary;
  content.fullHeroCollection = game.heroCollection.cardLibrary;
  content.soundCollection = &game.soundCollection;
  content.globalVars = &game.globalVars;
  TakeDecks(content, game);

  content.tutorialStages = AuthoredTutorialStages();
  content.oneOffQuestCollection = &QuestCollection::OneOff();
  content.questCollection = &QuestCollection::Repeatable();
  content.offlineMineCollection = &AuthoredMines();
  content.shopContent = &AuthoredShop();
  return content;
}

void PlayerContent::RunTests() const {
  // The pools are followed without a null check, so this must run on content that Load has filled.
  const std::pair<const char*, const DeckCollection*> pools[] = {{"high", highRankDecks},
                                                                 {"middle", midRankDecks},
                                                                 {"low", lowRankDecks},
                                                                 {"wood", woodDivisionDecks}};
  for (const auto& [rank, pool] : pools) {
    for (const PrebuiltDeck* deck : pool->deckCollection) {
      if (Count(deck->cardLibrary) == GameStaticData::deckSize) continue;
      Log::Error("The {} rank deck {} has {} cards", rank, deck->deckName,
                 Count(deck->cardLibrary));
    }
  }
}

}  // namespace sb
