/*
 * Builds both story scenes and hands each story the nodes, pictures and times that it works with.
 * AddStory sets what the two share, and each builder fills in the rest. The scenes are furnished
 * with fadesIn off and their shade goes to the story, whose FadeInScene then lifts it.
 */
#include "menu/kit/kit.h"
#include "menu/tutorial/story_scenes.h"

namespace sb {
namespace {

template <class Story>
Story* AddStory(Node* root, const char* name, Shade* fade, const char* music) {
  auto* story = root->AddChild(name)->Add<Story>();
  story->shade = fade;
  story->bgAudio = story->node->template Add<AudioSource>(AudioSource::Kind::Music);
  story->music = {Sound(music), 0.6f};
  return story;
}

// Returns the words, not the paper. PreTutorialManager reaches the paper as the text's parent, so
// the label must stay its direct child. A paper of 6.4 by 1.7 leaves 5.6 by 0.9 for the words.
Text* AddSpeech(Node* root, const char* name, Vec2 at, Vec2 size) {
  Sprite* paper = kit::AddPanel(root, name, {.at = at, .size = size, .kind = PanelKind::Parchment});
  return kit::AddLabel(paper, "Text", {.size = size - 0.8f, .role = Role::Ink, .fontSize = 0.46f});
}

}  // namespace

void BuildPreTutorialScene(Node* root) {
  const kit::SceneFurniture scene = kit::AddSceneFurniture(
      root, {.backdrop = "landscape/marching_army", .brightness = 0.8f, .fadesIn = false});
  auto* story =
      AddStory<PreTutorialManager>(root, "PreTutorialManager", scene.fade, "music/suspense");

  story->charFar = kit::AddGroup(root, "Lookout", {5.6f, 2.4f});
  kit::AddPortrait(story->charFar, "Portrait",
                   {.size = {2.6f, 2.6f}, .picture = "portrait/levy_spearman", .round = true});
  story->textFar = AddSpeech(root, "FarSpeech", {0.8f, 2.4f}, {6.4f, 1.7f});
  story->charNear = kit::AddPicture(
      root, "Mascot", {.at = {-5.4f, -2.2f}, .size = {5.6f, 5.6f}, .picture = "tips/mascot"});
  story->textNear = AddSpeech(root, "NearSpeech", kit::Bottom(2.4f, 2.5f), {9.6f, 2.6f});
}

void BuildPostTutorialScene(Node* root) {
  const Picture knightCastle("landscape/hill_castle");
  const kit::SceneFurniture scene = kit::AddSceneFurniture(
      root, {.backdrop = knightCastle, .brightness = 0.95f, .fadesIn = false});
  auto* story =
      AddStory<PostTutorialManager>(root, "PostTutorialManager", scene.fade, "music/triumph");
  // The story also fades its music over this time when it leaves for the main menu.
  story->interStepDuration = 0.5f;
  story->stepDuration = 7;
  story->bg = scene.backdrop;
  story->knightCastleBg = knightCastle;
  story->vampireCastleBg = Picture("menu_bg/vampires");
  story->orcCastleBg = Picture("tutorial/castle_orcs");

  const Vec2 at = kit::Bottom(0, 2.1f);
  story->textBg = kit::AddPanel(root, "Parchment",
                                {.at = at, .size = {12.6f, 2.6f}, .kind = PanelKind::Parchment});
  // Stands beside the parchment in the tree, not under it: the story scales the parchment's width
  // from zero, which would squeeze words that hung on it.
  story->textNear = kit::AddLabel(
      root, "Message", {.at = at, .size = {11.4f, 1.9f}, .role = Role::Ink, .fontSize = 0.48f});
}

}  // namespace sb
