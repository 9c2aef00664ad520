/*
 * Keeps a fixed table of mail provider presets and derives the outgoing mail settings from the
 * chosen "SMTP domain". A typed address is first cut to its short form and stored; applying the
 * preset then reads that short form back and writes the server items and the full address. The
 * functions hold no state of their own: everything passes through the data object they are given.
 */
#include "program/options/MailProviders.h"

#include "core/data/KXDataObject.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace {

constexpr const char* kCentrumHint1 = "Při používání dvoufázového ověření je nutné nastavit heslo"_cp;
constexpr const char* kGmailHint1 = "Pro využívání GMail účtu je nutné ho nastavit"_cp;
constexpr const char* kHint2 = "pomocí tohoto manuálu:"_cp;
constexpr const char* kCentrumManual = "https://napoveda.centrum.cz/";
constexpr const char* kGmailManual = "https://support.google.com/mail/answer/185833";

// The first number is what "SMTP domain" holds. Lookups compare that number and not the row's
// position, so rows may move but must keep their numbers. Several domains share one host: 7 to 11
// all use the server of row 0.
const MailProvider kProviders[] = {
    {0, "seznam.cz", "smtp.seznam.cz", 1, 465, false, nullptr, nullptr, nullptr},
    {1, "centrum.cz", "smtp.centrum.cz", 1, 465, false, kCentrumHint1, kHint2, kCentrumManual},
    {2, "gmail.com", "smtp.gmail.com", 1, 465, false, kGmailHint1, kHint2, kGmailManual},
    {3, "yahoo.com", "smtp.mail.yahoo.com", 1, 465, false, nullptr, nullptr, nullptr},
    {4, "yandex.com", "smtp.yandex.com", 1, 465, false, nullptr, nullptr, nullptr},
    {5, "yandex.ru", "smtp.yandex.com", 1, 465, false, nullptr, nullptr, nullptr},
    {6, "o2active.cz", "smtp.o2active.cz", 2, 25, false, nullptr, nullptr, nullptr},
    {7, "email.cz", "smtp.seznam.cz", 1, 465, false, nullptr, nullptr, nullptr},
    {8, "post.cz", "smtp.seznam.cz", 1, 465, false, nullptr, nullptr, nullptr},
    {9, "spoluzaci.cz", "smtp.seznam.cz", 1, 465, false, nullptr, nullptr, nullptr},
    {10, "stream.cz", "smtp.seznam.cz", 1, 465, false, nullptr, nullptr, nullptr},
    {11, "firmy.cz", "smtp.seznam.cz", 1, 465, false, nullptr, nullptr, nullptr},
    {12, "tiscali.cz", "smtp.tiscali.cz", 2, 25, true, nullptr, nullptr, nullptr},
    {13, "atlas.cz", "smtp.centrum.cz", 1, 465, false, nullptr, nullptr, nullptr},
    {14, "volny.cz", "smtp.centrum.cz", 1, 465, false, nullptr, nullptr, nullptr},
};

}  // namespace

std::span<const MailProvider> MailProviders() { return kProviders; }

// The result points into the static table, so it stays valid for the whole run and the caller must
// not delete it.
const MailProvider* FindMailProvider(std::uint32_t value) {
  // The loop variable has to be a reference, since the address of a copy would dangle after the
  // return.
  for (const MailProvider& provider : kProviders)
    if (provider.value == value) return &provider;
  return nullptr;
}

const char* SenderAddressItem(TKXDataObject& komunikace) {
  return komunikace.GetDword("SMTP domain") == kOwnMailServer ? "Odesilatel email" : "Odesilatel email short";
}

AnsiString AddressBeforeAt(const AnsiString& address) {
  const std::size_t at = address.find('@');
  return at == AnsiString::npos ? address : address.substr(0, at);
}

void ApplyMailProvider(TKXDataObject& komunikace) {
  const std::uint32_t value = komunikace.GetDword("SMTP domain");
  if (value == kOwnMailServer) return;
  const AnsiString shortAddress = komunikace.GetString("Odesilatel email short");
  const MailProvider* provider = FindMailProvider(value);
  // A number without a preset leaves the server items as they are; the short address then serves
  // as the full one, with no domain added.
  if (!provider) {
    komunikace.SetString("Odesilatel email", shortAddress);
    return;
  }
  const AnsiString fullAddress = shortAddress + "@" + provider->domain;
  komunikace.SetString("SMTP server", provider->host);
  komunikace.SetDword("SMTP zabezpeceni", provider->security);
  komunikace.SetWord("SMTP port", provider->port);
  komunikace.SetBool("SMTP pouzit auth", true);
  komunikace.SetString("SMTP uzivatelske jmeno", provider->shortUserName ? shortAddress : fullAddress);
  komunikace.SetString("Odesilatel email", fullAddress);
}

void TakeSenderAddress(TKXDataObject& komunikace, const AnsiString& typed) {
  // The short address must be stored first, because ApplyMailProvider reads it back to build the
  // full one.
  komunikace.SetString("Odesilatel email short", AddressBeforeAt(typed));
  if (komunikace.GetDword("SMTP domain") != kOwnMailServer) ApplyMailProvider(komunikace);
}

// The text depends on the security value alone, not on the port that is set; anything other than 1
// or 2 gets the hint for port 25.
AnsiString SmtpPortHint(std::uint32_t security) {
  switch (security) {
    case 1: return "(obvykle port 465)";
    case 2: return "(obvykle port 587)";
    default: return "(obvykle port 25)";
  }
}

AnsiString ProviderDomainText(std::uint32_t value) {
  const MailProvider* provider = FindMailProvider(value);
  // The first AnsiString turns + into a concatenation, as two char pointers cannot be added. Value
  // 2 gives "@gmail.com"; kOwnMailServer has no row and gives an empty text.
  return provider ? AnsiString("@") + provider->domain : AnsiString();
}
