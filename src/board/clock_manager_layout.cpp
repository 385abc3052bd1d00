/*
 * Builds the clock as a round button with its light behind it, and wires a press to ClockManager's
 * EndTurnClick. The caption, the countdown text and the waiting cover are children of the dial, so
 * they follow the kick that scales it.
 */
#include "board/board_geometry.h"
#include "board/clock_manager.h"
#include "menu/kit/kit.h"

namespace sb {
namespace {

constexpr Vec2 kDialSize{1.7f, 1.7f};
constexpr Vec2 kWordsSize{1, 0.84f};

}  // namespace

ClockManager* BuildClock(Node* sideBar, BattleManager* manager) {
  BuildScope scope;
  auto* clock = kit::AddGroup(sideBar, "Clock", geometry::kClock)->Add<ClockManager>();
  clock->manager = manager;
  // Set before the dial is made, because the dial takes clockNonBlink as its first picture.
  clock->clockNonBlink = Picture("board/clock_green");
  clock->clockBlink = Picture("board/clock_red");
  clock->clockLight = kit::AddPicture(clock->node, "Light",
                                      {.size = kDialSize * 1.4f, .picture = "board/clock_light"});

  Sprite* dial = clock->clockButton =
      kit::AddPicture(clock->node, "EndTurn", {.size = kDialSize, .picture = clock->clockNonBlink});
  clock->caption = kit::AddLabel(
      dial, "Caption",
      {.size = kWordsSize, .term = "Battle/HUD/EndTurn", .role = Role::Label, .fontSize = 0.34f});
  // Large for a number; words shrink to fit.
  clock->clockText = kit::AddLabel(dial, "Countdown",
                                   {.size = kWordsSize, .role = Role::Label, .fontSize = 0.74f});
  // Shares its place with the caption, so only one of them may be shown at a time.
  clock->clockText->SetActive(false);
  clock->clockPushed =
      kit::AddPicture(dial, "Waiting", {.size = kDialSize, .picture = "board/clock_waiting"});

  dial->Add<Collider>(kDialSize * 0.92f);
  auto* button = dial->Add<ClickButton>();
  // The message goes to the clock's node, where ClockManager sits, and not to the dial that takes
  // the press.
  button->target = clock->node;
  button->message = "EndTurnClick";
  button->pressedSpriteLight = kit::AddPicture(
      dial, "Pressed",
      {.size = kDialSize * 0.72f, .picture = "card/round_mask", .tint = kBlack.WithAlpha(0.3f)});
  button->pressedSpriteLight->SetActive(false);

  // Starts with the light off and the cover on, as for a turn that is not the player's.
  clock->DisplayClockLight(false);
  return clock;
}

}  // namespace sb
