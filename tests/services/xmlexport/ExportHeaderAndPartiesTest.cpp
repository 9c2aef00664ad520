/*
 * Runs ExportHeaderAndParties on the fixture's appraisal and reads the DC_XML_ODHAD record back by
 * path. The tests fill the title page and the user and bank option groups, export, and compare
 * texts and dwords with the expected ones. The appraisal lives through a whole test, so a setting
 * stays in force until it is overwritten; the table loops therefore rewrite the fields that vary
 * before they export again. The last test goes through ExportAppraisalXml instead and reads the
 * message that the user is shown.
 */
#include "AppraisalExportFixture.h"

#include "core/export/xsd/ElementRecords.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "services/xmlexport/appraisal/AppraisalExportClasses.h"
#include "services/xmlexport/appraisal/AppraisalExportContext.h"
#include "services/xmlexport/appraisal/AppraisalXsdVersions.h"
#include "services/xmlexport/appraisal/ExportAppraisalXml.h"
#include "services/xmlexport/appraisal/ExportHeaderAndParties.h"

#include <memory>
#include <string>

using xmlexporttest::AppraisalExportTest;

// The largest 32-bit value stands for a dword without a value; the party test expects it where a
// text cannot be read as an integer.
static constexpr std::uint32_t kNoHeaderDword = 4294967295u;

class HeaderAndPartiesTest : public AppraisalExportTest {
 protected:
  // The export object after the section ran on the appraisal as it stands.
  std::unique_ptr<TKXDataClassObject> Exported() {
    auto target = std::make_unique<TKXDataClassObject>(&DC_XML_ODHAD);
    // The context is built from raw pointers, so the appraisal and the target have to stay alive
    // during the call. The target is handed over only once the section has filled it.
    ExportHeaderAndParties(MakeAppraisalExportContext(review.get(), target.get()));
    return target;
  }

  // The conversion to narrow text lets results be compared with plain literals and with the Cp1250
  // ones that _cp makes.
  static std::string Text(TKXDataObject& record, const char* path) { return AnsiString(record.GetString(path)); }

  TKXDataObject& User() { return *OptionGroup(ogUser); }
  TKXDataObject& Banks() { return *OptionGroup(ogBanky); }
};


TEST_F(HeaderAndPartiesTest, TheAppraiserAndTheAppraisalNumberFollowTheBank) {
  User().SetString("Os cislo", TKXString("OBECNE"));
  // The personal number spells out its bank, so a number taken from the wrong bank's record shows
  // in the compared text. RB is missing here because its number changes with the cases below.
  for (const char* bank : {"HS", "zEvid", "CMSS", "Equabank", "Airbank", "Investown", "Artesa"})
    Banks().SetString((std::string(bank) + ".Osobni cislo").c_str(), TKXString((std::string("N-") + bank).c_str()));
  Title().SetString("Cislo odhadu", TKXString("12"));
  Title().SetString("Datum vyhotoveni", TKXString("1.1.2025"));
  struct Case {
    std::uint32_t methodology;
    const char* rbNumber;
    const char* date;
    const char* appraiserId;
    const char* appraisalNumber;
  };
  // Methodology 41 falls back to the user's general number OBECNE. Under 31 a bare 1234 gets the
  // prefix S-, while S-1234 stays as it is, and AS-12 passes unchanged under 32. Two methodologies
  // compose the appraisal number from the appraiser's id: 1001 gives id/number/year, here
  // N-Equabank/12/2025, and 25 gives N-CMSS/25/12. Both need a usable date: with an empty one, or
  // with the text 5, the number stays empty while the id is still exported.
  const Case cases[] = {
      {11, "", "1.1.2025", "N-HS", "12"},
      {61, "", "1.1.2025", "N-zEvid", "12"},
      {25, "", "1.1.2025", "N-CMSS", "N-CMSS/25/12"},
      {1001, "", "1.1.2025", "N-Equabank", "N-Equabank/12/2025"},
      {1041, "", "1.1.2025", "N-Airbank", "12"},
      {1061, "", "1.1.2025", "N-Investown", "12"},
      {1071, "", "1.1.2025", "N-Artesa", "12"},
      {41, "", "1.1.2025", "OBECNE", "12"},
      {31, "1234", "1.1.2025", "S-1234", "12"},
      {31, "S-1234", "1.1.2025", "S-1234", "12"},
      {32, "AS-12", "1.1.2025", "AS-12", "12"},
      // No number is no number: the required element is reported rather than filled with junk.
      {31, "", "1.1.2025", "", "12"},
      {25, "", "", "N-CMSS", ""},
      {1001, "", "5", "N-Equabank", ""},
  };
  for (const Case& c : cases) {
    Root().SetDword("Titulni strana.Metodika", c.methodology);
    Banks().SetString("RB.Osobni cislo", TKXString(c.rbNumber));
    Title().SetString("Datum vyhotoveni", TKXString(c.date));
    auto target = Exported();
    EXPECT_EQ(Text(*target, "ExterniOdhadceId"), c.appraiserId) << c.methodology << " " << c.rbNumber;
    EXPECT_EQ(Text(*target, "CisloOdhadu"), c.appraisalNumber) << c.methodology << " " << c.date;
  }
  // A purely numeric id enters the composed number unchanged, without the S- that methodology 31
  // would put before it.
  Banks().SetString("CMSS.Osobni cislo", TKXString("55"));
  Banks().SetString("Equabank.Osobni cislo", TKXString("55"));
  Title().SetString("Datum vyhotoveni", TKXString("1.1.2025"));
  Root().SetDword("Titulni strana.Metodika", 25);
  EXPECT_EQ(Text(*Exported(), "CisloOdhadu"), "55/25/12");
  Root().SetDword("Titulni strana.Metodika", 1001);
  EXPECT_EQ(Text(*Exported(), "CisloOdhadu"), "55/12/2025");
}

TEST_F(HeaderAndPartiesTest, HeaderItemsCarryTheTypesTextsAndDates) {
  User().SetString("Znalec.Titul pred", TKXString("Ing."));
  User().SetString("Znalec.Jmeno", TKXString("Jan"));
  User().SetString("Znalec.Prijmeni", TKXString("Novák"_cp));
  Title().SetString("Ucel oceneni", TKXString("hypotéka"_cp));
  Title().SetString("CMSS Cislo uveru", TKXString("777"));
  Title().SetString("Datum zapocteni", TKXString("2.1.2025"));
  Title().SetString("Datum prohlidky", TKXString("3.1.2025"));
  Title().SetDword("Ucel uveru", 4);
  struct Case {
    std::uint16_t propertyType;
    std::uint32_t buildingType;
    std::uint32_t methodology;
    std::uint32_t stateClass;
    const char* stateText;
    const char* propertyText;
    const char* loanNumber;
  };
  // The type of building is mapped, not copied: 1, 2 and 4 give the classes 1, 2 and 3, and 5
  // falls into class 3 as well. Property type 999 has no text, yet its number is exported. The
  // loan number is filled in the appraisal for all rows, but only methodology 25 passes it on.
  const Case cases[] = {
      {133, 4, 41, 3, "v rekonstrukci"_cp, "Objekt služeb a obč. vybavenosti - supermarket"_cp, ""},
      {22, 2, 25, 2, "novostavba ve výstavbě"_cp, "Bytová jednotka - byt (spoluvl. podíl na budově)"_cp, "777"},
      {31, 1, 11, 1, "stávající"_cp, "Nebytová jednotka - bytové studio (ateliér)"_cp, ""},
      {191, 5, 31, 3, "v rekonstrukci"_cp, "Ostatní"_cp, ""},
      {999, 1, 31, 1, "stávající"_cp, "", ""},
  };
  for (const Case& c : cases) {
    Root().SetWord("Titulni strana.Typ nemovitosti", c.propertyType);
    Root().SetDword("Titulni strana.Typ stavby", c.buildingType);
    Root().SetDword("Titulni strana.Metodika", c.methodology);
    auto target = Exported();
    EXPECT_EQ(target->GetDword("PredmetOceneni"), c.propertyType);
    EXPECT_EQ(Text(*target, "PredmetOceneniTxt"), c.propertyText) << c.propertyType;
    EXPECT_EQ(target->GetDword("TypOceneni"), c.stateClass) << c.buildingType;
    EXPECT_EQ(Text(*target, "TypOceneniTxt"), c.stateText);
    EXPECT_EQ(Text(*target, "CisloUveru"), c.loanNumber) << c.methodology;
    // From here on the expected values are the same in all rows, which shows that neither the
    // property type nor the methodology changes them.
    EXPECT_EQ(target->GetDword("TypOdhadu"), 1u);
    EXPECT_EQ(target->GetDword("UcelUveru"), 4u);
    EXPECT_EQ(Text(*target, "UcelOceneni"), "hypotéka"_cp);
    EXPECT_EQ(Text(*target, "PodleStavuKeDni"), "2.1.2025");
    EXPECT_EQ(Text(*target, "DatumProhlidky"), "3.1.2025");
    // Title, first name and surname are joined with single spaces, and the two names are exported
    // separately too.
    EXPECT_EQ(Text(*target, "ExterniOdhadceJmeno"), "Ing. Jan Novák"_cp);
    EXPECT_EQ(Text(*target, "ExterniOdhadceKrestni"), "Jan");
    EXPECT_EQ(Text(*target, "ExterniOdhadcePrijmeni"), "Novák"_cp);
  }
}

TEST_F(HeaderAndPartiesTest, PartiesTakeHouseNumbersAndPostcodesAsIntegers) {
  // The reference points into the appraisal itself, so what the loop changes through it is seen by
  // the next export.
  TKXDataObject& client = *Title().GetDataObject("Objednatel");
  client.SetString("Titul pred", TKXString("Mgr."));
  client.SetString("Spolecnost", TKXString("Stavby s.r.o."));
  client.SetString("Ulice", TKXString("Dlouhá"_cp));
  client.SetString("Mesto", TKXString("Brno"));
  client.SetString("CO", TKXString("3a"));
  client.SetString("ICO", TKXString("12345678"));
  // The contractor's address comes from the user's options and not from the title page, so it
  // stays the same whatever the client's row holds.
  User().SetString("Znalec.Mesto", TKXString("Praha"));
  User().SetString("Znalec.CP", TKXString("7"));
  User().SetString("Znalec.PSC", TKXString("110 00"));
  User().SetString("IC", TKXString("87654321"));
  User().SetString("e-mail", TKXString("znalec@example.cz"));
  struct Case {
    const char* houseNumber;
    const char* postcode;
    std::uint32_t houseValue;
    std::uint32_t postcodeValue;
  };
  // A postcode may contain a space, so 602 00 becomes 60200, but the house number 1 2 is refused.
  // A slash, the letter O in 6O2 00, a leading minus and an empty text give no value at all
  // instead of the digits that could be read.
  const Case cases[] = {
      {"12", "602 00", 12, 60200},
      {"12/3", "60200", kNoHeaderDword, 60200},
      {"", "6O2 00", kNoHeaderDword, kNoHeaderDword},
      {"1 2", "", kNoHeaderDword, kNoHeaderDword},
      {"-5", "-602 00", kNoHeaderDword, kNoHeaderDword},
  };
  for (const Case& c : cases) {
    client.SetString("CP", TKXString(c.houseNumber));
    client.SetString("PSC", TKXString(c.postcode));
    auto target = Exported();
    EXPECT_EQ(target->GetDword("Objednatel.Adresa.CisloPopisne"), c.houseValue) << c.houseNumber;
    EXPECT_EQ(target->GetDword("Objednatel.Adresa.PSC"), c.postcodeValue) << c.postcode;
    EXPECT_EQ(Text(*target, "Objednatel.Titul"), "Mgr.");
    EXPECT_EQ(Text(*target, "Objednatel.Spolecnost"), "Stavby s.r.o.");
    EXPECT_EQ(Text(*target, "Objednatel.Adresa.Ulice"), "Dlouhá"_cp);
    EXPECT_EQ(Text(*target, "Objednatel.Adresa.Obec"), "Brno");
    // The orientation number stays a text, as 3a would not fit an integer field.
    EXPECT_EQ(Text(*target, "Objednatel.Adresa.CisloOrientacni"), "3a");
    EXPECT_EQ(Text(*target, "Objednatel.IC"), "12345678");
    EXPECT_EQ(target->GetDword("Zhotovitel.Adresa.CisloPopisne"), 7u);
    EXPECT_EQ(target->GetDword("Zhotovitel.Adresa.PSC"), 11000u);
    EXPECT_EQ(Text(*target, "Zhotovitel.Adresa.Obec"), "Praha");
    EXPECT_EQ(Text(*target, "Zhotovitel.IC"), "87654321");
    EXPECT_EQ(Text(*target, "Zhotovitel.Email"), "znalec@example.cz");
  }
}

TEST_F(HeaderAndPartiesTest, AClientWithoutPostcodeIsReportedUnderTheTitlePage) {
  TKXDataObject& client = *Title().GetDataObject("Objednatel");
  client.SetString("CP", TKXString("12"));
  client.SetString("Mesto", TKXString("Brno"));
  EXPECT_FALSE(ExportAppraisalXml(review.get(), true, TKXString("/nonexistent/odhad.xml"), TKXString("2.1.23")));
  ASSERT_FALSE(boxes.Shown().empty());
  // The boxes are kept in the order shown, so the last one holds the error list. The assertion
  // before it matters because back() must not be called on an empty container.
  const std::string errors = boxes.Shown().back().text;
  const std::size_t page = errors.find("***Titulní strana***"_cp);
  const std::size_t postcode = errors.find("  #Objednatel:Adresa:PSČ -  Chybí vyplněna povinná položka"_cp);
  ASSERT_NE(page, std::string::npos) << errors;
  ASSERT_NE(postcode, std::string::npos) << errors;
  // Both searches return the first hit, so a smaller position means that the postcode item is
  // listed below the heading of the title page.
  EXPECT_LT(page, postcode);
}
