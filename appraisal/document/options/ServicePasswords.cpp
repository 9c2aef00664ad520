/*
 * Keeps each password's service, keyring entry and set-up value in one table that both reading and
 * saving go through. The lookup comes first in either direction, so a service without a row raises
 * std::out_of_range before the keyring is touched. Empty text counts as nothing stored: reading
 * falls back to the table's value.
 */
#include "appraisal/document/options/ServicePasswords.h"

#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/secrets/SecretStore.h"

#include <algorithm>
#include <stdexcept>

namespace {

const TServicePassword kServicePasswords[] = {
    {TServiceId::CsobProxy, "Banky/CSOB/Heslo proxy", "ČSOB – heslo proxy služby"_cp, "Vydra"},
};

}  // namespace

std::span<const TServicePassword> ServicePasswords() { return kServicePasswords; }

const TServicePassword& ServicePasswordOf(TServiceId service) {
  const auto* found = std::find_if(std::begin(kServicePasswords), std::end(kServicePasswords),
                                   [service](const TServicePassword& entry) { return entry.service == service; });
  if (found == std::end(kServicePasswords)) throw std::out_of_range("service without a password");
  return *found;
}

AnsiString ServicePassword(TServiceId service) {
  const TServicePassword& entry = ServicePasswordOf(service);
  const std::optional<AnsiString> stored = CurrentSecretStore().Read(entry.key);
  return stored && !stored->empty() ? *stored : AnsiString(entry.defaultValue);
}

bool SaveServicePassword(TServiceId service, const AnsiString& password) {
  const TServicePassword& entry = ServicePasswordOf(service);
  SecretStore& store = CurrentSecretStore();
  // The set-up value is never written to the keyring, so whoever uses it follows the table if that
  // value changes there.
  if (password.empty() || password == entry.defaultValue) return store.Remove(entry.key);
  return store.Write(entry.key, password);
}
