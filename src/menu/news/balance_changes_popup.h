// Shows, a page at a time, the cards and skills that have been changed.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "menu/popups/popup_menu.h"
#include "protocol/records/news.h"

namespace sb {

class ClickButtonNavigationSwitchable;
class RawCardScript;
class RebalancedCardDisplay;
class RebalancedSkillSlot;
class Text;

struct BalanceNewsDataDisplay {
  std::string message;
  BalanceChangeSeriesData balanceChangeSeries;
  bool lastSeries = false;
};

class BalanceChangesPopup : public PopupMenu {
 public:
  Text* messageText = nullptr;
  // A page's change is shown in one of the two slots of its index.
  std::vector<RebalancedCardDisplay*> cardSlots;
  std::vector<RebalancedSkillSlot*> abilitySlots;
  ClickButtonNavigationSwitchable* button = nullptr;
  std::function<void(bool ok)> result;

  void ShowBalanceChanges(const BalanceNewsDataDisplay& page,
                          std::function<void(bool ok)> callback);
  void OnOkClick();
  Handlers GetHandlers() override;

 private:
  void ClearSlots();
  void DisplayChangeSeries(const BalanceChangeSeriesData& series);
  void DisplayChangeItem(const BalanceChangeItemData& change, int slot);
  void DisplaySkill(const RawCardScript& skill, const BalanceChangeItemData& change, int slot);
};

BalanceChangesPopup* BuildBalanceChangesPopup(Node* parent);

}  // namespace sb
