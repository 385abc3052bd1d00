/*
 * Lays out the deck editor: a bar for decks on top, the list of all cards on the left, and a panel
 * on the right with the current deck and its warlord. Each helper creates widgets, stores those
 * that the menu needs later in its public fields, and connects their events to the menu by handler
 * name. The menu component is therefore created first, and its fields are filled in as the parts
 * are built. Handler names are plain strings, so a renamed menu method has to be renamed here as
 * well.
 */
#include "cards/content/game_content.h"
#include "menu/kit/kit.h"
#include "tools/deck_creation/menu_deck_creation.h"

namespace sb {
namespace {

// Shared by the left and right panels, so that they line up.
constexpr float kColumnY = -0.55f;
constexpr float kColumnHeight = 8.6f;
// Half a unit wider than a row, and used for both lists.
constexpr float kListWidth = kDeckCreationRow.x + 0.5f;
constexpr float kFieldHeight = 0.66f;
constexpr int kLongestName = 40;
// Four characters keep typed numbers between -999 and 9999, well within the int that ReadNumber
// parses.
constexpr int kLongestNumber = 4;

// Filled on the first call and kept until the program ends, so the pointer that each menu takes to
// it stays valid however often the scene is built.
const CardsCollection& EveryCard() {
  static const CardsCollection collection = [] {
    CardsCollection cards;
    for (const RawCardScript* card : GameContent::Get().AllCards()) cards.Add(card);
    return cards;
  }();
  return collection;
}

// One string serves as the button's node name, the last part of its text's term and the name of
// the menu method it calls. "SetHero" gives the term "DeckCreation/SetHero" and calls SetHero, so
// a new action needs a method and a term of that same name.
void AddAction(Node* parent, MenuDeckCreation* menu, const std::string& handler, Vec2 at,
               float width, ButtonKind kind = ButtonKind::Normal) {
  kit::AddButton(parent, handler,
                 {.at = at,
                  .size = {width, 0.74f},
                  .term = "DeckCreation/" + handler,
                  .kind = kind,
                  .onClick = {menu, handler}});
}

void AddDeckBar(Node* root, MenuDeckCreation* menu) {
  Node* bar = kit::AddHeader(root, {.onBack = {menu, "Back"}});
  menu->newDeckInputField = kit::AddTextField(bar, "NewDeckName",
                                              {.at = {-5.4f, 0},
                                               .size = {3.8f, kFieldHeight},
                                               .placeholder = "DeckCreation/NewDeckName",
                                               .limit = kLongestName});
  AddAction(bar, menu, "CreateDeck", {-2.2f, 0}, 2.3f);
  menu->existingDecks = kit::AddDropdown(bar, "ExistingDecks",
                                         {.at = {2.6f, 0},
                                          .size = {5.6f, kFieldHeight},
                                          .rows = 8,
                                          .onChanged = {menu, "OnExistingDeckSelected"}});
  AddAction(bar, menu, "SaveDecks", {7.1f, 0}, 2.8f);
}

void AddCardColumn(Node* root, MenuDeckCreation* menu) {
  Node* column =
      kit::AddPanel(root, "Cards", {.at = {-5.65f, kColumnY}, .size = {6.2f, kColumnHeight}});
  menu->cardNameFilter = kit::AddTextField(column, "NameFilter",
                                           {.at = {-1.25f, 3.6f},
                                            .size = {3.1f, kFieldHeight},
                                            .placeholder = "DeckCreation/NameFilter",
                                            .onChanged = {menu, "FilterCards"}});
  // "All" is the first option and the armies are added after it by ListCardsAndAbilities.
  // OnArmyFilteredChanged looks the chosen text up as an army, and the filter is lifted when none
  // is found.
  menu->armyFilter = kit::AddDropdown(column, "ArmyFilter",
                                      {.at = {1.6f, 3.6f},
                                       .size = {2.4f, kFieldHeight},
                                       .options = {"All"},
                                       .rows = 8,
                                       .onChanged = {menu, "OnArmyFilteredChanged"}});
  menu->cardListContainer = kit::AddList(column, "CardList", {.size = {kListWidth, 6.3f}});
  // This list and the deck's list each have their own group, so choosing a card to add does not
  // undo the choice of a card to remove.
  menu->cardListToggleGroup = column->Add<ToggleGroup>();
  AddAction(column, menu, "SetHero", {-1.42f, -3.6f}, 2.75f);
  AddAction(column, menu, "AddCardToDeck", {1.42f, -3.6f}, 2.75f);
}

void AddDeckColumn(Node* panel, MenuDeckCreation* menu) {
  // Group positions count from the middle of the panel: this column is centred 2.5 to the left,
  // the warlord's 2.9 to the right.
  Node* column = kit::AddGroup(panel, "Deck", {-2.5f, 0});
  menu->renameDeckInputField =
      kit::AddTextField(column, "DeckName",
                        {.at = {-1.1f, 3.6f}, .size = {3.4f, kFieldHeight}, .limit = kLongestName});
  AddAction(column, menu, "RenameCurrentDeck", {1.75f, 3.6f}, 2.1f);
  menu->deckContainer = kit::AddList(column, "DeckList", {.size = {kListWidth, 6.3f}});
  menu->deckToggleGroup = column->Add<ToggleGroup>();
  AddAction(column, menu, "RemoveCardFromDeck", {-1.42f, -3.6f}, 2.75f);
  AddAction(column, menu, "DeleteCurrentDeck", {1.42f, -3.6f}, 2.75f, ButtonKind::Danger);
}

// Derives the other names from one: "HeroAttack" gives the label "HeroAttackLabel", the term
// "DeckCreation/HeroAttack" and the handler "ChangeHeroAttack".
TextField* AddNumberField(Node* column, MenuDeckCreation* menu, const std::string& name, float x) {
  kit::AddLabel(column, name + "Label",
                {.at = {x, -0.55f},
                 .size = {1.45f, 0},
                 .term = "DeckCreation/" + name,
                 .role = Role::Caption});
  return kit::AddTextField(column, name,
                           {.at = {x, -1.15f},
                            .size = {1.4f, kFieldHeight},
                            .limit = kLongestNumber,
                            .onChanged = {menu, "Change" + name}});
}

void AddWarlordColumn(Node* panel, MenuDeckCreation* menu) {
  Node* column = kit::AddGroup(panel, "Warlord", {2.9f, 0});
  menu->heroPortrait =
      kit::AddPortrait(column, "Portrait", {.at = {0, 2.3f}, .size = {3.2f, 3.2f}});
  menu->heroName =
      kit::AddLabel(column, "Name", {.at = {0, 0.2f}, .size = {4.6f, 0}, .role = Role::Heading});
  menu->heroAttackField = AddNumberField(column, menu, "HeroAttack", -1.6f);
  menu->heroLifeField = AddNumberField(column, menu, "HeroLife", 0);
  menu->heroManaField = AddNumberField(column, menu, "HeroMana", 1.6f);
  AddAction(column, menu, "PlayCurrentDeck", {0, -3.6f}, 4.6f, ButtonKind::Primary);
  // Starts without options, unlike the army filter, so that its indices match availableAbilities
  // from 0 on. An extra entry here would shift each choice to the wrong ability.
  menu->abilities = kit::AddDropdown(column, "Abilities",
                                     {.at = {0, -2.3f},
                                      .size = {4.6f, 1.1f},
                                      .rows = 6,
                                      .opensUpwards = true,
                                      .onChanged = {menu, "OnAbilitySelected"}});
}

}  // namespace

void BuildDeckCreationScene(Node* root) {
  auto* menu = root->AddChild("MenuDeckCreation")->Add<MenuDeckCreation>();
  // Has to be set before the menu lists its cards, since ListCardsAndAbilities reads the
  // collection through this pointer.
  menu->cardsCollection = &EveryCard();
  kit::AddSceneFurniture(
      root, {.backdrop = "landscape/wooden_table", .fadesIn = false, .backAsksToQuit = true});
  AddCardColumn(root, menu);

  // Centred at 3.15 and 11.2 wide, it runs from -2.45 to 8.75. The card panel runs from -8.75 to
  // -2.55, which leaves 0.1 between them and equal margins outside.
  menu->currentDeckRoot =
      kit::AddPanel(root, "CurrentDeck", {.at = {3.15f, kColumnY}, .size = {11.2f, kColumnHeight}});
  AddDeckColumn(menu->currentDeckRoot, menu);
  AddWarlordColumn(menu->currentDeckRoot, menu);
  // Hidden until LoadCurrentDeck has a deck to show and activates it.
  menu->currentDeckRoot->SetActive(false);

  AddDeckBar(root, menu);
  menu->messagePopup = kit::AddMessagePopup(root, "MessagePopup");
}

}  // namespace sb
