// The one secret that the game keeps, the sign-in password: in the desktop's secret service where
// one answers, else sealed in a file that only its owner can read.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace sb {

class CredentialStore {
 public:
  CredentialStore(const std::filesystem::path& dataFolder, bool useSecretService);

  // Empty when there is none, or it cannot be had.
  const std::string& Password();
  // The empty password removes the entry. Storing what is already there costs nothing, and leaves
  // alone an entry that could not be read in this run.
  bool SetPassword(const std::string& password);
  // Also removes an entry that could not be read.
  bool Clear() { return Replace(""); }

 private:
  bool Replace(const std::string& password);
  std::string Load();
  bool Store(const std::string& password);
  bool StoreSealed(const std::string& password);
  bool Remove();

  // Holds the sealed password, or says that it is in the secret service. Without this file the
  // service is never asked, so a guest is never prompted to unlock it.
  std::filesystem::path entryFile;
  std::filesystem::path keyFile;
  bool useSecretService;
  std::optional<std::string> known;
};

}  // namespace sb
