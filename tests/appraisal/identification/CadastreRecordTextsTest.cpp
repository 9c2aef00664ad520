/*
 * Checks the texts built from registry records: parcel numbers, subject names with and without a
 * birth number, and addresses. Small helpers fill the records, and the tests compare whole
 * strings, so blanks, commas and brackets are part of what is pinned.
 */
#include "appraisal/identification/verification/CadastreRecords.h"

#include "platform/rtl/text/Cp1250Literal.h"

#include <gtest/gtest.h>

namespace {

// The arguments follow the printed number. "PZE", "4", "1", "45", "2", "1" gives "(PK St.
// 45/2.1)": origin 4 writes PK, numbering 1 writes St., then come the stem, the subdivision after
// a slash and the part after a dot.
ISKNParcelaDef TextParcel(const char* type, const char* origin, const char* numbering, const char* stem,
                          const char* subdivision, const char* part) {
  ISKNParcelaDef parcel;
  parcel.parcelaType = type;
  parcel.typZE = origin;
  parcel.druhCislovaniPar = numbering;
  parcel.kmenoveCislo = stem;
  parcel.poddeleniCisla = subdivision;
  parcel.dil = part;
  return parcel;
}

TEST(CadastreRecordTextsTest, WritesParcelNumbersAsTheRegistryDoes) {
  struct Case {
    ISKNParcelaDef parcel;
    const char* expected;
  } const cases[] = {
      {TextParcel("PZE", "4", "1", "45", "2", "1"), "(PK St. 45/2.1)"},
      {TextParcel("PKN", "", "2", "120", "", ""), "120"},
      {TextParcel("PKN", "", "1", "45", "2", ""), "St. 45/2"},
      {TextParcel("PKN", "", "2", "120", "3", "1"), "120/3.1"},
      {TextParcel("PZE", "4", "2", "123", "", ""), "(PK 123)"},
      {TextParcel("PZE", "3", "2", "7", "", ""), "(EN 7)"},
      {TextParcel("PZE", "6", "2", "7", "", ""), "(GP 7)"},
      {TextParcel("PZE", "5", "2", "7", "", ""), "7)"},
      {TextParcel("pze", "4", "1", "7", "", ""), "St. 7"},
  };
  // The type is compared with its case: the "pze" row gets neither the brackets nor the PK that
  // "PZE" with the same origin gets.
  for (const Case& c : cases) EXPECT_EQ(FormatParcelNumber(c.parcel), c.expected) << c.expected;
}

// The fixed nazev shows which way a name was built, as it can appear only when the subject is
// written as a company.
ISKNOsDef TextPerson(const char* before, const char* first, const char* surname, const char* after) {
  ISKNOsDef person;
  person.titulPred = before;
  person.jmeno = first;
  person.prijmeni = surname;
  person.titulZa = after;
  person.nazev = "Nazev s.r.o.";
  return person;
}

// Kind 0 and kSubjectSpouses are written from the person fields and kind 1 from nazev, although
// the person fields are filled there too.
TEST(CadastreRecordTextsTest, NamesPersonsWithTheirTitlesAndCompaniesByName) {
  struct Case {
    ISKNOsDef subject;
    int kind;
    const char* name;
  } const cases[] = {
      {TextPerson("Ing.", "Jan", "Novák"_cp, "Ph.D."), 0, "Ing. Jan Novák, Ph.D."_cp},
      {TextPerson("", "Jan", "Novák"_cp, ""), 0, "Jan Novák"_cp},
      {TextPerson("", "", "Novák"_cp, ""), 0, " Novák"_cp},
      {TextPerson("", "Jan", "Novák"_cp, "CSc."), kSubjectSpouses, "Jan Novák, CSc."_cp},
      {TextPerson("Ing.", "Jan", "Novák"_cp, ""), 1, "Nazev s.r.o."},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatSubjectName(c.subject, c.kind), c.name) << c.name;

  ISKNOsDef person = TextPerson("", "Eva", "Malá"_cp, "");
  // While rcZkracene is empty, the comma before it is left out as well.
  EXPECT_EQ(FormatSubjectNameWithBirthNumber(person, 0), "Eva Malá"_cp);
  person.rcZkracene = "705101";
  EXPECT_EQ(FormatSubjectNameWithBirthNumber(person, 0), "Eva Malá, 705101"_cp);
  EXPECT_EQ(FormatSubjectNameWithBirthNumber(person, 1), "Nazev s.r.o.");
}

// The comma, the postcode, a blank and the town are written even when empty, so an empty record
// gives a comma and two blanks. Without a street the town takes its place before the house number,
// as in "Lhota 7".
TEST(CadastreRecordTextsTest, WritesAddressesWithPostcodeAndTownAlways) {
  const auto address = [](const char* street, const char* house, const char* orientation, const char* postcode,
                          const char* town) {
    ISKNOsDef block;
    block.ulice = street;
    block.cisloDomovni = house;
    block.cisloOrientacni = orientation;
    block.psc = postcode;
    block.obecNazev = town;
    return block;
  };
  struct Case {
    ISKNOsDef block;
    const char* expected;
  } const cases[] = {
      {address("Dlouhá"_cp, "12", "3", "11000", "Praha"), "Dlouhá 12/3, 11000 Praha"_cp},
      {address("Dlouhá"_cp, "", "3", "11000", "Praha"), "Dlouhá 3, 11000 Praha"_cp},
      {address("Dlouhá"_cp, "", "", "11000", "Praha"), "Dlouhá, 11000 Praha"_cp},
      {address("", "7", "", "", "Lhota"), "Lhota 7,  Lhota"},
      {address("", "", "", "", ""), ",  "},
  };
  // Both formatters have to give the same text for the same block.
  for (const Case& c : cases) {
    EXPECT_EQ(FormatSubjectAddress(c.block), c.expected);
    EXPECT_EQ(FormatPartnerAddress(c.block), c.expected);
  }
}

}  // namespace
