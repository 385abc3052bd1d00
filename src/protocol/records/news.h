// The notices that the back end publishes to every player: news, and changes to the cards.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/by_name.h"
#include "base/fields.h"
#include "protocol/records/crappy_date.h"

namespace sb {

// Boost.Describe knows only the enumerators listed in the macro below, so a new kind has to be
// added in both places.
enum class NewsMessageType { undefined = 0, textMessage = 10, balanceChanges = 20 };
BOOST_DESCRIBE_ENUM(NewsMessageType, undefined, textMessage, balanceChanges)

enum class BalanceChangeType {
  undefined = 0,
  cost = 10,
  attack = 20,
  health = 30,
  description = 40,
  name = 50,
  race = 60,
  rarity = 70,
  activeAbility1 = 80,
  activeAbility2 = 90,
  activeAbility3 = 100,
  art = 110,
  unlockLevel = 120,
};
BOOST_DESCRIBE_ENUM(BalanceChangeType, undefined, cost, attack, health, description, name, race,
                    rarity, activeAbility1, activeAbility2, activeAbility3, art, unlockLevel)

struct NewsPieceData {
  std::string messageId;
  NewsMessageType messageType = NewsMessageType::undefined;
  CrappyDate startDate;
  CrappyDate endDate;
  std::string messageEn;
  std::string messageEs;
  std::string messageUrl;
  bool notInInbox = false;
  int minLevel = 0;  // Compared with the level of the player's highest warlord.
  bool testMessage = false;

  // Spelled out by hand because the wire keys differ from the member names, as "En" does from
  // messageEn and "lvl" from minLevel. A member can be renamed freely, but a changed key no longer
  // matches the published records. testMessage is not visited, so reading a record leaves it as it
  // was.
  void Fields(auto&& visit) {
    visit("MessageId", messageId);
    VisitByName(visit, "MessageType", messageType, NewsMessageType::undefined);
    visit("StartDate", startDate);
    visit("EndDate", endDate);
    visit("En", messageEn);
    visit("Es", messageEs);
    visit("Url", messageUrl);
    visit("notInbox", notInInbox);
    visit("lvl", minLevel);
  }

  NewsMessageType GetMessageType() const { return messageType; }
  bool IsTestMessage() const { return testMessage; }
  // Only the exact code "es" selects Spanish: "ES" or "es-MX" gets English, and an empty Spanish
  // text is returned as it is. The reference points into this record and must not outlive it.
  const std::string& GetEmbeddedMessage(std::string_view countryCode) const {
    return countryCode == "es" ? messageEs : messageEn;
  }
};

struct BalanceChangeItemData {
  std::vector<BalanceChangeType> statsChanged;
  std::string ChangedCardId;  // A card, a warlord or a skill.
  SB_FIELDS(statsChanged, ChangedCardId)
};

// The changes shown together on one page.
struct BalanceChangeSeriesData {
  std::vector<BalanceChangeItemData> balanceChanges;
  SB_FIELDS(balanceChanges)
};

struct BalanceNewsData : NewsPieceData {
  std::vector<BalanceChangeSeriesData> balanceChangeSeries;

  // The base's keys pass through the same visitor first, so they sit beside balanceChangeSeries at
  // one level. This hides the base's Fields rather than overriding it: called through a
  // NewsPieceData reference, it would leave the series out.
  void Fields(auto&& visit) {
    NewsPieceData::Fields(visit);
    visit("balanceChangeSeries", balanceChangeSeries);
  }
};

}  // namespace sb
