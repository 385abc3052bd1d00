/*
 * Keeps the password behind a small entry file whose prefix tells where it is: a name to look up
 * in the secret service, or the sealed text itself. Password loads it on first use and caches it
 * in known, and changes go through Replace, which updates the cache only after the disk.
 */
#include "device/credential_store.h"

#include "base/files.h"
#include "base/log.h"
#include "device/secret_service.h"
#include "device/secrets.h"

namespace sb {
namespace {

// Followed by the entry's name there.
constexpr std::string_view kInService = "secret-service:";
constexpr std::string_view kSealed = "sealed:";
constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kEntryNameBytes = 8;

// Nothing comes back both for a missing file and for another prefix, so callers can try one kind
// after the other.
std::optional<std::string> After(std::string_view prefix, const std::optional<std::string>& text) {
  if (!text || !text->starts_with(prefix)) return std::nullopt;
  return text->substr(prefix.size());
}

}  // namespace

CredentialStore::CredentialStore(const std::filesystem::path& dataFolder, bool useSecretService)
    : entryFile(dataFolder / "credential"),
      keyFile(dataFolder / "credential.key"),
      useSecretService(useSecretService) {}

const std::string& CredentialStore::Password() {
  if (!known) known = Load();
  return *known;
}

bool CredentialStore::SetPassword(const std::string& password) {
  return password == Password() || Replace(password);
}

bool CredentialStore::Replace(const std::string& password) {
  // Read before the entry file is overwritten or removed, since only that file knows the old name.
  // The old secret is cleared last, so a failed change leaves it usable.
  const std::optional<std::string> replaced = After(kInService, ReadFile(entryFile));
  if (!(password.empty() ? Remove() : Store(password))) {
    Log::Error("The stored password could not be changed");
    return false;
  }
  if (replaced && useSecretService) SecretService::Clear(*replaced);
  known = password;
  return true;
}

std::string CredentialStore::Load() {
  const std::optional<std::string> entry = ReadFile(entryFile);
  if (!entry) return {};
  std::optional<std::string> password;
  // An entry in the service while its use is switched off matches neither branch, and ends in the
  // warning.
  if (const auto name = After(kInService, entry); name && useSecretService) {
    password = SecretService::Lookup(*name);
  } else if (const auto sealed = After(kSealed, entry)) {
    password = Unseal(*sealed, ReadFile(keyFile).value_or(""));
  }
  if (!password) Log::Warning("The stored password cannot be read");
  return password.value_or("");
}

bool CredentialStore::Store(const std::string& password) {
  // A fresh name each time, so the new secret does not overwrite the old one before the entry file
  // points to it.
  const std::string name = RandomHex(kEntryNameBytes);
  if (!useSecretService || !SecretService::Store(name, password)) return StoreSealed(password);
  return !WriteFileAtomically(entryFile, std::string(kInService) + name);
}

bool CredentialStore::StoreSealed(const std::string& password) {
  std::optional<std::string> key = ReadFile(keyFile);
  // An existing key is reused. A new one must be on disk before the entry that needs it.
  if (!key || key->empty()) {
    key = RandomHex(kKeyBytes);
    if (WriteFileAtomically(keyFile, *key)) return false;
  }
  return !WriteFileAtomically(entryFile, std::string(kSealed) + Seal(password, *key));
}

bool CredentialStore::Remove() {
  std::error_code error;
  // Removing a file that is not there sets no error, so it counts as success.
  std::filesystem::remove(entryFile, error);
  return !error;
}

}  // namespace sb
