/*
 * Runs libsecret's blocking calls on a thread of their own through Ask, which waits up to
 * kPatience and then cancels. Lookup, Store and Clear differ in the call they pass; an error is
 * logged here and does not reach the caller except as an empty or false answer.
 */
#include "device/secret_service.h"

#include <libsecret/secret.h>

#include <future>
#include <memory>

#include "base/log.h"

namespace sb {
namespace {

// The game stands still meanwhile, but the player may have a keyring to unlock.
constexpr std::chrono::seconds kPatience(20);

// Items are found by the schema's name and the `entry` attribute, so renaming either would lose
// sight of what is already stored.
const SecretSchema kSchema = {.name = "org.sixbanners.SignIn",
                              .flags = SECRET_SCHEMA_NONE,
                              .attributes = {{"entry", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

template <class Call>
auto Ask(Call call) {
  const std::unique_ptr<GCancellable, decltype(&g_object_unref)> cancel(g_cancellable_new(),
                                                                        g_object_unref);
  GError* error = nullptr;
  auto pending = std::async(std::launch::async, call, cancel.get(), &error);
  // Cancelling only asks the call to stop. The get() below still waits for it to return, so
  // `error` and `cancel` outlive the thread that uses them.
  if (pending.wait_for(kPatience) == std::future_status::timeout)
    g_cancellable_cancel(cancel.get());
  const auto answer = pending.get();
  if (error) Log::Info("The secret service did not answer: {}", error->message);
  g_clear_error(&error);
  return answer;
}

}  // namespace

std::optional<std::string> SecretService::Lookup(const std::string& entry) {
  gchar* found = Ask([&](GCancellable* cancel, GError** error) {
    return secret_password_lookup_sync(&kSchema, cancel, error, "entry", entry.c_str(), nullptr);
  });
  // This wipes the password's memory before freeing it, as a plain g_free would not; the caller
  // gets a copy.
  const std::unique_ptr<gchar, decltype(&secret_password_free)> owner(found, secret_password_free);
  return found ? std::optional<std::string>(found) : std::nullopt;
}

bool SecretService::Store(const std::string& entry, const std::string& secret) {
  return Ask([&](GCancellable* cancel, GError** error) {
    return secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, "Six Banners sign-in",
                                      secret.c_str(), cancel, error, "entry", entry.c_str(),
                                      nullptr);
  });
}

void SecretService::Clear(const std::string& entry) {
  Ask([&](GCancellable* cancel, GError** error) {
    return secret_password_clear_sync(&kSchema, cancel, error, "entry", entry.c_str(), nullptr);
  });
}

}  // namespace sb
