// A row of the friends popup: a friend, a request for friendship or a referral's gift.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace sb {

class ClickButtonNavigationSwitchable;
class Sprite;
class Text;

class FriendUIElement : public Component {
 public:
  using Action = std::function<void(FriendUIElement* row)>;

  ClickButtonNavigationSwitchable* actionButton = nullptr;
  Text* userLabel = nullptr;
  Text* statusLabel = nullptr;         // Of a friend only.
  Sprite* onlineImage = nullptr;       // Of a friend only.
  Text* referralPacksLabel = nullptr;  // Of a gift only.

  const std::string& backendPlayerId() const { return playerId; }
  // A list shows its rows by rising place.
  int Place() const { return place; }

  void Initialize(std::string backendPlayerId, Action onClickCallback, Action onDeleteCallback);
  void SetUserName(const std::string& userName);
  void SetFriendStatus(int index, bool online, bool available, bool inBattle);
  void SetReferralBoosterPacks(int boosterPacks);

  void OnClick() { onClick(this); }
  void OnClickDelete();
  Handlers GetHandlers() override;

 private:
  std::string playerId;
  Action onClick;
  Action onClickDelete;
  int place = -1;
};

FriendUIElement* BuildFriendRow(Node* list);
FriendUIElement* BuildFriendRequestRow(Node* list);
FriendUIElement* BuildReferralGiftRow(Node* list);

}  // namespace sb
