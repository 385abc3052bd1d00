/*
 * Plays random inputs into the running game, one for each call of Act. Act first counts down to
 * the end of a network fault, then draws a deed from a weighted table, and lets a random pause
 * follow. A deed picks its target on the screen as it stands, notes itself in the trail, and
 * drives the GameRig. Between calls the monkey keeps the countdown, the number of times that each
 * control was chosen, and the trail that a failure report prints.
 */
#include "bench/monkey/monkey.h"

#include <fmt/format.h>

#include "base/random.h"
#include "engine/engine.h"
#include "engine/ui/text_field.h"
#include "support/faulty_transport.h"
#include "support/game_rig.h"
#include "support/screen_reader.h"
#include "support/test_client.h"
#include "support/tutorial_pupil.h"

namespace sb {
namespace {

constexpr int kTrailLength = 12;
constexpr int kControlsWeighed = 4;
constexpr float kIdleFrameSeconds = 0.1f;

template <class T>
T OneOf(std::initializer_list<T> choices) {
  return choices.begin()[Random::Range(0, Count(choices))];
}

bool Chance(float share) { return Random::Value() < share; }

Vec2 PointIn(Vec2 size) {
  // Two statements fix the order of the draws. As arguments of one call they could be evaluated in
  // either order, and a seed would not give the same point under every compiler.
  const float x = Random::Range(-0.5f, 0.5f);
  const float y = Random::Range(-0.5f, 0.5f);
  return size * Vec2(x, y);
}

Vec2 PointOn(const Collider& collider) {
  // The factor keeps the point off the rim: on a collider 100 wide it falls at most 40 from the
  // middle.
  return collider.node->WorldTransform().Apply(collider.offset + PointIn(collider.size * 0.8f));
}

// Sharing draws the screen, which takes as long as a thousand other inputs.
bool IsCostly(const Collider& collider) { return collider.node->name.starts_with("Share"); }

Vec2 PointInView() { return PointIn(Screen::View().size); }

}  // namespace

void Monkey::Act() {
  // The shares must add up to 1000, or some rolls would choose no deed. Each share is taken from
  // the roll until it turns negative: 545 leaves 25 after TapControl and -15 after the next, so
  // TapTwoInHaste is done.
  static constexpr std::pair<int, void (Monkey::*)()> kTimesInAThousand[] = {
      {520, &Monkey::TapControl},    {40, &Monkey::TapTwoInHaste}, {30, &Monkey::TapAnywhere},
      {15, &Monkey::Hold},           {150, &Monkey::Drag},         {15, &Monkey::DragAndInterrupt},
      {10, &Monkey::TurnWheel},      {25, &Monkey::PressBack},     {15, &Monkey::PressAnyKey},
      {60, &Monkey::FollowTutorial}, {50, &Monkey::TypeIntoField}, {45, &Monkey::Wait},
      {4, &Monkey::Minimise},        {2, &Monkey::Resize},         {2, &Monkey::Restart},
      {17, &Monkey::UpsetNetwork}};

  // The count passes zero once for each fault. At rest it runs on below zero, where it mends
  // nothing.
  if (--inputsUntilMended == 0) MendNetwork();
  int roll = Random::Range(0, 1000);
  for (const auto& [times, deed] : kTimesInAThousand) {
    if ((roll -= times) >= 0) continue;
    (this->*deed)();
    break;
  }
  // Zero is listed twice, so two inputs in five are followed by no added time.
  LetTimePass(OneOf({0.0, 0.0, 0.1, 0.3, 0.5}));
}

void Monkey::TapControl() {
  const Spot spot = ChooseControl();
  Note("tap " + spot.path);
  game.Tap(spot.point);
}

// The second was chosen on the screen as it was before the first.
void Monkey::TapTwoInHaste() {
  const Spot first = ChooseControl();
  const Spot second = Chance(0.5f) ? first : ChooseControl();
  Note(fmt::format("tap {} and at once {}", first.path, second.path));
  game.Tap(first.point);
  game.Tap(second.point);
}

void Monkey::TapAnywhere() {
  const Target point = PointInView();
  Note("tap " + point.Describe());
  game.Tap(point);
}

void Monkey::Hold() {
  const Spot spot = ChooseControl();
  Note("hold " + spot.path);
  game.Hold(spot.point, 0.8);
}

void Monkey::Drag() {
  const Spot from = ChooseControl();
  const Target to = ChooseDestination();
  Note(fmt::format("drag {} to {}", from.path, to.Describe()));
  game.Drag(from.point, to, 0.15);
}

void Monkey::DragAndInterrupt() {
  const Spot from = ChooseControl();
  Note("begin to drag " + from.path);
  game.Press(from.point);
  // The destination is chosen after the press, on the screen as the press has left it.
  game.MoveTo(ChooseDestination(), 0.15);
  (this->*OneOf({&Monkey::PressBack, &Monkey::PressAnyKey, &Monkey::Wait, &Monkey::Minimise}))();
  // The press is held throughout the interruption, and without this it would last into the next
  // input.
  game.Release();
}

void Monkey::TurnWheel() {
  const Spot spot = ChooseControl();
  Note("turn the wheel over " + spot.path);
  game.Wheel(spot.point, Random::Range(-8.0f, 4.0f));
}

// Chance alone would never get through a lesson.
void Monkey::FollowTutorial() {
  // Outside a lesson this share goes to dragging, which then has 210 inputs in a thousand.
  if (!TutorialPupil::IsPointing()) return Drag();
  Note("follow the tutorial's hand");
  TutorialPupil(game).MakeShownGesture();
}

void Monkey::PressBack() {
  Note("press Back");
  game.PressKey(Key::Back);
}

void Monkey::PressAnyKey() {
  // Range leaves out its upper bound, so the one is added to let T be drawn too. The cast relies
  // on the keys being numbered from 0 without gaps.
  const auto key = static_cast<Key>(Random::Range(0, static_cast<int>(Key::T) + 1));
  Note(fmt::format("press {}", key));
  game.PressKey(key);
}

void Monkey::TypeIntoField() {
  std::vector<TextField*> fields;
  for (const Collider* collider : SwitchedOnColliders()) {
    auto* field = collider->node->Get<TextField>();
    if (field && game.CanTap(field)) fields.push_back(field);
  }
  // With no field to type into, the input becomes a tap and is not wasted.
  if (fields.empty()) return TapControl();

  const Ref<TextField> field = Random::Pick(fields);
  // Besides plain names there are a blank, markup with format and quote characters, letters
  // outside ASCII, and a text of 300 characters. "Rival" is registered before each run, so it
  // meets the case of a name that is taken.
  const std::string text = OneOf<std::string>(
      {"Monkey", "Monkey", "Monkey@example.org", "Rival", "Rival@example.org", "SIXBANNERS",
       TestClient::kPassword, "e", " ", "<b>{0}%s\"'\\", "Ñandú 龍", std::string(300, 'W')});
  Note(fmt::format("type \"{:.20}\" into {}", text, PathOf(field->node)));
  game.Tap(*Target(field).HittablePoint());
  // The tap can take the field away, hence the second test. One time in five the old text stays,
  // and the new text is typed in beside it.
  if (field && Chance(0.8f)) field->SetText("");
  game.Type(text);
  if (Chance(0.3f)) game.PressKey(Key::Enter);
}

void Monkey::Wait() {
  // One wait in twenty is a long one.
  const double seconds = Chance(0.05f) ? 40 : Random::Range(1.0f, 5.0f);
  Note(fmt::format("wait {:.1f} s", seconds));
  LetTimePass(seconds);
}

void Monkey::Minimise() {
  const std::chrono::seconds away(OneOf({1, 20, 100, 1000, 5 * 3600, 30 * 3600, 35 * 24 * 3600}));
  Note(fmt::format("minimise for {} s", away.count()));
  game.Minimise(away);
}

void Monkey::Resize() {
  const auto [width, height] = OneOf<std::pair<int, int>>({{1280, 720}, {1024, 768}, {1680, 720}});
  Note(fmt::format("resize to {}x{}", width, height));
  game.SetWindowSize(width, height);
}

void Monkey::Restart() {
  const bool saves = Chance(0.5f);
  Note(saves ? "close the window and start again" : "kill the game and start again");
  saves ? game.Quit() : game.Kill();
  game.Start();
}

void Monkey::UpsetNetwork() {
  if (!upsetsNetwork) return TapControl();
  // Mending first keeps faults from piling up: only the one chosen below is then in force.
  MendNetwork();
  inputsUntilMended = Random::Range(3, 25);
  const float seconds = OneOf({0.5f, 2.0f, 8.0f, 40.0f});
  // Five and six both reach the default, so a single spoilt request is twice as likely as each of
  // the other troubles.
  switch (Random::Range(0, 7)) {
    case 0: network.serverDown = true; return Note("the server goes down");
    case 1: network.serverSilent = true; return Note("the server falls silent");
    case 2: network.CutRelay(); return Note("the relay is cut");
    case 3: network.requestDelay = network.relayDelay = seconds; return Note("requests are late");
    case 4: network.answerDelay = seconds; return Note("answers are late");
    default:
      const Fault fault = OneOf({Fault::Fail, Fault::LoseRequest, Fault::LoseAnswer});
      // MendNetwork does not take this back; it resets only the two server flags and the three
      // delays.
      network.AfterRequests(Random::Range(0, 4), fault);
      return Note("one of the next requests will go wrong");
  }
}

void Monkey::MendNetwork() {
  if (network.serverDown || network.serverSilent) Note("the server is back");
  network.serverDown = network.serverSilent = false;
  network.requestDelay = network.answerDelay = network.relayDelay = 0;
}

// Shuffles the colliders and keeps the first four that a press would reach. Half the time the
// first of them is taken, otherwise the one chosen least often: with counts of 9, 2, 5 and 2 it is
// the second.
Monkey::Spot Monkey::ChooseControl() {
  std::vector<Collider*> colliders = SwitchedOnColliders();
  Random::Shuffle(colliders);
  std::vector<Spot> spots;
  for (const Collider* collider : colliders) {
    if (!collider->enabled || (IsCostly(*collider) && !Chance(0.01f))) continue;
    const Vec2 point = PointOn(*collider);
    // Something may cover the control at this point. Only the topmost collider is accepted, so
    // that the path in the trail names what the press reaches.
    if (!IsInSight(collider->node, point) || Collider::TopmostAt(point) != collider) continue;
    spots.push_back({point, PathOf(collider->node)});
    if (Count(spots) == kControlsWeighed) break;
  }
  if (spots.empty()) return {PointInView(), "nothing"};

  // A path that is not in the map yet is added with a count of zero, so a new control ranks as the
  // least familiar.
  const auto familiarity = [&](const Spot& spot) { return timesChosen[spot.path]; };
  const Spot spot = Chance(0.5f) ? spots.front() : std::ranges::min(spots, {}, familiarity);
  ++timesChosen[spot.path];
  return spot;
}

// A control that is picked as a destination counts as tried as well.
Vec2 Monkey::ChooseDestination() { return Chance(0.5f) ? ChooseControl().point : PointInView(); }

void Monkey::LetTimePass(double seconds) {
  // Coarser frames make idle time cheap: a wait of 40 s takes 400 frames. The usual length is put
  // back for the gestures.
  const float usual = std::exchange(game.frameSeconds, kIdleFrameSeconds);
  game.Run(seconds);
  game.frameSeconds = usual;
}

void Monkey::Note(const std::string& deed) {
  Log::Info("Monkey: {}", deed);
  // The time and the scene are those of this call, so a deed that may change the scene has to be
  // noted before it is done.
  trail.push_back(fmt::format("  {:8.2f} {}: {}", Time::Now(), Stage::SceneName(), deed));
  if (Count(trail) > kTrailLength) trail.pop_front();
}

std::string Monkey::Trail() const { return fmt::format("{}", fmt::join(trail, "\n")); }

}  // namespace sb
