/*
 * Checks how names, addresses and contact details are joined into single lines of text. Tables
 * pair the separate parts with the expected lines; the tests put the parts into a fresh record, or
 * pass them directly, and call the formatters. Many rows leave parts out, because the separators
 * depend on which neighbours are present. The last tests cover records without the needed items,
 * null records and the blank inside postal codes.
 */
#include "appraisal/document/common/ContactFormatting.h"

#include "core/data/KXDataClassObject.h"
#include "core/text/KXString.h"
#include "appraisal/document/records/CommonRecords.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/UnresolvedRecordPaths.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Five input parts followed by two expected results. FormatPersonName ignores the company, while
// FormatClientName puts it in front, so the two results differ only in rows with a company.
struct NameCase {
  const char* titlesBefore;
  const char* firstName;
  const char* surname;
  const char* titlesAfter;
  const char* company;
  const char* person;
  const char* client;
};

// Titles before, first name and surname are joined by blanks; the titles after follow a comma, but
// only if something precedes them. So Jan with Ph.D. gives Jan, Ph.D., while CSc. alone stays
// without a comma.
const NameCase kNames[] = {
    {"Ing.", "Jan", "Novák"_cp, "CSc.", "", "Ing. Jan Novák, CSc."_cp, "Ing. Jan Novák, CSc."_cp},
    {"", "Jan", "Novák"_cp, "", "", "Jan Novák"_cp, "Jan Novák"_cp},
    {"", "", "Novák"_cp, "", "", "Novák"_cp, "Novák"_cp},
    {"Ing.", "", "Novák"_cp, "", "", "Ing. Novák"_cp, "Ing. Novák"_cp},
    {"", "Jan", "", "Ph.D.", "", "Jan, Ph.D.", "Jan, Ph.D."},
    {"", "", "", "CSc.", "", "CSc.", "CSc."},
    {"Ing.", "", "", "", "", "Ing.", "Ing."},
    {"", "", "", "", "", "", ""},
    {"", "", "", "", "Stavby s.r.o.", "", "Stavby s.r.o."},
    {"", "Jan", "Novák"_cp, "", "Stavby s.r.o.", "Jan Novák"_cp, "Stavby s.r.o., Jan Novák"_cp},
    {"Mgr.", "", "", "", "Stavby s.r.o.", "Mgr.", "Stavby s.r.o., Mgr."},
    // A title after the name alone is still set off from the company.
    {"", "", "", "CSc.", "Stavby s.r.o.", "CSc.", "Stavby s.r.o., CSc."},
    // Nothing is trimmed: a blank is a non-empty part.
    {" ", "Jan", "", "", "", "  Jan", "  Jan"},
};

// Five parts of one address record and what three formatters make of the same record.
struct AddressCase {
  const char* street;
  const char* descriptive;
  const char* orientation;
  const char* postalCode;
  const char* town;
  const char* addressLine;
  const char* streetLine;
  // Keeps the blank after the postal code even when the town is missing, giving 110 00 with a
  // trailing blank; a town without a code gets no leading blank.
  const char* postalTownLine;
};

// Without a street the town takes its place before the house numbers, and the address line does
// not repeat it after the postal code: Praha 12/3, 110 00. The slash is tight in the address line
// but has blanks around it in the street line, Praha 12 / 3.
const AddressCase kAddresses[] = {
    {"Dlouhá"_cp, "12", "3", "110 00", "Praha", "Dlouhá 12/3, 110 00 Praha"_cp, "Dlouhá 12 / 3"_cp, "110 00 Praha"},
    {"", "12", "3", "110 00", "Praha", "Praha 12/3, 110 00", "Praha 12 / 3", "110 00 Praha"},
    {"Dlouhá"_cp, "12", "", "", "Praha", "Dlouhá 12, Praha"_cp, "Dlouhá 12"_cp, "Praha"},
    {"Dlouhá"_cp, "", "3", "110 00", "", "Dlouhá 3, 110 00"_cp, "Dlouhá 3"_cp, "110 00 "},
    {"Dlouhá"_cp, "", "", "", "", "Dlouhá"_cp, "Dlouhá"_cp, ""},
    {"", "", "", "", "Lhota", "Lhota", "Lhota", "Lhota"},
    {"", "25", "", "", "Lhota", "Lhota 25", "Lhota 25", "Lhota"},
    {"", "", "", "110 00", "Praha", "Praha, 110 00", "Praha", "110 00 Praha"},
    {"", "", "7", "", "", "7", "7", ""},
    {"", "12", "3", "", "", "12/3", "12 / 3", ""},
    // Without anything before it the postal code is not set off.
    {"", "", "", "110 00", "", "110 00", "", "110 00 "},
    {"", "", "", "", "", "", "", ""},
};

struct AddressRecordCase {
  const char* street;
  const char* municipality;
  const char* part;
  const char* descriptive;
  const char* orientation;
  const char* postalCode;
  const char* expected;
};

// With a street, the place is the municipality, followed by the part after a dash if the two
// differ. Without a street, the part stands before the number and the municipality is dropped, as
// in Libeň 1024, 180 00. If the part is missing too, the municipality still does not appear: Lhota
// with number 25 gives just 25.
const AddressRecordCase kAddressRecords[] = {
    {"Dlouhá"_cp, "Praha", "Staré Město"_cp, "12", "3", "110 00", "Dlouhá 12 / 3, 110 00 Praha - Staré Město"_cp},
    {"Dlouhá"_cp, "Praha", "Praha", "12", "", "110 00", "Dlouhá 12, 110 00 Praha"_cp},
    {"Dlouhá"_cp, "Praha", "", "", "3", "", "Dlouhá 3, Praha"_cp},
    {"Dlouhá"_cp, "", "", "12", "", "110 00", "Dlouhá 12, 110 00"_cp},
    // A part without its municipality stands alone as the place.
    {"Dlouhá"_cp, "", "Libeň"_cp, "12", "", "180 00", "Dlouhá 12, 180 00 Libeň"_cp},
    {"Dlouhá"_cp, "", "", "", "", "", "Dlouhá"_cp},
    {"", "Praha", "Libeň"_cp, "1024", "", "180 00", "Libeň 1024, 180 00"_cp},
    {"", "Lhota", "Lhota", "25", "", "", "Lhota 25"},
    {"", "Lhota", "", "25", "", "", "25"},
    {"", "Lhota", "", "", "", "110 00", "110 00"},
    {"", "", "", "", "", "", ""},
};

struct ContactCase {
  const char* phone;
  const char* fax;
  const char* email;
  const char* expected;
};

// A label disappears together with its value, and a comma stands only between two entries that are
// present, whichever of the three is missing.
const ContactCase kContacts[] = {
    {"123", "456", "a@b.cz", "tel.: 123, fax: 456, e-mail: a@b.cz"},
    {"123", "", "a@b.cz", "tel.: 123, e-mail: a@b.cz"},
    {"", "456", "a@b.cz", "fax: 456, e-mail: a@b.cz"},
    {"", "", "a@b.cz", "e-mail: a@b.cz"},
    {"123", "456", "", "tel.: 123, fax: 456"},
    {"", "456", "", "fax: 456"},
    {"123", "", "", "tel.: 123"},
    {"", "", "", ""},
};

TEST(ContactFormattingTest, PersonAndClientNames) {
  // Both classes have the same name items, so each row must read the same from either of them.
  for (TKXDataClass* dataClass : {&DC_ADRESA, &DC_KLIENT}) {
    for (const NameCase& c : kNames) {
      TKXDataClassObject record(dataClass);
      record.SetString("Titul pred", c.titlesBefore);
      record.SetString("Jmeno", c.firstName);
      record.SetString("Prijmeni", c.surname);
      record.SetString("Titul za", c.titlesAfter);
      record.SetString("Spolecnost", c.company);
      SCOPED_TRACE(std::string(dataClass->GetName()) + ": " + c.person + " / " + c.company);
      EXPECT_EQ(FormatPersonName(&record), c.person);
      EXPECT_EQ(FormatClientName(&record), c.client);
    }
  }
}

TEST(ContactFormattingTest, AddressStreetAndPostalTownLines) {
  for (const AddressCase& c : kAddresses) {
    // A new record already has Stat set to ČR; no expected line contains it, so the country must
    // stay out of the address.
    TKXDataClassObject record(&DC_ADRESA);
    record.SetString("Ulice", c.street);
    record.SetString("CP", c.descriptive);
    record.SetString("CO", c.orientation);
    record.SetString("PSC", c.postalCode);
    record.SetString("Mesto", c.town);
    SCOPED_TRACE(c.addressLine);
    EXPECT_EQ(FormatAddressLine(&record), c.addressLine);
    EXPECT_EQ(FormatStreetLine(&record), c.streetLine);
    EXPECT_EQ(FormatPostalTownLine(&record), c.postalTownLine);
  }
}

TEST(ContactFormattingTest, AddressRecordsOfTitleDeeds) {
  for (const AddressRecordCase& c : kAddressRecords) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(FormatAddressRecord(c.street, c.municipality, c.part, c.descriptive, c.orientation, c.postalCode),
              c.expected);
  }
}

TEST(ContactFormattingTest, ContactLines) {
  for (const ContactCase& c : kContacts) {
    TKXDataClassObject record(&DC_KLIENT);
    record.SetString("Telefon", c.phone);
    record.SetString("Fax", c.fax);
    record.SetString("Email", c.email);
    EXPECT_EQ(FormatContactLine(&record), c.expected);
  }
}

// Any record serves; what it lacks, or a missing record, reads as empty.
TEST(ContactFormattingTest, MissingItemsAndMissingRecordsReadAsEmpty) {
  // A class with just three string items, closed by a row whose name is null. The formatters will
  // ask it for many items it does not have.
  DataItem rows[] = {
      {"Prijmeni", dtString, nullptr, 0, 0, 1, nullptr},
      {"Mesto", dtString, nullptr, 0, 0, 1, nullptr},
      {"Email", dtString, nullptr, 0, 0, 1, nullptr},
      {nullptr, dtNone, nullptr, 0, 0, 0, nullptr},
  };
  TKXDataClass appraiser("DC_TEST_ZNALEC", 0, rows, 0, nullptr, nullptr, false);
  TKXDataClassObject record(&appraiser);
  record.SetString("Prijmeni", "Novák"_cp);
  record.SetString("Mesto", "Brno");
  record.SetString("Email", "z@n.cz");
  // Lookups of items the class lacks are expected here, so this object stays in scope for the
  // calls below.
  const ExpectUnresolvedRecordPaths unresolved;
  EXPECT_EQ(FormatPersonName(&record), "Novák"_cp);
  EXPECT_EQ(FormatClientName(&record), "Novák"_cp);
  EXPECT_EQ(FormatAddressLine(&record), "Brno");
  EXPECT_EQ(FormatStreetLine(&record), "Brno");
  EXPECT_EQ(FormatPostalTownLine(&record), "Brno");
  EXPECT_EQ(FormatContactLine(&record), "e-mail: z@n.cz");

  // The six formatters have one common signature, which lets a single loop call them through
  // pointers. Each has to turn a null record into an empty text.
  for (auto format : {FormatPersonName, FormatClientName, FormatAddressLine, FormatStreetLine, FormatPostalTownLine,
                      FormatContactLine})
    EXPECT_EQ(format(nullptr), "");
}

TEST(ContactFormattingTest, PostalCodeGetsItsBlankOnlyAtFiveCharacters) {
  // Only the length counts: five characters get a blank after the third, even letters, so abcde
  // becomes abc de. 110 00 already has six and stays, which makes a second call harmless.
  const std::pair<const char*, const char*> cases[] = {
      {"11000", "110 00"}, {"110 00", "110 00"}, {"1100", "1100"}, {"", ""}, {"abcde", "abc de"}, {"123456", "123456"},
  };
  for (const auto& [input, expected] : cases) {
    // Both overloads change their argument in place, so each starts from its own copy of the
    // input.
    AnsiString ansi = input;
    FormatPostalCode(ansi);
    EXPECT_EQ(ansi, expected) << input;
    TKXString text(input);
    FormatPostalCode(text);
    EXPECT_STREQ(text.c_str(), expected) << input;
  }
}

}  // namespace
