// Everything about a battle that the rules can read, as text. The side that moved first comes first
// and the halves of the boards are as it sees them, so both devices must give the same text.
#pragma once

#include <string>

namespace sb {

class BattleManager;

std::string DescribeRuleState(BattleManager& battle);
// The lines of either that the other lacks.
std::string DifferenceBetween(const std::string& ours, const std::string& theirs);

}  // namespace sb
