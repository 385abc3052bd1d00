// The mascot's guides to what the player sees for the first time.
#include <optional>

#include "collection/warlords/choose_hero_manager.h"
#include "engine/draw/sprite.h"
#include "engine/engine.h"
#include "menu/game_menu_manager.h"
#include "menu/kit/kit.h"
#include "menu/popups/popup_menu.h"
#include "menu/scene/blocking_overlay.h"
#include "menu/skin/menu_anims.h"
#include "menu/skin/menu_sprites.h"
#include "menu/tips/varoriz_tip_script.h"
#include "meta/events/menu_timed_events.h"
#include "meta/shop/shop_database.h"
#include "player/player_data_manager.h"

namespace sb {

void GameMenuManager::StartGuides() {
  if (!playerData->mainMenuTipSeenFlag) {
    ShowNamePopup();
    Start(ShowMenuTips(MainMenuTipLibrary::Get().mainMenuFirstTimeTips, true));
    playerData->mainMenuTipSeenFlag = true;
    playerData->UploadOnlineTipsStatus(false);
    playerData->shopDatabase->OnStartOffer("Introductory bundle", false);
  } else if (playerData->GetHighestWarlordLevel() <= 1) {
    ShowFirstSessionAnim();
  }

  if (IsWarlordGuideDue()) {
    Start(ShowChangeWarlordsFirstTime());
  } else if (playerData->firstMineUnlocked) {
    Start(ShowMinesFirstTime());
  }
}

bool GameMenuManager::IsWarlordGuideDue() const {
  return !playerData->changeWarlordTipSeenFlag && playerData->ownedHeroCollection.size() >= 2;
}

void GameMenuManager::ShowTipsOnce(bool& seenFlag, const std::vector<TutorialTip>& tips,
                                   std::function<bool()> explains, Node* explained) {
  if (std::exchange(seenFlag, true)) return;
  Start(ShowMenuTips(tips, false, std::move(explains), explained));
  playerData->UploadOnlineTipsStatus(false);
}

namespace {

constexpr float kClearance = 0.12f;
// That of the main menu's top bar, along the view's top edge.
constexpr float kTopBarHeight = 1.1f;

// The smallest upright box around every picture of it that is shown.
std::optional<Rect> DrawnArea(const Node* node) {
  std::optional<Rect> area;
  const auto add = [&](const Rect& more) {
    if (!area) {
      area = more;
      return;
    }
    const Vec2 low = glm::min(area->Min(), more.Min()), high = glm::max(area->Max(), more.Max());
    area = Rect{(low + high) / 2.0f, high - low};
  };
  if (const auto* sprite = dynamic_cast<const Sprite*>(node); sprite && sprite->GetPicture())
    add(sprite->WorldArea());
  for (const Node* child : node->Children()) {
    if (!child->IsActive()) continue;
    if (const auto inner = DrawnArea(child)) add(*inner);
  }
  return area;
}

// Where a screen stands while a guide explains it: above the guide's band and below the top bar,
// whose counters are drawn over popups. A view is made smaller where the view is too short for it
// there. A popup keeps the size that it opened to: where the top bar leaves it too little room, the
// bar steps up out of the view while the guide speaks, and the popup rises as far as the view's top
// lets it, so that where the view is too short even then, as at 16:9, the guide speaks over its
// lower edge, below its words.
struct GuidePose {
  Vec2 position{};
  Vec2 scale{1, 1};
  float barRise = 0;  // How far the top bar steps up.
};

std::optional<GuidePose> PoseAboveTheGuide(const Node* screen, const Node* topBar) {
  const std::optional<Rect> area = DrawnArea(screen);
  const float bottom = GuideBand().Max().y + kClearance;
  if (!area || area->Min().y >= bottom) return std::nullopt;
  const float ceiling = kit::View().Max().y - kTopBarHeight - kClearance;
  if (screen->GetInParents<PopupMenu>()) {
    const float wanted = bottom - area->Min().y;
    GuidePose pose{screen->LocalPosition(), screen->Scale()};
    float rise = std::min(wanted, ceiling - area->Max().y);
    const std::optional<Rect> bar = topBar ? DrawnArea(topBar) : std::nullopt;
    if (rise < wanted && bar) {
      rise = std::min(wanted, kit::View().Max().y - kClearance - area->Max().y);
      pose.barRise = kit::View().Max().y - bar->Min().y + kClearance;
    }
    if (rise <= 0) return std::nullopt;
    pose.position += Vec2{0, rise};
    return pose;
  }
  const float top = std::min(ceiling, bottom + area->size.y);
  const float scale = std::min(1.0f, (top - bottom) / area->size.y);
  // Grown from the screen's own origin: its parents stand still and unscaled by now.
  const Vec2 origin = screen->WorldPosition();
  const Vec2 centre = origin + (area->centre - origin) * scale;
  const Vec2 shift{area->centre.x - centre.x, bottom + area->size.y * scale / 2 - centre.y};
  return GuidePose{screen->LocalPosition() + shift, screen->Scale() * scale};
}

}  // namespace

Routine GameMenuManager::ShowMenuTips(std::vector<TutorialTip> tips, bool showFirstSessionAnim,
                                      std::function<bool()> explains, Node* explained) {
  co_await Seconds(0.3f);
  co_await Until(
      [this] { return !blockingOverlay()->isSpinning && !IsShown(chooseNamePopup) && !tipsOpen; },
      0.5f);
  // A popup that is still opening is measured once it stands still at its full size.
  if (explained) {
    std::optional<Transform> last;
    co_await Until(
        [&] {
          const Transform now = explained->WorldTransform();
          return std::exchange(last, now) == now || (explains && !explains());
        },
        0.05f);
  }

  if (!explains || explains()) {
    tipsOpen = true;
    varorizTip =
        BuildVarorizTip(Stage::SceneRoot(), MascotInput::Blocks, GuideMascot(GuideSpeechEnd()));
    varorizTip->explains = std::move(explains);
    Ref<Node> screen = explained;
    const GuidePose before{explained ? explained->LocalPosition() : Vec2{},
                           explained ? explained->Scale() : Vec2{1, 1}};
    Ref<Node> bar = topBar;
    const Vec2 barAt = bar ? bar->LocalPosition() : Vec2{};
    const std::optional<GuidePose> pose =
        explained ? PoseAboveTheGuide(explained, topBar) : std::nullopt;
    const float seconds = varorizTip->fadeDuration;
    if (pose) {
      explained->MoveLocalTo(pose->position, seconds).Ease(Ease::OutCubic);
      explained->ScaleTo(pose->scale, seconds).Ease(Ease::OutCubic);
      if (pose->barRise > 0)
        bar->MoveLocalTo(barAt + Vec2{0, pose->barRise}, seconds).Ease(Ease::OutCubic);
    }
    co_await varorizTip->ShowTipSequence(tips);
    varorizTip->node->Destroy();
    if (pose && pose->barRise > 0 && bar) {
      bar->KillTweens();
      bar->MoveLocalTo(barAt, seconds).Ease(Ease::InOutCubic);
    }
    if (pose && screen) {
      screen->KillTweens();
      if (screen->IsActiveInTree()) {
        screen->MoveLocalTo(before.position, seconds).Ease(Ease::InOutCubic);
        screen->ScaleTo(before.scale, seconds).Ease(Ease::InOutCubic);
      } else {
        screen->SetLocalPosition(before.position);
        screen->SetScale(before.scale);
      }
    }
    tipsOpen = false;
  }
  if (showFirstSessionAnim) ShowFirstSessionAnim();
}

void GameMenuManager::ShowFirstSessionAnim() {
  firstSessionAnim->SetActive(true);
  firstSessionAnim->SetupArmy(CurrentArmy(), MenuSprites::Get());
}

Routine GameMenuManager::ShowChangeWarlordsFirstTime() {
  co_await Until([this] { return !IsBusy() && !IsShown(eventsPopup); }, 0.1f);
  if (playerData->changeWarlordTipSeenFlag) co_return;
  ClickChangeHero();
  ShowTipsOnce(
      playerData->changeWarlordTipSeenFlag, MainMenuTipLibrary::Get().changeWarlordTips,
      [this] { return IsShown(chooseHeroManager); }, chooseHeroManager->stage);
}

Routine GameMenuManager::ShowMinesFirstTime() {
  co_await Until([this] { return !IsBusy(); }, 0.3f);
  if (!playerData->firstMineUnlocked) co_return;
  ClickQuest();
  co_await ShowMenuTips(
      MainMenuTipLibrary::Get().mineTips, false, [this] { return questPopup->IsShowing(); },
      questPopupBody);
}

}  // namespace sb
