#include "services/banks/lb/ZaziDataClasses.h"
#include "services/banks/lb/ZaziExportFill.h"
#include "services/banks/csob/mortgage/xml/HbExportClasses.h"
#include "services/banks/csob/mortgage/xml/HbPersons.h"
#include "services/banks/priceindex/PriceIndexLine.h"
#include "services/banks/hs/spz/SpzExportKeys.h"
#include "services/banks/hs/spz/SpzRecords.h"
#include "services/banks/supervision/SupervisionDataClasses.h"
#include "services/banks/supervision/SupervisionExportFill.h"
#include "services/banks/supervision/SupervisionRules.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/identification/deeds/IdentificationHousekeeping.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "platform/rtl/text/Cp1250.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/services/banks/SupervisionXmlFixture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using banktest::AppendRecord;

std::string Text(const TKXString& text) { return cp1250::ToUtf8(text.c_str()); }
std::string Number(std::uint32_t value) { return value == kEmptyDword ? std::string() : std::to_string(value); }

std::string Joined(const std::vector<std::string>& values) {
  std::string text;
  for (std::size_t i = 0; i < values.size(); ++i) text += (i == 0 ? "" : "|") + values[i];
  return text;
}

// The fields of a price-index line.
std::vector<std::string> LineFields(const AnsiString& line) {
  std::vector<std::string> fields;
  std::string field;
  for (const char c : std::string(line.c_str())) {
    if (c != '|') {
      field += c;
      continue;
    }
    fields.push_back(field);
    field.clear();
  }
  return fields;
}

// The place each bank export names for the property: the region, the district, the
// municipality, the cadastral area (where the export has it) and the area's code.
class ExportPropertyPlaceTest : public banktest::SupervisionXmlTest {
 protected:
  struct PlaceExport {
    const char* name;
    std::function<std::vector<std::string>()> place;
  };

  static void SetUpTestSuite() {
    SupervisionXmlTest::SetUpTestSuite();
    RegisterZaziDataClasses();
    RegisterSupervisionDataClasses();
  }

  void SetUp() override {
    SupervisionXmlTest::SetUp();
    ResetSpzExportState();
  }

  void TearDown() override {
    ResetSpzExportState();
    SupervisionXmlTest::TearDown();
  }

  TKXDataObject& Ident() { return *Root().GetDataObject("Listy vlastnictvi"); }

  // The identification as "Nový odhad" leaves it: the class's defaults and the one deed without
  // number that every new appraisal gets.
  void MakeNewAppraisalsIdentification() {
    TKXDataClassObject fresh(&DC_LISTY_VLASTNICTVI);
    Ident().Assign(&fresh);
    EnsureOneLv(Ident());
    ASSERT_EQ(Ident().GetList("Listy vlastnictvi")->GetCount(), 1);
    ASSERT_TRUE(Deed().GetString("Nazev").IsEmpty());
  }

  std::vector<PlaceExport> Exports() {
    return {
        {"ZAZI",
         [this] {
           TKXDataClassObject record(&DC_ZAZI_XML_EXPORT);
           FillZaziIdentification(Root(), record);
           return std::vector<std::string>{Text(record.GetString("Kraj")), Text(record.GetString("Okres")),
                                           Text(record.GetString("Obec")),
                                           Text(record.GetString("Katastralni uzemi")),
                                           Number(record.GetDword("Kod KU"))};
         }},
        {"SPZ",
         [this] {
           TKXDataObject& extra = *SpzExtra();
           FillSpzAppraiserAndLocation(TSpzExportSubject(*review), extra);
           return std::vector<std::string>{Text(extra.GetString("KRAJ_TXT")), Text(extra.GetString("OKRES_TXT")),
                                           Text(extra.GetString("OBEC_TXT")), Text(extra.GetString("KU_TXT")),
                                           Number(extra.GetDword("KOD_KU"))};
         }},
        {"price index",
         [this] {
           const std::optional<AnsiString> line = PriceIndexLine(*review, "/data/odhady/dum.pos");
           if (!line) return std::vector<std::string>{"(no line)"};
           const std::vector<std::string> fields = LineFields(*line);
           return std::vector<std::string>{cp1250::ToUtf8(fields.at(1)), cp1250::ToUtf8(fields.at(2)),
                                           cp1250::ToUtf8(fields.at(3)), fields.at(4)};
         }},
        {"BH supervision",
         [this] {
           RefreshSupervisionFromAppraisal(*review, Supervision());
           std::vector<std::string> values;
           for (const char* item : {"Kraj code", "Kraj TXT", "Okres code", "Okres TXT", "Obec TXT", "KU TXT"})
             values.push_back(Text(Supervision().GetString(item)));
           for (const char* item : {"Obec code", "KU code"}) values.push_back(Number(Supervision().GetDword(item)));
           return values;
         }},
        {"BH supervision XML, its deed",
         [this] {
           TKXDataClassObject record(&DC_BH_XML_EXPORT);
           FillSupervisionDeeds(Root(), ReadSupervisionExportSubject(Root()), nullptr, record);
           TKXList& rows = *record.GetList("Ident Nem Listy vlastnictvi");
           if (rows.GetCount() == 0) return std::vector<std::string>{"(no deed)"};
           TKXDataObject& row = *dynamic_cast<TKXDataObject*>(rows.GetItem(0));
           std::vector<std::string> values;
           for (const char* item : {"LV Nazev kraje", "LV Nazev okresu", "LV Nazev obce", "LV Nazev KU"})
             values.push_back(Text(row.GetString(item)));
           values.push_back(Number(row.GetDword("LV Kod KU")));
           return values;
         }},
    };
  }
};

// A new appraisal's deed has no number and stands in the placeholder place every new deed starts
// in (Praha, k.ú. Běchovice): no export names that place; each leaves its place empty as for
// any value the appraisal lacks.
TEST_F(ExportPropertyPlaceTest, ANewAppraisalsExportsNameNoPlaceholderPlace) {
  Supervision().SetString("KU TXT", "Běchovice"_cp);  // as an earlier refresh left it
  MakeNewAppraisalsIdentification();
  for (const PlaceExport& e : Exports()) {
    const std::vector<std::string> place = e.place();
    ASSERT_GT(place.size(), 1u) << e.name;
    EXPECT_EQ(Joined(place), std::string(place.size() - 1, '|')) << e.name;
  }
}

// A place the appraiser chose, or that a numbered deed brought, is exported as it is: the deeds'
// place where they name their own areas (the identification's stays hidden there), and the area
// chosen on the identification, which its deeds take, for a deed that has no number yet.
TEST_F(ExportPropertyPlaceTest, AChosenPlaceIsExportedAsItWasChosen) {
  const struct {
    const char* what;
    std::function<void()> change;
    const char* expected;  // region|district|municipality|area|code, UTF-8
  } cases[] = {
      {"one area: the deed's place copied to the identification", [this] { CopyLvLocation(Ident(), Deed(), 0); },
       "Jihomoravský|Brno-venkov|Kuřim|Kuřim|678431"},
      {"several areas: the deed's place, the identification's hidden",
       [this] {
         Ident().SetByte("LV mode", 2);
         TKXDataClassObject fresh(&DC_LISTY_VLASTNICTVI);
         CopyLvLocation(Ident(), fresh, 0);
       },
       "Jihomoravský|Brno-venkov|Kuřim|Kuřim|678431"},
      {"the area chosen on the identification for a new appraisal's deed without number",
       [this] {
         Ident().SetByte("LV mode", 0);
         TKXDataClassObject chosen(&DC_LISTY_VLASTNICTVI);
         CopyLvLocation(chosen, Deed(), 0);
         Ident().GetList("Listy vlastnictvi")->Clear(true);
         EnsureOneLv(Ident());
         CopyLvLocation(Ident(), chosen, 0);
         CopyLvLocation(Deed(), chosen, 0);
       },
       "Jihomoravský|Brno-venkov|Kuřim|Kuřim|678431"},
  };
  for (const auto& c : cases) {
    c.change();
    for (const PlaceExport& e : Exports()) {
      std::vector<std::string> place = e.place();
      // The supervision also keeps the codes of the region, district and municipality.
      if (place.size() == 8) place = {place[1], place[3], place[4], place[5], place[7]};
      // The price index has no area name.
      std::string expected = c.expected;
      if (place.size() == 4) expected = "Jihomoravský|Brno-venkov|Kuřim|678431";
      EXPECT_EQ(Joined(place), expected) << c.what << ", " << e.name;
    }
  }
}

// Spouses typed by hand have no joint name of their own: the banks' exports name them as the
// cadastre's extract would; a joint name typed or imported goes out as it is.
TEST_F(ExportPropertyPlaceTest, SpousesExportTheirJointName) {
  TKXDataObject& spouses = AppendRecord(Deed(), "Vlastnici");
  spouses.SetDword("TypVlastnictviCode", 2);
  spouses.SetString("Vlastnik.Jmeno", "Jan");
  spouses.SetString("Vlastnik.Prijmeni", "Dvořák"_cp);
  spouses.SetString("Vlastnik.ICO", "750101/1234");
  spouses.SetString("Vlastnik 2.Jmeno", "Eva");
  spouses.SetString("Vlastnik 2.Prijmeni", "Dvořáková"_cp);
  spouses.SetString("Vlastnik 2.ICO", "755101/1234");
  const std::pair<const char*, std::function<std::string()>> exports[] = {
      {"HB persons",
       [&] {
         TKXDataClassObject record(&DC_XMLHBExport);
         bool unknown = false;
         AddHbPerson(*record.GetList("Osoby"), spouses, 0, unknown);
         TKXList& persons = *record.GetList("Osoby");
         return Text(dynamic_cast<TKXDataObject*>(persons.GetItem(persons.GetCount() - 1))->GetString("Nazev SJM"));
       }},
      {"ZAZI owners",
       [&] {
         TKXDataClassObject record(&DC_ZAZI_XML_EXPORT);
         FillZaziOwners(Root(), record);
         TKXList& owners = *record.GetList("Vlastnici");
         return Text(dynamic_cast<TKXDataObject*>(owners.GetItem(owners.GetCount() - 1))->GetString("Spolecnost"));
       }},
  };
  const std::pair<const char*, const char*> cases[] = {
      {"", "SJM Dvořák Jan a Dvořáková Eva"},
      {"SJM Dvořák Jan a Dvořáková Eva, Praha", "SJM Dvořák Jan a Dvořáková Eva, Praha"},
  };
  for (const auto& [typed, expected] : cases) {
    spouses.SetString("NazevSJM", TKXString(cp1250::FromUtf8(typed).c_str()));
    for (const auto& [name, joint] : exports) EXPECT_EQ(joint(), expected) << name << ", typed: " << typed;
  }
}

}  // namespace
