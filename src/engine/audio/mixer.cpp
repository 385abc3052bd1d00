/*
 * Plays voices through SDL_mixer. Mixer's methods only post tasks to its `thread`, where Card
 * makes the SDL calls. Card gives a voice one of the effect channels or the music's place, and
 * records it twice: `voices` owns it, while `sounding` is what SDL's callbacks empty when the
 * sound ends. The voice's `ended` flag carries that news back to the game.
 */
#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>

#include "base/log.h"
#include "base/math.h"
#include "engine/c_handle.h"

namespace sb {
namespace {

constexpr int kChannels = 24;
constexpr int kBufferSamples = 1024;
// 24 MiB of decoded samples. It is checked before a load, so the total can go past it.
constexpr std::size_t kDecodedBudget = 24 << 20;

Mixer* current = nullptr;

// SDL's audio thread reports here. The last place is the music's.
constexpr int kMusicChannel = kChannels;
// Effects use places 0 to 23 and music uses 24. Atomic, because the audio thread empties places
// while Card looks for free ones.
std::array<std::atomic<Voice*>, kChannels + 1> sounding;

void MarkEnded(int channel) {
  // Taking and emptying in one step means that a voice's end is reported once; an empty place is
  // ignored.
  if (Voice* voice = sounding[channel].exchange(nullptr)) voice->ended = true;
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Left alone, ALSA fills the terminal with complaints on a machine without a sound card.
void QuietenAlsa() {
  using Handler = decltype(&IgnoreAlsaError);
  static void* const alsa = SDL_LoadObject("libasound.so.2");
  void* const setHandler = alsa ? SDL_LoadFunction(alsa, "snd_lib_error_set_handler") : nullptr;
  if (setHandler) reinterpret_cast<int (*)(Handler)>(setHandler)(IgnoreAlsaError);
}

int LevelOf(const Voice& voice) {
  // MIX_MAX_VOLUME is 128, so 0.5 gives 64 and 1.5 is held at 128.
  return RoundToInt(std::clamp(voice.volume.load(), 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

}  // namespace

class Mixer::Card {
 public:
  ~Card() {
    if (!isOpen) return;
    // Playback stops before the music and chunks are freed, and they are freed before the audio
    // closes.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    music.reset();
    chunks.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void Open() {
    QuietenAlsa();
    isOpen = Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
    if (!isOpen) return Log::Info("The game is silent: {}", Mix_GetError());
    Mix_AllocateChannels(kChannels);
    Mix_ChannelFinished(MarkEnded);
    Mix_HookMusicFinished([] { MarkEnded(kMusicChannel); });
  }

  void Play(const std::shared_ptr<Voice>& voice) {
    // A voice may have been stopped while its task was waiting.
    if (!isOpen || voice->ended) return;
    if (!(voice->isMusic ? PlayMusic(voice) : PlayEffect(voice))) voice->ended = true;
  }

  void Update(const std::shared_ptr<Voice>& voice) {
    // A voice that was never assigned, or whose place went to another, is not found. The result is
    // then 25 and neither branch runs.
    const int channel = std::ranges::find(voices, voice) - voices.begin();
    if (channel < kChannels) {
      voice->ended ? Mix_HaltChannel(channel) : Mix_Volume(channel, LevelOf(*voice));
    } else if (channel == kMusicChannel) {
      voice->ended ? Mix_HaltMusic() : Mix_VolumeMusic(LevelOf(*voice));
    }
  }

  void SetPaused(bool value) {
    if (!isOpen) return;
    paused = value;
    paused ? Mix_Pause(-1) : Mix_Resume(-1);
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
  }

 private:
  using Chunk = CHandle<Mix_Chunk, Mix_FreeChunk>;

  void Assign(int channel, const std::shared_ptr<Voice>& voice) {
    // The raw pointer changes first, so `sounding` does not point to the old voice when the next
    // line releases it.
    sounding[channel] = voice.get();
    voices[channel] = voice;
  }

  bool PlayMusic(const std::shared_ptr<Voice>& voice) {
    // Halting reports the old music through the finished hook, so its voice has ended before the
    // new one takes the place.
    Mix_HaltMusic();
    music.reset(Mix_LoadMUS(voice->file.c_str()));
    if (!music) return Unreadable(*voice);
    Assign(kMusicChannel, voice);
    Mix_VolumeMusic(LevelOf(*voice));
    // For music 1 means one play, whereas Mix_PlayChannel counts repeats, so there 0 means one
    // play. In both, -1 loops for ever.
    if (Mix_PlayMusic(music.get(), voice->loops ? -1 : 1) != 0) return Unreadable(*voice);
    if (paused) Mix_PauseMusic();
    return true;
  }

  bool PlayEffect(const std::shared_ptr<Voice>& voice) {
    Mix_Chunk* chunk = Decoded(voice->file);
    if (!chunk) return Unreadable(*voice);
    for (int channel = 0; channel < kChannels; ++channel) {
      // With all 24 channels taken the loop runs out, and the effect is dropped and marked ended
      // by Play.
      if (sounding[channel]) continue;
      Mix_Volume(channel, LevelOf(*voice));
      // Waits for the audio thread, which may still be reporting this channel's last voice.
      Mix_HaltChannel(channel);
      // Must come before the sound starts, or a very short one could end with nothing here for
      // MarkEnded to find.
      Assign(channel, voice);
      if (Mix_PlayChannel(channel, chunk, voice->loops ? -1 : 0) < 0) MarkEnded(channel);
      // The earlier pause reached only what was playing then, so a voice started during it is
      // paused separately.
      if (paused) Mix_Pause(channel);
      return true;
    }
    return false;
  }

  Mix_Chunk* Decoded(const std::filesystem::path& file) {
    if (decodedBytes > kDecodedBudget) FreeIdleChunks();
    const auto [slot, isNew] = chunks.try_emplace(file);
    // A failed load leaves an empty entry, so the file is not read again.
    if (isNew) slot->second.reset(Mix_LoadWAV(file.c_str()));
    if (isNew && slot->second) decodedBytes += slot->second->alen;
    return slot->second.get();
  }

  void FreeIdleChunks() {
    std::erase_if(chunks, [this](const auto& entry) {
      const auto& [file, chunk] = entry;
      const auto plays = [&file = file](const std::shared_ptr<Voice>& voice) {
        return voice && !voice->ended && voice->file == file;
      };
      // Empty entries stay to remember failed loads, and a chunk in use must not be freed under
      // its channel.
      if (!chunk || std::ranges::any_of(voices, plays)) return false;
      decodedBytes -= chunk->alen;
      return true;
    });
  }

  static bool Unreadable(const Voice& voice) {
    Log::Warning("Cannot play {}: {}", voice.file.native(), Mix_GetError());
    return false;
  }

  bool isOpen = false;
  bool paused = false;
  std::array<std::shared_ptr<Voice>, kChannels + 1> voices;  // Keeps those in `sounding` alive.
  std::map<std::filesystem::path, Chunk> chunks;
  std::size_t decodedBytes = 0;
  CHandle<Mix_Music, Mix_FreeMusic> music;
};

Mixer* Mixer::Current() { return current; }

Mixer::Mixer() : card(std::make_unique<Card>()) {
  current = this;
  thread.Post([this] { card->Open(); });
}

Mixer::~Mixer() { current = nullptr; }

void Mixer::Play(std::shared_ptr<Voice> voice) {
  // The captured copy keeps the voice alive until the task has run.
  thread.Post([this, voice] { card->Play(voice); });
}

void Mixer::Update(std::shared_ptr<Voice> voice) {
  thread.Post([this, voice] { card->Update(voice); });
}

void Mixer::SetPaused(bool paused) {
  thread.Post([this, paused] { card->SetPaused(paused); });
}

}  // namespace sb
