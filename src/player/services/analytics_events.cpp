// The names and parameters of the events are read by others: they stay as they are spelled.

#include "base/content_file.h"
#include "base/log.h"
#include "battle/battle_states.h"
#include "battle/match_type.h"
#include "cards/decks/deck_and_warlord_data.h"
#include "cards/model/raw_card_script.h"
#include "cards/settings/game_static_data.h"
#include "cards/settings/vars_global.h"
#include "device/device.h"
#include "meta/achievements/achievements.h"
#include "player/player_data_manager.h"
#include "player/services/game_analytics.h"
#include "player/services/share_location.h"

namespace sb {
namespace {

// One token for each milestone that is reported for attribution. The fields are filled from the
// content file by name, so a field renamed here must be renamed there too.
struct AttributionTokens {
  std::string firstWarlord, rankedMatch, tutorialStage2, tutorialStage5, eventCompleted,
      sixthCampaign, closedDeckRun, screenShared;
  SB_FIELDS(firstWarlord, rankedMatch, tutorialStage2, tutorialStage5, eventCompleted,
            sixthCampaign, closedDeckRun, screenShared)
};

// Takes a pointer to a field, so a misspelled milestone does not compile. The file is loaded at
// the first call and kept for the rest of the run. These reports go straight to the device's
// analytics and not through LogCustomEvent.
void Attribute(std::string AttributionTokens::*token) {
  static const auto tokens = LoadContent<AttributionTokens>("tuning/attribution.json");
  Device::Current().analytics.LogAttribution(tokens.*token);
}

// Without a warlord the army is reported as Neutral.
std::string ArmyName(const RawCardScript* warlord) {
  return EnumName(warlord ? warlord->cardArmy : CardArmy::Neutral);
}

// Puts a semicolon after each name, the last one included: cards A and B give "A;B;". A card that
// is in the deck twice is named twice, and a null deck gives an empty string.
std::string CardNames(const CardDeck* deck) {
  std::string names;
  if (!deck) return names;
  for (const RawCardScript* card : deck->cardLibrary) names += card->cardName + ";";
  return names;
}

}  // namespace

void GameAnalytics::SendClickResetPassword() { LogCustomEvent("clickResetPassword", {}); }

void GameAnalytics::SendSignInAttempt(Text username) {
  LogCustomEvent("signInAttempt", {{"username", username}});
}

// Reports the choice twice, as an event with its details and as a bare attribution token. The
// other methods that call Attribute follow the same pattern.
void GameAnalytics::SendFirstWarlord(int warlordChosen, bool hasAccount) {
  LogCustomEvent("firstWarlordChosen",
                 {{"warlordChosen", warlordChosen}, {"hasAccount", hasAccount}});
  Attribute(&AttributionTokens::firstWarlord);
}

// The key is "attemptCounter", without the s of the parameter.
void GameAnalytics::SendRegistrationAttempt(int attemptsCounter, Text regUsername, Text regEmail) {
  LogCustomEvent(
      "registrationAttempt",
      {{"attemptCounter", attemptsCounter}, {"username", regUsername}, {"email", regEmail}});
}

void GameAnalytics::SendTutorialTurnStarted(int tutorialTurn, int tutorialStage) {
  LogCustomEvent("tutorialTurnStarted",
                 {{"tutorialTurn", tutorialTurn}, {"tutorialStage", tutorialStage}});
}

// "firstTime" is true while no login name is set, so the answer depends on whether the player has
// signed in by the time of this call.
void GameAnalytics::SendTutorialFinished(int turn, bool playerWin, int tutorialStage,
                                         bool offline) {
  LogCustomEvent("tutorialFinished", {{"finishedTurn", turn},
                                      {"firstTime", GameStaticData::loginName.empty()},
                                      {"playerWin", playerWin},
                                      {"tutorialStage", tutorialStage},
                                      {"offline", offline}});
  // Stage 2 must match exactly, while stage 5 and anything above it share one token. Stages 3 and
  // 4 send the event alone.
  if (tutorialStage == 2) Attribute(&AttributionTokens::tutorialStage2);
  if (tutorialStage >= 5) Attribute(&AttributionTokens::tutorialStage5);
}

// Enum values are sent as names, here and in the other events. Reordering an enum leaves the data
// as it was, but renaming a value changes what is reported. "playerWarlord" holds the army, not a
// particular warlord.
void GameAnalytics::SendStartBattle(MatchType playMode, bool aiEnemy, bool humanDesired,
                                    CardArmy playerWarlord, Text opponentName) {
  LogCustomEvent("matchStarted", {{"playMode", EnumName(playMode)},
                                  {"aiEnemy", aiEnemy},
                                  {"humanDesired", humanDesired},
                                  {"playerWarlord", EnumName(playerWarlord)},
                                  {"opponent", opponentName}});
}

// "Ranked" and "MatchType" are capitalised here, unlike "matchType" in the next event.
void GameAnalytics::SendOpponentSearchAttempt(bool isRanked, MatchType matchType) {
  LogCustomEvent("opponentSearchAttempt",
                 {{"Ranked", isRanked}, {"MatchType", EnumName(matchType)}});
}

// closedDeckWins is sent under the shorter key "wins".
void GameAnalytics::SendMatchMakingJoinRoomFailed(int ratingRange, int numLobbyPlayers,
                                                  int numLobbyRooms, MatchType matchType,
                                                  int closedDeckWins) {
  LogCustomEvent("matchMakingJoinRoomFailed", {{"ratingRange", ratingRange},
                                               {"numLobbyPlayers", numLobbyPlayers},
                                               {"numLobbyRooms", numLobbyRooms},
                                               {"matchType", EnumName(matchType)},
                                               {"wins", closedDeckWins}});
}

// Shares three keys with the failure event, so the two can be compared by rating range and lobby
// size. The match type and the wins are sent only on failure.
void GameAnalytics::SendMatchMakingJoinRoomSuccess(int ratingRange, int numLobbyPlayers,
                                                   int numLobbyRooms) {
  LogCustomEvent("matchMakingJoinRoomSuccess", {{"ratingRange", ratingRange},
                                                {"numLobbyPlayers", numLobbyPlayers},
                                                {"numLobbyRooms", numLobbyRooms}});
}

void GameAnalytics::SendDirectChallengeAttempt(Text playerName, Text opponentName) {
  LogCustomEvent("directChallengeAttempt",
                 {{"playerName", playerName}, {"opponentName", opponentName}});
}

// Sends up to three things for a finished match: the summary, the deck in a second event, and an
// attribution token for some match types.
void GameAnalytics::SendMatchResultGA(MatchType matchType, bool matchWon, bool pvpMatch,
                                      BattleResult battleResult, float duration,
                                      const DeckAndWarlordData& enemy, Text opponentId,
                                      const CardDeck* deck) {
  // Works on a copy. When there is no current hero, an OwnedHero without a card takes its place,
  // so the fields below can be read without a check and the army comes out as Neutral.
  const OwnedHero hero = playerData.currentHero() ? *playerData.currentHero() : OwnedHero(nullptr);
  // Ratings go out as text, not as numbers. Both events use this one value, so they agree even if
  // the rating changes before the second is sent.
  const std::string rating = std::to_string(playerData.currentEloRating);
  const Json match = {{"PvP", pvpMatch},
                      {"matchWon", matchWon},
                      {"playMode", EnumName(matchType)},
                      {"battleResult", EnumName(battleResult)},
                      {"playerWarlord", ArmyName(hero.cardScript)},
                      {"enemyWarlord", ArmyName(enemy.deckWarlord)},
                      {"passiveSkill", EnumName(hero.chosenHeroTrait)},
                      {"activeSkill", EnumName(hero.chosenHeroPower)},
                      {"defenseSkill", EnumName(hero.chosenDefenseBonus)},
                      {"duration", duration},
                      {"playerRating", rating},
                      {"enemyRating", std::to_string(enemy.eloRating)},
                      {"opponentName", opponentId},
                      {"warlordLevel", playerData.globalVars->GetHeroLevel(hero.expPoints)}};
  // Built now and not in the callback, because the deck behind the pointer may have changed or
  // gone by the time the callback runs.
  const Json deckPlayed = {
      {"w", matchWon}, {"mode", EnumName(matchType)}, {"elo", rating}, {"deck", CardNames(deck)}};

  // The deck event waits for the callback of the first event. The callback owns copies of the
  // match type and the deck data but uses this object through its pointer, so the object must
  // still exist then. Tutorial matches send no deck.
  LogCustomEvent("matchFinished", match, [this, matchType, deckPlayed](const std::string&) {
    if (matchType != MatchType::Tutorial) LogCustomEvent("deck", deckPlayed);
  });
  // A ranked match against a bot counts like one against a person, and a loss counts like a win.
  if (matchType == MatchType::Ranked || matchType == MatchType::RankedBot)
    Attribute(&AttributionTokens::rankedMatch);
  // A finished direct duel reports the same token as SendEventCompleted, whatever the result.
  if (matchType == MatchType::DirectDuel) Attribute(&AttributionTokens::eventCompleted);
}

void GameAnalytics::SendMatchCancelled(Text opponentId, bool matchStarted, Text uiState) {
  LogCustomEvent(
      "matchCancelled",
      {{"opponentID", opponentId}, {"matchStarted", matchStarted}, {"uiState", uiState}});
}

// Describes an opened pack in one flat event, with numbered keys for the cards instead of a list.
void GameAnalytics::SendOpenBooster(bool legendBooster, int leftInBox, int sumRarity,
                                    int rarityCode, std::span<const RawCardScript* const> newCards,
                                    CardArmy army) {
  // The loop below reads exactly kCardsInPack cards, so a shorter span would be read past its end.
  // Such a pack is logged and no event is sent.
  if (Count(newCards) < kCardsInPack)
    return Log::Error("An opened pack has only {} cards", Count(newCards));
  Json pack = {{"legendBooster", legendBooster},
               {"leftInBox", leftInBox},
               {"sumRarity", sumRarity},
               {"rarityCode", rarityCode}};
  // Adds one field of each card under a key made of its number, counted from 1, and the suffix. An
  // empty suffix gives "card1" and "card2"; "Name" gives "card1Name" and "card2Name".
  const auto addForEachCard = [&](std::string_view suffix, auto field) {
    for (int i = 0; i < kCardsInPack; ++i)
      pack[fmt::format("card{}{}", i + 1, suffix)] = newCards[i]->*field;
  };
  addForEachCard("", &RawCardScript::uniqueId);
  pack["army"] = EnumName(army);
  // Counts everything granted. If there are more than kCardsInPack cards, the extra ones show up
  // in this number but have no keys of their own.
  pack["totalCardsGranted"] = Count(newCards);
  addForEachCard("Name", &RawCardScript::cardName);
  addForEachCard("Rarity", &RawCardScript::cardRarity);
  LogCustomEvent("openBooster", pack);
}

void GameAnalytics::SendOpenNewBox(int numInBoxLeft) {
  LogCustomEvent("openNewBox", {{"numInBoxLeft", numInBoxLeft}});
}

void GameAnalytics::SendSpecialOfferStarted(Text specialOffer) {
  LogCustomEvent("specialOffer", {{"specialOffer", specialOffer}});
}

void GameAnalytics::SendGemsPurchase(int gemsCost, int gemsLeft, Text purchasedItem) {
  LogCustomEvent(
      "gemsPurchase",
      {{"gemsCost", gemsCost}, {"gemsLeft", gemsLeft}, {"purchasedItem", purchasedItem}});
}

// "sale" is worked out from the sign of goldCost: 50 gives true, while 0 and -50 give false. A
// caller that changes its sign convention changes this flag too.
void GameAnalytics::SendGoldTransaction(int goldCost, int goldLeft, bool bulkTransaction,
                                        Text purchasedItem) {
  LogCustomEvent("goldTransaction", {{"goldCost", goldCost},
                                     {"goldLeft", goldLeft},
                                     {"bulkTransaction", bulkTransaction},
                                     {"sale", goldCost > 0},
                                     {"purchasedItem", purchasedItem}});
}

// The event name starts with a capital, unlike the others here. A failed attempt is sent as well,
// with "successful" false.
void GameAnalytics::SendRedeemCoupon(Text couponCode, bool successful) {
  LogCustomEvent("RedeemCoupon", {{"couponCode", couponCode}, {"successful", successful}});
}

void GameAnalytics::SendEventStarted(Text eventId) {
  LogCustomEvent("eventStarted", {{"event_id", eventId}});
}

// Each completed event reports the general token. "Campaign6" reports its own on top, so that one
// call makes two attributions. The id is compared exactly, including case.
void GameAnalytics::SendEventCompleted(Text eventId) {
  LogCustomEvent("eventCompleted", {{"event_id", eventId}});
  Attribute(&AttributionTokens::eventCompleted);
  if (eventId == "Campaign6") Attribute(&AttributionTokens::sixthCampaign);
}

// The token is sent for each completed run, even with a winsCount of 0.
void GameAnalytics::SendClosedDeckCompleted(Text eventId, Text deckId, int winsCount, int maxWins,
                                            int arenaRuns) {
  LogCustomEvent("closedDeckCompleted", {{"event_id", eventId},
                                         {"deckID", deckId},
                                         {"winsCount", winsCount},
                                         {"maxWins", maxWins},
                                         {"arenaRuns", arenaRuns}});
  Attribute(&AttributionTokens::closedDeckRun);
}

void GameAnalytics::SendCollectTournamentReward(Text eventId, int eventVersion, int position,
                                                Text dataId) {
  LogCustomEvent("collectTournamentReward", {{"event_id", eventId},
                                             {"eventVersion", eventVersion},
                                             {"position", position},
                                             {"dataId", dataId}});
}

// Starting and collecting use the same key, "gems", so the event name alone tells the two apart.
void GameAnalytics::SendStartMine(int gems) { LogCustomEvent("startMine", {{"gems", gems}}); }

void GameAnalytics::SendCollectMine(int gems) { LogCustomEvent("collectMine", {{"gems", gems}}); }

// The key is "questID" here but "questId" in SendQuestEvent. A query that joins the two events has
// to allow for both.
void GameAnalytics::SendQuestFinished(Text questId) {
  LogCustomEvent("questFinished", {{"questID", questId}});
}

void GameAnalytics::SendQuestEvent(Text questId, QuestEventType type) {
  LogCustomEvent("questEvent", {{"questId", questId}, {"eventType", EnumName(type)}});
}

// The rank is read from progress at the time of the call, so it matters whether the caller raises
// it before or after.
void GameAnalytics::SendAchievementClaimedEvent(const AchievementProgress& progress,
                                                int gemsReceived) {
  LogCustomEvent("achievementClaimed", {{"achievement", EnumName(progress.achievement)},
                                        {"currentRank", progress.currentRank},
                                        {"gemsReceived", gemsReceived}});
}

void GameAnalytics::SendWatchAd(int watchedToday) {
  LogCustomEvent("watchAd", {{"watchedToday", watchedToday}});
}

// Both referral events put the other player under "Friend", with a capital, and differ only in the
// event name.
void GameAnalytics::SendReferralRequestEvent(Text friendId) {
  LogCustomEvent("referFriendSent", {{"Friend", friendId}});
}

void GameAnalytics::SendReferralReceivedEvent(Text friendId) {
  LogCustomEvent("referFriendReceived", {{"Friend", friendId}});
}

// The place goes into the event as a name, while the token is the same for all places.
void GameAnalytics::SendShareScreen(ShareLocation shareType) {
  LogCustomEvent("shareScreen", {{"screenShared", EnumName(shareType)}});
  Attribute(&AttributionTokens::screenShared);
}

}  // namespace sb
