// Effects: particles and animated sprites, played from a template in content/art/effects/.
#pragma once

#include "engine/asset_id.h"
#include "engine/draw/visual.h"

namespace sb {

// Plays an effect around its node, from the start each time the node is switched on. What it
// shows is worked out from the time when it is drawn, so it costs nothing while it is not.
class Particles : public Visual {
 public:
  explicit Particles(Effect effect = {});

  Effect GetEffect() const { return effect; }
  void SetEffect(Effect value);
  void Play();
  // Emits no more; what is in the air lives out its time.
  void StopEmitting();
  // Stops emitting, and destroys the node when the last particle is gone.
  void Dissolve();
  bool IsPlaying() const;

  void Draw(Canvas& canvas) override;

 private:
  // Where the node has been lately, for particles that stay behind in the world.
  struct Footprint {
    double time;
    Vec2 position;
  };

  void OnSwitchedOn() override { Play(); }
  Routine LeaveFootprints();
  Vec2 WorldPositionAt(double time) const;

  Effect effect;
  std::uint32_t seed = 0;
  std::vector<Footprint> footprints;
  double startTime = 0;
  std::optional<double> stopTime;
};

// Plays the effect once at a world position, under `parent` or else the scene's root. Unless the
// effect loops, the node destroys itself when it is over: hold it in a Ref. The empty effect gives
// null.
Particles* SpawnEffect(Effect effect, Vec2 worldPosition, Node* parent = nullptr);

// Seconds; 0 for one that loops.
float EffectDuration(Effect effect);

}  // namespace sb
