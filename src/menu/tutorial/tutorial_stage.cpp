/*
 * Reads the tutorial's battles from their JSON files once and hands out pointers to that one
 * shared, constant list.
 */
#include "menu/tutorial/tutorial_stage.h"

#include "base/content_file.h"

namespace sb {
namespace {

std::vector<TutorialStage> LoadStages() {
  std::vector<TutorialStage> stages;
  for (const std::filesystem::path& file : JsonFilesIn(ContentFolder() / "tutorial/stages")) {
    // This reference lasts only until the next emplace_back, which may move the stages.
    TutorialStage& stage = stages.emplace_back();
    ReadContentFile(file, stage);
    if (!stage.playerDeck || !stage.aiDeck)
      throw JsonError(file.string() + ": $: expected a playerDeck and an aiDeck");
  }
  return stages;
}

}  // namespace

std::vector<const TutorialStage*> AuthoredTutorialStages() {
  // Filled on the first call and never changed, so the pointers stay valid. If loading throws, the
  // next call loads again.
  static const std::vector<TutorialStage> kStages = LoadStages();
  std::vector<const TutorialStage*> stages;
  for (const TutorialStage& stage : kStages) stages.push_back(&stage);
  return stages;
}

}  // namespace sb
