/*
 * Ties each keyword to the members of RawCardScript that hold it, in one constant table.
 * AllKeywords gives the whole table for counting, and FindKeyword gives a single row.
 * RawCardScript reads its own fields through the member pointers found there, so a keyword missing
 * from the table is neither found nor counted.
 */
#include "cards/model/keywords.h"

#include <algorithm>

#include "cards/model/raw_card_script.h"

namespace sb {
namespace {

using enum DefinedTrait;
using Card = RawCardScript;

// A row holds the trait, the show flag, the authored flag and the reader that respects the kind of
// card. Growth has a reader but no authored flag, because it follows from a trigger.
constexpr KeywordFields kKeywords[] = {
    {rally, &Card::_showRally},
    {ranged, &Card::showRanged, &Card::_ranged, &Card::ranged},
    {berserk, &Card::showBerserk, &Card::_berserk, &Card::berserk},
    {bodyguard, &Card::showBodyguard, &Card::_bodyguard, &Card::bodyguard},
    {haste, &Card::showHaste, &Card::_haste, &Card::haste},
    {fear, &Card::showFear, &Card::_fear, &Card::fear},
    {fearless, &Card::showFearless, &Card::_fearless, &Card::fearless},
    {stealth, &Card::showStealth, &Card::_stealth, &Card::stealth},
    {magicResistance, &Card::showMagicResistance},
    {root, &Card::showRoot},
    {bloodLink, &Card::showBloodLink, &Card::_bloodLink, &Card::bloodLink},
    {backlash, &Card::_showBacklash},
    {disenchant, &Card::showDisenchant},
    {covert, &Card::showCovert, &Card::_covert, &Card::covert},
    {cantAttack, &Card::showCantAttack, &Card::_cantAttack, &Card::cantAttack},
    {tainted, &Card::showTainted, &Card::_tainted, &Card::tainted},
    {block, &Card::showBlock, &Card::_block, &Card::block},
    {flying, &Card::showFlying, &Card::_flying, &Card::flying},
    {coward, &Card::showCoward, &Card::_coward, &Card::coward},
    {condemned, &Card::showCondemned, &Card::_condemned, &Card::condemned},
    {growth, &Card::showGrowth, nullptr, &Card::growth},
    {invulnerable, &Card::showInvulnerable, &Card::_invulnerable, &Card::invulnerable},
};

}  // namespace

// The table is static, so the span stays valid.
std::span<const KeywordFields> AllKeywords() { return kKeywords; }

// A linear search; none, building and fortification have no row and give null.
const KeywordFields* FindKeyword(DefinedTrait trait) {
  const auto* found = std::ranges::find(kKeywords, trait, &KeywordFields::trait);
  return found == std::end(kKeywords) ? nullptr : found;
}

}  // namespace sb
