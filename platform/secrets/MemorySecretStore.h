#pragma once

#include "platform/secrets/SecretStore.h"

#include <map>

// A store held in memory, for tests. It can play a desktop without a keyring, where every
// call fails, and counts the calls made to it.
class MemorySecretStore final : public SecretStore {
 public:
  std::optional<AnsiString> Read(const AnsiString& key) override;
  bool Write(const AnsiString& key, const AnsiString& text) override;
  bool Remove(const AnsiString& key) override;
  AnsiString LastError() const override { return lastError_; }
  bool Unavailable() const override { return !available_; }

  void SetAvailable(bool available) { available_ = available; }
  // Reads, writes and removals asked for so far.
  std::size_t Calls() const { return calls_; }
  const std::map<AnsiString, AnsiString>& Entries() const { return entries_; }

 private:
  bool Available();

  std::map<AnsiString, AnsiString> entries_;
  AnsiString lastError_;
  bool available_ = true;
  std::size_t calls_ = 0;
};
