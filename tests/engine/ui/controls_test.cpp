/*
 * Controls are built by hand in an engine rig and then worked as a player would, by taps, drags,
 * keys and typed text. Results are read from the controls themselves and from a listener that
 * their callbacks reach by the name of a handler. The fixture's helpers give each control a
 * collider of 4 by 1, and positions in the tests are computed from that size.
 */
#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "support/engine_rig.h"

namespace sb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Listener : Component {
  // The callbacks below name these methods as strings, so a method missing from this list would
  // not be found.
  Handlers GetHandlers() override { return {SB_HANDLER(OnText), SB_HANDLER(OnPosition)}; }
  void OnText(const std::string& text) { texts.push_back(text); }
  void OnPosition(int position) { positions.push_back(position); }

  std::vector<std::string> texts;
  std::vector<int> positions;
};

class ControlsTest : public testing::Test {
 protected:
  template <class T>
  T* AddControl(Node* parent, std::string name, Vec2 position = {}) {
    Node* node = parent->AddChild(std::move(name));
    node->SetLocalPosition(position);
    node->Add<Collider>(Vec2(4, 1));
    return node->Add<T>();
  }

  TextField* AddField(Vec2 position = {}) {
    // The scope holds the field's hooks back until its label, caret and placeholder are set.
    BuildScope scope;
    auto* field = AddControl<TextField>(rig.Root(), "Field", position);
    Node* window = field->node->AddChild("Window");
    window->SetClip(Rect{{0, 0}, {4, 1}});
    field->label = window->AddChild<Text>("Label");
    field->caret = window->AddChild("Caret");
    field->placeholder = window->AddChild("Placeholder");
    field->onEndEdit = {listener->node, "OnText"};
    return field;
  }

  // Twenty rows of one unit in a window of four.
  ScrollView* AddList() {
    ScrollView* list = ScrollView::Build(rig.Root(), "List", {4, 4});
    for (int i = 0; i < 20; ++i) {
      rows.push_back(AddControl<Toggle>(list->content, "Row" + std::to_string(i)));
    }
    // Rows are one unit high, so the offset can go up to 20 - 4 = 16.
    list->Arrange({4, 1});
    return list;
  }

  EngineRig rig;
  Listener* listener = rig.Root()->AddChild("Listener")->Add<Listener>();
  std::vector<Toggle*> rows;
};

TEST_F(ControlsTest, AFieldEditsWholeCharactersUpToItsLimit) {
  TextField* field = AddField();
  field->characterLimit = 6;
  // The field has not been tapped yet, so this text must not reach it.
  rig.Type("unheard");
  rig.Tap(field);
  rig.Type("añ€o");
  EXPECT_FALSE(rig.IsOn("Placeholder"));
  // Left puts the caret before the o, Backspace removes the whole three-byte euro sign, and Home
  // with Delete takes the a.
  for (Key key : {Key::Left, Key::Backspace, Key::Home, Key::Delete}) rig.PressKey(key);
  EXPECT_EQ(field->GetText(), "ño");

  // The literal is split because a hex escape would swallow a following a or b. The stray bytes,
  // the newline, the surrogate and the cut-off character are dropped. The caret is at the start,
  // and with two characters there, the limit of 6 lets in a to d.
  rig.Type(
      "\x80"
      "a\n\xff\xed\xa0\x80\xe2\x82"
      "bcdef");
  EXPECT_EQ(field->GetText(), "abcdño");
  field->hidden = true;
  rig.PressKey(Key::End);
  // Six stars stand for six characters, although the text has seven bytes.
  EXPECT_THAT(rig.Texts(), ElementsAre("******"));
}

TEST_F(ControlsTest, EditingEndsOnceWhicheverWayItEnds) {
  TextField* field = AddField();
  field->SetText("name");
  // Switching the field off comes last, because nothing switches it on again.
  const std::function<void()> ways[] = {
      [&] { rig.PressKey(Key::Enter); }, [&] { rig.PressKey(Key::Back); },
      [&] { rig.PressKey(Key::Tab); }, [&] { rig.Tap(Vec2(0, 3)); },
      [&] { field->SetActive(false); }};
  for (const auto& end : ways) {
    rig.Tap(field);
    // A second tap on the field that is being edited must not end the editing.
    rig.Tap(field);
    end();
    // The Back press must be used up by the field, so that nothing else acts on it.
    EXPECT_FALSE(field->IsEditing() || Input::BackPressed());
    EXPECT_THAT(std::exchange(listener->texts, {}), ElementsAre("name"));
  }
}

TEST_F(ControlsTest, TheCaretStaysInSightAndGoesWhereThePlayerPresses) {
  TextField* field = AddField();
  rig.Tap(field);
  rig.Type(std::string(100, 'm'));
  // The text is far wider than the window, whose edges are at -2 and 2, so the caret must stop at
  // the right edge.
  EXPECT_NEAR(field->caret->WorldPosition().x, 2, 0.1);
  rig.PressKey(Key::Home);
  EXPECT_NEAR(field->caret->WorldPosition().x, -2, 0.1);
  rig.Tap(Vec2(0.5f, 0));
  EXPECT_NEAR(field->caret->WorldPosition().x, 0.5, 0.2);
}

TEST_F(ControlsTest, AGroupKeepsExactlyOneToggleOn) {
  auto* group = AddList()->node->Add<ToggleGroup>();
  for (Toggle* row : rows) row->group = group;
  rig.Tap("Row0");
  rig.Tap("Row15");
  // Tapping the toggle that is on leaves it on, as the group may not end up with none.
  rig.Tap("Row15");
  EXPECT_FALSE(rows[0]->IsOn());
  EXPECT_EQ(group->Selected(), rows[15]);
  rows[15]->node->Destroy();
  EXPECT_EQ(group->Selected(), nullptr);
}

TEST_F(ControlsTest, ADragThatBeganOnARowScrollsAndCoastsButDoesNotClick) {
  ScrollView* list = AddList();
  rig.Press("Row3");
  rig.MoveTo(Vec2(0, 1.5f));
  // The fourth row's middle is at -1.5, so the finger has moved up by 3.
  EXPECT_NEAR(list->Offset(), 3, 0.01);
  rig.Release();
  EXPECT_FALSE(rows[3]->IsOn());
  rig.Run(2);
  EXPECT_GT(list->Offset(), 4);

  rig.Wheel(list, -100);
  rig.Run(1);
  // However far the wheel turns, the offset stops at 16.
  EXPECT_EQ(list->Offset(), 16);
  list->SetContentLength(5);
  // With a length of 5 in a window of 4 just 1 is left to scroll, and the offset is drawn back at
  // once.
  EXPECT_EQ(list->Offset(), 1);
}

TEST_F(ControlsTest, ASidewaysDragOrALockedListIsLeftToTheRow) {
  ScrollView* list = AddList();
  // The row's middle is at (0, 0.5), so this moves 1.5 sideways and 0.3 up. The finger is still on
  // the row when it lets go, which counts as a click.
  rig.Drag("Row1", Vec2(1.5f, 0.8f));
  EXPECT_TRUE(rows[1]->IsOn());
  list->scrollEnabled = false;
  rig.Drag("Row3", Vec2(0, 1.5f));
  EXPECT_EQ(list->Offset(), 0);
}

TEST_F(ControlsTest, AnOpenDropdownTakesEveryClick) {
  Dropdown* dropdown = nullptr;
  {
    BuildScope scope;
    dropdown = AddControl<Dropdown>(rig.Root(), "Dropdown", {0, 3});
    dropdown->caption = dropdown->node->AddChild<Text>("Caption");
    dropdown->panel = dropdown->node->AddChild("Panel");
    dropdown->panel->SetLocalPosition({0, -1});
    dropdown->list = ScrollView::Build(dropdown->panel, "List", {4, 1});
    dropdown->buildRow = [](Node* row, const std::string& option, bool) {
      // Naming the row after its option lets the test tap it by that name.
      row->name = option;
      return nullptr;
    };
    dropdown->onChanged = {listener->node, "OnPosition"};
  }
  auto* behind = AddControl<Toggle>(rig.Root(), "Behind", {0, -3});
  dropdown->SetOptions({"All", "Red", "Green", "Blue"});

  rig.Tap(dropdown);
  // This lands on the toggle behind. The open dropdown takes the tap, closes without reporting a
  // choice, and the toggle stays off.
  rig.Tap(Vec2(0, -3));
  EXPECT_FALSE(dropdown->IsOpen() || behind->IsOn());
  EXPECT_THAT(listener->positions, IsEmpty());

  rig.Tap(dropdown);
  rig.Tap("Blue");
  EXPECT_THAT(rig.Texts(), ElementsAre("Blue"));
  // Blue is position 3, counted from 0, and is already chosen, so this call reports nothing; the
  // next one does.
  dropdown->SetValue(3);
  dropdown->SetValue(1);
  EXPECT_THAT(listener->positions, ElementsAre(3, 1));
}

}  // namespace
}  // namespace sb
