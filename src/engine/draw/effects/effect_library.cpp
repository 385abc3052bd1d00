/*
 * Turns the effects catalog into flat templates, each resolved when first asked for and then kept.
 * Resolving prepares an entry's own emitters, replaces each included effect by placed copies of
 * its emitters, and sums up times and flags for the whole. Inclusion recurses through FindEffect,
 * whose table also serves to detect loops.
 */
#include "engine/draw/effects/effect_library.h"

#include <algorithm>
#include <unordered_map>

#include "base/json.h"
#include "base/log.h"
#include "engine/art.h"
#include "engine/catalog.h"
#include "engine/draw/pictures/picture_library.h"
#include "engine/localization.h"

namespace sb {

// Takes one number or two in either order: 2 gives 2 to 2, and [3, 1] gives 1 to 3.
void ReadJson(const JsonCursor& json, Spread& spread) {
  if (json.Value().is_array()) {
    std::array<float, 2> ends{};
    ReadJson(json, ends);
    spread = {std::min(ends[0], ends[1]), std::max(ends[0], ends[1])};
  } else {
    spread.min = spread.max = json.Number();
  }
}

template <class T>
void ReadJson(const JsonCursor& json, Curve<T>& curve) {
  if (json.Value().is_array()) {
    ReadJson(json, curve.points);
    if (curve.points.empty()) json.Fail("at least one value");
  } else {
    // A single value replaces the first point, so the curve must come with one.
    ReadJson(json, curve.points.front());
  }
}

namespace {

constexpr float kShortestLife = 0.01f;

const Catalog<EffectTemplate>& Entries() {
  static const auto entries = ReadCatalog<EffectTemplate>("effects");
  return entries;
}

// A short flash shows in the effect's place. The cleared `complete` makes Exists return false,
// also for effects that include this one.
EffectTemplate Missing() {
  const Emitter flash{.burst = 1, .life = {0.3f, 0.3f}, .pictures = {Picture("solid")}};
  return {.emitters = {flash}, .duration = 0.3f, .longestLife = 0.3f, .complete = false};
}

// Gathers the pictures from the list, the single picture and the numbered frames, which count from
// 1, and falls back to a glow if there are none.
Emitter Prepared(Emitter emitter) {
  if (emitter.picture) emitter.pictures.push_back(emitter.picture);
  for (int frame = 1; frame <= emitter.frameCount; ++frame) {
    emitter.pictures.push_back(PackagePicture(FillPlaces(emitter.frames, {std::to_string(frame)})));
  }
  if (emitter.pictures.empty()) emitter.pictures.emplace_back("fx/glow");
  // With neither a rate nor a burst the emitter would give no particle at all.
  if (emitter.rate <= 0 && emitter.burst <= 0) emitter.burst = 1;
  emitter.life = {std::max(emitter.life.min, kShortestLife),
                  std::max(emitter.life.max, kShortestLife)};
  return emitter;
}

// Only delay, offset, scale and tint of the including entry count. With offset 1 and scale 2
// there, an emitter at offset 3 lands at 1 + 3 * 2 = 7.
Emitter PlacedBy(const Emitter& place, Emitter emitter) {
  emitter.delay += place.delay;
  emitter.offset = place.offset + emitter.offset * place.scale;
  emitter.scale *= place.scale;
  emitter.tint = emitter.tint * place.tint;
  return emitter;
}

void SumUp(EffectTemplate& effect) {
  for (const Emitter& emitter : effect.emitters) {
    effect.longestLife = std::max(effect.longestLife, emitter.life.max);
    effect.endless |= emitter.IsEndless();
    effect.leavesTrail |= emitter.world;
    // Lasts until the final particle can be gone: a delay of 0.5, a duration of 1 and a life of 2
    // make 3.5 seconds.
    effect.duration =
        std::max(effect.duration, emitter.delay + emitter.duration + emitter.life.max);
  }
}

EffectTemplate Resolve(Effect name) {
  const auto entry = Entries().find(name.Name());
  if (entry == Entries().end()) {
    // The result is kept like any other, so the warning comes once for each effect.
    Log::Warning("The effect {} is missing", name.Name());
    return Missing();
  }
  // Layer and order come from this entry alone; those of included effects are not taken over.
  EffectTemplate effect{entry->second.layer, entry->second.order};
  for (const Emitter& emitter : entry->second.emitters) {
    if (!emitter.effect) {
      effect.emitters.push_back(Prepared(emitter));
      continue;
    }
    const EffectTemplate& included = FindEffect(emitter.effect);
    effect.complete &= included.complete;
    // The included template is already flat, so one level of copying is enough for any depth.
    for (const Emitter& part : included.emitters)
      effect.emitters.push_back(PlacedBy(emitter, part));
  }
  SumUp(effect);
  return effect;
}

}  // namespace

const EffectTemplate& FindEffect(Effect effect) {
  static const EffectTemplate kNothing;
  if (!effect) return kNothing;

  // An entry is empty while it is being resolved.
  static std::unordered_map<const void*, std::optional<EffectTemplate>> templates;
  const auto [slot, isNew] = templates.try_emplace(effect.Identity());
  // Resolve may add entries and rehash the table. That invalidates iterators such as `slot` but
  // not references to elements, so the result is stored through this one.
  std::optional<EffectTemplate>& resolved = slot->second;
  if (isNew) resolved = Resolve(effect);
  if (resolved) return *resolved;
  // Reached only from within the effect's own resolving. The inner call yields nothing, and the
  // outer one goes on with its remaining emitters.
  Log::Error("The effect {} includes itself", effect.Name());
  return kNothing;
}

bool Exists(Effect effect) {
  const EffectTemplate& found = FindEffect(effect);
  return effect && found.complete && std::ranges::all_of(found.emitters, [](const Emitter& part) {
           return std::ranges::all_of(part.pictures, [](Picture frame) { return Exists(frame); });
         });
}

std::vector<Effect> AllEffects() { return IdsIn<Effect>(Entries()); }

}  // namespace sb
