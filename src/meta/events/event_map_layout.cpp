// The map of the six realms, and a button for each of its places.
#include "menu/kit/kit.h"
#include "meta/events/event_button_slot.h"
#include "meta/events/menu_timed_events.h"
#include "meta/events/portal_script.h"

namespace sb {
namespace {

// Builds the map of the events popup: its picture, the portal, a slot for each row of kPlaces and
// the epic mode button. AddEventMap walks the table, and AddSlot assembles one marker with its
// light, icon, lock and labels. The finished slots go into the popup's eventButtonSlots in table
// order. Clicks are bound by method name, to ClickDungeonItem on the slot and ClickEpicMode on the
// popup, so renaming either method means changing the string here.
constexpr Vec2 kMapSize{10, 7.5f};
constexpr Vec2 kMarkerSize{0.84f, 0.84f};

// In the pixels of events/map.svg.
struct Place {
  EventLocation location;
  Vec2 pixel;
};

using enum EventLocation;
// A new place needs just a row here, with its centre measured on the drawing. Each location stands
// once, since every row makes its own button.
constexpr Place kPlaces[] = {
    {Tundra, {425, 88}},         {NorthEastMountains, {745, 112}},
    {WestMountains, {180, 150}}, {NorthPlains, {565, 165}},
    {Mountains, {325, 195}},     {Lava, {880, 200}},
    {Rift, {735, 262}},          {CentralRift, {590, 290}},
    {Elf2, {112, 292}},          {CentralPlains, {430, 310}},
    {Forest, {255, 325}},        {EastPlains2, {858, 360}},
    {EastPlains, {695, 410}},    {Elf, {140, 435}},
    {City, {525, 432}},          {Plains, {345, 452}},
    {Vampire2, {835, 532}},      {Vampire, {690, 560}},
    {Necromancer, {430, 585}},   {Orc, {275, 588}},
    {Orc2, {135, 612}},          {Necromancer2, {555, 645}},
};
// The portal has its own script instead of a slot, so it stays out of the table.
constexpr Vec2 kPortalPixel{672, 212};

// A unit is 100 pixels, the origin lies in the middle of the map and y points up. City at {525,
// 432} becomes {5.25 - 5, 3.75 - 4.32} = {0.25, -0.57}.
Vec2 OnMap(Vec2 pixel) { return {pixel.x / 100 - kMapSize.x / 2, kMapSize.y / 2 - pixel.y / 100}; }

void AddSelectionArrow(Node* selectedLook) {
  Sprite* arrow =
      kit::AddPicture(selectedLook, "Arrow",
                      {.at = {0, 0.62f}, .size = {0.42f, 0.42f}, .picture = "events/pointer"});
  // Bobs between 0.62, where it is placed, and 0.72 for as long as it exists.
  arrow->MoveLocalYTo(0.72f, 0.6f).Ease(Ease::InOutSine).Loops(kForever, LoopType::Yoyo);
}

void AddSlotLabels(EventButtonSlot* slot) {
  Sprite* plate = kit::AddPanel(
      slot->node, "TimeLeft", {.at = {0, -0.6f}, .size = {1.62f, 0.42f}, .kind = PanelKind::Glass});
  slot->timeLeftText =
      kit::AddLabel(plate, "Text", {.size = {1.5f, 0}, .role = Role::Label, .fontSize = 0.26f});
  // This holds the tag picture and not its label, so that hiding it takes the caption along. The
  // time label above is kept directly because its text changes.
  slot->newEventText = kit::AddPicture(
      slot->node, "New", {.at = {0.52f, 0.36f}, .size = {0.9f, 0.36f}, .picture = "events/tag"});
  kit::AddLabel(
      slot->newEventText, "Text",
      {.size = {0.8f, 0}, .term = "MainMenu/Events/New", .role = Role::Label, .fontSize = 0.26f});
}

EventButtonSlot* AddSlot(Node* map, const Place& place, MenuTimedEvents* popup) {
  Node* root = kit::AddGroup(map, EnumName(place.location), OnMap(place.pixel));
  auto* slot = root->Add<EventButtonSlot>();
  slot->manager = popup;
  slot->mapLocation = place.location;
  slot->activeEventLight = root->AddChild<Particles>("Running", Effect("events/running"));
  kit::AddPicture(
      root, "Shadow",
      {.at = {0, -0.06f}, .size = kMarkerSize * 1.7f, .picture = "ui/halo", .tint = kBlack});
  // Both faces are the same picture. What tells a selected marker apart is the ring and the arrow,
  // which hang on the pressed sprite below and so appear and vanish with it.
  slot->switchableButton =
      kit::AddButton<ClickButtonNavigationSwitchableInt>(root, "Marker",
                                                         {.size = kMarkerSize,
                                                          .kind = ButtonKind::Round,
                                                          .face = "events/marker",
                                                          .pressedFace = "events/marker",
                                                          .sound = ButtonSounds::none,
                                                          .onClick = {slot, "ClickDungeonItem"}});
  Sprite* selectedLook = slot->switchableButton->pressedSprite;
  kit::AddPicture(selectedLook, "Ring",
                  {.size = kMarkerSize * 1.45f, .picture = "events/selection"});
  AddSelectionArrow(selectedLook);

  // No picture is given here, because the icon depends on the event that takes this place.
  slot->tournamentIcon = kit::AddPicture(root, "Icon", {.size = kMarkerSize});
  slot->blockedEventSprite =
      kit::AddPicture(root, "Lock", {.size = kMarkerSize, .picture = "events/icon_locked"});
  // A child of the lock, so the level is seen only together with it.
  slot->blockLevelText = kit::AddLabel(
      slot->blockedEventSprite, "Level",
      {.at = {0, -0.08f}, .size = {0.42f, 0}, .role = Role::Number, .fontSize = 0.3f});
  AddSlotLabels(slot);
  return slot;
}

}  // namespace

void AddEventMap(Node* parent, MenuTimedEvents* popup) {
  // The picture is a little larger than kMapSize, but OnMap keeps to kMapSize. Changing the margin
  // therefore moves no marker.
  Sprite* map = kit::AddPortrait(parent, "Map", {.size = kMapSize + 0.1f, .picture = "events/map"});
  auto* portal = kit::AddGroup(map, "Portal", OnMap(kPortalPixel))->Add<PortalScript>();
  portal->portalOpen = Effect("events/portal_open");
  portal->portalIdle = Effect("events/portal_idle");
  portal->portalClose = Effect("events/portal_close");

  // Slots are appended and the list is not cleared, so a popup gets its map once. A second call
  // would add a second set.
  for (const Place& place : kPlaces) popup->eventButtonSlots.push_back(AddSlot(map, place, popup));
  // Placed in map units: the right edge is at 3.4 + 1.4 = 4.8 and the lower edge at -3.18 - 0.38 =
  // -3.56, just inside the map's 5 and -3.75.
  popup->epicModeButton =
      kit::AddButton<ClickButtonSwitchable>(map, "EpicMode",
                                            {.at = {3.4f, -3.18f},
                                             .size = {2.8f, 0.76f},
                                             .term = "MainMenu/Events/EpicMode",
                                             .icon = Icon::Skull,
                                             .pressedFace = "ui/button_red",
                                             .sound = ButtonSounds::none,
                                             .onClick = {popup, "ClickEpicMode"}});
}

}  // namespace sb
