// A notice that waits for the player's return to the main menu.
#pragma once

#include <string>
#include <variant>

#include "engine/asset_id.h"
#include "meta/quests/quest.h"
#include "protocol/records/news.h"
#include "protocol/records/rewards.h"

namespace sb {

class RawCardScript;

struct PrizeData {
  std::string textMsg;
  Picture prizeSprite;
  int prizeQuantity = 0;
};

struct IngameNotification {
  // Each with what its data holds.
  enum class EType {
    QuestComplete = 0,          // QuestProgress
    NewSkill = 1,               // The skill's card, or for a hero power the warlord's
    TournamentReward = 2,       // OnlineTournamentReward
    TextMessage = 3,            // A text
    PleaseRegisterMessage = 4,  // A text
    NewsPiece = 5,              // NewsPieceData
    BalanceChanges = 6,         // BalanceNewsData
    RankUp = 7,                 // The new tier
    TimedOffer = 8,             // Nothing
    Prize = 9,                  // PrizeData
    WatchAd = 10,               // Nothing
  };
  BOOST_DESCRIBE_NESTED_ENUM(EType, QuestComplete, NewSkill, TournamentReward, TextMessage,
                             PleaseRegisterMessage, NewsPiece, BalanceChanges, RankUp, TimedOffer,
                             Prize, WatchAd)

  using Data = std::variant<std::monostate, int, std::string, const RawCardScript*, QuestProgress,
                            OnlineTournamentReward, NewsPieceData, BalanceNewsData, PrizeData>;

  EType notificationType;
  Data data;
  int userData = 0;  // For NewSkill, the index of the hero power.
};

// The translation of "TitleNews/<id>" where there is one, else the text that the piece carries.
std::string GetLocalizedMessage(const NewsPieceData& news);

}  // namespace sb
