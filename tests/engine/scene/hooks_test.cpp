/*
 * Each probe writes the hooks it receives into the fixture's one trace, so the expected lists
 * check the order between nodes as well as within one. TakeTrace empties it between steps, and a
 * later list then holds just what followed. The last test compares transforms instead.
 */
#include "engine/scene/stepped_stage.h"

namespace sb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Probe : Component {
  explicit Probe(std::vector<std::string>& trace) : trace(trace) {}

  void Note(const std::string& hook) { trace.push_back(node->name + " " + hook); }
  void OnCreated() override { Note("created"); }
  void OnEnabled() override { Note("on"); }
  void OnStarted() override { Note("started"); }
  void OnFrame() override { Note("frame"); }
  void OnDisabled() override { Note("off"); }
  void OnDestroyed() override { Note("destroyed"); }
  void OnPaused() override { Note("paused"); }
  void OnResumed() override { Note("resumed"); }

  void Pick(int number) { Note(std::to_string(number)); }
  Handlers GetHandlers() override { return {SB_HANDLER(Pick)}; }

  std::vector<std::string>& trace;
};

using Hooks = SteppedStage;

TEST_F(Hooks, AnOldSceneGoesFirstAndTheNewOneStartsWholeInTreeOrder) {
  NewNode("old")->Add<Probe>(trace);
  NewNode("kept")->MakePersistent();
  Step();
  buildNext = [this](Node* root) {
    Node* a = root->AddChild("a");
    // This probe is added before a's, yet a is expected first: hooks follow the tree, not the
    // order of Add.
    root->AddChild("b")->Add<Probe>(trace);
    a->Add<Probe>(trace);
    root->AddChild("hidden")->Add<Probe>(trace)->SetActive(false);
  };
  // The load waits for the next step, in which the old scene still gets a frame before it is taken
  // down.
  Stage::LoadScene("Next");
  TakeTrace();
  Step();
  EXPECT_THAT(TakeTrace(), ElementsAre("old frame", "old off", "old destroyed", "a created",
                                       "b created", "a on", "b on", "a started", "b started"));
  EXPECT_TRUE(Stage::Find("kept"));

  Stage::Find("b")->SetActive(false);
  // This node was off from the time it was built, so even its created hook comes only now.
  Stage::Find("hidden")->SetActive(true);
  Step();
  EXPECT_THAT(TakeTrace(), ElementsAre("b off", "hidden created", "hidden on", "hidden started",
                                       "a frame", "hidden frame"));
}

TEST_F(Hooks, ATemplateIsCreatedAtOnceButStartsOnlyWhenItIsOn) {
  Probe* card = nullptr;
  {
    // Hooks are held back while the scope is open. Afterwards created and on arrive without a
    // step, but started needs one.
    BuildScope scope;
    card = NewNode("card")->Add<Probe>(trace);
    EXPECT_THAT(trace, IsEmpty());
  }
  card->SetActive(false);
  Step();
  EXPECT_THAT(TakeTrace(), ElementsAre("card created", "card on", "card off"));
  card->SetActive(true);
  Step();
  card->node->Send("Pick", 7);
  EXPECT_THAT(TakeTrace(), ElementsAre("card on", "card started", "card frame", "card 7"));
}

TEST_F(Hooks, ThereIsNoResumeWithoutAPause) {
  NewNode("n")->Add<Probe>(trace);
  TakeTrace();
  // Only a change counts: the first false, the second true and the last false add nothing.
  for (const bool paused : {false, true, true, false, false}) stage.SetPaused(paused);
  EXPECT_THAT(trace, ElementsAre("n paused", "n resumed"));
}

TEST_F(Hooks, ReparentingKeepsTheWorldPose) {
  Node* holder = NewNode();
  holder->SetLocalPosition({3, 1});
  holder->SetRotation(90);
  holder->SetScale(2);
  Node* card = NewNode();
  card->SetLocalPosition({3, 5});
  card->SetParent(holder);
  // The card is (0, 4) away from the holder. Turned back by 90 degrees that is (4, 0), and divided
  // by the scale of 2 it is (2, 0).
  EXPECT_LT(glm::distance(card->LocalPosition(), Vec2(2, 0)), 1e-5);
  EXPECT_LT(glm::distance(card->WorldTransform().Apply({1, 0}), Vec2(4, 5)), 1e-5);
}

}  // namespace
}  // namespace sb
