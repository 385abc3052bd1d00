/*
 * Walks the fields of the shared art and sound collections, and the battle backgrounds, to check
 * that whatever they name exists.
 */
#include <gtest/gtest.h>

#include "cards/content/game_content.h"
#include "engine/art.h"
#include "protocol/records/event_kinds.h"

namespace sb {
namespace {

TEST(ArtKit, EveryPictureAndStyleIsThere) {
  ForEachField(GameContent::Get().cardSprites, []<class T>(std::string_view name, const T& field) {
    if constexpr (std::same_as<T, Picture> || std::same_as<T, TextStyle>) {
      EXPECT_TRUE(Exists(field)) << name;
    } else if constexpr (requires { Picture{field.front()}; }) {
      // An empty list is caught here, because the loop after it would pass without checking
      // anything.
      EXPECT_FALSE(field.empty()) << name;
      for (const Picture picture : field) EXPECT_TRUE(Exists(picture)) << name;
    }
  });
}

TEST(ArtKit, EveryNamedSoundIsThere) {
  ForEachField(GameContent::Get().soundCollection,
               [](std::string_view name, const SoundAsset& sound) {
                 EXPECT_TRUE(Exists(sound.clip)) << name;
               });
}

TEST(ArtKit, EveryBattleHasABackdrop) {
  // The picture's path is built from the enumerator's name, so a new background needs a picture of
  // the same name.
  for (const auto& [value, name] : kEnumerators<EventBattleBg>) {
    EXPECT_TRUE(Exists(Picture(fmt::format("battle_bg/{}", name)))) << name;
  }
}

}  // namespace
}  // namespace sb
