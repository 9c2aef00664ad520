#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <optional>

// Passwords and keys live in a store of their own, never in the program's files. Keys and
// texts are code page 1250. A store that cannot do what is asked says so by its result and
// by LastError, whose text never carries a secret.
class SecretStore {
 public:
  virtual ~SecretStore() = default;

  // The text stored under the key; nothing when there is none or the store failed.
  virtual std::optional<AnsiString> Read(const AnsiString& key) = 0;
  virtual bool Write(const AnsiString& key, const AnsiString& text) = 0;
  // True when the key holds nothing afterwards, also when it held nothing before.
  virtual bool Remove(const AnsiString& key) = 0;
  // Why the last call failed; empty when it did not (a missing entry is no failure).
  virtual AnsiString LastError() const = 0;
  // The last call failed for want of a store to ask (none installed, none answering), so
  // that the calls right after it would fail alike.
  virtual bool Unavailable() const { return false; }

  // True only the first time it is asked: a store that refuses for the whole run (a desktop
  // without a keyring) is told to the user once, not at every save.
  bool FirstRefusalToTell() {
    const bool first = !refusalTold_;
    refusalTold_ = true;
    return first;
  }

 private:
  bool refusalTold_ = false;
};

// The store the program uses: the desktop keyring unless another one is installed.
SecretStore& CurrentSecretStore();
// Installs a store that the caller keeps alive (nullptr restores the keyring) and returns the
// one installed before (nullptr for the keyring).
SecretStore* SetSecretStore(SecretStore* store);
