/*
 * Grants warlords and their basic cards, stores their skills and turns experience into levels.
 * Both grants pass through WarlordDueTo, which decides whether the player may have the warlord.
 * The player's private data remembers which warlords were earned and whose basic cards were given,
 * while each character's own data holds its card id, experience and skills. A player without
 * characters is choosing the first warlord, and until that one is created the basic cards can
 * still be exchanged.
 */
#include "server/functions/warlords.h"

#include "base/files.h"
#include "protocol/records/account_calls.h"
#include "protocol/records/card_rules.h"
#include "protocol/records/match_rewards.h"
#include "server/call_context.h"
#include "server/content/server_content.h"
#include "server/functions/function_table.h"
#include "server/refusal.h"
#include "server/settings.h"

namespace sb {
namespace {

constexpr int kOptionsPerSkill = 3;

// Read from the game's own tuning, where it sits among values that the back end has no use for.
struct LevelCurve {
  int heroLvl2XP = 0;  // Each level needs this much more than the one before.
  int maxHeroLevel = 0;
  SB_FIELDS(heroLvl2XP, maxHeroLevel)

  int LevelAt(int xp) const {
    // Subtracts the cost of each level in turn. With heroLvl2XP at 100, 350 XP pays 100 for level
    // 2 and 200 for level 3; the 50 left is below the 300 for level 4, so the result is 3. The
    // level never falls below 1.
    int level = 1;
    for (; level < maxHeroLevel && xp >= level * heroLvl2XP; ++level) xp -= level * heroLvl2XP;
    return level;
  }
};

const LevelCurve& GameLevelCurve() {
  static const auto curve =
      FromJson<LevelCurve>(ParseJsonFile(ContentFolder() / "tuning/global.json"));
  return curve;
}

std::string EarnedKey(const std::string& warlordId) { return "WarlordEarned:" + warlordId; }
std::string BasicsKey(const std::string& warlordId) { return "BasicCardsGranted:" + warlordId; }

// The basic cards of the first warlord come before the warlord itself. Until it comes, a player
// who chooses another first warlord gives back the cards of the one chosen before.
constexpr char kFirstBasicsKey[] = "FirstWarlordBasics";

// Holds the copies that were really added, not those the deck needs, so that giving them back
// spares what the player had before.
struct FirstBasics {
  std::string warlordId;
  CardCounts granted;
  SB_FIELDS(warlordId, granted)
};

void GiveBackFirstBasicsUnlessOf(const CallContext& call, const std::string& warlordId) {
  const DataBag data = call.caller.PrivateData();
  const auto held = data.Get<std::optional<FirstBasics>>(kFirstBasicsKey);
  if (!held || held->warlordId == warlordId) return;
  for (const auto& [cardId, copies] : held->granted) {
    // The player may hold fewer copies by now, so no more are taken than are there.
    const int back = std::min(copies, call.caller.Items().CopiesOf(cardId));
    if (back > 0) call.caller.Items().Take(cardId, back);
  }
  // Without this, choosing the same warlord again would find its basic cards marked as granted and
  // give none.
  data.Remove(BasicsKey(held->warlordId));
  data.Remove(kFirstBasicsKey);
}

// A warlord that is owned already also passes, so a repeated request gets as far as the caller's
// own check for repeats instead of being refused.
const CardFacts& WarlordDueTo(const CallContext& call, const std::string& warlordId) {
  const CardFacts* card = call.Content().FindCard(warlordId);
  Require(card && card->IsWarlord(), "There is no such warlord.");
  const bool mayBeFirst = card->starterHero && call.caller.Characters().empty();
  Require(mayBeFirst || call.settings.grantsAnyWarlord || FindWarlord(call.caller, warlordId) ||
              call.caller.PrivateData().Has(EarnedKey(warlordId)),
          "That warlord has not been earned.");
  return *card;
}

// The prebuilt list must name only decks that the content holds, since the result of FindDeck is
// used at once.
const DeckFacts& StarterDeckNamed(const ServerContent& content, std::string_view name) {
  for (const std::string& deckId : content.deckLists.at("prebuilt")) {
    if (content.FindDeck(deckId)->deckName == name) return *content.FindDeck(deckId);
  }
  Refuse("There is no such starter deck.");
}

// Tops the collection up to what the default deck and its filler need, once for each warlord that
// the player owns or is being granted.
CardCounts GrantBasicHeroCards(CallContext& call, const BasicHeroCardsArgs& args) {
  const DeckFacts& deck = StarterDeckNamed(call.Content(), args.DeckName);
  const std::string& warlordId = WarlordDueTo(call, deck.deckHero).uniqueId;
  const bool first = call.caller.Characters().empty();
  // Has to come before the copies are counted below. Otherwise cards about to be taken away would
  // count as owned, and the new deck would end up short of them.
  if (first) GiveBackFirstBasicsUnlessOf(call, warlordId);
  const std::string grantedKey = BasicsKey(warlordId);
  if (call.caller.PrivateData().Has(grantedKey)) return {};
  call.caller.PrivateData().Set(grantedKey, true);

  CardCounts needed = StarterDeckNamed(call.Content(), "Common Starter").copies;
  // A card in both the filler and the deck needs the sum of the two.
  for (const auto& [cardId, copies] : deck.copies) needed[cardId] += copies;

  CardCounts granted;
  for (const auto& [cardId, copies] : needed) {
    // The sum is capped at what one deck may hold. If that cap were 3, a card needed 2 + 2 times
    // and held once would get min(4, 3) - 1 = 2 copies.
    const int missing = std::min(copies, kMaxCopiesInDeck) - call.caller.Items().CopiesOf(cardId);
    if (missing <= 0) continue;
    call.caller.Items().Add(kCardItemClass, cardId, missing);
    granted[cardId] = missing;
  }
  if (first) call.caller.PrivateData().Set(kFirstBasicsKey, FirstBasics{warlordId, granted});
  return granted;
}

// Returns the character's id: for a warlord that is owned already, the one that it has.
std::string GrantNewWarlord(CallContext& call, const NewWarlordArgs& args) {
  const CardFacts& card = WarlordDueTo(call, args.WarlordId);
  // Makes the call repeatable: a second request creates no second character.
  if (const auto owned = FindWarlord(call.caller, card.uniqueId)) return owned->id;

  // Must run before AddCharacter, after which the player no longer counts as choosing a first
  // warlord. Dropping the record makes the basic cards of the chosen warlord final.
  if (call.caller.Characters().empty()) {
    GiveBackFirstBasicsUnlessOf(call, card.uniqueId);
    call.caller.PrivateData().Remove(kFirstBasicsKey);
    call.caller.UserData().SetText("initialArmy", EnumName(card.cardArmy));
    call.caller.UserData().SetText("currentHero", card.uniqueId);
  }
  const Character warlord = call.caller.AddCharacter(card.uniqueId);
  warlord.data.SetText("CardId", card.uniqueId);
  // Matches the default that WarlordLevel and GainExperience use when no XP is stored.
  warlord.data.Set("XP", 1);
  warlord.data.Set("Decks", Json::object());
  return warlord.id;
}

void UpdateHeroSkills(CallContext& call, const HeroSkillsArgs& args) {
  const Character warlord = call.caller.CharacterWithId(args.CharacterId);
  for (const auto& [key, option] : {std::pair{"TraitId", args.TraitId},
                                    {"DefenseBonusId", args.DefenseBonusId},
                                    {"PowerId", args.PowerId},
                                    {"MercBonusId", args.MercBonusId}}) {
    // Options count from 0, so 0, 1 and 2 are accepted.
    Require(option >= 0 && option < kOptionsPerSkill, "There is no such skill.");
    warlord.data.Set(key, option);
  }
}

}  // namespace

void EarnWarlord(const Player& player, const std::string& warlordId) {
  player.PrivateData().Set(EarnedKey(warlordId), true);
}

std::optional<Character> FindWarlord(const Player& player, std::string_view warlordId) {
  for (const Character& character : player.Characters()) {
    if (character.data.Text("CardId") == warlordId) return character;
  }
  return std::nullopt;
}

Character WarlordInUse(const Player& player) {
  // The stored choice may be unset or name a warlord that the player lacks; either way the first
  // character stands in.
  if (auto current = FindWarlord(player, player.UserData().Text("currentHero").value_or("")))
    return *current;
  Require(!player.Characters().empty(), "There is no warlord.");
  return player.Characters().front();
}

int HighestWarlordLevel(const Player& player) {
  int highest = 0;
  for (const Character& character : player.Characters()) {
    highest = std::max(highest, WarlordLevel(character));
  }
  return highest;
}

int WarlordLevel(const Character& warlord) {
  return GameLevelCurve().LevelAt(warlord.data.Get<int>("XP", 1));
}

int GainExperience(const Player& player, const Character& warlord, int xp) {
  // One item of the boost class is enough, and further ones do not raise the gain.
  const bool boosted =
      std::ranges::count(player.Items().All(), kXpBoostItemClass, &InventoryItem::ItemClass) > 0;
  const int total = warlord.data.Get<int>("XP", 1) + BoostedXp(xp, boosted);
  warlord.data.Set("XP", total);
  return total;
}

void AddWarlordFunctions(FunctionTable& table) {
  table.Add("grantBasicHeroCards", GrantBasicHeroCards);
  table.Add("grantNewWarlord", GrantNewWarlord);
  table.Add("updateHeroSkills", UpdateHeroSkills);
}

}  // namespace sb
