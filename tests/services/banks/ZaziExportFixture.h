#pragma once

// A family house valued at Max banka, with everything the ZAZI document reads: the appraiser's
// personal number, the title page and its client, one title deed with two owners, a building and
// a parcel, the cost method's building, the land method's parcels, the findings, the prices and
// the risks; the export's hooks record what they are asked.

#include "services/banks/lb/ExportZaziXml.h"
#include "core/export/KXXSDExporter.h"
#include "core/export/XSDElement.h"
#include "appraisal/identification/deeds/IdentificationHousekeeping.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/services/banks/BankAppraisalFixture.h"

#include <string>
#include <utility>
#include <vector>

namespace banktest {

class ZaziExportTest : public BankAppraisalTest {
 protected:
  struct ShownMessage {
    AnsiString text;
    AnsiString caption;
    unsigned flags;
  };

  // The base class prepares the appraisal first, since the fills write into its root and title
  // page. FillDeeds also sets the deed pointer that ClearRegion needs.
  void SetUp() override {
    BankAppraisalTest::SetUp();
    OptionGroup(ogBanky)->SetString("ZAZI.Osobni cislo", "1234");
    FillTitlePage();
    FillDeeds();
    FillFindings();
    FillPrices();
    FillRisks();
    building = AddBuilding(5);
    FillBuilding(Data(building));
    // 650 is the sum of the two parcels appended next, 600 and 50. Change the three numbers
    // together, or the total no longer fits its parcels.
    land = &AddLand(650.0);
    AppendParcel(*land, "245", "3", 600.0);
    AppendParcel(*land, "246", "", 50.0);
    // The main window's exporter decides nothing of the ZAZI tree, which leaves no element to it.
    exporter.OnEditOccurance = [](TKXXSDExporter*, const XSD::Element*, TKXDataObject*) { return int(XSD::occOmitted); };
    // The hooks only borrow the exporter. It is declared before them in the fixture and is
    // therefore destroyed after them.
    hooks.exporter = &exporter;
    // Messages are stored in the order they come instead of being shown, so a test can look at
    // text, caption and flags without a dialog waiting for an answer.
    hooks.showMessage = [this](const AnsiString& text, const AnsiString& caption, unsigned flags) {
      shown.push_back({text, caption, flags});
    };
    // The name is read when the hook is called, so a test may set defaultName after SetUp.
    hooks.defaultFileName = [this](TKXReview&) { return defaultName; };
    // Two questions have a definition: group 0 question 5 and group 2 question 4. Any other
    // returns 0 and leaves the texts alone. The casts in the returns give the lambda one return
    // type, which its deduction requires.
    hooks.riskDefinitions = [](std::uint8_t group, std::uint8_t question, std::vector<TKXString>& texts) {
      if (group == 0 && question == 5) {
        texts = {TKXString(""), TKXString("Exekuce")};
        return std::uint8_t(1);
      }
      if (group == 2 && question == 4) {
        texts = {TKXString("A"), TKXString("B"), TKXString("C"), TKXString("D")};
        return std::uint8_t(3);
      }
      return std::uint8_t(0);
    };
  }

  void FillTitlePage() {
    // With the personal number 1234 from SetUp and the appraisal number 45, this date gives the
    // appraisal code 1234/21/45.
    Title().SetString("Datum vyhotoveni", "5.3.2021");
    Title().SetString("Cislo odhadu", "45");
    // ZaziCodesTest has type 11 become the bank's code 0 and the file name code RD.
    SetType(11, 1);
    TKXDataObject& client = *Title().GetDataObject("Objednatel");
    client.SetString("Titul pred", "Ing.");
    client.SetString("Jmeno", "Jan");
    // Text beyond ASCII takes the _cp suffix, because the records hold Windows-1250 text and not
    // the source file's UTF-8.
    client.SetString("Prijmeni", "Novák"_cp);
    client.SetString("Ulice", "Nádražní"_cp);
    client.SetString("CP", "12");
    client.SetString("CO", "3a");
    client.SetString("Mesto", "Brno");
    client.SetString("PSC", "602 00");
  }

  void FillDeeds() {
    TKXDataObject& deeds = *Root().GetDataObject("Listy vlastnictvi");
    deeds.SetString("Kraj TXT", "Jihomoravský"_cp);
    deeds.SetString("Okres TXT", "Brno-venkov");
    deeds.SetString("Obec TXT", "Kuřim"_cp);
    deeds.SetString("KU TXT", "Kuřim"_cp);
    deeds.SetDword("KU code", 678431);
    deeds.SetDword("Pocet obyvatel", 11000);
    deeds.SetByte("LV mode", 0);
    // The place fields above have to be set before this point, since the copy below takes them
    // over into the new deed.
    deed = &AppendRecord(deeds, "Listy vlastnictvi");
    // The area chosen on the identification is its deed's.
    CopyLvLocation(*deed, deeds, 0);
    deed->SetString("Nazev", "123");
    deed->SetString("Ulice", "Luční"_cp);
    deed->SetString("Cislo orientacni", "7");
    deed->SetString("PSC", "664 34");
    TKXDataObject& house = AppendRecord(*deed, "Stavby");
    house.SetDword("Index", 5);
    house.SetString("CPAll", "1001");
    AppendRecord(*deed, "Pozemky").SetDword("Index", 6);
    TKXDataObject& person = AppendRecord(*deed, "Vlastnici");
    person.SetDword("TypVlastnictviCode", 0);
    person.SetString("Vlastnik.Jmeno", "Eva");
    person.SetString("Vlastnik.Prijmeni", "Malá"_cp);
    person.SetString("Vlastnik.ICO", "855101/1234");
    person.SetString("Vlastnik.Ulice", "Luční"_cp);
    person.SetString("Vlastnik.CP", "1001");
    person.SetString("Vlastnik.CO", "7");
    person.SetString("Vlastnik.PSC", "664 34");
    person.SetString("Vlastnik.Mesto", "Kuřim"_cp);
    // Spouses are entered under one joint name in NazevSJM, with no first name or surname, whereas
    // the owner above has both and no joint name. The type code, 0 or 2, distinguishes the two
    // forms.
    TKXDataObject& spouses = AppendRecord(*deed, "Vlastnici");
    spouses.SetDword("TypVlastnictviCode", 2);
    spouses.SetString("NazevSJM", "SJM Malý Petr a Malá Eva"_cp);
    spouses.SetString("Vlastnik.ICO", "800101/0001");
    spouses.SetString("Vlastnik.Mesto", "Kuřim"_cp);
  }

  // A place chosen without its region: the identification's and its deed's.
  void ClearRegion() {
    // The deed holds its own copy of the region, so clearing one place would leave the name in the
    // other. It needs the deed pointer and so may only be called after SetUp.
    Root().SetString("Listy vlastnictvi.Kraj TXT", "");
    deed->SetString("Kraj TXT", "");
  }

  void FillFindings() {
    TKXDataObject& findings = *Root().GetDataObject("Nalez");
    findings.SetDword("Poloha v obci", 2);
    // Two bits are set, 0x04 and 0x08; the lower one decides and the vicinity code becomes 1.
    findings.SetByte("Druh polohy", 0x0C);
    findings.SetByte("Druh dopravy", 1);
    findings.SetByte("Technicky stav", 2);
    // Flags 3 become the bank's reconstruction code 7: twice 3, plus 1 for bit 1.
    findings.SetDword("Rekonstrukce", 3);
    findings.SetDword("Druh pripojky", 0x2011);
    // This year is text, which the export can use only when the whole of it is a number; the two
    // reconstruction years below are numeric fields.
    findings.SetString("Datum dokonceni", "1995");
    findings.SetWord("Rok dilci rekonstrukce", 2010);
    findings.SetWord("Rok celkove rekonstrukce", 2015);
  }

  void FillPrices() {
    TKXDataObject& recap = *Root().GetDataObject("Rekapitulace");
    recap.SetDouble("Obvykla cena SS", 1234567.6);
    // The fractions here lie on both sides of one half, so rounding and cutting off give different
    // results: 1234567.6 rounds to 1234568 but is cut to 1234567, while 650000.4 gives 650000
    // either way.
    recap.SetDouble("Reprodukcni stavby SS", 2500000.0);
    recap.SetDouble("Vecna poz SS", 650000.4);
    recap.SetDouble("Kupni cena", 1200000.0);
  }

  void FillRisks() {
    TKXDataObject& risks = *Root().GetDataObject("Rizika");
    // Every one of the 18 answers in the four groups starts as 2, which sets no risk bit. The
    // particular answers below must follow this loop, or it would overwrite them.
    for (const char* group : {"Rizika pravo", "Rizika misto", "Rizika bremeno", "Rizika stav"})
      for (std::uint16_t q = 0; q < 18; ++q) risks.SetByte((std::string(group) + ".%").c_str(), 2, q);
    // The value comes before the index. 0x0A sets bits 1 and 3, so with the four texts the hook
    // gives for this question the risk is named B;D.
    risks.SetByte("Rizika bremeno.%", 0x0A, 4);
    // This answer is a grade and not a yes or no: in ZaziRisksTest 7 leaves bit 0x001 clear and 8
    // sets it.
    risks.SetByte("Rizika misto.%", 9, 0);
    risks.SetByte("Rating rizika", 1);
    risks.SetByte("Pojisteni povoden", 1);
  }

  static void FillBuilding(TKXDataObject& data) {
    data.SetWord("Pocet PP", 1);
    data.SetWord("Pocet NP", 2);
    data.SetDouble("Zastavena plocha", 120.4);
    data.SetDouble("Obestaveny prostor", 800.0);
    data.SetDouble("PP obytna", 150.5);
    data.SetDouble("PP nebytova", 20.25);
    data.SetDword("Pocet bytovych jednotek RD", 1);
    data.SetWord("Opotrebeni.Stari", 26);
    data.SetDouble("Opotrebeni.Opotrebeni", 12.5);
    data.SetDouble("Rozestavenost", 100.0);
    data.SetDword("Konstrukcni charakteristika", 2);
    data.SetDword("Vytapeni", 3);
  }

  // An empty part stands for a parcel number without a subdivision. The new record is returned so
  // that a caller can set further fields on it.
  static TKXDataObject& AppendParcel(TKXDataObject& landData, const char* stem, const char* part, double area) {
    TKXDataObject& parcel = AppendRecord(landData, "Pozemky");
    parcel.SetString("Parcelni cislo.Kmen", stem);
    parcel.SetString("Parcelni cislo.PozDíl"_cp, part);
    parcel.SetDouble("Rozloha", area);
    return parcel;
  }

  TKXXSDExporter exporter;
  ZaziExportHooks hooks;
  std::vector<ShownMessage> shown;
  AnsiString defaultName;
  // The fixture does not delete what these point to; SetUp sets them to records of the appraisal.
  TKXObject* building = nullptr;
  TKXDataClassObject* land = nullptr;
  TKXDataObject* deed = nullptr;
};

}  // namespace banktest
