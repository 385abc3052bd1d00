// The pieces that take input other than a click: text fields, toggles, drop-downs and lists.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/dropdown.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "menu/kit/buttons.h"

namespace sb::kit {

// The handlers take a std::string, or nothing.
struct TextFieldOptions {
  Vec2 at{};
  Vec2 size{5, 0.75f};
  std::string placeholder;  // A term.
  Image icon;
  int limit = 200;
  bool hidden = false;
  Action onChanged;
  Action onEndEdit;
  Action onSubmit;
};
TextField* AddTextField(Node* parent, std::string name, const TextFieldOptions& options);

// The handler takes a bool, or nothing.
struct ToggleOptions {
  Vec2 at{};
  Vec2 size{};  // The kind's unless set.
  std::string term;
  std::string text;
  Image icon;
  ButtonKind kind = ButtonKind::Checkbox;
  bool on = false;
  ToggleGroup* group = nullptr;
  Action onChanged;
};
Toggle* AddToggle(Node* parent, std::string name, const ToggleOptions& options);

// The handler takes an int, or nothing.
struct DropdownOptions {
  Vec2 at{};
  Vec2 size{4, 0.7f};
  std::vector<std::string> options;
  int rows = 5;  // In sight when it is open.
  bool opensUpwards = false;
  Action onChanged;
};
Dropdown* AddDropdown(Node* parent, std::string name, const DropdownOptions& options);

// A list or grid: add the rows to its `content`, then call Arrange. The scrollbar takes 0.2 at the
// right (or bottom) edge, so keep the rows 0.5 narrower than the list.
struct ListOptions {
  Vec2 at{};
  Vec2 size{6, 4};
  Axis axis = Axis::Vertical;
  bool inset = true;  // In a dark well.
};
ScrollView* AddList(Node* parent, std::string name, const ListOptions& options);

}  // namespace sb::kit
