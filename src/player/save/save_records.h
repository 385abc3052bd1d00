// The records of the save files. Their names, and the names, types and order of their fields, are
// the file format.
#pragma once

#include <cstdint>
#include <string>

#include "base/nrbf/list.h"
#include "cards/decks/saved_records.h"
#include "player/profile/match_counters.h"

namespace sb {

// A quest in progress, tied to its definition by id alone. The loader drops the record when
// FindQuest no longer knows the id.
struct ActiveQuestData {
  std::string questID;
  int initialValue = 0;
  int lastValueShown = 0;
  SB_FIELDS(questID, initialValue, lastValueShown)
};

// The whole profile as it is saved. Fields is written by hand, not with SB_FIELDS, because the
// inherited counters have their place in the middle of the format.
struct PlayerData : MatchCounters {
  std::string playerName;
  std::string loginName;
  std::string loginPassword;  // Written empty; only an old file holds one.
  std::string backendPlayerId;
  std::string playerNameOnline;
  // Usable decks come first and shelved ones after them, so lastUsedDeck points into the first
  // part.
  nrbf::List<CustomDeckData> ownedCustomDecks;
  nrbf::List<OwnedCardData> ownedCardsData;
  nrbf::List<OwnedHeroData> ownedHeroesData;
  int lastUsedDeck = 0;  // In ownedCustomDecks; -1 when the current deck is not among them.
  int playerGold = 0;
  int playerGems = 0;
  int maxSeasonRankStars = 0;
  // The vectors here and the nrbf::List fields above are not interchangeable, as the type is part
  // of the format.
  std::vector<std::string> unlockedPracticeDecks;
  std::vector<ActiveQuestData> activeQuests;
  // Holds nextQuestIndex, whatever the name suggests.
  int lastQuestAddedIndex = 0;
  bool musicOn = false;
  bool soundFxOn = false;
  bool notificationsOn = false;
  bool tutorialCompletedFlag = false;
  int activeExpansion = 0;
  std::int64_t inventoryTimestamp = 0;
  int tutorialStageIndex = 0;

  // Passes each field with its saved name, in file order. A new member is neither saved nor loaded
  // until it has a visit here.
  void Fields(auto&& visit) {
    visit("playerName", playerName);
    visit("loginName", loginName);
    visit("loginPassword", loginPassword);
    visit("backendPlayerId", backendPlayerId);
    visit("playerNameOnline", playerNameOnline);
    visit("ownedCustomDecks", ownedCustomDecks);
    visit("ownedCardsData", ownedCardsData);
    visit("ownedHeroesData", ownedHeroesData);
    visit("lastUsedDeck", lastUsedDeck);
    visit("playerGold", playerGold);
    visit("playerGems", playerGems);
    visit("maxSeasonRankStars", maxSeasonRankStars);
    visit("unlockedPracticeDecks", unlockedPracticeDecks);
    visit("activeQuests", activeQuests);
    visit("lastQuestAddedIndex", lastQuestAddedIndex);
    // The counters belong between lastQuestAddedIndex and musicOn. Calling this first or last, as
    // is usual for a base class, would change the format.
    MatchCounters::Fields(visit);
    visit("musicOn", musicOn);
    visit("soundFxOn", soundFxOn);
    visit("notificationsOn", notificationsOn);
    visit("tutorialCompletedFlag", tutorialCompletedFlag);
    visit("activeExpansion", activeExpansion);
    visit("inventoryTimestamp", inventoryTimestamp);
    visit("tutorialStageIndex", tutorialStageIndex);
  }
};

// Flags kept outside the profile, in a file of their own. The unused fields keep their places
// because removing one would change the format; they are written as false.
struct PlayerAdditionalData {
  bool deckTipSeenFlag = false;
  bool shopTipSeenFlag = false;  // Unused.
  bool mainMenuTipSeenFlag = false;
  bool skillsTipSeenFlag = false;
  bool questsTipSeenFlag = false;
  bool changeWarlordTipSeenFlag = false;
  bool playTipSeenFlag = false;  // Unused.
  bool ratedGameFlag = false;
  int openedBoostersCount = 0;
  int lastOneOffQuestShown = 0;
  bool isGuestAccount = false;
  bool accountNameChosen = false;  // Unused.
  SB_FIELDS(deckTipSeenFlag, shopTipSeenFlag, mainMenuTipSeenFlag, skillsTipSeenFlag,
            questsTipSeenFlag, changeWarlordTipSeenFlag, playTipSeenFlag, ratedGameFlag,
            openedBoostersCount, lastOneOffQuestShown, isGuestAccount, accountNameChosen)
};

using ReferralData = nrbf::List<std::string>;

}  // namespace sb
