// The terms of a card's texts.
#include <fmt/format.h>

#include "base/math.h"
#include "cards/model/raw_card_script.h"
#include "cards/support_methods.h"
#include "engine/localization.h"

namespace sb {
namespace {

// Builds the localization term of each text a card has and looks the texts up by it. The getters
// and RegisterTerms share the same term builders, so a text is read under the name it was stored
// with. Some getters first swap the card's own id for that of a card whose texts it borrows, while
// registration keeps to the card's own id.
std::string NameTerm(const std::string& id) { return "Card_Name/" + id; }
std::string DescriptionTerm(const std::string& id) { return "Card_Description/" + id; }
std::string FlavourTerm(const std::string& id) { return "Card_Flavour/" + id; }
std::string ForfeitTerm(const std::string& id) { return "Chat_Messages/" + id + "-Forfeit"; }
std::string IntroTerm(const std::string& id) { return "Chat_Messages/" + id + "-Intro"; }

std::string ChatTerm(const std::string& id, int index) {
  return fmt::format("Chat_Messages/{}-Chat{}", id, index);
}
std::string AbilityNameTerm(const std::string& id, int index) {
  return fmt::format("Card_Abilities/Ability_Name{}-{}", id, index);
}
std::string AbilityDescTerm(const std::string& id, int index) {
  return fmt::format("Card_Abilities/Ability_Desc{}-{}", id, index);
}

// Returns one of its own arguments by reference, so the result must not outlive the strings passed
// in.
const std::string& Either(const std::string& borrowedId, const std::string& ownId) {
  return borrowedId.empty() ? ownId : borrowedId;
}

std::string WithKeywords(const std::string& term) {
  return SupportMethods::ModifyLocalization(Translate(term));
}

// An empty text registers no term at all, rather than a blank one.
void AddEnglish(std::string term, const std::string& text) {
  if (!text.empty()) Localization::AddTerm("en", std::move(term), text);
}

}  // namespace

std::string RawCardScript::GetLocalizedCardName() const {
  // Only a hero takes the name of its reference card; any other card with a reference keeps its
  // own.
  const bool borrowed = cardType == CardTypeOptions::hero && referenceCard;
  return Translate(NameTerm(borrowed ? referenceCard->uniqueId : uniqueId));
}

std::string RawCardScript::GetLocalizedCardDesc() const {
  return WithKeywords(DescriptionTerm(Either(cardDescriptionTextReferenceId, uniqueId)));
}

std::string RawCardScript::GetLocalizedAbilityName(int abilityIndex) const {
  return WithKeywords(
      AbilityNameTerm(Either(activeAbilitiesTextReferenceId, uniqueId), abilityIndex));
}

std::string RawCardScript::GetLocalizedAbilityDesc(int abilityIndex) const {
  return WithKeywords(
      AbilityDescTerm(Either(activeAbilitiesTextReferenceId, uniqueId), abilityIndex));
}

std::string RawCardScript::GetLocalizedCombinedCardDesc(int activeAbilityChosen) const {
  std::string description = GetLocalizedCardDesc();
  // A missing ability or an index out of range leaves the plain description.
  if (!hasActiveAbility || !HasIndex(activeAbilities, activeAbilityChosen)) return description;
  // With description "Swift.", cost 2 and ability text "Draw.", this gives "Swift.", a line break,
  // then "<b>(2)</b> Draw."; an empty description drops the line break.
  return fmt::format("{}{}<b>({})</b> {}", description, description.empty() ? "" : "\n",
                     activeAbilities[activeAbilityChosen].manaCost,
                     GetLocalizedAbilityDesc(activeAbilityChosen));
}

std::string RawCardScript::GetLocalizedFlavourText() const {
  return Translate(FlavourTerm(uniqueId));
}

std::string RawCardScript::GetLocalizedChatMsg(int msgIndex) const {
  return Translate(ChatTerm(Either(chatMessagesReferenceId, uniqueId), msgIndex));
}

std::string RawCardScript::GetLocalizedForfeitMsg() const {
  return Translate(ForfeitTerm(Either(chatMessagesReferenceId, uniqueId)));
}

std::string RawCardScript::GetLocalizedIntroMsg() const {
  return Translate(IntroTerm(Either(chatMessagesReferenceId, uniqueId)));
}

void RawCardScript::RegisterTerms() const {
  AddEnglish(NameTerm(uniqueId), cardName);
  AddEnglish(DescriptionTerm(uniqueId), cardDesc);
  AddEnglish(FlavourTerm(uniqueId), flavorText);
  AddEnglish(IntroTerm(uniqueId), introChatMessage);
  AddEnglish(ForfeitTerm(uniqueId), forfeitChatMessage);
  // The position in the list is the number in the term, so an empty message leaves a gap and later
  // ones keep their numbers.
  for (int i = 0; i < Count(chatMessages); ++i) AddEnglish(ChatTerm(uniqueId, i), chatMessages[i]);
  for (int i = 0; i < Count(activeAbilities); ++i) {
    AddEnglish(AbilityNameTerm(uniqueId, i), activeAbilities[i].abilityName);
    AddEnglish(AbilityDescTerm(uniqueId, i), activeAbilities[i].abilityDesc);
  }
}

}  // namespace sb
