#include "appraisal/document/common/ContactFormatting.h"

#include "core/data/KXDataObject.h"
#include "core/text/KXString.h"

namespace {

AnsiString Item(TKXDataObject* record, const char* name) {
  return record ? AnsiString(record->GetString(name)) : AnsiString();
}

// Appends the part when it is non-empty, after the separator when something precedes it.
void Append(AnsiString& text, const char* separator, const AnsiString& part) {
  if (part.empty()) return;
  if (!text.empty()) text += separator;
  text += part;
}

// The descriptive and orientation numbers after the start of the line: both joined by the
// separator, or the one that is given.
void AppendHouseNumbers(AnsiString& text, const AnsiString& descriptive, const AnsiString& orientation,
                        const char* separator) {
  AnsiString numbers = descriptive;
  Append(numbers, separator, orientation);
  Append(text, " ", numbers);
}

// The postal code and the place after a street; after a line without a street only the
// postal code, since the place already began the line.
void AppendPostalPlace(AnsiString& text, bool withStreet, const AnsiString& postalCode, const AnsiString& place) {
  AnsiString tail = postalCode;
  if (withStreet) Append(tail, " ", place);
  Append(text, ", ", tail);
}

// Street (or the stand-in when there is none) and house numbers.
AnsiString StreetAndNumbers(const AnsiString& street, const AnsiString& standIn, const AnsiString& descriptive,
                            const AnsiString& orientation, const char* separator) {
  AnsiString text = street.empty() ? standIn : street;
  AppendHouseNumbers(text, descriptive, orientation, separator);
  return text;
}

}  // namespace

AnsiString FormatPersonName(TKXDataObject* record) {
  AnsiString text = Item(record, "Titul pred");
  Append(text, " ", Item(record, "Jmeno"));
  Append(text, " ", Item(record, "Prijmeni"));
  Append(text, ", ", Item(record, "Titul za"));
  return text;
}

AnsiString FormatClientName(TKXDataObject* record) {
  AnsiString text = Item(record, "Spolecnost");
  Append(text, ", ", FormatPersonName(record));
  return text;
}

AnsiString FormatAddressLine(TKXDataObject* record) {
  const AnsiString street = Item(record, "Ulice");
  const AnsiString town = Item(record, "Mesto");
  AnsiString text = StreetAndNumbers(street, town, Item(record, "CP"), Item(record, "CO"), "/");
  AppendPostalPlace(text, !street.empty(), Item(record, "PSC"), town);
  return text;
}

AnsiString FormatAddressRecord(const AnsiString& street, const AnsiString& municipality, const AnsiString& part,
                               const AnsiString& descriptiveNumber, const AnsiString& orientationNumber,
                               const AnsiString& postalCode) {
  AnsiString text = StreetAndNumbers(street, part, descriptiveNumber, orientationNumber, " / ");
  AnsiString place = municipality;
  if (part != municipality) Append(place, " - ", part);
  AppendPostalPlace(text, !street.empty(), postalCode, place);
  return text;
}

AnsiString FormatStreetLine(TKXDataObject* record) {
  return StreetAndNumbers(Item(record, "Ulice"), Item(record, "Mesto"), Item(record, "CP"), Item(record, "CO"),
                          " / ");
}

AnsiString FormatPostalTownLine(TKXDataObject* record) {
  AnsiString text = Item(record, "PSC");
  if (!text.empty()) text += ' ';
  return text + Item(record, "Mesto");
}

AnsiString FormatContactLine(TKXDataObject* record) {
  AnsiString text;
  const AnsiString phone = Item(record, "Telefon");
  const AnsiString fax = Item(record, "Fax");
  const AnsiString email = Item(record, "Email");
  if (!phone.empty()) Append(text, ", ", "tel.: " + phone);
  if (!fax.empty()) Append(text, ", ", "fax: " + fax);
  if (!email.empty()) Append(text, ", ", "e-mail: " + email);
  return text;
}

void FormatPostalCode(AnsiString& text) {
  if (text.size() == 5) text.insert(3, 1, ' ');
}

void FormatPostalCode(TKXString& text) {
  if (text.Length() == 5) text.Insert(3, ' ');
}
