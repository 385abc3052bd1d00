/*
 * Runs one export scene on a stage of its own, fed a fixed time step with no wait between frames.
 * RunTool loads the scene, finds its Exporter and steps until the exporter's workingFlag clears,
 * once after loading and once more after each key of the tool. A failure text ends the run with an
 * exception.
 */
#include "app/tool_run.h"

#include <map>
#include <stdexcept>

#include "cards/content/game_content.h"
#include "device/device.h"
#include "engine/draw/screen.h"
#include "engine/input/input_queue.h"
#include "engine/kept_language.h"
#include "engine/scene/stage.h"
#include "tools/exporters/check_cemetery_manager.h"
#include "tools/exporters/get_card_texts.h"
#include "tools/exporters/print_manager.h"

namespace sb {
namespace {

constexpr float kFrameSeconds = 0.05f;

struct Tool {
  SceneBuilder build;
  std::vector<Key> keys;  // Pressed in turn, each when the job before has ended.
};

const std::map<std::string, Tool>& Tools() {
  static const std::map<std::string, Tool> tools{
      {"card-texts", {BuildCardTextsScene, {}}},
      {"card-pages", {BuildCardPagesScene, {Key::S, Key::T, Key::D}}},
      {"log-sprites", {BuildLogSpritesScene, {}}}};
  return tools;
}

}  // namespace

std::vector<std::string> ToolNames() {
  std::vector<std::string> names;
  for (const auto& [name, tool] : Tools()) names.push_back(name);
  return names;
}

std::filesystem::path RunTool(const std::string& name, DeviceOptions deviceOptions) {
  const Tool& tool = Tools().at(name);
  Device device(std::move(deviceOptions));
  const KeptLanguage playersLanguage(device.DataFolder() / "language");  // Read, never changed.
  GameContent::Get();
  Screen::SetWindowSize(1920, 1080);
  InputQueue input;
  Stage stage({{name, tool.build}});

  const auto step = [&] {
    stage.BeginFrame(kFrameSeconds);
    input.Dispatch();
    stage.RunFrame();
  };
  Stage::LoadScene(name);
  step();
  // The scene exists only after the step above, so the search cannot come earlier.
  const auto* exporter = Stage::Find<Exporter>("Exporter");
  if (!exporter) throw std::runtime_error("the tool could not be started");

  const auto finishJob = [&] {
    // Steps before it tests, because a key just pressed reaches the scene only within a step;
    // tested first, the flag would still tell of the job before.
    do {
      step();
    } while (exporter->workingFlag);
    if (!exporter->failure.empty()) throw std::runtime_error(exporter->failure);
  };
  finishJob();
  for (const Key key : tool.keys) {
    input.PressKey(key);
    finishJob();
  }
  return exporter->screenshotsPath;
}

}  // namespace sb
