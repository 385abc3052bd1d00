#include "server/functions/function_table.h"

namespace sb {

// Each topic is a file beside this one.
void AddNewsFunctions(FunctionTable& table);
void AddRegistrationFunctions(FunctionTable& table);

const FunctionTable& FunctionTable::Shipped() {
  static const FunctionTable shipped = [] {
    FunctionTable table;
    AddNewsFunctions(table);
    AddRegistrationFunctions(table);
    return table;
  }();
  return shipped;
}

const FunctionTable::Function* FunctionTable::Find(const std::string& name) const {
  const auto found = functions.find(name);
  return found == functions.end() ? nullptr : &found->second;
}

}  // namespace sb
