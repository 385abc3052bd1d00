// A record lists its fields once; JSON, the save format and validation all walk that list.
//
//   struct OwnedCardData {
//     std::string cardID;
//     int numberOfCopies = 0;
//     SB_FIELDS(cardID, numberOfCopies)
//   };
//
// A record whose keys are not its member names writes the member out:
//
//   void Fields(auto&& visit) { visit("email_address", email); }
#pragma once

#include <string_view>

#define SB_FIELDS(...) \
  void Fields(auto&& visit) { ::sb::VisitFields(visit, #__VA_ARGS__, __VA_ARGS__); }

namespace sb {

// Takes the first name off a list such as "a, b, c".
std::string_view TakeFieldName(std::string_view& names);

template <class Visitor, class... Field>
void VisitFields(Visitor& visit, std::string_view names, Field&... fields) {
  (visit(TakeFieldName(names), fields), ...);
}

struct IgnoreField {
  void operator()(std::string_view, auto&) const {}
};

template <class T>
concept Record = requires(T& record) { record.Fields(IgnoreField{}); };

// Calls visit(name, field) for each field of a record that is only being read.
template <Record T>
void ForEachField(const T& record, auto&& visit) {
  const_cast<T&>(record).Fields(
      [&](std::string_view name, const auto& field) { visit(name, field); });
}

}  // namespace sb
