/*
 * Turns sound names into voices. A Voice is shared by the source that plays it and the mixer:
 * StartVoice fills one in and passes it to the Mixer when there is one, and its `ended` flag, set
 * from either side, tells both that it is over.
 */
#include "engine/audio/audio.h"

#include <unordered_map>

#include "base/json.h"
#include "base/log.h"
#include "engine/art.h"
#include "engine/audio/mixer.h"
#include "engine/catalog.h"

namespace sb {
namespace {

std::function<void(Sound)> listener;
// The latest music, whichever source holds it. Being weak, this does not keep a finished voice
// alive.
std::weak_ptr<Voice> music;

const Catalog<std::string>& Manifest() {
  static const auto manifest = ReadCatalog<std::string>("sounds");
  return manifest;
}

// Empty, and logged once, for a sound that is missing.
const std::filesystem::path& FileOf(Sound sound) {
  // Growing an unordered_map leaves its elements in place, so the returned reference stays good.
  static std::unordered_map<const void*, std::filesystem::path> files;
  const auto [slot, isNew] = files.try_emplace(sound.Identity());
  if (isNew) {
    const auto entry = Manifest().find(sound.Name());
    std::error_code error;
    if (entry != Manifest().end() && is_regular_file(ArtPackageFolder() / entry->second, error)) {
      slot->second = ArtPackageFolder() / entry->second;
    } else {
      Log::Warning("The sound {} is missing", sound.Name());
    }
  }
  return slot->second;
}

// Without a mixer or a file nothing is played, but the voice is still returned and the listener
// still told.
std::shared_ptr<Voice> StartVoice(Sound sound, float volume, bool isMusic, bool loops) {
  auto voice = std::make_shared<Voice>();
  voice->sound = sound;
  voice->file = FileOf(sound);
  voice->isMusic = isMusic;
  voice->loops = loops;
  voice->volume = volume;
  if (Mixer::Current() && !voice->file.empty()) Mixer::Current()->Play(voice);
  if (listener) listener(sound);
  return voice;
}

void EndVoice(const std::shared_ptr<Voice>& voice) {
  // The exchange lets only the first ending through, so a voice that has already run out causes no
  // further update.
  if (voice && !voice->ended.exchange(true) && Mixer::Current()) Mixer::Current()->Update(voice);
}

}  // namespace

bool Exists(Sound sound) { return sound && !FileOf(sound).empty(); }

std::vector<Sound> AllSounds() { return IdsIn<Sound>(Manifest()); }

void Audio::PlayOnce(Sound sound, float volume) {
  if (sound) StartVoice(sound, volume, false, false);
}

void Audio::SetListener(std::function<void(Sound)> value) { listener = std::move(value); }

void AudioSource::Play(Sound sound, float newVolume, bool loop) {
  // Comes before the checks, so playing the empty sound stops the old one.
  StopPlaying();
  volume = newVolume;
  if (!sound || IsDestroyed()) return;
  // The old music may belong to another source, which then finds its voice ended.
  if (kind == Kind::Music) EndVoice(music.lock());
  voice = StartVoice(sound, volume, kind == Kind::Music, loop);
  if (kind == Kind::Music) music = voice;
}

void AudioSource::FadeIn(Sound sound, float target, float seconds, bool loop) {
  // Sets `volume` to 0, where the tween in FadeTo begins.
  Play(sound, 0, loop);
  FadeTo(target, seconds);
}

void AudioSource::FadeOut(float seconds) {
  FadeTo(0, seconds).OnComplete(this, &AudioSource::StopPlaying);
}

Tween AudioSource::FadeTo(float target, float seconds) {
  // Two running fades would both keep setting the volume.
  fade.Kill();
  fade = Tween::Number(this, volume, target, seconds, [this](float value) { SetVolume(value); });
  return fade.Ease(Ease::Linear);
}

void AudioSource::StopPlaying() {
  fade.Kill();
  EndVoice(std::exchange(voice, nullptr));
}

bool AudioSource::IsPlaying() const { return voice && !voice->ended; }

Sound AudioSource::Playing() const { return IsPlaying() ? voice->sound : Sound(); }

void AudioSource::SetVolume(float value) {
  volume = value;
  if (!IsPlaying()) return;
  voice->volume = value;
  if (Mixer::Current()) Mixer::Current()->Update(voice);
}

void AudioSource::OnDisabled() { StopPlaying(); }
void AudioSource::OnDestroyed() { StopPlaying(); }

}  // namespace sb
