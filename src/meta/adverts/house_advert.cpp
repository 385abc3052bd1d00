/*
 * Plays the slides one after another and reports to the advert service whether they finished or
 * were skipped. Both endings go through End, which darkens the screen before it reports.
 */
#include "meta/adverts/house_advert.h"

#include "device/device.h"
#include "engine/engine.h"
#include "menu/kit/basics.h"
#include "menu/scene/shade.h"

namespace sb {
namespace {

constexpr std::string_view kShow = "ShowSlides";
constexpr float kDissolveSeconds = 0.5f;

}  // namespace

void HouseAdvert::Play() { Start(kShow, ShowSlides()); }

void HouseAdvert::ClickSkip() {
  // After the last slide, or a first click, the show no longer runs, so further clicks cannot
  // report a second result.
  if (!IsRunning(kShow)) return;
  Stop(kShow);
  Start(End(AdvertResult::Skipped));
}

Routine HouseAdvert::ShowSlides() {
  timeBar->FillTo(1, secondsPerSlide * slides.size()).Ease(Ease::Linear);
  // With 3 seconds per slide the drift lasts 3.5, so a slide still moves while the next one fades
  // in over it.
  const float driftSeconds = secondsPerSlide + kDissolveSeconds;
  for (const Slide& slide : slides) {
    slide.root->SetActive(true);
    slide.root->SetAlpha(0);
    slide.root->FadeTo(1, kDissolveSeconds);
    slide.landscape->ScaleTo(1.08f, driftSeconds).Ease(Ease::Linear);
    slide.figure->MoveLocalXTo(0.85f * slide.figure->LocalPosition().x, driftSeconds);
    co_await Seconds(secondsPerSlide);
  }
  Start(End(AdvertResult::Finished));
}

Routine HouseAdvert::End(AdvertResult result) {
  fade->SwitchBlackAnim();
  co_await Seconds(fade->defaultTimeToSwitch);
  Device::Current().adverts.End(result);
}

}  // namespace sb
