// The authored content and settings that the player-data manager holds. The game only reads them.
#pragma once

#include <string>
#include <vector>

#include "collection/closed_deck/closed_deck_settings.h"
#include "engine/asset_id.h"
#include "meta/events/timed_event_decks.h"
#include "protocol/records/rating_tiers.h"

namespace sb {

class CardsCollection;
struct DeckCollection;
struct MineCollection;
struct QuestCollection;
struct ShopContent;
struct SoundAssetCollection;
struct TutorialStage;
struct VarsGlobal;

// The pre-battle tips for warlords up to a level. Each is the term "PrebattleTips/<id>".
struct Tips {
  int maxHeroLevel = 0;
  std::vector<std::string> tips;
  SB_FIELDS(maxHeroLevel, tips)
};

struct PlayerContent : RatingTiers {
  // Throws JsonError.
  static PlayerContent Load();

  // From content/tuning/profile.json.
  int dataVersion = 0;  // Part of the names of the save files.
  std::string androidUrl;
  std::string androidRateUrl;
  std::string websiteUrl;
  std::string mailingListId;
  std::string advertGameId;
  std::vector<Picture> rankSprites;  // By tier.
  std::vector<std::string> chatMessageKeys;
  std::vector<std::string> randomNames;  // For a computer that plays in a human's place.
  std::vector<Tips> tips;
  SB_FIELDS(dataVersion, androidUrl, androidRateUrl, websiteUrl, mailingListId, advertGameId,
            rankSprites, chatMessageKeys, randomNames, tips)

  // Cards. No pointer from here on is ever null.
  const CardsCollection* cardCollection = nullptr;
  const CardsCollection* heroCollection = nullptr;
  std::vector<const RawCardScript*> fullCardCollection;
  std::vector<const RawCardScript*> fullHeroCollection;

  // Decks.
  const DeckCollection* prebuiltDeckCollection = nullptr;  // Each warlord's default deck.
  const DeckCollection* practiceDecks = nullptr;
  const DeckCollection* customCreationDecks = nullptr;
  const DeckCollection* woodDivisionDecks = nullptr;
  const DeckCollection* lowRankDecks = nullptr;
  const DeckCollection* midRankDecks = nullptr;
  const DeckCollection* highRankDecks = nullptr;
  TimedEventDecks availableEventDecks;
  TimedEventDecks allClosedDecks;
  ClosedDeckSettings closedDeckSettings;

  std::vector<const TutorialStage*> tutorialStages;
  const QuestCollection* oneOffQuestCollection = nullptr;
  const QuestCollection* questCollection = nullptr;
  const MineCollection* offlineMineCollection = nullptr;
  const ShopContent* shopContent = nullptr;
  const SoundAssetCollection* soundCollection = nullptr;
  const VarsGlobal* globalVars = nullptr;

  // Logs an error for each ranked computer deck of the wrong size.
  void RunTests() const;
};

}  // namespace sb
