/*
 * Gathers the functions of all topics into one table, built once and then shared, in which a
 * function is looked up by name.
 */
#include "server/functions/function_table.h"

namespace sb {

// Each topic has a file of its own.
void AddAchievementFunctions(FunctionTable& table);
void AddArenaFunctions(FunctionTable& table);
void AddBundleFunctions(FunctionTable& table);
void AddCardTradeFunctions(FunctionTable& table);
void AddConnectionFunctions(FunctionTable& table);
void AddDeckFunctions(FunctionTable& table);
void AddFriendFunctions(FunctionTable& table);
void AddMatchFunctions(FunctionTable& table);
void AddMineAndAdvertFunctions(FunctionTable& table);
void AddNewsFunctions(FunctionTable& table);
void AddPackFunctions(FunctionTable& table);
void AddQuestFunctions(FunctionTable& table);
void AddRegistrationFunctions(FunctionTable& table);
void AddRewardFunctions(FunctionTable& table);
void AddSeasonFunctions(FunctionTable& table);
void AddStageFunctions(FunctionTable& table);
void AddStagePrizeFunctions(FunctionTable& table);
void AddTournamentFunctions(FunctionTable& table);
void AddWarlordFunctions(FunctionTable& table);

const FunctionTable& FunctionTable::Shipped() {
  // Built on the first call; C++ makes other threads wait until the table is complete.
  static const FunctionTable shipped = [] {
    FunctionTable table;
    // A topic needs its call here as well as its declaration above, or its names are not found.
    // Names must differ between topics, because adding one again replaces the earlier function
    // without a word.
    AddAchievementFunctions(table);
    AddArenaFunctions(table);
    AddBundleFunctions(table);
    AddCardTradeFunctions(table);
    AddConnectionFunctions(table);
    AddDeckFunctions(table);
    AddFriendFunctions(table);
    AddMatchFunctions(table);
    AddMineAndAdvertFunctions(table);
    AddNewsFunctions(table);
    AddPackFunctions(table);
    AddQuestFunctions(table);
    AddRegistrationFunctions(table);
    AddRewardFunctions(table);
    AddSeasonFunctions(table);
    AddStageFunctions(table);
    AddStagePrizeFunctions(table);
    AddTournamentFunctions(table);
    AddWarlordFunctions(table);
    return table;
  }();
  return shipped;
}

// The pointer leads into the table's own map, so it must not outlive the table. For the shipped
// one it holds until the program ends.
const FunctionTable::Function* FunctionTable::Find(const std::string& name) const {
  const auto found = functions.find(name);
  return found == functions.end() ? nullptr : &found->second;
}

}  // namespace sb
