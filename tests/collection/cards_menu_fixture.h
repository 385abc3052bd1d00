// A signed-in knight in the cards menu, with a back end that a test can fill or make fail.
#pragma once

#include <gmock/gmock.h>

#include "cards/content/game_content.h"
#include "cards/model/raw_card_script.h"
#include "collection/album/album_card.h"
#include "collection/album/card_album_manager.h"
#include "collection/cards_menu/cards_menu_manager.h"
#include "engine/draw/text.h"
#include "player/player_data_manager.h"
#include "support/game_rig.h"
#include "support/main_menu.h"
#include "support/test_server.h"

namespace sb {

// The server outlives each game that the fixture starts, so what an account holds survives a
// restart, while the profile has to fetch it again. Menu, Album and Edited work only while the
// cards menu is open.
class CardsMenuTest : public testing::Test {
 protected:
  static constexpr Vec2 kOnTheList{7, 0};
  static constexpr Vec2 kOnTheBook{0, 0};

  CardsMenuTest() {
    StartOnNewDevice();
    EnterMainMenu(*game);
  }

  void StartOnNewDevice() {
    game.reset();
    // A different seed for each device. The connection is made through this fixture, so every game
    // talks to the same server and obeys the same faults.
    game.emplace(GameRigOptions{.seed = ++devices,
                                .connect = [this](const auto&) { return server.Connect(faults); }});
  }

  // What was put into the account has arrived afterwards.
  void SignInAgain() {
    game->Restart();
    WaitForMainMenu(*game);
  }

  void Open() { game->LoadScene("CardsMenu"); }

  static PlayerDataManager& Profile() { return *PlayerDataManager::singletonManager; }
  // Found by the player id in the profile, so someone must have signed in before.
  Player Account() const { return server.PlayerWithId(Profile().backendPlayerId); }
  CardsMenuManager& Menu() const { return *game->Find<CardsMenuManager>("CardsMenuManager"); }
  CardAlbumManager& Album() const { return *Menu().cardAlbum; }
  CardDeck& Edited() const { return *Menu().temporaryEditableDeck; }
  static int Owned(const RawCardScript* card) {
    return Profile().ownedCardsCollection.GetOwnedCopies(card);
  }
  // Counts from the start of the test; compare with an earlier count to see what one step has
  // sent.
  int Calls(std::string_view function) const {
    return std::ranges::count(faults->requests, function);
  }
  std::string TextOf(const Target& target) const {
    // Throws if the target is not a text.
    return dynamic_cast<Text&>(*game->Find(target)).GetText();
  }

  // Tradable cards of that rarity that a knight can play and does not own yet.
  static std::vector<const RawCardScript*> Missing(int rarity) {
    // Keeps the order of the owned cards, so at(0) and at(1) are different cards, and stay the
    // same until the profile's copies change.
    std::vector<const RawCardScript*> cards;
    for (const OwnedCard& entry : Profile().ownedCardsCollection.ownedCards) {
      const RawCardScript& card = *entry.cardScript;
      const bool playable = card.cardArmy == CardArmy::Knight || card.cardArmy == CardArmy::Neutral;
      if (playable && entry.numberOfCopies == 0 && entry.active() && card.cardRarity == rarity &&
          card.craftable && card.sellable) {
        cards.push_back(&card);
      }
    }
    return cards;
  }

  // Changes only the account on the server. Owned and Missing notice nothing before SignInAgain.
  void Give(const RawCardScript* card, int copies) const {
    Account().Items().Add(kCardItemClass, card->uniqueId, copies);
  }

  // Leafs through the album until the card shows.
  AlbumCard* SlotOf(const RawCardScript* card) {
    // Goes forward to the last page and then back to the first, so the card is found whichever
    // page is open. The album stays on the page of the card.
    for (const char* arrow : {"Album/NextPage", "Album/PreviousPage"}) {
      while (true) {
        for (AlbumCard* slot : Album().cardSlots) {
          if (slot->IsActive() && slot->rawCardData == card) return slot;
        }
        if (!game->IsOn(arrow)) break;
        game->Tap(arrow);
      }
    }
    game->Fail("The album does not hold " + card->uniqueId);
  }

  static Target RowOf(const RawCardScript* card) { return "Rows/" + card->uniqueId; }

  void DragIn(const RawCardScript* card, Vec2 to = kOnTheList) {
    game->Drag(SlotOf(card), to);
    game->Run(0.5);
  }

  void DragOut(const RawCardScript* card) {
    game->Press(RowOf(card));
    // Takes one copy off the list by letting go four units to the left of where the row was
    // grabbed.
    game->MoveTo(Input::PointerPosition() - Vec2(4, 0));
    game->Release();
    game->Run(0.5);
  }

  void Rename(const std::string& name) {
    game->Tap("Details");
    game->Tap("NameField");
    // Backspace deletes what is before the cursor, so the cursor must be at the end. The loop then
    // relies on the header following each key.
    game->PressKey(Key::End);
    while (!TextOf("DeckHeader/Name").empty()) game->PressKey(Key::Backspace);
    game->Type(name);
    game->PressKey(Key::Enter);
    game->Run(0.5);
  }

  TestServer server;
  std::shared_ptr<NetworkFaults> faults = std::make_shared<NetworkFaults>();
  // Declared after the server and the faults, so it is destroyed before them; its connection uses
  // both.
  std::optional<GameRig> game;
  std::uint64_t devices = 0;
};

}  // namespace sb
