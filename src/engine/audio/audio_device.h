// The sound card, for as long as this lives. It opens in the background, so it never delays the
// first frame; if it cannot be opened the game stays silent.
#pragma once

#include <memory>

namespace sb {

class Mixer;

class AudioDevice {
 public:
  AudioDevice();
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // Holds every sound where it is, while the window is minimised.
  void SetPaused(bool paused);

 private:
  std::unique_ptr<Mixer> mixer;
};

}  // namespace sb
