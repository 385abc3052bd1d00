/*
 * Lays out the popup from the emblem down to the button and gives RankUpPopup the widgets that its
 * Setup fills; until then the emblem has no picture and the league no text.
 */
#include "menu/kit/kit.h"
#include "meta/ranks/rank_up_popup.h"

namespace sb {

RankUpPopup* BuildRankUpPopup(Node* parent, const kit::Action& onClose) {
  constexpr Vec2 kEmblemAt{0, 1.1f};

  BuildScope scope;
  auto* popup = kit::AddPopup<RankUpPopup>(
      parent, "RankUpPopup",
      {.size = {7.6f, 7.8f}, .title = "MainMenu/Leagues/RankUpTitle", .sound = PopupSound::prize});
  Node* panel = popup->node;

  Node* rays = panel->AddChild<Particles>("Rays", Effect("common/rays"));
  rays->SetLocalPosition(kEmblemAt);
  rays->SetScale(1.3f);
  popup->rankIcon = kit::AddPicture(panel, "Emblem", {.at = kEmblemAt, .size = {3.6f, 3.6f}});
  // A child of the emblem, so it goes wherever the emblem goes, while the rays belong to the
  // panel.
  popup->rankIcon->AddChild<Particles>("Twinkle", Effect("common/twinkle"))->SetScale(1.6f);

  popup->currentRank = kit::AddCounter(panel, "Rating", {.at = {0, -1.15f}, .icon = Icon::Trophy});
  popup->divisionText =
      kit::AddLabel(panel, "League",
                    {.at = {0, -1.95f}, .size = {6.6f, 0}, .role = Role::Title, .fontSize = 0.52f});
  // A click does just what the caller passed in, so closing the popup is up to that action.
  kit::AddButton(
      panel, "Ok",
      {.at = {0, -2.95f}, .term = "Popup/Ok", .kind = ButtonKind::Primary, .onClick = onClose});
  return popup;
}

}  // namespace sb
