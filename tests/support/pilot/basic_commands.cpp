// The pilot's commands that know nothing of any one screen.
#include <fmt/core.h>

#include <boost/core/demangle.hpp>

#include "app/options.h"
#include "engine/input/collider.h"
#include "engine/localization.h"
#include "menu/widgets/click_widget.h"
#include "support/pilot/pilot.h"
#include "support/screen_reader.h"

namespace sb {
namespace {

using Arguments = PilotArguments;

// Once the rig exists it has its own copy of the options, already used for its start. Commands
// that go through here must therefore come before the first one that calls Game().
GameRigOptions& OptionsBeforeStart(Pilot& pilot) {
  if (pilot.HasStarted()) throw RigError("This must come before the game starts");
  return pilot.Options();
}

// Works at any time: the options keep the size for the next start, and a game that is already
// running is resized at once as well.
void Size(Pilot& pilot, Arguments& arguments) {
  const WindowOptions size = ParseWindowSize(arguments.Word());
  pilot.Options().width = size.width;
  pilot.Options().height = size.height;
  if (pilot.HasStarted()) pilot.Game().SetWindowSize(size.width, size.height);
}

void Touch(Pilot& pilot, Arguments&) { OptionsBeforeStart(pilot).touch = true; }

// Allowed while the game runs, unlike `touch`, because it counts from the next start.
// Pilot::Connect then compares it with the server's setting, and a change replaces the server and
// drops the other players.
void Developer(Pilot& pilot, Arguments&) { pilot.Options().developer = true; }

void Data(Pilot& pilot, Arguments& arguments) {
  OptionsBeforeStart(pilot).dataFolder = arguments.Word();
}

void Seed(Pilot& pilot, Arguments& arguments) {
  // A word that does not begin with a number makes std::stoull throw. Pilot::Play catches that as
  // a std::exception and reports it with its line, like a RigError.
  OptionsBeforeStart(pilot).seed = std::stoull(arguments.Word());
}

void Language(Pilot& pilot, Arguments& arguments) {
  // Called for its effect alone: it starts the game if need be, so the language is set on a
  // running game.
  pilot.Game();
  Localization::SetLanguage(arguments.Word());
}

void Scene(Pilot& pilot, Arguments& arguments) { pilot.Game().LoadScene(arguments.Word()); }

// On a game that has not started, Game() starts it first, and it is then restarted.
void Restart(Pilot& pilot, Arguments&) { pilot.Game().Restart(); }

void Tap(Pilot& pilot, Arguments& arguments) { pilot.Game().Tap(arguments.NextTarget()); }

void Hover(Pilot& pilot, Arguments& arguments) { pilot.Game().Hover(arguments.NextTarget()); }

void Press(Pilot& pilot, Arguments& arguments) { pilot.Game().Press(arguments.NextTarget()); }

void Move(Pilot& pilot, Arguments& arguments) { pilot.Game().MoveTo(arguments.NextTarget()); }

void Release(Pilot& pilot, Arguments&) { pilot.Game().Release(); }

void Hold(Pilot& pilot, Arguments& arguments) {
  // Taken in a statement of its own, because the words leave the queue from the left and the
  // seconds come second.
  const Target target = arguments.NextTarget();
  pilot.Game().Hold(target, arguments.Number(1));
}

void Drag(Pilot& pilot, Arguments& arguments) {
  // C++ does not fix the order in which the arguments of a call are evaluated, so two takers
  // inside the call to Drag could swap the ends. Separate statements keep the order of the script.
  const Target from = arguments.NextTarget();
  const Target to = arguments.NextTarget();
  pilot.Game().Drag(from, to, arguments.Number(0.25));
}

void Wheel(Pilot& pilot, Arguments& arguments) {
  const Target target = arguments.NextTarget();
  pilot.Game().Wheel(target, static_cast<float>(arguments.Number()));
}

void Type(Pilot& pilot, Arguments& arguments) { pilot.Game().Type(arguments.Word()); }

void PressKey(Pilot& pilot, Arguments& arguments) {
  const std::string name = arguments.Word();
  // ParseEnum gives nothing for an unknown name, which becomes an error that quotes the word.
  const std::optional<Key> key = ParseEnum<Key>(name);
  if (!key) throw RigError("There is no key named " + name);
  pilot.Game().PressKey(*key);
}

void Wait(Pilot& pilot, Arguments& arguments) { pilot.Game().Run(arguments.Number()); }

void WaitFor(Pilot& pilot, Arguments& arguments) {
  const Target target = arguments.NextTarget();
  // Without a second word, WaitFor gets 30 seconds.
  pilot.Game().WaitFor(target, arguments.Number(30));
}

void WaitForScene(Pilot& pilot, Arguments& arguments) {
  pilot.Game().WaitForScene(arguments.Word());
}

// Waits instead of looking once, so a script needs no `wait` before a text that is still to
// appear.
void Expect(Pilot& pilot, Arguments& arguments) { pilot.Game().WaitForText(arguments.Word()); }

// Moves the clock alone. As no frame is run, the other players do not listen meanwhile either;
// `wait` is the command for that.
void Skip(Pilot& pilot, Arguments& arguments) { pilot.Game().clock.Advance(arguments.Number()); }

void Minimise(Pilot& pilot, Arguments& arguments) {
  pilot.Game().Minimise(SpanOfSeconds(arguments.Number()));
}

void Texts(Pilot& pilot, Arguments&) {
  for (const std::string& text : pilot.Game().Texts()) fmt::print("{}\n", text);
}

void Tree(Pilot& pilot, Arguments& arguments) {
  const GameRig& game = pilot.Game();
  fmt::print("{}",
             arguments.IsEmpty() ? game.Tree() : DescribeTree(game.Find(arguments.NextTarget())));
}

// Each switched-on control: whether a press at its centre reaches it, and what it calls. A control
// without a target, or one that cannot be pressed, is marked.
void Controls(Pilot&, Arguments& arguments) {
  // An optional heading sets one listing apart from the next when a script prints several.
  if (!arguments.IsEmpty()) fmt::print("== {}\n", arguments.Word());
  for (Collider* collider : SwitchedOnColliders()) {
    const Node* node = collider->node;
    // The offset is in the node's own space, so the node's world transform turns it into the point
    // where a press on the centre would land.
    const Vec2 centre = node->WorldTransform().Apply(collider->offset);
    std::string line = PathOf(node);
    if (!collider->enabled) line += " (off)";
    if (!IsInSight(node, centre)) line += " (out of sight)";
    // The topmost collider at that point is the one that gets the press. If it is this one,
    // nothing is added; if it is another, that one covers it; null means that no collider there
    // can be reached.
    if (const Collider* topmost = Collider::TopmostAt(centre); topmost != collider) {
      line += topmost ? " (covered by " + PathOf(topmost->node) + ")" : " (out of reach)";
    }
    for (Component* component : node->Components()) {
      auto* widget = dynamic_cast<ClickWidget*>(component);
      if (!widget) {
        // Components that are no ClickWidget are listed by their bare type: sb::Thing has its last
        // colon at index 3, so substr(4) leaves Thing. A name without a colon stays whole, since
        // npos + 1 wraps round to 0. The collider itself is left out, as the line is about it.
        const std::string type = boost::core::demangle(typeid(*component).name());
        if (component != collider) line += " [" + type.substr(type.rfind(':') + 1) + "]";
        continue;
      }
      // Runs for every ClickWidget on the node, so a control with two of them shows two arrows on
      // its line.
      line += widget->target ? fmt::format(" -> {}.{}", widget->target->name, widget->message)
                             : fmt::format(" -> NO TARGET .{}", widget->message);
    }
    fmt::print("{}\n", line);
  }
}

void Shot(Pilot& pilot, Arguments& arguments) { pilot.Game().Shot(arguments.Word()); }

// Constructing an element enters a pointer to it in PilotCommand::Table(), so the array has to
// last as long as the table is used, as a static one does. Names must differ across all the
// command files, because the table keeps the first entry of a name and drops a later one.
const PilotCommand kCommands[] = {
    {"size", "WxH", "Size the window; the next scene is laid out for it", Size},
    {"touch", "", "Before the start: be a touch screen", Touch},
    {"developer", "", "Switch the developer tools on, from the next start", Developer},
    {"data", "FOLDER", "Before the start: use and keep this data folder", Data},
    {"seed", "NUMBER", "Before the start: seed the random numbers", Seed},
    {"language", "CODE", "Change the language", Language},
    {"scene", "NAME", "Load a scene", Scene},
    {"restart", "", "Quit, and start again on the same data folder", Restart},
    {"tap", "TARGET", "Press and release", Tap},
    {"hover", "TARGET", "Rest the pointer on it", Hover},
    {"press", "TARGET", "Press, and keep the button down", Press},
    {"move", "TARGET", "Move the pointer there", Move},
    {"release", "", "Let the button go", Release},
    {"hold", "TARGET [SECONDS]", "Press for a while", Hold},
    {"drag", "TARGET TARGET [SECONDS]", "Drag from one to the other", Drag},
    {"wheel", "TARGET NOTCHES", "Turn the wheel; negative leads down a list", Wheel},
    {"type", "\"TEXT\"", "Type into the field that is being edited", Type},
    {"key", "NAME", "Press Back, Enter, Tab, Backspace, ...", PressKey},
    {"wait", "SECONDS", "Let the game run", Wait},
    {"wait-for", "TARGET [SECONDS]", "Run until it is on the screen", WaitFor},
    {"wait-scene", "NAME", "Run until that scene is loaded", WaitForScene},
    {"expect", "\"TEXT\"", "Run until some text on the screen contains this", Expect},
    {"skip", "SECONDS", "Move the clock on without running a frame", Skip},
    {"minimise", "SECONDS", "Pause the game for that long", Minimise},
    {"texts", "", "Print the texts on the screen", Texts},
    {"tree", "[TARGET]", "Print the switched-on nodes", Tree},
    {"shot", "FILE.png", "Save a picture of the screen", Shot},
    {"controls", "[HEADING]",
     "Print the switched-on controls, what they call and whether a press reaches them", Controls},
};

}  // namespace
}  // namespace sb
