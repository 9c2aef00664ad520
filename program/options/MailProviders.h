#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <span>

class TKXDataObject;

// The e-mail settings of the "Komunikace" group: the presets of the public mail providers and
// how the sender's address, the user name and the server follow the chosen provider.

// "SMTP domain" of an own server, which no preset fills.
inline constexpr std::uint32_t kOwnMailServer = 999;

struct MailProvider {
  std::uint32_t value;
  const char* domain;
  const char* host;
  std::uint32_t security;
  std::uint16_t port;
  // The user name is the address without its domain.
  bool shortUserName;
  // The hint lines shown under the address, and the manual the link opens (none: null).
  const char* hintLine1;
  const char* hintLine2;
  const char* manual;
};

std::span<const MailProvider> MailProviders();
// The preset of a "SMTP domain" value, or null (the own server and unknown values).
const MailProvider* FindMailProvider(std::uint32_t value);

// The item that the sender's address edit shows: the address without its domain for a
// preset, the whole address for the own server.
const char* SenderAddressItem(TKXDataObject& komunikace);
// The address up to, not including, its first "@".
AnsiString AddressBeforeAt(const AnsiString& address);
// Fills the server, security, port, authentication, user name and the full sender address
// from the chosen preset; the own server changes nothing.
void ApplyMailProvider(TKXDataObject& komunikace);
// The user typed the sender's address into the address edit.
void TakeSenderAddress(TKXDataObject& komunikace, const AnsiString& typed);
// The hint behind the port for a "SMTP zabezpeceni" value.
AnsiString SmtpPortHint(std::uint32_t security);
// The text behind the address edit: "@" and the preset's domain.
AnsiString ProviderDomainText(std::uint32_t value);
