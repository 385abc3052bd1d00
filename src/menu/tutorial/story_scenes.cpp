/*
 * Plays the two stories as routines made of fades and waits. OnStarted hides what is to appear
 * later, fades the scene in and starts the sequence, while OnFrame turns a press into SkipWait.
 * secondsLeft carries that press to the routine, so a story may have just one WaitForSecOrClick
 * running at a time. Both sequences end in LeaveFor, which loads the next scene.
 */
#include "menu/tutorial/story_scenes.h"

#include "cards/art/button_sounds.h"
#include "cards/decks/owned_hero.h"
#include "cards/model/raw_card_script.h"
#include "cards/settings/game_static_data.h"
#include "engine/engine.h"
#include "menu/match_context.h"
#include "menu/scene/shade.h"
#include "menu/widgets/click_widget.h"
#include "player/player_data_manager.h"

namespace sb {
namespace {

constexpr float kFadeInTime = 1;
constexpr float kShortestWait = 0.5f;
constexpr float kWaitStep = 0.3f;
constexpr float kEdgeShift = 1.7f;  // Times aspectAdjustNorm.

}  // namespace

void StoryScene::FadeInScene() {
  shade->SwitchBlack();
  shade->SwitchShade(false, true, kFadeInTime);
  if (GameStaticData::musicOn) bgAudio->FadeIn(music.clip, music.volume, kFadeInTime);
}

// The first half second comes on top of maxSec, and the rest passes in whole steps: a maxSec of 1
// takes four steps of 0.3, so 1.7 seconds in all. A tap in the first half second ends the wait
// right after it; a later one still lets the step under way run out.
Routine StoryScene::WaitForSecOrClick(float maxSec) {
  secondsLeft = maxSec;
  co_await Seconds(kShortestWait);
  for (; secondsLeft > 0; secondsLeft -= kWaitStep) co_await Seconds(kWaitStep);
}

// The name is taken by value because it is read after the wait, when a caller's temporary is gone.
Routine StoryScene::LeaveFor(std::string scene, float musicFadeTime) {
  bgAudio->FadeOut(musicFadeTime);
  shade->SwitchBlackAnim();
  co_await WaitForSecOrClick(shade->defaultTimeToSwitch);
  Stage::LoadScene(scene);
}

void PreTutorialManager::OnStarted() {
  FadeInScene();
  for (Node* character : {charFar, charNear}) character->SetAlpha(0);
  for (Text* text : {textFar, textNear}) text->Parent()->SetActive(false);

  const Vec2 place = charNear->LocalPosition();
  // Pushes the near character away from the middle: with a shift of 0.85, a y of -2.2 becomes
  // -3.05.
  const float shift = kEdgeShift * GameStaticData::aspectAdjustNorm;
  charNear->SetLocalPosition(place + Vec2(0, place.y > 0 ? shift : -shift));
  Start(PreTutorialSequence());
}

void PreTutorialManager::OnFrame() {
  if (Input::PointerPressed()) SkipWait();
}

Routine PreTutorialManager::PreTutorialSequence() {
  co_await WaitForSecOrClick(interStepDuration);
  co_await Fade(charFar, 1);
  co_await Say(textFar, 1, stepDuration / 3);
  co_await Fade(charFar, 0);

  co_await Fade(charNear, 1);
  co_await Say(textNear, 2, stepDuration);
  co_await WaitForSecOrClick(interStepDuration);
  co_await Say(textNear, 3, stepDuration);
  charNear->FadeTo(0, interStepDuration);
  co_await StartTutorial();
}

Routine PreTutorialManager::Fade(Node* character, float alpha) {
  // A tap cuts the wait short but not the tween, which runs on into the next step.
  character->FadeTo(alpha, interStepDuration);
  co_await WaitForSecOrClick(interStepDuration);
}

Routine PreTutorialManager::Say(Text* text, int message, float seconds) {
  text->SetTerm(
      fmt::format("MenuLogin/Pretutorial/Msg{}{}", message, maleWarlord ? "Male" : "Female"));
  text->Parent()->SetActive(true);
  co_await WaitForSecOrClick(seconds);
  text->Parent()->SetActive(false);
}

Routine PreTutorialManager::StartTutorial() {
  MatchContext::playMode = PlayModes::Tutorial;
  return LeaveFor("Battle", shade->defaultTimeToSwitch);
}

void PostTutorialManager::OnCreated() {
  // The full width must be read before the parchment is folded to nothing, since the sequence
  // unfolds it to this value.
  parchmentSizeX = textBg->Scale().x;
  textBg->SetScale({0, 1});
}

void PostTutorialManager::OnStarted() {
  const auto* playerData = Stage::Find<PlayerDataManager>("PlayerDataManager");
  if (!playerData) {
    Log::Warning("The tutorial ended without player data; starting over");
    return Stage::LoadScene("Intro");
  }

  if (playerData->currentHero())
    bg->SetPicture(CastleOf(playerData->currentHero()->cardScript->cardArmy));
  FadeInScene();
  textNear->SetActive(false);
  Start(PostTutorialSequence());
}

void PostTutorialManager::OnFrame() {
  if (Input::PointerPressed() || Input::BackPressed()) SkipWait();
}

// A replayed tutorial may be led by an army that has no castle.
Picture PostTutorialManager::CastleOf(CardArmy army) const {
  if (army == CardArmy::Vampires) return vampireCastleBg;
  return army == CardArmy::Orcs ? orcCastleBg : knightCastleBg;
}

Routine PostTutorialManager::PostTutorialSequence() {
  co_await WaitForSecOrClick(interStepDuration);
  PlayInterfaceSound(ButtonSounds::prebattleTipOpen, bgAudio);
  textBg->ScaleTo({parchmentSizeX, 1}, textSpeed).Ease(Ease::OutCubic);
  textNear->SetTerm("MenuLogin/PostTutorialMsg");
  textNear->SetActive(true);
  textNear->SetAlpha(0);
  // Awaits the tween itself, so a tap cannot shorten it. Nor is the tap remembered, as the next
  // wait sets secondsLeft afresh.
  co_await textNear->FadeTo(1, textSpeed).Ease(Ease::InQuad);
  co_await WaitForSecOrClick(stepDuration);

  // The words take half the parchment's time, 0.15 of 0.3 seconds by default, and are gone before
  // it has closed.
  textNear->FadeTo(0, textSpeed / 2).Ease(Ease::OutCubic);
  textBg->ScaleTo({0, 1}, textSpeed).Ease(Ease::Linear);
  co_await WaitForSecOrClick(interStepDuration);
  co_await StartMainMenu();
}

Routine PostTutorialManager::StartMainMenu() { return LeaveFor("GameMenu", interStepDuration); }

}  // namespace sb
