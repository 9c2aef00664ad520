/*
 * Turns an OpenSSL X509_NAME into code page 1250 text, either as the full list of KEY=value parts
 * or as one value to display. Both public functions take their values through AttributeValue,
 * which converts the certificate's string types by way of UTF-8. The full text then passes each
 * value through the quoting helpers, while the display name stays bare.
 */
#include "platform/crypto/CertificateNameText.h"

#include "platform/rtl/text/Cp1250.h"

#include <openssl/asn1.h>
#include <openssl/objects.h>

#include <string_view>

namespace {

struct TNameKey {
  int nid;
  const char* key;
};

constexpr TNameKey kNameKeys[] = {
    {NID_commonName, "CN"},         {NID_localityName, "L"},
    {NID_organizationName, "O"},    {NID_organizationalUnitName, "OU"},
    {NID_countryName, "C"},         {NID_stateOrProvinceName, "S"},
    {NID_streetAddress, "STREET"},  {NID_pkcs9_emailAddress, "E"},
    {NID_title, "T"},               {NID_givenName, "G"},
    {NID_initials, "I"},            {NID_surname, "SN"},
    {NID_domainComponent, "DC"},    {NID_serialNumber, "SERIALNUMBER"},
};

AnsiString AttributeKey(const ASN1_OBJECT* object) {
  const int nid = OBJ_obj2nid(object);
  for (const TNameKey& known : kNameKeys)
    if (known.nid == nid) return known.key;
  char dotted[128];
  // The last argument asks for the dotted number even where OpenSSL knows a name. The result is
  // the length of the whole text, so 128 or more means that dotted holds a cut number, which is
  // dropped.
  const int length = OBJ_obj2txt(dotted, sizeof dotted, object, 1);
  if (length <= 0 || length >= int(sizeof dotted)) return "OID.";
  return AnsiString("OID.") + dotted;
}

AnsiString AttributeValue(const ASN1_STRING* value) {
  unsigned char* utf8 = nullptr;
  const int length = ASN1_STRING_to_UTF8(&utf8, value);
  if (length < 0) return {};
  const AnsiString text = cp1250::FromUtf8(std::string_view(reinterpret_cast<const char*>(utf8), std::size_t(length)));
  OPENSSL_free(utf8);
  return text;
}

bool NeedsQuotes(const AnsiString& value) {
  // front and back below need at least one character.
  if (value.empty()) return false;
  if (value.front() == ' ' || value.back() == ' ') return true;
  return value.find_first_of(",+=\"\n<>#;") != AnsiString::npos;
}

AnsiString QuotedValue(const AnsiString& value) {
  if (!NeedsQuotes(value)) return value;
  AnsiString quoted = "\"";
  for (const char c : value) {
    // The value A "B" becomes "A ""B""".
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

}  // namespace

AnsiString CertificateNameText(const X509_NAME* name) {
  AnsiString text;
  int previousSet = -1;
  const int count = X509_NAME_entry_count(name);
  for (int i = 0; i < count; ++i) {
    const X509_NAME_ENTRY* entry = X509_NAME_get_entry(name, i);
    const int set = X509_NAME_ENTRY_set(entry);
    // Entries of one RDN share a set number: the numbers 0, 1, 1 give CN=a, O=b + OU=c.
    if (i > 0) text += set == previousSet ? " + " : ", ";
    previousSet = set;
    text += AttributeKey(X509_NAME_ENTRY_get_object(entry)) + "=" +
            QuotedValue(AttributeValue(X509_NAME_ENTRY_get_data(entry)));
  }
  return text;
}

AnsiString CertificateSimpleName(const X509_NAME* name) {
  for (const int nid : {NID_commonName, NID_organizationalUnitName, NID_organizationName, NID_pkcs9_emailAddress}) {
    // The list decides the choice, not the position in the name; -1 starts each search at the
    // first entry.
    const int index = X509_NAME_get_index_by_NID(name, nid, -1);
    if (index >= 0) return AttributeValue(X509_NAME_ENTRY_get_data(X509_NAME_get_entry(name, index)));
  }
  if (X509_NAME_entry_count(name) == 0) return {};
  return AttributeValue(X509_NAME_ENTRY_get_data(X509_NAME_get_entry(name, 0)));
}
