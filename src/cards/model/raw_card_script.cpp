/*
 * Answers questions about a card's definition: its kind, its keywords and its sounds. Keyword
 * questions go through the table in keywords.cpp, with special cases for what a plain flag cannot
 * tell. Chat sounds are looked up on the card that Voice finds, which may be another one.
 */
#include "cards/model/raw_card_script.h"

#include <algorithm>

#include "base/log.h"
#include "cards/model/keywords.h"
#include "cards/support_methods.h"

namespace sb {
namespace {

// Several indices share a sound: 3, 6 and 10 all play chat4Sound. The result refers into the given
// card, so it lasts as long as that card.
const SoundAsset& ChatLine(const RawCardScript& voice, int index) {
  switch (index) {
    case -2: return voice.introChatSound;
    case -1:
    case 11: return voice.forfeitChatSound;
    case 0: return voice.chat1Sound;
    case 1:
    case 7: return voice.chat2Sound;
    case 2: return voice.chat3Sound;
    case 3:
    case 6:
    case 10: return voice.chat4Sound;
    case 4:
    case 9: return voice.chat5Sound;
    case 5: return voice.chat6Sound;
    case 8: return voice.defaultChatSound;
    default:
      Log::Warning("There is no sound for chat line {}", index);
      return voice.defaultChatSound;
  }
}

}  // namespace

bool RawCardScript::IsUnit() const { return SupportMethods::IsUnitType(cardType); }

bool RawCardScript::IsSpell() const {
  return cardType == CardTypeOptions::nonTargetSpell || cardType == CardTypeOptions::targetedSpell;
}

bool RawCardScript::showCustomAbilityIcon() const {
  return actsOnCardPlayed || actsWhileInPlay || actsOnAttack || actsOnTurnStart || actsOnTurnEnd ||
         actsOnUnitDeath || actsWhenDamaged || actsWhenHealed || actsOnCardDraw;
}

bool RawCardScript::HasKeyword(DefinedTrait trait) const {
  // An amount has no reader in the table, so it is tested here.
  if (trait == DefinedTrait::magicResistance) return magicResistance() > 0;
  const KeywordFields* keyword = FindKeyword(trait);
  // Rows without a reader, such as root, give false.
  return keyword && keyword->read && (this->*keyword->read)();
}

bool RawCardScript::HasShowFlag(DefinedTrait trait) const {
  // The table knows only the authored flags of these two; their functions also count a card that
  // has the trigger.
  if (trait == DefinedTrait::rally) return showRally();
  if (trait == DefinedTrait::backlash) return showBacklash();
  const KeywordFields* keyword = FindKeyword(trait);
  return keyword && this->*keyword->showFlag;
}

// Magic resistance counts once, whatever its amount, and rally or backlash not at all.
int RawCardScript::CountTraits() const {
  return static_cast<int>(std::ranges::count_if(
      AllKeywords(), [this](const KeywordFields& keyword) { return HasKeyword(keyword.trait); }));
}

int RawCardScript::CountShowTraits() const {
  return static_cast<int>(std::ranges::count_if(
      AllKeywords(), [this](const KeywordFields& keyword) { return HasShowFlag(keyword.trait); }));
}

const SoundAsset& RawCardScript::GetChatSound(int chatMsgIndex) const {
  const SoundAsset& line = ChatLine(Voice(), chatMsgIndex);
  // A line without a sound falls back to the default of the same voice, not to that of this card.
  return line ? line : Voice().defaultChatSound;
}

// The loader refuses a chain that has no end.
const RawCardScript& RawCardScript::Voice() const {
  // Follows the references to the end: if one card borrows from a second and that from a third,
  // the third one speaks.
  return chatAudioReferenceCard ? chatAudioReferenceCard->Voice() : *this;
}

}  // namespace sb
