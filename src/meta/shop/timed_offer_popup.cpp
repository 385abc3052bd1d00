/*
 * Plays the opening of the coffer as a timed routine. Setup stops that routine and shuts the
 * coffer, and OnOpened starts it.
 */
#include "meta/shop/timed_offer_popup.h"

namespace sb {

constexpr std::string_view kCofferAnim = "OpenCofferAnim";

void TimedOfferPopup::Setup() {
  Stop(kCofferAnim);
  closedCoffer->SetActive(true);
  openCoffer->SetActive(false);
  openCofferAnim->SetActive(false);
}

void TimedOfferPopup::OnOpened() { Start(kCofferAnim, OpenCofferAnim()); }

Routine TimedOfferPopup::OpenCofferAnim() {
  co_await Seconds(1);
  // The popup may have been closed during the wait.
  if (!IsActive()) co_return;
  closedCoffer->SetActive(false);
  openCoffer->SetActive(true);
  openCoffer->PunchScale(Vec2(0.12f), 0.4f);
  co_await Seconds(0.1f);
  openCofferAnim->SetActive(true);
}

}  // namespace sb
