/*
 * Fills the map of operations at construction, each group adding its own, and looks them up by
 * name; a found pointer lasts as long as the table.
 */
#include "server/operations/operation_table.h"

namespace sb {

OperationTable::OperationTable() {
  AddSignInOperations(*this);
  AddRecoveryOperations(*this);
  AddAccountOperations(*this);
  AddPlayerDataOperations(*this);
  AddShopOperations(*this);
  AddSocialOperations(*this);
  AddFunctionCall(*this);
}

const OperationTable::Operation* OperationTable::Find(std::string_view name) const {
  const auto found = operations.find(name);
  return found == operations.end() ? nullptr : &found->second;
}

}  // namespace sb
