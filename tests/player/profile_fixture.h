// A player-data manager on an empty stage, with a few cards of its own in place of the content.
#pragma once

#include <gmock/gmock.h>

#include "cards/decks/cards_collection.h"
#include "cards/model/raw_card_script.h"
#include "cards/settings/game_static_data.h"
#include "device/device.h"
#include "engine/scene/stage.h"
#include "player/player_data_manager.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace sb {

// Tests derive from this and work on player directly. The cards and collections are declared
// before stage, so they are destroyed after the manager whose content points at them; keep that
// order.
class ProfileFixture : public testing::Test {
 protected:
  ProfileFixture() {
    Define(cards, wolf, "wolf");
    Define(cards, arrow, "arrow");
    Define(cards, token, "token");
    Define(heroes, elf, "elf");
    Define(heroes, orc, "orc");
    token.notInAlbum = true;
    content.cardCollection = &cards;
    content.heroCollection = &heroes;
    content.fullCardCollection = cards.cardLibrary;
    content.fullHeroCollection = heroes.cardLibrary;
    Restart();
  }

  // A new run on the same data folder, without a save on the way out.
  void Restart() {
    // The stage goes before the device, so the old manager never outlives the device. Login
    // details are static and would survive both, so they are cleared here; otherwise a test could
    // not tell loaded details from left-over ones.
    stage.reset();
    device.reset();
    GameStaticData::ClearLoginDetails(true);
    device.emplace(DeviceOptions{folder.Path()});
    stage.emplace();
    player = Stage::SceneRoot()->AddChild("PlayerDataManager")->Add<PlayerDataManager>(content);
  }

  std::shared_ptr<OwnedHero> Own(const RawCardScript& hero) {
    return player->ownedHeroCollection.emplace_back(std::make_shared<OwnedHero>(&hero));
  }

  // A null hero makes a deck without a warlord. The returned pointer shares the deck with
  // customDecks, so changes through either are seen by both.
  std::shared_ptr<CardDeck> AddDeck(std::string name, const RawCardScript* hero) {
    const CardDeck::Cards library{&wolf, &arrow, &wolf};
    return player->customDecks.emplace_back(std::make_shared<CardDeck>(name, hero, library, 2));
  }

  RawCardScript wolf, arrow, token, elf, orc;
  CardsCollection cards, heroes;
  PlayerContent content = PlayerContent::Load();
  VirtualClock clock;
  TempFolder folder;
  std::optional<Device> device;
  std::optional<Stage> stage;
  PlayerDataManager* player = nullptr;

 private:
  static void Define(CardsCollection& collection, RawCardScript& card, const char* id) {
    card.uniqueId = card.cardName = id;
    collection.Add(&card);
  }
};

}  // namespace sb
