// The back end's news and balance changes, as notices and from the inbox.
#include "device/device.h"
#include "engine/engine.h"
#include "menu/game_menu_manager.h"
#include "menu/news/balance_changes_popup.h"
#include "menu/popups/message_popup.h"
#include "menu/settings/settings_popup.h"
#include "player/player_data_manager.h"

namespace sb {

Routine GameMenuManager::ShowNotificationNewsPiece(NewsPieceData piece) {
  // A piece without text is logged and skipped, and the read date stays where it was. Otherwise
  // the date moves only after the popup has closed.
  if (GetLocalizedMessage(piece).empty()) co_return Log::Error("Empty message {}", piece.messageId);
  co_await ShowNewsPiece(piece);
  playerData->UpdateLastMessageReadDate();
}

Routine GameMenuManager::ShowNewsPiece(NewsPieceData piece) {
  // A piece with an address needs a yes or no, so it goes to the question popup. Yes passes the
  // address on; no passes an empty string, and the popup just closes.
  MessagePopup* popup = piece.messageUrl.empty() ? messagePopup : confirmationPopup;
  Start(OpenPopup(popup));
  popup->ShowMessage(GetLocalizedMessage(piece), [this, popup, url = piece.messageUrl](bool ok) {
    Start(FinishShowingNotification(popup, ok ? url : ""));
  });
  co_await UntilClosed(popup);
}

// Both parameters are taken by value because the routine runs on after the callback that started
// it has returned. The address is opened only when the popup has finished closing.
Routine GameMenuManager::FinishShowingNotification(Ref<PopupMenu> popup, std::string messageUrl) {
  co_await ClosePopup(popup, kMessageSeconds);
  if (!messageUrl.empty()) Device::Current().desktop.OpenUrl(messageUrl);
}

Routine GameMenuManager::ShowNotificationBalanceChanges(BalanceNewsData newsData) {
  Start(OpenPopup(balanceChangesPopup));
  ShowNotificationBalanceSeries(newsData, 0);
  co_await UntilClosed(balanceChangesPopup);
  playerData->UpdateLastMessageReadDate();
}

// Shows one page and leaves a callback that calls this method again for the next. With three
// series the pages are 0, 1 and 2, the last of them marked lastSeries, and the call with 3 closes
// the popup. An empty list closes it on the first call.
void GameMenuManager::ShowNotificationBalanceSeries(const BalanceNewsData& newsData, int index) {
  const int pages = Count(newsData.balanceChangeSeries);
  if (index >= pages) {
    balanceChangesPopup->result = {};
    Start(ClosePopup(balanceChangesPopup, kMessageSeconds));
    return;
  }
  balanceChangesPopup->ShowBalanceChanges(
      {.message = GetLocalizedMessage(newsData),
       .balanceChangeSeries = newsData.balanceChangeSeries[index],
       .lastSeries = index + 1 == pages},
      [=, this](bool) { ShowNotificationBalanceSeries(newsData, index + 1); });
}

void GameMenuManager::ShowNewsFromInbox(BalanceNewsData newsData) {
  // Ignored while a popup is closing. That includes the settings popup, which the routine itself
  // closes first, so a second press during that close starts nothing.
  if (closingPopups == 0) Start(ShowNewsFromInboxRoutine(std::move(newsData)));
}

Routine GameMenuManager::ShowNewsFromInboxRoutine(BalanceNewsData newsData) {
  // Waited for, because the end of this close clears popupOpen and releases the buttons, which
  // would undo what opening the next popup sets.
  co_await CloseAndDestroyPopup(settingsPopup, false);
  if (newsData.messageType == NewsMessageType::balanceChanges) {
    Start(OpenPopup(balanceChangesPopup));
    co_return ShowNotificationBalanceSeries(newsData, 0);
  }
  co_await ShowNewsPiece(newsData);
  if (!newsData.messageUrl.empty()) playerData->UpdateLastMessageReadDate();
}

}  // namespace sb
