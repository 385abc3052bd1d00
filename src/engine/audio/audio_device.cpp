/*
 * Owns the Mixer; the constructor and destructor are defined here because unique_ptr needs the
 * complete Mixer type.
 */
#include "engine/audio/audio_device.h"

#include "engine/audio/mixer.h"

namespace sb {

AudioDevice::AudioDevice() : mixer(std::make_unique<Mixer>()) {}
AudioDevice::~AudioDevice() = default;

void AudioDevice::SetPaused(bool paused) { mixer->SetPaused(paused); }

}  // namespace sb
