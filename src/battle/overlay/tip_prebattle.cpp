/*
 * Shows one tip at a time on a paper that unrolls sideways, and replaces it when pressed.
 * DisplayTips supplies the source of tips, and both it and a press go through DisplayTip to the
 * RenewTip routine, which closes an open tip before opening the next. HideTips forgets the source,
 * so later presses do nothing.
 */
#include "battle/overlay/tip_prebattle.h"

#include "cards/settings/game_static_data.h"
#include "engine/engine.h"
#include "player/player_data_manager.h"

namespace sb {
namespace {

constexpr int kMostDraws = 7;

}  // namespace

void TipPrebattle::SetupClosed() {
  bg->SetScale({0, 1});
  tipText->SetAlpha(0);
}

void TipPrebattle::DisplayTips(PlayerDataManager* source) {
  playerData = source;
  DisplayTip(GetNextTip());
}

void TipPrebattle::OnPointerPress() {
  if (playerData) DisplayTip(GetNextTip());
}

std::string TipPrebattle::GetNextTip() const {
  std::string tip;
  // Redraws while the tip equals the current one, but at most seven times, so the loop ends even
  // if there is only one tip.
  for (int draw = 0; draw < kMostDraws && (tip.empty() || tip == newTip); ++draw)
    tip = Translate("PrebattleTips/" + playerData->GetRandomTip());
  return tip;
}

void TipPrebattle::DisplayTip(std::string tip) {
  if (IsRunning("RenewTip")) return;
  newTip = std::move(tip);
  Start("RenewTip", RenewTip());
}

void TipPrebattle::HideTips() {
  if (!IsActive()) return;
  playerData = nullptr;
  Stop("RenewTip");
  bg->KillTweens();
  tipText->KillTweens();
  if (showingTip) Start(CloseTip());
  // Closing takes half of this time, so the paper is shut before it is switched off.
  After(timeToOpenBg, [this] { SetActive(false); });
}

Routine TipPrebattle::RenewTip() {
  if (showingTip) co_await CloseTip();
  co_await OpenTip();
}

Routine TipPrebattle::OpenTip() {
  showingTip = true;
  SetupClosed();
  GameStaticData::GetStaticSound(ButtonSounds::prebattleTipOpen).Play();
  bg->ScaleTo({openBgWidth, 1}, timeToOpenBg).Ease(Ease::Linear);
  co_await Seconds(timeToOpenBg / 2);
  tipText->SetText(newTip);
  co_await tipText->FadeTo(1, timeToOpenBg);
}

Routine TipPrebattle::CloseTip() {
  tipText->FadeTo(0, timeToOpenBg / 2);
  GameStaticData::GetStaticSound(ButtonSounds::prebattleTipClose).Play();
  co_await bg->ScaleTo({0, 1}, timeToOpenBg / 2).Ease(Ease::Linear);
  showingTip = false;
}

}  // namespace sb
