#pragma once

#include "platform/secrets/SecretStore.h"

#include <chrono>
#include <memory>

namespace QKeychain {
class Job;
}

// The desktop keyring (Secret Service or KWallet) under the service name "Taxaro". Each call
// waits for its answer in a local event loop, so it needs the application object and the main
// thread. A keyring that does not answer in time makes every later call fail at once until
// that answer comes, rather than making each one wait again. Without a keyring every call
// fails; so does every call while D-Bus or the keyring's service is missing, which the
// keyring reports as an error of its own (a call that starts D-Bus for it, as on a desktop
// without a session bus, costs a few processes each time).
class KeychainSecretStore final : public SecretStore {
 public:
  // Long enough for the user to unlock the keyring when the desktop asks for its password.
  static constexpr std::chrono::milliseconds kDefaultTimeout{30000};

  explicit KeychainSecretStore(std::chrono::milliseconds timeout = kDefaultTimeout);

  std::optional<AnsiString> Read(const AnsiString& key) override;
  bool Write(const AnsiString& key, const AnsiString& text) override;
  bool Remove(const AnsiString& key) override;
  AnsiString LastError() const override { return lastError_; }
  bool Unavailable() const override { return unavailable_; }

 private:
  // Runs the job to its end; false, with the reason in lastError_, when it failed. A job that
  // did not end in time is left to the keyring, which still holds it.
  bool Finish(std::unique_ptr<QKeychain::Job>& job, bool missingEntryIsFine);

  std::chrono::milliseconds timeout_;
  std::shared_ptr<bool> waitingForKeyring_ = std::make_shared<bool>(false);
  AnsiString lastError_;
  bool unavailable_ = false;
};
