/*
 * Keeps a list of texts with one of them chosen, and builds a row for each whenever it unfolds.
 * Being open is the same as having the keyboard: Open takes it, Close gives it back, and
 * OnKeyboardLost does the folding. Choose is where a new choice is stored, shown and sent.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/draw/text.h"
#include "engine/input/collider.h"
#include "engine/ui/scroll_view.h"

namespace sb {
namespace {

constexpr Vec2 kBeyondAnyScreen{1000, 1000};

// A row of the open list, or the cover that keeps the pointer from all that lies behind the list.
class ClickArea : public Component {
 public:
  static ClickArea* AddTo(Node* node, Vec2 size, std::function<void()> action) {
    node->Add<Collider>(size)->isInterfaceElement = true;
    auto* area = node->Add<ClickArea>();
    area->action = std::move(action);
    return area;
  }

  Node* hoverLook = nullptr;

  void OnPointerEnter() override { ShowHover(true); }
  void OnPointerLeave() override { ShowHover(false); }
  void OnPointerReleaseOver() override { action(); }

  void ShowHover(bool shown) {
    if (hoverLook) hoverLook->SetActive(shown);
  }

 private:
  std::function<void()> action;
};

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> value) {
  // Open rows carry positions in the old list, so they have to go before it is replaced.
  Close();
  options = std::move(value);
  chosen = NearestPosition(chosen);
  ShowChoice();
}

void Dropdown::AddOption(std::string option) {
  options.push_back(std::move(option));
  // The first option added to an empty list shows up as the choice, because chosen rests at 0.
  ShowChoice();
}

void Dropdown::SetValue(int position) {
  // Compared after clamping: with three options and position 2 chosen, SetValue(9) also means 2
  // and sends nothing.
  if (NearestPosition(position) != chosen) Choose(position);
}

void Dropdown::Choose(int position) {
  chosen = NearestPosition(position);
  ShowChoice();
  onChanged.Send(chosen);
}

void Dropdown::Open() {
  if (IsOpen() || options.empty() || !IsActiveInTree()) return;
  TakeKeyboard();
  panel->SetActive(true);
  for (int position = 0; position < Count(options); ++position) AddRow(position);
  list->Arrange({list->Size().x, rowHeight});
  // Arrange has to come first, since it places the rows and sets the length that limits the
  // scrolling.
  list->CentreOn(list->content->Children()[chosen]);
}

void Dropdown::OnKey(Key key) {
  if (key == Key::Back) Close();
}

void Dropdown::OnKeyboardLost() {
  list->content->DestroyChildren();
  panel->SetActive(false);
}

void Dropdown::OnCreated() {
  panel->SetActive(false);
  panel->SetObjectLayer(kTopLayer - 1);
  Node* cover = panel->AddChild("Cover");
  cover->SetOrder(-1);
  ClickArea::AddTo(cover, kBeyondAnyScreen, [this] { Close(); });
  ShowChoice();
}

int Dropdown::NearestPosition(int position) const {
  // With three options 7 becomes 2 and -1 becomes 0. With none the upper bound is -1, and the
  // outer max brings it back to 0.
  return std::max(0, std::min(position, Count(options) - 1));
}

void Dropdown::ShowChoice() { caption->SetPlainText(options.empty() ? "" : options[chosen]); }

void Dropdown::AddRow(int position) {
  BuildScope scope;
  Node* row = list->content->AddChild("Option");
  ClickArea* area = ClickArea::AddTo(row, {list->Size().x, rowHeight}, [this, position] {
    Close();
    Choose(position);
  });
  area->hoverLook = buildRow(row, options[position], position == chosen);
  area->ShowHover(false);
}

}  // namespace sb
