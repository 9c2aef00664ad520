#pragma once

#include "appraisal/document/options/ServiceAddresses.h"
#include "platform/rtl/text/AnsiString.h"

#include <span>

// The passwords that go with a service of the services file. The services file holds no
// secret: a password is kept in the keyring only, and while nothing is stored there the one
// the service was set up with stands.
struct TServicePassword {
  TServiceId service;
  // The keyring entry.
  const char* key;
  // The option's name as the options page shows it (code page 1250).
  const char* caption;
  const char* defaultValue;
};

// Every service password, in the order of the options page.
std::span<const TServicePassword> ServicePasswords();
const TServicePassword& ServicePasswordOf(TServiceId service);

// The password in force: the keyring's, else the one the service was set up with.
AnsiString ServicePassword(TServiceId service);
// Keeps the password in the keyring; the set-up one or an empty text removes the entry, so that
// the set-up one stands again. False when the keyring refuses (its LastError says why).
bool SaveServicePassword(TServiceId service, const AnsiString& password);
