/*
 * Pins the newest appraisal element tree: its size, the places that share one content array, and
 * the fields of chosen records. The tree consists of record arrays, each ended by a null name, and
 * the content of a group points to the array of its children. Tests name a record by its path from
 * the root, which AppraisalRecordAt walks level by level; the sharing test then compares content
 * addresses, the record test field values.
 */
#include "core/data/KXDataClass.h"
#include "core/export/XSDElement.h"
#include "core/export/xsd/ElementRecords.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "services/xmlexport/appraisal/AppraisalXsdTree.h"
#include "services/xmlexport/appraisal/AppraisalXsdVersions.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

namespace {

const XSD::Element* Newest() { return AppraisalXsdRoot(AppraisalXsdVersion::v2_1_23); }

// The record of the element reached from the root by its names, each in the content of the one
// before; fails the test when a name is missing.
const XSD::Element& AppraisalRecordAt(std::initializer_list<std::string_view> path) {
  const XSD::Element* array = Newest();
  const XSD::Element* found = nullptr;
  // Each round finds one name in the current array and steps down into its content: {"Odhad",
  // "Nalez", "Mistopis"} scans the root array, then the children of Odhad, then those of Nalez.
  // The path needs at least one name, because without a round `found` stays null.
  for (std::string_view name : path) {
    found = nullptr;
    // The test of `record` itself covers a null array, so a path that continues below a record
    // without content ends as a missing name.
    for (const XSD::Element* record = array; record && record->name; ++record)
      if (name == record->name) {
        found = record;
        break;
      }
    if (!found) {
      ADD_FAILURE() << "no element " << name;
      // ADD_FAILURE lets the test run on, so the caller still needs a record to read. It is static
      // because the returned reference outlives this call.
      static const XSD::Element missing = XSD::kEndRecord;
      return missing;
    }
    // The cast holds only for content that is a child array. After the last name the pointer is
    // not read, so a path may end at a record of another kind.
    array = static_cast<const XSD::Element*>(found->content);
  }
  return *found;
}

// The address is what counts: two separate arrays with equal records would compare as different.
const void* ContentAt(std::initializer_list<std::string_view> path) { return AppraisalRecordAt(path).content; }

// Lets null take part in a comparison, since a string_view must not be built from a null pointer.
// It also makes EXPECT_EQ compare characters, where two plain const char* would be compared by
// address.
std::string_view TextOf(const char* text) { return text ? std::string_view(text) : std::string_view("(null)"); }

}  // namespace

TEST(AppraisalXsdTree, TheNewestVersionExpandsToItsElementCount) {
  ASSERT_NE(Newest(), nullptr);
  EXPECT_EQ(CountExpandedElements(Newest()), 1146u);
  const XSD::Element& document = Newest()[0];
  EXPECT_STREQ(document.name, "Odhad");
  EXPECT_EQ(document.kind, XSD::ekComplex);
  EXPECT_EQ(document.occurrence, XSD::occRequired);
  EXPECT_EQ(document.source, nullptr);
  EXPECT_EQ(document.label, nullptr);
  // A null name in the second record proves that Odhad is the only root.
  EXPECT_EQ(Newest()[1].name, nullptr);
  std::size_t children = 0;
  // Counts the direct children only, so an element added deeper changes the total above but not
  // this number.
  for (const auto* record = static_cast<const XSD::Element*>(document.content); record->name; ++record) ++children;
  EXPECT_EQ(children, 37u);
}

TEST(AppraisalXsdTree, SharedContentIsOneArrayAtEachPlace) {
  // Has to stay an aggregate filled with braces: the arrays behind the initializer_list members
  // then live as long as the table. A constructor taking the lists would leave them dangling.
  struct Places {
    std::initializer_list<std::string_view> first;
    std::initializer_list<std::string_view> second;
  };
  // Equality carries over between rows: the three that start at PS under PravniStav together
  // demand one array for four risk groups. Likewise VlastnickyPodil is one content for Osoba,
  // PravoStavby and Jednotka, and one for Stavba and Pozemek, but no row relates these two sets.
  const Places shared[] = {
      {{"Odhad", "Objednatel"}, {"Odhad", "Zhotovitel"}},
      {{"Odhad", "VecnaHodnota", "StavajiciStav"}, {"Odhad", "VecnaHodnota", "BudouciStav"}},
      {{"Odhad", "Ceny", "StavajiciStav"}, {"Odhad", "Ceny", "BudouciStav"}},
      {{"Odhad", "Rizika", "PravniStav", "PS"}, {"Odhad", "Rizika", "PolohaNemovitosti", "PN"}},
      {{"Odhad", "Rizika", "PravniStav", "PS"}, {"Odhad", "Rizika", "VecnaBremena", "VB"}},
      {{"Odhad", "Rizika", "PravniStav", "PS"}, {"Odhad", "Rizika", "OstatniRizika", "O"}},
      // The identifications differ in their list's source and label only: the deeds are one content.
      {{"Odhad", "IdentifikaceNemovitosti", "ListyVlastnictvi"},
       {"Odhad", "IdentifikaceNemovitostiBudouciStav", "ListyVlastnictvi"}},
      {{"Odhad", "Rizika", "FyzickaRizikaHS", "HeatStressIndexSSP245Y2050"},
       {"Odhad", "Rizika", "FyzickaRizikaHS", "ColdStressIndexSSP245Y2050"}},
      {{"Odhad", "VecnaHodnota", "StavajiciStav", "Stavby", "Stavba", "SeznamPodlazi", "Podlazi", "Mistnosti", "Mistnost"},
       {"Odhad", "VecnaHodnota", "BudouciStav", "Jednotky", "Jednotka", "PodlahovePlochy", "PodlahovaPlocha"}},
      {{"Odhad", "VecnaHodnota", "StavajiciStav", "Stavby", "Stavba", "Vybaveni"},
       {"Odhad", "VecnaHodnota", "StavajiciStav", "Jednotky", "Jednotka", "Vybaveni"}},
      {{"Odhad", "VecnaHodnota", "StavajiciStav", "OstatniStavby", "OstatniStavba"},
       {"Odhad", "VecnaHodnota", "StavajiciStav", "PrislusenstviStavby", "PrislusenstviStavby"}},
      {{"Odhad", "IdentifikaceNemovitosti", "ListyVlastnictvi", "ListVlastnictvi", "Osoby", "Osoba", "Adresa"},
       {"Odhad", "IdentifikaceNemovitosti", "ListyVlastnictvi", "ListVlastnictvi", "Osoby", "Osoba", "Adresa2"}},
      {{"Odhad", "IdentifikaceNemovitosti", "ListyVlastnictvi", "ListVlastnictvi", "Osoby", "Osoba", "VlastnickyPodil"},
       {"Odhad", "IdentifikaceNemovitosti", "ListyVlastnictvi", "ListVlastnictvi", "PravaStavby", "PravoStavby",
        "VlastnickyPodil"}},
      {{"Odhad", "IdentifikaceNemovitosti", "ListyVlastnictvi", "ListVlastnictvi", "Stavby", "Stavba", "VlastnickyPodil"},
       {"Odhad", "IdentifikaceNemovitosti", "ListyVlastnictvi", "ListVlastnictvi", "Pozemky", "Pozemek",
        "VlastnickyPodil"}},
      {{"Odhad", "IdentifikaceNemovitosti", "ListyVlastnictvi", "ListVlastnictvi", "Jednotky", "Jednotka",
        "VlastnickyPodil"},
       {"Odhad", "IdentifikaceNemovitosti", "ListyVlastnictvi", "ListVlastnictvi", "Osoby", "Osoba", "VlastnickyPodil"}},
  };
  for (const Places& places : shared) {
    const void* first = ContentAt(places.first);
    // Without this check two records that both lack content would pass as sharing it, since null
    // equals null.
    EXPECT_NE(first, nullptr) << *(places.first.end() - 1);
    EXPECT_EQ(first, ContentAt(places.second)) << *(places.first.end() - 1) << " / " << *(places.second.end() - 1);
  }
  // The states of different sections are different contents, though their names are alike.
  EXPECT_NE(ContentAt({"Odhad", "VecnaHodnota", "StavajiciStav"}), ContentAt({"Odhad", "Ceny", "StavajiciStav"}));
  // Stavba has one content in the cost approach and another in the deeds, so content must not be
  // merged by element name.
  EXPECT_NE(ContentAt({"Odhad", "VecnaHodnota", "StavajiciStav", "Stavby", "Stavba"}),
            ContentAt({"Odhad", "IdentifikaceNemovitosti", "ListyVlastnictvi", "ListVlastnictvi", "Stavby", "Stavba"}));
}

TEST(AppraisalXsdTree, RecordsCarryTheirSourcesLabelsAndKinds) {
  struct Expected {
    std::initializer_list<std::string_view> path;
    // Kind and dataType are checked apart because neither follows from the other: Popis is
    // ekDecimal over dtString, VecnaHodnota of a building is ekDecimal over dtDouble, and Riziko
    // is ekInteger over dtBool.
    std::uint8_t kind;
    std::uint8_t dataType;
    // The source often differs from the element name, as with RokKolaudace and "Datum dokonceni",
    // and may hold spaces or a dotted path. It is null in the rows with dtNone, PrehledJednotek
    // and Podlazi.
    const char* source;
    std::uint8_t occurrence;
    // Caption and section, parted by a bar, or null for an element without a label. Accented text
    // needs the _cp suffix, because the comparison is made byte by byte.
    const char* label;
  };
  const Expected records[] = {
      {{"Odhad", "Objednatel"}, XSD::ekComplex, dtDataObject, "Objednatel", XSD::occRequired, "Objednatel|Titulní strana"_cp},
      {{"Odhad", "Zhotovitel"}, XSD::ekComplex, dtDataObject, "Zhotovitel", XSD::occRequired,
       "Adresa odhadce|Nastavení programu"_cp},
      {{"Odhad", "Zhotovitel", "Adresa"}, XSD::ekComplex, dtDataObject, "Adresa", XSD::occRequired, "Adresa|Objednatel"},
      {{"Odhad", "Zhotovitel", "Adresa", "PSC"}, XSD::ekInteger, dtDword, "PSC", XSD::occRequired, "PSČ|Adresa"_cp},
      {{"Odhad", "ExterniOdhadceKrestniJmeno"}, XSD::ekString, dtString, "ExterniOdhadceKrestni", XSD::occRequired,
       "Křestní jméno odhadce|Nastavení"_cp},
      {{"Odhad", "TypOdhadu"}, XSD::ekInteger, dtDword, "TypOdhadu", XSD::occOptional, nullptr},
      {{"Odhad", "PrehledJednotek"}, XSD::ekComplex, dtNone, nullptr, XSD::occOptional, nullptr},
      {{"Odhad", "Foto1"}, XSD::ekFile, dtFile, "Foto1", XSD::occOptional, nullptr},
      {{"Odhad", "Nalez", "Mistopis"}, XSD::ekString, dtRichText, "Mistopis", XSD::occRequired, "Místopis|Nález"_cp},
      {{"Odhad", "Nalez", "PristupovePozemky", "PristupovyPozemek", "ParcelniCislo"}, XSD::ekString, dtString,
       "Parcelni cislo", XSD::occRequired, "Parcelní číslo přístupového pozemku|Nález"_cp},
      {{"Odhad", "Rizika", "PravniStav", "PS", "Riziko"}, XSD::ekInteger, dtBool, "Riziko", XSD::occRequired,
       "Příznak rizika|Riziko"_cp},
      {{"Odhad", "Rizika", "FyzickaRizikaHS", "NathanHail"}, XSD::ekComplex, dtDataObject, "Hail", XSD::occRequired,
       nullptr},
      {{"Odhad", "Rizika", "FyzickaRizikaHS", "NathanHail", "Value"}, XSD::ekString, dtString, "LevelName",
       XSD::occRequired, nullptr},
      {{"Odhad", "VecnaHodnota", "BudouciStav"}, XSD::ekComplex, dtDataObject, "VecnaHodnotaBS", XSD::occOptional, nullptr},
      {{"Odhad", "VecnaHodnota", "StavajiciStav", "Stavby", "Stavba", "DoplnkovyZdrojVytapeni"}, XSD::ekString, dtString,
       "DataENA.DoplnkovyZdrojVytapeni", XSD::occOptional, nullptr},
      {{"Odhad", "VecnaHodnota", "StavajiciStav", "Stavby", "Stavba", "StavBudovy", "RokKolaudace"}, XSD::ekString,
       dtString, "Datum dokonceni", XSD::occOptional, nullptr},
      {{"Odhad", "VecnaHodnota", "StavajiciStav", "Stavby", "Stavba", "Vybaveni"}, XSD::ekList, dtList, "Vybaveni",
       XSD::occOptional, "Podlahové plochy|Věcná hodnota"_cp},
      {{"Odhad", "VecnaHodnota", "StavajiciStav", "Stavby", "Stavba", "Vybaveni", "Konstrukce", "Popis"}, XSD::ekDecimal,
       dtString, "Popis", XSD::occOptional, nullptr},
      {{"Odhad", "VecnaHodnota", "StavajiciStav", "Stavby", "Stavba", "Konstrukce"}, XSD::ekInteger, dtDword,
       "Konstrukce", XSD::occOptional, nullptr},
      {{"Odhad", "VecnaHodnota", "StavajiciStav", "Stavby", "Stavba", "SeznamPodlazi", "Podlazi"}, XSD::ekComplex, dtNone,
       nullptr, XSD::occRequired, nullptr},
      {{"Odhad", "VecnaHodnota", "StavajiciStav", "Stavby", "Stavba", "VecnaHodnota"}, XSD::ekDecimal, dtDouble,
       "VecnaHodnota", XSD::occOptional, "Věcná hodnota|Věcná hodnota"_cp},
      {{"Odhad", "Ceny", "StavbyVRekonstrukci", "StavbaLVIndex"}, XSD::ekInteger, dtDword, "StavbaLVIndex",
       XSD::occOptional, nullptr},
      {{"Odhad", "IdentifikaceNemovitosti", "ListyVlastnictvi", "ListVlastnictvi", "Stavby", "Stavba", "CastiBudovy", "CP"},
       XSD::ekString, dtString, "Název"_cp, XSD::occRequired, nullptr},
      {{"Odhad", "IdentifikaceNemovitosti", "ListyVlastnictvi", "ListVlastnictvi", "Osoby", "Osoba", "VlastnickyPodil",
        "Citatel"},
       XSD::ekInteger, dtQword, "Podil 1", XSD::occRequired, "Čitatel|Podíl"_cp},
      // The English summary names the element as caption and its group as section, as every other
      // section does, so that a warning lists the element under its group.
      {{"Odhad", "TOR", "GeneralInformation", "Country"}, XSD::ekString, dtString, "Country", XSD::occRequired,
       "Country|TOR-GeneralInformation"},
  };
  for (const Expected& expected : records) {
    // If the path breaks off, this is the end record, so mismatches listed after a "no element"
    // failure are only its consequence.
    const XSD::Element& record = AppraisalRecordAt(expected.path);
    const std::string_view name = *(expected.path.end() - 1);
    EXPECT_EQ(record.kind, expected.kind) << name;
    EXPECT_EQ(record.dataType, expected.dataType) << name;
    EXPECT_EQ(TextOf(record.source), TextOf(expected.source)) << name;
    EXPECT_EQ(record.occurrence, expected.occurrence) << name;
    EXPECT_EQ(TextOf(record.label), TextOf(expected.label)) << name;
    // The table has no columns for attributes and value, so a record that uses either cannot be
    // added without extending Expected.
    EXPECT_EQ(record.attributes, nullptr) << name;
    EXPECT_EQ(record.value, nullptr) << name;
  }
}
