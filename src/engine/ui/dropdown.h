// One choice among texts. A click on its node's Collider unfolds the list; a choice, the back key
// or a click anywhere else folds it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/input/receivers.h"
#include "engine/ui/binding.h"

namespace sb {

class ScrollView;
class Text;

class Dropdown : public KeyboardReceiver {
 public:
  // Fills a row's node, which is centred on the row and has its collider already. It may give back
  // a node to show under the pointer.
  using RowBuilder = std::function<Node*(Node* row, const std::string& option, bool chosen)>;

  Text* caption = nullptr;
  // A child of this node that holds `list` and its backing. It is shown above everything else.
  Node* panel = nullptr;
  ScrollView* list = nullptr;
  float rowHeight = 0.55f;
  RowBuilder buildRow;
  Binding onChanged;  // Sends the position as an int, for a change by SetValue too.

  const std::vector<std::string>& Options() const { return options; }
  // Keeps the position as far as the new list allows, and tells no handler.
  void SetOptions(std::vector<std::string> value);
  void AddOption(std::string option);

  // The position of the choice; 0 when there are no options.
  int Value() const { return chosen; }
  void SetValue(int position);
  // As a click on that row does: it tells the handler even when the position stays.
  void Choose(int position);

  bool IsOpen() const { return HasKeyboard(); }
  void Open();
  void Close() { ReleaseKeyboard(); }

  void OnPointerReleaseOver() override { Open(); }
  void OnKey(Key key) override;
  void OnText(std::string_view) override {}
  void OnKeyboardLost() override;

 private:
  void OnCreated() override;
  void OnDisabled() override { Close(); }

  int NearestPosition(int position) const;
  void ShowChoice();
  void AddRow(int position);

  std::vector<std::string> options;
  int chosen = 0;
};

}  // namespace sb
