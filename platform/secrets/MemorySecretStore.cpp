/*
 * Keeps secrets in a map and passes each read, write and removal through one check that can refuse
 * it.
 */
#include "platform/secrets/MemorySecretStore.h"

// Counts refused calls too, and clears the error left by an earlier refusal when the store is
// available.
bool MemorySecretStore::Available() {
  ++calls_;
  lastError_ = available_ ? "" : "No keyring is available";
  return available_;
}

std::optional<AnsiString> MemorySecretStore::Read(const AnsiString& key) {
  if (!Available()) return std::nullopt;
  const auto entry = entries_.find(key);
  if (entry == entries_.end()) return std::nullopt;
  return entry->second;
}

bool MemorySecretStore::Write(const AnsiString& key, const AnsiString& text) {
  if (!Available()) return false;
  entries_[key] = text;
  return true;
}

bool MemorySecretStore::Remove(const AnsiString& key) {
  if (!Available()) return false;
  entries_.erase(key);
  return true;
}
