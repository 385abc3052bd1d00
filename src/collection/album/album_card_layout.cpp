/*
 * Builds the node tree of an album card: the face first, then the second copy and the deck plaque
 * as its children. Both start hidden until SetCardCopies and SetCardInDeck decide whether they
 * show.
 */
#include "collection/album/album_card.h"
#include "menu/kit/kit.h"

namespace sb {

AlbumCard* BuildAlbumCard(Node* parent, std::string name, Vec2 at, float scale) {
  BuildScope scope;
  auto* card = AddCardFace<AlbumCard>(parent, std::move(name));
  card->node->SetLocalPosition(at);
  card->node->SetScale(scale);
  card->AddNewLabel();
  card->cardLight->SetTint(theme::kGold);

  // Gets no picture here, since SetCardCopies copies the frame's. The small shift and turn keep
  // its outline from coinciding with the frame's.
  card->multiCopies = card->node->AddChild<Sprite>("SecondCopy");
  card->multiCopies->SetLocalPosition({0.13f, 0.04f});
  card->multiCopies->SetRotation(-3);
  card->multiCopies->SetActive(false);

  card->inDeckPlaque = kit::AddPanel(
      card->node, "InDeck", {.at = {1.02f, 0.52f}, .size = {1, 0.6f}, .kind = PanelKind::Plate});
  card->inDeckPlaque->SetOrder(19);
  card->inDeckPlaque->SetActive(false);
  kit::AddPicture(card->inDeckPlaque, "Icon",
                  {.at = {-0.19f, 0}, .size = Vec2(0.44f), .picture = Icon::Cards});
  card->inDeckText =
      kit::AddLabel(card->inDeckPlaque, "Count", {.at = {0.23f, 0}, .role = Role::Number});
  return card;
}

}  // namespace sb
