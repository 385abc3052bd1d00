// The notices that wait for the player, shown one at a time. Each lasts until its popup is gone.
#include <algorithm>

#include "engine/engine.h"
#include "menu/game_menu_manager.h"
#include "menu/popups/info_popups.h"
#include "menu/popups/message_popup.h"
#include "meta/quests/quest_completed.h"
#include "meta/ranks/rank_up_popup.h"
#include "meta/shop/timed_offer_popup.h"
#include "meta/tournaments/tournament_result_popup.h"
#include "player/player_data_manager.h"

namespace sb {
namespace {

// The profile announces a reward only once, but its popup can be closed without collecting it.
Routine KeepForNextVisit(GameMenuManager* menu, OnlineTournamentReward reward) {
  while (!menu->IsLeaving()) co_await NextFrame();
  // Reached only when the menu is being left. A reward still on the pending list by then was not
  // collected, so its notice is queued again; one that has gone from the list is dropped.
  if (std::ranges::count(menu->playerData->pendingTournamentRewards, reward.tournamentDataId,
                         &OnlineTournamentReward::tournamentDataId) > 0) {
    menu->playerData->AddIngameNotification({IngameNotification::EType::TournamentReward, reward});
  }
}

}  // namespace

// A notice would take the two message popups away from whoever waits for their answer, and
// would cover a challenge.
bool GameMenuManager::CanTakeNotice() const {
  // An empty queue also gives false, so a true answer means that there is a notice to take.
  return !currentNotification && closingPopups == 0 && !IsShown(messagePopup) &&
         !IsShown(confirmationPopup) && !challenger && !playerData->notificationQueue.empty();
}

// currentNotification stays set for as long as the display runs, which holds CanTakeNotice at
// false. A display routine must therefore end once its popup is gone, or no further notice is
// shown.
Routine GameMenuManager::ShowNotification(IngameNotification notice) {
  co_await DisplayOf(notice);
  currentNotification.reset();
}

// Not a coroutine itself: it picks a routine by the notice's type and hands it back for
// ShowNotification to wait on. The type and the data must agree, as RankUp does with an int,
// because std::get throws when the variant holds something else.
Routine GameMenuManager::DisplayOf(const IngameNotification& notice) {
  using enum IngameNotification::EType;
  const IngameNotification::Data& data = notice.data;
  switch (notice.notificationType) {
    case QuestComplete: return ShowNotificationQuestComplete(std::get<QuestProgress>(data));
    case NewSkill:
      return ShowNotificationNewSkill(std::get<const RawCardScript*>(data), notice.userData);
    case TournamentReward:
      return ShowNotificationTournamentReward(std::get<OnlineTournamentReward>(data));
    case TextMessage: return ShowNotificationTextMessage(std::get<std::string>(data));
    case PleaseRegisterMessage: return ShowPleaseRegisterMessage(std::get<std::string>(data));
    case NewsPiece: return ShowNotificationNewsPiece(std::get<NewsPieceData>(data));
    case BalanceChanges: return ShowNotificationBalanceChanges(std::get<BalanceNewsData>(data));
    case RankUp: return ShowNotificationRankUp(std::get<int>(data));
    case TimedOffer: return ShowNotificationTimedOffer();
    case Prize: return ShowNotificationPrize(std::get<PrizeData>(data));
    // Leaves the switch for the return below, so that the function also ends in a return after the
    // last case.
    case WatchAd: break;
  }
  return ShowNotificationWatchAd();
}

// The opening must have been started before this is called. For a popup that is not shown at the
// first check, the loop ends at once and the notice counts as over.
Routine GameMenuManager::UntilClosed(Ref<PopupMenu> popup) {
  while (IsShown(popup)) co_await NextFrame();
}

Routine GameMenuManager::ShowNotificationQuestComplete(QuestProgress quest) {
  // The second argument asks for the prize sound, as it does for the other notices that bring
  // something.
  Start(OpenPopup(finishedQuestPopup, true));
  finishedQuestPopup->node->Get<QuestCompleted>()->DisplayQuest(quest);
  co_await UntilClosed(finishedQuestPopup);
  // Over the events popup, the next notice waits for that too.
  while (popupOpen) co_await NextFrame();
  UpdateGemsCounter();
}

Routine GameMenuManager::ShowNotificationNewSkill(const RawCardScript* skill, int skillIndex) {
  Start(OpenPopup(newSkillPopup, true));
  newSkillPopup->Setup(skill, skillIndex);
  co_await UntilClosed(newSkillPopup);
}

Routine GameMenuManager::ShowNotificationTournamentReward(OnlineTournamentReward reward) {
  // Started by itself and not waited for, since it has to outlast this notice: it runs until the
  // menu is left.
  Start(KeepForNextVisit(this, reward));
  Start(OpenTournamentResultPopup(reward));
  co_await UntilClosed(tournamentResultPopup);
}

Routine GameMenuManager::ShowNotificationTextMessage(std::string message) {
  Start(OpenPopup(messagePopup));
  // The answer only starts the close; the wait below is what ends the notice, once the popup has
  // gone.
  messagePopup->ShowMessage(message,
                            [this](bool) { Start(ClosePopup(messagePopup, kMessageSeconds)); });
  co_await UntilClosed(messagePopup);
}

Routine GameMenuManager::ShowPleaseRegisterMessage(std::string message) {
  Start(OpenPopup(messagePopup));
  messagePopup->ShowMessage(message, [this](bool) {
    Start(ClosePopup(messagePopup, 0.1f));
    // Asked for while the message is still closing. The end of that close uncovers the menu, and
    // the second CoverMenu in OpenPopup exists for overlaps of this kind.
    ShowRegistrationPopup(false);
  });
  co_await UntilClosed(messagePopup);
}

Routine GameMenuManager::ShowNotificationRankUp(int tier) {
  Start(OpenPopup(rankUpPopup, true));
  rankUpPopup->Setup(tier);
  co_await UntilClosed(rankUpPopup);
}

Routine GameMenuManager::ShowNotificationTimedOffer() {
  // Filled before it opens. The menu's special offer is refreshed only after the popup has gone.
  timedOfferPopup->Setup();
  Start(OpenPopup(timedOfferPopup, true));
  co_await UntilClosed(timedOfferPopup);
  UpdateSpecialOffer();
}

Routine GameMenuManager::ShowNotificationPrize(PrizeData prize) {
  Start(OpenPopup(prizePopup));
  prizePopup->ShowMessage(prize.textMsg, prize.prizeSprite, prize.prizeQuantity,
                          [this](bool) { Start(ClosePopup(prizePopup, kMessageSeconds)); });
  co_await UntilClosed(prizePopup);
}

Routine GameMenuManager::ShowNotificationWatchAd() {
  // Must come before the wait: the popup is built on demand, and UntilClosed takes its own copy of
  // the reference as it stands at the call.
  ClickShowAdPopup();
  co_await UntilClosed(showAdPopup);
}

}  // namespace sb
