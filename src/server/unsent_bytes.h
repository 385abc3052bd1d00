// The bytes of answers and frames that wait for the clients of each address, so that clients who
// ask and never read cannot fill the server's memory. Any thread may use it.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace sb {

class UnsentBytes {
 public:
  // Bytes that an address holds until this is destroyed: when they have gone out, or never will.
  class Share {
   public:
    Share() = default;
    Share(Share&& other) noexcept;
    Share& operator=(Share&& other) noexcept;
    ~Share();

   private:
    friend class UnsentBytes;
    Share(UnsentBytes& ledger, const std::string& address, std::size_t bytes);

    UnsentBytes* ledger = nullptr;
    std::string address;
    std::size_t bytes = 0;
  };

  explicit UnsentBytes(std::size_t perAddress) : perAddress(perAddress) {}

  // Empty when the address would hold more than its bytes. One that holds nothing may take any
  // number, so that no answer is too large to go out at all. The empty address, behind which
  // clients are not told apart, is never refused.
  std::optional<Share> Take(const std::string& address, std::size_t bytes);
  // Whether the address can take nothing more.
  bool IsFull(const std::string& address) const;

 private:
  void Give(const std::string& address, std::size_t bytes);

  const std::size_t perAddress;
  mutable std::mutex mutex;
  std::unordered_map<std::string, std::size_t> held;
};

}  // namespace sb
