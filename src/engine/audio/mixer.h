// The sound card behind an AudioDevice. Every call returns at once: one thread of its own opens
// the card, decodes the files and talks to SDL_mixer.
#pragma once

#include <atomic>
#include <filesystem>
#include <memory>

#include "engine/asset_id.h"
#include "engine/work_queue.h"

namespace sb {

// One playing of a sound.
struct Voice {
  Sound sound;
  std::filesystem::path file;
  bool isMusic = false;
  bool loops = false;
  std::atomic<float> volume = 1;
  std::atomic<bool> ended = false;
};

class Mixer {
 public:
  // Null without an AudioDevice.
  static Mixer* Current();

  Mixer();
  ~Mixer();

  void Play(std::shared_ptr<Voice> voice);
  // Applies the voice's volume, or stops it if it has ended.
  void Update(std::shared_ptr<Voice> voice);
  void SetPaused(bool paused);

 private:
  class Card;

  std::unique_ptr<Card> card;
  WorkQueue thread{1};
};

}  // namespace sb
