/*
 * Gathers stateless helpers that turn one value into what a screen shows or decides: a tint, a
 * piece of text, a yes or no, a shake size. The text helpers draw on the translations and the game
 * data, while the type tests just compare enum values. No call here has to come before another.
 */
#include "cards/support_methods.h"

#include <algorithm>

#include "cards/model/entity_script.h"
#include "cards/model/raw_card_script.h"
#include "cards/settings/game_static_data.h"
#include "engine/draw/sprite.h"
#include "engine/draw/text.h"
#include "engine/localization.h"
#include "engine/scene/stage.h"
#include "protocol/records/pack_box.h"

namespace sb {
namespace {

void SetTintAlpha(Visual* visual, float alpha) {
  if (visual) visual->SetTint(visual->Tint().WithAlpha(alpha));
}

// Searches on from behind the inserted text, so a replacement that itself contains `from` cannot
// loop. `from` must not be empty, since an empty string matches at every position and the loop
// would not end.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

// UTF-8 continuation bytes have the form 10xxxxxx. For the two bytes c3 a9 the first passes and
// the second does not, so the letter counts once.
bool StartsUtf8Character(char byte) { return (byte & 0xc0) != 0x80; }

}  // namespace

void SupportMethods::SetSpriteAlpha(Sprite* image, float newAlpha) {
  SetTintAlpha(image, newAlpha);
}

void SupportMethods::SetTextAlpha(Text* text, float newAlpha) { SetTintAlpha(text, newAlpha); }

std::string SupportMethods::ModifyLocalization(std::string baseString) {
  // Spares a text without markers the formatting and search for each trait.
  if (baseString.find("[[") == std::string::npos) return baseString;
  // The marker holds the enumerator's name, so one that matches no trait stays in the text as
  // written.
  for (const auto& [trait, name] : kEnumerators<DefinedTrait>) {
    ReplaceAll(baseString, fmt::format("[[{}]]", name),
               fmt::format("<b>{}</b>", GameStaticData::TraitNameToString(trait)));
  }
  return baseString;
}

std::string SupportMethods::GetLocalizedTierText(int tier) {
  return Translate(fmt::format("MainMenu/Leagues/Tier{}", tier));
}

std::string SupportMethods::TurnToAsterisk(std::string_view inputText) {
  return std::string(std::ranges::count_if(inputText, StartsUtf8Character), '*');
}

bool SupportMethods::IsUnitType(CardTypeOptions type) {
  return type == CardTypeOptions::minion || type == CardTypeOptions::hero ||
         type == CardTypeOptions::building;
}

// Minions are judged by race and spells by spell type; a card that is neither has no plaque.
// `card` must not be null.
bool SupportMethods::ShowRacePlaque(const RawCardScript* card) {
  if (card->IsMinion()) return card->cardRace != CardRace::none;
  return card->IsSpell() && card->spellType != SpellType::normal;
}

bool SupportMethods::IsTournamentGame(MatchType type) {
  return type == MatchType::Tournament || type == MatchType::TournamentBot;
}

bool SupportMethods::IsClosedDeckGame(MatchType type) {
  return type == MatchType::ClosedDeck || type == MatchType::ClosedDeckBot;
}

// Up to 3 attack is small, 4 to 7 is big, and 8 or more is huge.
ShakeOptions SupportMethods::GetShakeSize(const EntityScript* card) {
  const int attack = card->currentAttack();
  if (attack <= 3) return ShakeOptions::small;
  return attack < 8 ? ShakeOptions::big : ShakeOptions::huge;
}

std::vector<int> SupportMethods::GetNewBoxData() { return PackBoxData::RandomPackPictures(); }

// True marks an empty slot, so the false ones are counted: {true, false, false} gives 2.
int SupportMethods::CountAvailablePacks(const std::vector<bool>& emptySlots) {
  return static_cast<int>(std::count(emptySlots.begin(), emptySlots.end(), false));
}

void SupportMethods::QuitApplication() { Stage::Quit(); }

}  // namespace sb
