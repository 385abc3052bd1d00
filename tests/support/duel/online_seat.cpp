/*
 * Draws a random legal deck and brings both sides of an online game to the point where a battle
 * can start. The Grant functions write to the back end's player, while the others drive the
 * device's own profile through its asynchronous calls and run frames until the effect shows.
 * GrantDeck comes before GrantEntranceFee, which raises only warlords that exist by then.
 * SignInWithDeck comes before ChooseMode, which works on the signed-in profile.
 */
#include "support/duel/online_seat.h"

#include "base/clock.h"
#include "base/random.h"
#include "cards/content/game_content.h"
#include "cards/model/raw_card_script.h"
#include "cards/settings/game_static_data.h"
#include "net/connection.h"
#include "online/relay/network_custom_manager.h"
#include "player/player_data_manager.h"
#include "server/content/server_content.h"
#include "server/functions/events/event_schedule.h"
#include "server/store/player.h"
#include "support/battle_rig.h"

namespace sb {
namespace {

constexpr float kMercenaryChance = 0.1f;

// Draws from all shipped cards until one passes the test, so at least one must pass or the loop
// never ends.
const RawCardScript* AnyCard(bool (CardFacts::*isWanted)() const) {
  const CardFacts* card = nullptr;
  while (!card || !(card->*isWanted)()) card = &Random::Pick(ServerContent::Shipped().cards);
  // The draw is made among the server's card facts; the id leads to the game's own card.
  return GameContent::Get().FindCard(card->uniqueId);
}

// The first of each kind is every warlord's from the start; a further one needs its level.
ChosenSkill AnySkill(const std::function<int(int)>& unlockLevelOf, int count, int level) {
  // Gathers positions, not levels. If the second skill unlocks at level 10 and the third at 20,
  // level 15 gives {0, 1}. The level of position 0 is never asked.
  std::vector<int> unlocked{0};
  for (int i = 1; i < count; ++i) {
    if (unlockLevelOf(i) <= level) unlocked.push_back(i);
  }
  // The position becomes the enum value, so ChosenSkill must number the skills in list order from
  // 0.
  return static_cast<ChosenSkill>(Random::Pick(unlocked));
}

ChosenSkill AnySkill(const std::vector<const RawCardScript*>& skills, int level) {
  return AnySkill([&](int i) { return skills[i]->levelUnlock; }, Count(skills), level);
}

bool IsEvent(PlayModes mode) {
  return mode == PlayModes::Tournament || mode == PlayModes::ClosedDeck;
}

TimedEventMainData EventOf(PlayModes mode) {
  // Any mode but Tournament yields the closed deck event, so callers check IsEvent first.
  const char* id = mode == PlayModes::Tournament ? "Tournament" : "ClosedDeck";
  return ScheduledEventWithId(id).At(Clock::UtcNow());
}

void Register(GameRig& game, PlayerDataManager& profile) {
  const std::string name = "P" + profile.backendPlayerId.substr(0, 8);
  profile.RegisterToBackend(name, "long secret", name + "@b.example",
                            [](bool, const BackendError&) {});
  // The callback ignores its result; success shows only in the profile, and a failed registration
  // leaves this waiting.
  game.WaitUntil("the registration", [&] { return !profile.isGuestAccount; });
}

void PayEntrance(GameRig& game, PlayerDataManager& profile, const TimedEventMainData& event) {
  // The record is shared with the profile's list, so the wait below sees the attempts that the
  // payment adds to it.
  const auto record = std::make_shared<PlayerTimedEventData>(event);
  profile.availableEventsList = {{record, std::make_shared<TimedEventMainData>(event)}};
  profile.currentlySelectedEventIndex = 0;
  // This sets only the device's own count. The back end's gems come from GrantEntranceFee.
  profile.playerGems = event.costInGems;
  profile.PayEventEntrance([](bool, const BackendError&) {});
  game.WaitUntil("the entrance", [&] { return record->AttemptsLeft > 0; });
}

}  // namespace

PrebuiltDeck RandomLegalDeck() {
  PrebuiltDeck deck;
  deck.deckName = "Random";
  const RawCardScript& warlord = *(deck.deckHero = AnyCard(&CardFacts::IsWarlord));
  deck.aiLevel = GameContent::Get().globalVars.maxHeroLevel;
  // About one deck in five draws its level at random. This must precede the skills, which are
  // limited by the level.
  if (Random::Value() < 0.2f) deck.aiLevel = Random::Range(1, deck.aiLevel);
  deck.chosenHeroPower = AnySkill([&](int i) { return warlord.activeAbilities[i].minHeroLevel; },
                                  Count(warlord.activeAbilities), deck.aiLevel);
  deck.chosenHeroTrait = AnySkill(warlord.heroTrait, deck.aiLevel);
  deck.chosenDefenseBonus = AnySkill(warlord.defenseBonus, deck.aiLevel);

  // The deck builder allows one army beside the warlord's.
  CardArmy mercenaries = warlord.cardArmy;
  // Starts as the warlord's army so that the loop runs at least once. Neutral is refused because
  // neutral cards belong in any deck already.
  while (mercenaries == warlord.cardArmy || mercenaries == CardArmy::Neutral)
    mercenaries = AnyCard(&CardFacts::IsCollectible)->cardArmy;
  while (Count(deck.cardLibrary) < GameStaticData::deckSize) {
    const RawCardScript* card = AnyCard(&CardFacts::IsCollectible);
    const bool belongs = card->cardArmy == warlord.cardArmy || card->cardArmy == CardArmy::Neutral;
    // A drawn mercenary gets past the first test one time in ten. A card already at its copy limit
    // is thrown back and another is drawn, so the deck always ends at exactly deckSize cards.
    if ((belongs || (card->cardArmy == mercenaries && Random::Value() < kMercenaryChance)) &&
        std::ranges::count(deck.cardLibrary, card) < GameStaticData::maxCardsCopiesInDeck)
      deck.cardLibrary.push_back(card);
  }
  return deck;
}

std::string GrantDeck(const Player& player, const PrebuiltDeck& deck) {
  // The library lists every copy, so a card held twice is granted twice.
  for (const RawCardScript* card : deck.cardLibrary)
    player.Items().Add(kCardItemClass, card->uniqueId);
  const Character warlord = player.AddCharacter(deck.deckHero->uniqueId);
  warlord.data.SetText("CardId", deck.deckHero->uniqueId);
  // The back end's record holds experience, not a level, so the level is converted.
  warlord.data.Set("XP", GameContent::Get().globalVars.GetHeroXP(deck.aiLevel));
  return warlord.id;
}

void SignInWithDeck(GameRig& game, const PrebuiltDeck& deck) {
  GiveProfileTheDeck(deck);
  PlayerDataManager& profile = *PlayerDataManager::singletonManager;
  profile.LoginToBackend("", "", [](bool, const BackendError&) {});
  game.WaitUntil("the sign-in", [&] { return profile.IsLoggedIn(); });

  // The relay is told the player's id, so this must follow the sign-in.
  NetworkCustomManager::Build(game.Root())
      ->StartConnection(profile.backendPlayerId, profile.gameVersion(), profile.connectionSettings);
  game.WaitUntil("the lobby", [] { return Connection::Relay().InLobby(); });
}

void GrantEntranceFee(const Player& player, PlayModes mode) {
  if (!IsEvent(mode)) return;
  // Binding the returned value to a const reference keeps it alive to the end of the function.
  const TimedEventMainData& event = EventOf(mode);
  player.Gems().Earn(event.costInGems);
  const int experience = GameContent::Get().globalVars.GetHeroXP(event.minWarlordLevel);
  // Experience is only ever raised: where 500 is asked, 200 becomes 500 and 800 stays. A warlord
  // with none recorded counts as having 1.
  for (const Character& warlord : player.Characters())
    warlord.data.Set("XP", std::max(warlord.data.Get<int>("XP", 1), experience));
}

void ChooseMode(GameRig& game, PlayModes mode) {
  PlayerDataManager& profile = *PlayerDataManager::singletonManager;
  MatchContext::playMode = mode;
  // A tournament needs a registered account, so the guest registers before the entrance is paid.
  if (mode == PlayModes::Tournament) Register(game, profile);
  if (IsEvent(mode)) PayEntrance(game, profile, EventOf(mode));
  if (mode == PlayModes::ClosedDeck)
    profile.currentClosedDeck = {Random::Pick(profile.allClosedDecks.availableDecks)->deckName};
}

void AgreeOnDuelWith(const std::string& opponentId) {
  MatchContext::playMode = PlayModes::Casual;
  // Only the name is filled in, and it holds the opponent's id.
  MatchContext::challenger = std::make_shared<RelayPlayer>(RelayPlayer{.name = opponentId});
  // Being fixed, the name is the same on both devices.
  MatchContext::challengeRoomName = "Duel";
}

}  // namespace sb
