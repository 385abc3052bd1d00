// The battle's log as a player sees it, through whole matches of the computer against itself.
#include <gmock/gmock.h>

#include "board/cemetery_manager.h"
#include "board/deck_manager.h"
#include "cards/art/card_sprites.h"
#include "cards/model/raw_card_script.h"
#include "engine/draw/sprite.h"
#include "engine/input/collider.h"
#include "engine/scene/game_time.h"
#include "support/computer_match.h"
#include "support/screen_reader.h"

namespace sb {
namespace {

// Long enough for any slide of the column to be over.
constexpr double kStillSeconds = 0.5;
// Where a picture counts as standing on a place.
constexpr float kOnPlace = 0.02f;

// Each frame: nothing of the column is in sight over a deck pile. Once the column has been still
// for a while: it shows the newest entries, one to each place from the top, and nothing else.
class ColumnWatch : public Component {
 public:
  explicit ColumnWatch(BattleManager* battle) : battle(battle) {}

  std::vector<std::string> problems;
  // Counts the checks that found every place taken. The test needs it to know that full columns
  // were really looked at.
  int fullColumnsSeen = 0;

 private:
  void OnFrame() override {
    const CemeteryManager& log = *battle->cemeteryManager;
    std::vector<Vec2> places;
    // Hidden sliders are included, so the list keeps its length and order, and a change in it
    // means that something moved.
    for (const CemeterySlider& slider : log.cemeteryCardImages) {
      if (slider.node->IsActiveInTree()) LookOverThePiles(slider);
      places.push_back(slider.node->WorldPosition());
    }
    // Movement starts the wait over and allows a new check. The first frame counts as movement
    // too, since lastPlaces is still empty.
    if (places != lastPlaces) {
      lastPlaces = places;
      stillFor = 0;
      checked = false;
      return;
    }
    stillFor += Time::Delta();
    // One check for each standstill is enough, so the flag holds until something moves again.
    if (stillFor >= kStillSeconds && !checked) {
      checked = true;
      CheckThePlaces();
    }
  }

  // The first time of each.
  void Report(const std::string& problem) {
    // Compared without the turn, so a fault that lasts for many turns is listed once, with the
    // turn in which it first appeared.
    if (std::ranges::find(seen, problem) != seen.end()) return;
    seen.push_back(problem);
    problems.push_back(fmt::format("Turn {}: {}", battle->turnCounter, problem));
  }

  void LookOverThePiles(const CemeterySlider& slider) {
    const Sprite* frame = slider.cemeterySliderFrame;
    // Slightly less than half the size, so that merely touching a pile with the edge does not
    // count. A frame 100 wide is probed at -45, 0 and 45 from its position.
    const Vec2 half = slider.cemeterySliderFrame->Size() * 0.45f;
    for (const float x : {-1.0f, 0.0f, 1.0f}) {
      for (const float y : {-1.0f, 0.0f, 1.0f}) {
        const Vec2 point = frame->WorldPosition() + half * Vec2(x, y);
        // A part of the picture that is not in sight may pass over a pile.
        if (!IsInSight(frame, point)) continue;
        for (const DeckManager* deck : {battle->playerDeck, battle->enemyDeck}) {
          if (deck->node->Get<Collider>()->Contains(point))
            return Report(
                fmt::format("{} is in sight over the {}", slider.node->name, deck->node->name));
        }
      }
    }
  }

  void CheckThePlaces() {
    const CemeteryManager& log = *battle->cemeteryManager;
    std::vector<Vec2> wells;
    for (const Node* well : NodesAt("Cemetery/Well")) wells.push_back(well->WorldPosition());
    // The wells come in no order that could be relied on. Sorting by falling height makes index 0
    // the top place.
    std::ranges::sort(wells, [](Vec2 a, Vec2 b) { return a.y > b.y; });

    std::vector<const CemeterySlider*> shown;
    for (const CemeterySlider& slider : log.cemeteryCardImages) {
      // A slider can be active and yet out of sight, so both are asked.
      if (slider.node->IsActiveInTree() && IsInSight(slider.node, slider.node->WorldPosition()))
        shown.push_back(&slider);
    }
    // With 3 entries and 5 wells, 3 pictures are expected; with 9 entries, 5 are.
    const int entries = std::min(Count(log.newCemeteryActionList), Count(wells));
    if (entries == Count(wells)) ++fullColumnsSeen;
    if (Count(shown) != entries)
      Report(fmt::format("{} pictures for {} entries", shown.size(), entries));

    for (int place = 0; place < entries; ++place) {
      // New entries are added at the end of the list, so counting from its back puts the newest at
      // the top.
      const CemeteryAction& entry = log.newCemeteryActionList.rbegin()[place];
      const Picture wanted = entry.actingCard->cemeterySprite
                                 ? entry.actingCard->cemeterySprite
                                 : battle->cardSprites.nonAvailableCemeteryCard;
      // Looks for the picture by position, because the order of the sliders says nothing about
      // their places.
      const auto onPlace = std::ranges::find_if(shown, [&](const CemeterySlider* slider) {
        return glm::distance(slider->node->WorldPosition(), wells[place]) < kOnPlace;
      });
      if (onPlace == shown.end()) {
        Report(fmt::format("place {} of the column is empty", place + 1));
      } else if ((*onPlace)->cemeteryCardImage->GetPicture() != wanted) {
        Report(fmt::format("place {} shows {}, not {}", place + 1,
                           (*onPlace)->cemeteryCardImage->GetPicture().Name(), wanted.Name()));
      }
    }
  }

  BattleManager* battle;
  // The problems reported so far, without their turns.
  std::vector<std::string> seen;
  std::vector<Vec2> lastPlaces;
  double stillFor = 0;
  bool checked = false;
};

// The parameter is the width and height of the screen.
class BattleLogColumn : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(BattleLogColumn, ShowsTheNewestMovesOneToAPlaceAndNoneOverTheDecks) {
  const auto [width, height] = GetParam();
  BattleRig rig({.start = BattleStart::ChooseOpponent, .game = {.width = width, .height = height}});
  ColumnWatch* watch = nullptr;
  const MatchReport report = PlayComputerMatch(rig, 1, [&] {
    // Added once, although the callback may run many times. The watch sits on the manager's node,
    // so the rig has to keep that battle until the problems are read below.
    if (!watch) watch = rig.manager->node->Add<ColumnWatch>(rig.manager);
  });
  ASSERT_TRUE(report.finished);
  EXPECT_THAT(report.problems, testing::IsEmpty());
  EXPECT_THAT(watch->problems, testing::IsEmpty());
  // Without this the test could pass on a column that never filled up.
  EXPECT_GT(watch->fullColumnsSeen, 5);
}

// A wide and a narrower screen, 16:9 and 4:3, since the room between the column and the piles
// depends on the shape.
INSTANTIATE_TEST_SUITE_P(, BattleLogColumn,
                         testing::Values(std::pair(1280, 720), std::pair(1024, 768)),
                         [](const auto& size) {
                           return fmt::format("{}x{}", size.param.first, size.param.second);
                         });

}  // namespace
}  // namespace sb
