// Where a card's definition keeps each keyword, for code that treats all keywords alike.
#pragma once

#include <span>

#include "cards/model/card_enums.h"

namespace sb {

class RawCardScript;

struct KeywordFields {
  DefinedTrait trait;
  bool RawCardScript::*showFlag;
  bool RawCardScript::*flag = nullptr;  // Null for a state, an amount or a trigger.
  bool (RawCardScript::*read)() const = nullptr;
};

std::span<const KeywordFields> AllKeywords();
// Null for the values of DefinedTrait that no card can have.
const KeywordFields* FindKeyword(DefinedTrait trait);

}  // namespace sb
