// Commands that bring about at once what would take a player hours, or another player.
#include <iostream>

#include "battle/battle_manager.h"
#include "board/card/card_script.h"
#include "board/player_hand.h"
#include "cards/content/game_content.h"
#include "cards/decks/owned_hero.h"
#include "cards/model/raw_card_script.h"
#include "cards/settings/scenario_variables.h"
#include "device/device.h"
#include "menu/game_menu_manager.h"
#include "meta/mines/online_mine_data.h"
#include "meta/shop/shop_database.h"
#include "player/player_data_manager.h"
#include "player/profile/online_player_data.h"
#include "protocol/records/quests.h"
#include "server/functions/matches.h"
#include "support/main_menu.h"
#include "support/pilot/pilot.h"
#include "support/screen_reader.h"
#include "support/test_server.h"

namespace sb {
namespace {

// The commands here get at the player through this, so one that comes before the game has made its
// player stops with a RigError instead of following a null pointer.
PlayerDataManager& Profile() {
  if (!PlayerDataManager::singletonManager) throw RigError("There is no player yet");
  return *PlayerDataManager::singletonManager;
}

// A notice is its kind plus whatever data that kind shows, so each case has to pair the kind with
// data of the matching type. Where the player's own quests, warlord or balance news can serve, the
// sample is taken from them; the rest is made up on the spot.
IngameNotification SampleNotice(IngameNotification::EType kind) {
  using enum IngameNotification::EType;
  const PlayerDataManager& profile = Profile();
  switch (kind) {
    case QuestComplete:
      // This is the address of an entry in the player's own collection, and at(0) throws when
      // there is no quest in it.
      return {kind, QuestProgress{&profile.questCollection->questCollection.at(0)}};
    case NewSkill: return {kind, Profile().currentHero()->cardScript, 1};
    case TournamentReward:
      return {kind, OnlineTournamentReward{
                        .eventId = "Tournament",
                        .prizes = {{.prizeType = EventPrizeType::Booster, .prizeQuantity = 3},
                                   {.prizeType = EventPrizeType::Gems, .prizeQuantity = 250},
                                   {.prizeType = EventPrizeType::Gold, .prizeQuantity = 100}}}};
    case NewsPiece:
      return {kind, NewsPieceData{.messageEn = "Six Banners",
                                  .messageEs = "Six Banners",
                                  .messageUrl = "https://a.example/"}};
    case BalanceChanges: return {kind, profile.onlinePlayerData->BalanceNews.at(0)};
    case RankUp: return {kind, 4};
    case Prize: return {kind, PrizeData{"Six Banners", Picture("shop/xp_boost"), 2}};
    case TextMessage:
    case PleaseRegisterMessage: return {kind, std::string("Six Banners")};
    // Kinds without a case above go out with no data at all, so a kind whose notice shows data
    // needs a case of its own.
    default: return {kind};
  }
}

void Notice(Pilot&, PilotArguments& arguments) {
  const std::string word = arguments.Word();
  // The word has to be the name of an enumerator, such as RankUp. Any other gives an empty result
  // and ends in the error, before anything is queued.
  const auto kind = ParseEnum<IngameNotification::EType>(word);
  if (!kind) throw RigError("There is no notice " + word);
  Profile().AddIngameNotification(SampleNotice(*kind));
}

// The queue is emptied first, so that no further notice waits behind the one that Back then
// closes. The second that runs after the key gives the menu time to close it.
void NoNotices(Pilot& pilot, PilotArguments&) {
  GameRig& game = pilot.Game();
  Profile().notificationQueue.clear();
  game.Run(1);
  // Back is pressed only while a notice is open; otherwise the key would go to whatever else the
  // menu has on the screen.
  if (!game.Find<GameMenuManager>("GameMenuManager")->currentNotification) return;
  game.PressKey(Key::Back);
  game.Run(1);
}

// The id is copied while the game still has a player. The account is then changed on the server
// between Quit and Start, so that the game meets the new values as it loads, rather than going on
// with those it already holds.
void Veteran(Pilot& pilot, PilotArguments&) {
  GameRig& game = pilot.Game();
  const std::string playerId = Profile().backendPlayerId;
  game.Quit();
  const Player account = pilot.Server().PlayerWithId(playerId);
  // The at(0) below relies on this check: the XP goes to the account's first warlord, so there
  // must be one.
  if (account.Characters().empty()) throw RigError("The player has no warlord yet: `menu` first");
  account.Characters().at(0).data.Set("XP", 50'000);
  account.Gems().Earn(3000);
  account.Gold().Earn(500);
  account.Items().AddInstance({.ItemClass = kMineItemClass, .ItemId = "Mine1"});
  game.Start();
  WaitForMainMenu(game);
}

// As for a player who first opens the quests days after the tutorial.
void ThreeQuests(Pilot& pilot, PilotArguments&) {
  GameRig& game = pilot.Game();
  const std::string playerId = Profile().backendPlayerId;
  game.Quit();
  // The whole list is replaced, so the quests that the player had are gone. The last two entries
  // name only the quest and leave their other fields at the defaults.
  pilot.Server().PlayerWithId(playerId).UserData().Set(
      "activeQuests", std::vector<OnlineActiveQuest>{
                          {"FirstPractice", 0, 0, true}, {"PlayPractice3"}, {"WinPractice2"}});
  game.Start();
  WaitForMainMenu(game);
}

// Calls the shop's own handler for a registration, without the player registering.
void Offer(Pilot&, PilotArguments&) { Profile().shopDatabase->OnPlayerRegister(); }

// The battle is not fought, but it takes its time, or the back end would not believe the victory.
void Win(Pilot& pilot, PilotArguments&) {
  // Only the clock moves here and no frame runs, so nothing happens in the battle meanwhile. It
  // has to move before DeadHero, which ends the battle at the time then reached.
  pilot.Game().clock.Advance(ShortestBattle());
  pilot.Game().Find<BattleManager>("BattleManager")->DeadHero(false, BattleResult::BattleVictory);
}

// Every slot of both boards and of both hands, from the whole library, so that a picture shows
// many kinds of card and keyword at once.
void Crowd(Pilot& pilot, PilotArguments&) {
  BattleManager& battle = *pilot.Game().Find<BattleManager>("BattleManager");
  std::vector<const RawCardScript*> minions, others;
  for (const RawCardScript* card : GameContent::Get().cardCollection.cardLibrary) {
    // Heroes, their traits and their powers are left out; what remains is either a minion, fit for
    // a board, or another card that only goes into a hand.
    if (card->cardType == CardTypeOptions::hero || card->cardType == CardTypeOptions::heroTrait ||
        card->cardType == CardTypeOptions::heroPower)
      continue;
    (card->cardType == CardTypeOptions::minion ? minions : others).push_back(card);
  }
  // Without a minion, the remainder by minions.size() below would divide by zero.
  if (minions.empty()) throw RigError("The library has no minions");
  // One counter runs through both boards and both hands without a reset, so the second side goes
  // on where the first stopped. From 0, seven free slots take minions 0, 5, ... 30 and leave it at
  // 35; a hand with room for four then takes minion 35, other card 38, minion 41 and other card
  // 44, and the next side starts at 47. The remainder wraps each index to the size of its pool.
  int next = 0;
  for (const bool side : {true, false}) {
    // The free slots are read once and counted down, so the number of units does not depend on
    // when each summons takes effect.
    for (int i = battle.GetSlotsLeftInBattlefield(side); i > 0; --i, next += 5)
      battle.AddSummonUnit(minions[next % minions.size()], {0, 0}, side, ActionPriority::Instant);
    // Cards already held count: with a limit of 10 and 4 in hand, 6 are added, and a full hand
    // gets none.
    const int room =
        battle.scenarioVariables().maxCardsInHand - battle.GetPlayerHand(side)->NumCardsInHand();
    for (int i = 0; i < room; ++i, next += 3) {
      // Even places take a minion and odd ones another card, so that the hand shows both by turns.
      const auto& pool = i % 2 ? others : minions;
      battle.AddNewCardToHand(pool[next % pool.size()], side, {0, 0}, {0, 0},
                              ActionPriority::Instant);
    }
  }
}

// Gives the first unit of each side's board that many lasting +1/+1 effects, each from another
// card in play, so that none is merged into another.
void Enchant(Pilot& pilot, PilotArguments& arguments) {
  BattleManager& battle = *pilot.Game().Find<BattleManager>("BattleManager");
  const int count = static_cast<int>(arguments.Number());
  // Collected once, before any effect is added, and used for both sides. The effects take their
  // source from this list in turn: with three sources, a COUNT of 5 uses 0, 1, 2, 0, 1.
  const CardList sources = battle.GetUnitsInPlayList(true, true, true, true, true);
  for (const bool side : {true, false}) {
    const CardList units = battle.GetUnitsInPlayList(false, true, false, side, !side);
    if (units.empty()) throw RigError("A side has no unit to enchant: `crowd` first");
    for (int i = 0; i < count; ++i) {
      const CardEffect effect{.enchantingCard = sources[i % sources.size()],
                              .buffType = BuffType::addStats,
                              .attackChange = 1,
                              .healthChange = 1,
                              .permanentBuff = true};
      // Each pass makes a new CardEffect, so no two of the effects on a unit are the same object.
      battle.AddEffect(units.front(), std::make_shared<CardEffect>(effect),
                       ActionPriority::Instant);
    }
    // Tells the pilot which unit got the effects, as its path in the node tree, with one line for
    // each side.
    std::cout << PathOf(units.front()->node) << "\n";
  }
}

// Leaves every card of both decks out of the game, so that the next draws cost fatigue.
void EmptyDecks(Pilot& pilot, PilotArguments&) {
  BattleManager& battle = *pilot.Game().Find<BattleManager>("BattleManager");
  for (const bool side : {true, false}) {
    // The cards are switched off before the list is cleared, because the list is what leads to
    // them here. They are not destroyed.
    for (CardScript* card : battle.GetDeck(side)) card->SetActive(false);
    battle.GetDeck(side).clear();
  }
}

// Each entry gives the name, the arguments, the help text and the function to call. The entries
// are built before main runs, so the functions must look up the game when they are called and not
// keep hold of it.
const PilotCommand kCommands[] = {
    {"crowd", "", "Fill both boards and both hands of the battle", Crowd},
    {"empty-decks", "", "Take every card out of both decks of the battle", EmptyDecks},
    {"enchant", "COUNT", "Give the first unit of each board that many effects", Enchant},
    {"notice", "KIND", "Queue a sample of RankUp, NewSkill, ... for the main menu", Notice},
    {"no-notices", "", "Drop the main menu's notices, the open one too", NoNotices},
    {"veteran", "", "Restart with a high level, gems, gold and a mine", Veteran},
    {"three-quests", "", "Restart with three quests to do", ThreeQuests},
    {"mine-won", "", "The player has just won a first mine; the next main menu shows its guide",
     [](Pilot&, PilotArguments&) { Profile().firstMineUnlocked = true; }},
    {"offer", "", "Begin the timed offer that follows a registration", Offer},
    {"win", "", "End the battle as its winner, after the length of a battle", Win},
    {"no-desktop-notices", "", "The desktop shows no notice, as where no notice service runs",
     [](Pilot&, PilotArguments&) { Device::Current().desktop.noticesShow = false; }},
};

}  // namespace
}  // namespace sb
