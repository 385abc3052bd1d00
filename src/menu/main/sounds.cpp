// The menu's music and its one-shot sounds.
#include "cards/art/sound_asset_collection.h"
#include "cards/settings/game_static_data.h"
#include "engine/engine.h"
#include "menu/game_menu_manager.h"
#include "menu/skin/menu_sprites.h"

namespace sb {
namespace {

// The result points into the given collection, so it lasts no longer than that does. A sound
// without a case gives null, which PlaySound reports.
const SoundAsset* Find(const SoundAssetCollection& sounds, MenuSounds sound) {
  switch (sound) {
    case MenuSounds::GemCounter: return &sounds.increasingGems;
    case MenuSounds::EventStart: return &sounds.eventStartNew;
    case MenuSounds::EventStageWon: return &sounds.eventStageWon;
    case MenuSounds::EventStageLost: return &sounds.eventStageLost;
    case MenuSounds::RevealEventPrize: return &sounds.eventRevealPrize;
    case MenuSounds::RevealEventGoldenPrize: return &sounds.eventRevealGoldenPrize;
    case MenuSounds::EventFailed: return &sounds.eventFailed;
    case MenuSounds::PayEventEntrance: return &sounds.eventPayEntrance;
    case MenuSounds::SelectItem: return &sounds.selectItem;
    case MenuSounds::CampaignMenuBg: return &sounds.campaignMenuBg;
    case MenuSounds::StartMine: return &sounds.mineStart;
    case MenuSounds::CollectMine: return &sounds.mineCollect;
    case MenuSounds::ExitScene: return &sounds.exitMenuScene;
    case MenuSounds::NormalButton: return &sounds.normalButton;
    case MenuSounds::RevealCardRare: return &sounds.cardRevealRare;
    case MenuSounds::RevealCardLegend: return &sounds.cardRevealLegend;
    case MenuSounds::RevealCardMyth: return &sounds.cardRevealMyth;
    case MenuSounds::ClickTab: return &sounds.smallButton;
    case MenuSounds::EnemyBeaten: return &sounds.unitDamage;
    default: return nullptr;
  }
}

}  // namespace

// Music, effects and silence share one source, so switching a setting replaces what plays instead
// of adding to it.
void GameMenuManager::UpdateBgMusic(CardArmy army) {
  const MenuSprites& menuSprites = MenuSprites::Get();
  const auto fadeTo = [this](Sound sound, float volume) {
    // A fade starts for a different sound or when the source is quieter than asked. Calling this
    // again for the same army at full volume therefore leaves the track running, and a source
    // already louder than the target is not turned down.
    if (bgAudioSource->Playing() != sound || bgAudioSource->Volume() < volume)
      bgAudioSource->FadeIn(sound, volume, 1);
  };
  if (GameStaticData::musicOn) {
    fadeTo(menuSprites.GetBgAudio(army), 1);
  } else if (GameStaticData::soundFxOn) {
    // With music off and effects on, the menu's effect track takes the source at 0.6.
    fadeTo(menuSprites.mainMenuSoundFx, 0.6f);
  } else {
    bgAudioSource->FadeOut(0.15f);
  }
}

void GameMenuManager::PlaySound(MenuSounds sound) {
  // Effects being off, or having no collection, is an ordinary state and returns without a log
  // entry.
  if (!GameStaticData::soundFxOn || !soundCollection()) return;
  const SoundAsset* asset = Find(*soundCollection(), sound);
  // Two cases end here: Find has no case for the sound, or the asset it found tests false.
  if (!asset || !*asset) return Log::Error("There is no menu sound {}", static_cast<int>(sound));
  buttonAudioSource->PlayOnce(asset->clip, asset->volume);
}

}  // namespace sb
