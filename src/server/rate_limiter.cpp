/*
 * Limits how fast each key may spend, without a timer: a bucket stores its tokens and when they
 * were counted, and the refill is worked out on demand.
 */
#include "server/rate_limiter.h"

#include <algorithm>

#include "base/clock.h"

namespace sb {

TokenBucket::TokenBucket(Rate rate)
    : rate(rate), tokens(rate.burst), countedAt(Clock::RealSeconds()) {}

double TokenBucket::Available() const {
  // With a burst of 50 and 5 per second, 10 tokens counted 4 seconds ago are 30 now.
  return std::min(rate.burst, tokens + (Clock::RealSeconds() - countedAt) * rate.perSecond);
}

bool TokenBucket::TryTake(double cost) {
  const double available = Available();
  if (available < cost) return false;
  tokens = available - cost;
  countedAt = Clock::RealSeconds();
  return true;
}

void TokenBucket::Charge(double cost) {
  tokens = Available() - cost;
  countedAt = Clock::RealSeconds();
}

bool RateLimiter::TryTake(const std::string& key, double cost) {
  return BucketOf(key).TryTake(cost);
}

void RateLimiter::Charge(const std::string& key, double cost) { BucketOf(key).Charge(cost); }

TokenBucket& RateLimiter::BucketOf(const std::string& key) {
  // Sweeping before the insertion keeps the returned bucket out of the sweep. If 1500 buckets
  // remain, the next sweep waits for 3000.
  if (buckets.size() >= sweepAtSize) {
    std::erase_if(buckets, [](const auto& entry) { return entry.second.IsFull(); });
    sweepAtSize = std::max(kFirstSweep, 2 * buckets.size());
  }
  return buckets.try_emplace(key, rate).first->second;
}

bool RateLimiter::IsExhausted(const std::string& key) const {
  // An unknown key is not exhausted, and asking adds no bucket for it.
  const auto found = buckets.find(key);
  return found != buckets.end() && found->second.Available() < 1;
}

}  // namespace sb
