// Token buckets: a burst is allowed at once, and after it a steady rate.
#pragma once

#include <string>
#include <unordered_map>

namespace sb {

struct Rate {
  double burst;
  double perSecond;
};

class TokenBucket {
 public:
  explicit TokenBucket(Rate rate);

  bool TryTake(double cost = 1);
  // Takes it even when that is more than there is: what is owed is paid back at the rate first.
  void Charge(double cost);
  double Available() const;
  bool IsFull() const { return Available() >= rate.burst; }

 private:
  Rate rate;
  double tokens;
  double countedAt;
};

// A bucket for each key. Buckets that have filled up again are forgotten.
class RateLimiter {
 public:
  explicit RateLimiter(Rate rate) : rate(rate) {}

  bool TryTake(const std::string& key, double cost = 1);
  void Charge(const std::string& key, double cost);
  bool IsExhausted(const std::string& key) const;

 private:
  static constexpr std::size_t kFirstSweep = 1024;

  TokenBucket& BucketOf(const std::string& key);

  Rate rate;
  std::unordered_map<std::string, TokenBucket> buckets;
  std::size_t sweepAtSize = kFirstSweep;
};

}  // namespace sb
