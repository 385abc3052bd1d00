// The panel of the selected event: its texts, its buttons and the stage that is next.
#include "cards/decks/prebuilt_deck.h"
#include "cards/model/raw_card_script.h"
#include "cards/support_methods.h"
#include "engine/engine.h"
#include "meta/events/event_sprites.h"
#include "meta/events/event_state.h"
#include "meta/events/menu_timed_events.h"
#include "meta/events/start_dungeon_button.h"
#include "player/player_data_manager.h"

namespace sb {
namespace {

// Draws the selected event: title, scenery, attempts, buttons and the picture of its stage.
// DisplayTimedEventData shows either the introduction of an event without a run or, through
// LoadStageData, the stage of a running one. A pending result then starts its animation, and
// otherwise battles are allowed. LoadStageData branches on the event type first and on the stage
// type second. The stage pictures share a few nodes, which HideStage clears before one of them is
// shown.
constexpr int kPriceWithoutAttempts = 1000;  // An event at this price does not advertise them.
// Below zero, so ShowPrice leaves the price text empty and does not find the button too dear, even
// for a player with 0 gems.
constexpr int kNoPrice = -1;

Picture SceneryOf(const TimedEventMainData& event) {
  // RandomBg stands for no choice here and falls back to Valley, so an event keeps the same
  // scenery each time it is drawn.
  const bool unset = event.introSprite == EventBattleBg::RandomBg;
  return EventSprites::GetBgSprite(unset ? EventBattleBg::Valley : event.introSprite);
}

}  // namespace

void MenuTimedEvents::DisplayTimedEventData(const DisplayedEvent& event, bool wonPending,
                                            bool lostPending) {
  const TimedEventMainData& definition = *event.eventMainData;
  const bool isArena = IsOfType(event, TimedEventType::ClosedDeck);
  // A pending result counts as a run even if that battle ended it, so the stage stays in view for
  // the animation.
  const bool idle = !wonPending && !lostPending && !SupportMethods::IsDisplayedEventActive(event);

  // Comes first because an entrance or result animation may have left these parts transparent.
  UnfadeEventData();
  dungeonTitleText->SetText(SupportMethods::GetLocalizedEventTitle(definition));
  scenery->SetPicture(SceneryOf(definition));
  const bool keepsQuiet = idle && (isArena || definition.costInGems == kPriceWithoutAttempts);
  attempsLeftGroup->SetActive(definition.initialChances > 0 && !keepsQuiet);
  // Without a run this is the full allowance a new one starts with, otherwise what is left of the
  // current one.
  attemptsLeftText->SetText(
      std::to_string(idle ? definition.initialChances : event.eventPlayerData->AttemptsLeft));
  ShowPlayButton(!idle && !wonPending);

  if (idle) {
    DisplayEventIntro(event);
  } else {
    // After a victory CurrentStage has already moved on, so the stage before it is shown. After a
    // defeat it still names the battle lost. The arena asks for the previous stage in both cases,
    // which keeps its chest back until the animation is over.
    LoadStageData(event, wonPending || (lostPending && isArena));
  }

  // A victory wins if both flags are set. The tournament and the arena have no beaten opponent to
  // show, so they use the shorter animation.
  if (wonPending) {
    Start(isArena || IsOfType(event, TimedEventType::Tournament) ? ClosedDeckMatchWonAnim()
                                                                 : MatchWonAnim());
  } else if (lostPending) {
    Start(MatchLostAnim());
  } else {
    allowBattleStart = true;
  }
}

void MenuTimedEvents::DisplayEventIntro(const DisplayedEvent& event) {
  const TimedEventMainData& definition = *event.eventMainData;
  if (IsOfType(event, TimedEventType::Tournament)) {
    // Has to run before the texts below, because DisplayTournament writes the same two and would
    // cover the notice that the event is locked.
    LoadStageData(event, false);
  } else {
    ShowStagePicture(EventSprites::GetEventIntro(definition.introSprite), false);
  }
  dungeonDifficultyText->SetText(SupportMethods::GetLocalizedEventSubTitle(definition));
  dungeonDescText->SetText(
      SupportMethods::IsDisplayedEventLocked(highestWarlordLevel, event)
          ? fmt::format("{} {}\n{}", Translate("MainMenu/Events/UnlockAtLevel"),
                        definition.minWarlordLevel, Translate("MainMenu/Events/UnlockAtLevel2"))
          : SupportMethods::GetLocalizedEventDesc(definition));
}

void MenuTimedEvents::UnfadeEventData() {
  playDungeonButton->SetElementAlpha(1, 0);
  for (Node* part : std::initializer_list<Node*>{enemyImage, enemyBg, prizeCoffer, dungeonDescText,
                                                 dungeonDifficultyText}) {
    // A fade still running would overwrite the alpha set on the next line.
    part->KillTweens();
    part->SetAlpha(1);
  }
}

void MenuTimedEvents::SetGemStartButton(const DisplayedEvent& event) {
  // A running event has its entrance paid already. The tournament offers a new start on a separate
  // button.
  if (SupportMethods::IsDisplayedEventActive(event)) return gemStartButton->SetActive(false);

  const bool isFree =
      IsOfType(event, TimedEventType::ClosedDeck) && PlayerData().IsFreeArenaAvailable();
  ShowPrice(gemStartButton, isFree ? kNoPrice : event.eventMainData->costInGems, false);
  arenaPromoSign->SetActive(isFree);
  startEventLight->SetActive(IsFirstSteps());
  DrawAttention(eventStartButton, gemStartButton->node, IsFirstSteps());
}

void MenuTimedEvents::ShowPrice(StartDungeonButton* button, int gems, bool reentry) {
  // With 150 gems a price of 200 leaves the button visible, but inactive and pressed down.
  const bool tooDear = PlayerData().playerGems < gems;
  button->SetElementAlpha(1, 0);
  button->SetPriceText(gems < 0 ? "" : std::to_string(gems), reentry);
  button->SetInactiveState(tooDear);
  button->SetPressedState(tooDear);
  button->SetActive(true);
}

void MenuTimedEvents::ShowPlayButton(bool shown) {
  playDungeonButton->SetActive(shown);
  playDungeonButton->SetPressedState(false);
  DrawAttention(eventPlayButton, playDungeonButton->node, shown && IsFirstSteps());
}

void MenuTimedEvents::DrawAttention(Tween& pulse, Node* button, bool wanted) {
  pulse.Kill();
  // A killed pulse stops at whatever size it had reached, so the scale is put back before a new
  // one may start.
  button->SetScale(1);
  if (wanted)
    pulse = button->ScaleTo(1.07f, stepTime).Ease(Ease::InOutSine).Loops(kForever, LoopType::Yoyo);
}

bool MenuTimedEvents::IsFirstSteps() const {
  return highestWarlordLevel <= 1 && IsOfType(Selected(), TimedEventType::Campaign);
}

void MenuTimedEvents::LoadStageData(const DisplayedEvent& event, bool showPreviousStage) {
  HideStage();
  // These two return before the index check, since their panels do not draw a stage from the list.
  if (IsOfType(event, TimedEventType::Tournament)) return DisplayTournament(showPreviousStage);
  if (IsOfType(event, TimedEventType::ClosedDeck))
    return DisplayClosedDeckRun(event, showPreviousStage);

  const TimedEventMainData& definition = *event.eventMainData;
  const auto& stages = definition.stageData;
  const int next = event.eventPlayerData->CurrentStage;
  // With CurrentStage 3 the previous stage is 2. At 0 there is none before it, and the index stays
  // 0.
  const int index = std::max(next - (showPreviousStage ? 1 : 0), 0);
  // HideStage has already run, so after this error the stage area stays empty.
  if (!HasIndex(stages, index)) return Log::Error("{} has no stage {}", definition.uniqueId, index);
  // A victory over the last stage has sent the run back to its first battle, so the stage just
  // beaten is the last one.
  const bool wrapped =
      showPreviousStage && next == 0 && stages[0].stageType == TimedEventStageType::NormalAI;
  // In an event of 8 stages, a victory that leaves CurrentStage at 0 shows stage 7. It is drawn as
  // a boss whatever its own type says.
  const int shown = wrapped ? Count(stages) - 1 : index;

  dungeonDifficultyText->SetText(SupportMethods::GetLocalizedStageTitle(definition, shown));
  dungeonDescText->SetText(SupportMethods::GetLocalizedStageDesc(definition, shown));
  if (wrapped) return DisplayEnemyChar(shown, true);
  switch (stages[index].stageType) {
    using enum TimedEventStageType;
    case NormalAI: return DisplayEnemyChar(index, false);
    case BossAI: return DisplayEnemyChar(index, true);
    case NormalPrize:
    case SpecialPrize: return DisplayPrize(index);
    case RankedHuman:
    case ClosedDeck:
    case ClosedDeckFinal: return DisplaySelfChar(true);
    default: return;
  }
}

void MenuTimedEvents::DisplayEnemyChar(int stageIndex, bool boss) {
  const PrebuiltDeck* deck =
      PlayerData().GetEnemyAIDeck(Selected().eventMainData->stageData[stageIndex].enemyDeckID);
  // An opponent whose deck is not found gets the generic picture, and the battle can still be
  // started.
  ShowStagePicture(deck ? deck->deckHero->cardSprite : EventSprites::eventIntroSprite, boss);
}

void MenuTimedEvents::ShowStagePicture(Picture picture, bool boss) {
  // This also hides the chest, the deck button and the tournament panel. Whoever wants one of them
  // beside the picture switches it on after this call.
  HideStage();
  enemyImage->SetPicture(picture);
  enemyImage->SetActive(true);
  enemyBg->SetPicture(boss ? enemyBgBossSprite : enemyBgNormalSprite);
  enemyBg->SetActive(true);
}

void MenuTimedEvents::HideStage() {
  for (Node* part : std::initializer_list<Node*>{enemyImage, enemyBg, prizeCoffer, seeDeckButton,
                                                 tournamentPanel}) {
    part->SetActive(false);
  }
  // The label goes back to its usual term with every stage, so a different one has to be set after
  // HideStage.
  playDungeonButton->buttonText->SetTerm("MainMenu/Events/Play");
}

}  // namespace sb
