/*
 * Walks the tree of element records that describes the ZAZI document and compares it with the data
 * classes it reads from. The tree consists of arrays closed by an end record; a record may name an
 * item of the current object and may lead to a further array. The walk carries the current class
 * along, collects faults instead of stopping at the first, and stores each record under its path.
 * One test then judges the faults and totals, the other looks up chosen paths.
 */
#include "services/banks/lb/ZaziDataClasses.h"
#include "services/banks/lb/ZaziXsdTree.h"

#include "core/data/KXDataClassObject.h"
#include "core/export/XSDElement.h"
#include "core/export/xsd/ElementRecords.h"
#include "core/export/xsd/Prototypes.h"
#include "platform/rtl/text/Cp1250.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

bool ZaziHoldsContent(const XSD::Element& record) { return record.kind == XSD::ekComplex || record.kind == XSD::ekList; }

// Every record reached from the root, each array once, with the class current at its array.
struct ZaziTreeWalk {
  std::set<const XSD::Element*> arrays;
  int elements = 0;
  int ends = 0;
  std::vector<std::string> faults;
  std::map<std::string, const XSD::Element*> byPath;

  // Shared arrays are walked again at each place, because the current class may differ there,
  // while counting and the restriction test happen on the first visit. Nothing stops a repeated
  // visit, so an array must not lead back to itself, or the recursion would not end.
  void Walk(const XSD::Element* array, TKXDataClass* current, const std::string& path) {
    const bool first = arrays.insert(array).second;
    for (const XSD::Element* record = array;; ++record) {
      if (first && record->restriction != XSD::pnoRestr) faults.push_back(path + ": a restriction of its own");
      // A null name ends the array, and the loop has no other limit. An empty name is a real
      // record, shown in the path as (per row).
      if (!record->name) {
        if (first) ++ends;
        if (record->kind != XSD::ekEnd) faults.push_back(path + ": an end record of another kind");
        return;
      }
      if (first) ++elements;
      const std::string here = path + "/" + (*record->name ? record->name : "(per row)");
      byPath[here] = record;
      TKXDataClass* next = current;
      // Without a source the record stays on the current object, and its content is read from the
      // same class.
      if (record->source && *record->source) {
        DataItem* item = current->GetItem(record->source);
        if (!item) {
          faults.push_back(here + ": no item " + record->source + " in " + current->GetName());
          // With the item unknown there is no class to go on with, so the content below is left
          // out and one fault is reported rather than a chain of them.
          continue;
        }
        if (item->type != record->dataType) faults.push_back(here + ": item type differs");
        // For a nested object or a list the content reads from the item's own class, so that
        // becomes the current one further down.
        if (ZaziHoldsContent(*record)) next = item->sub.Class();
      }
      if (ZaziHoldsContent(*record)) {
        if (!record->content || !next) {
          faults.push_back(here + ": no content or class");
          continue;
        }
        Walk(static_cast<const XSD::Element*>(record->content), next, here);
      }
    }
  }
};

class ZaziXsdTreeTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterZaziDataClasses(); }
};

TEST_F(ZaziXsdTreeTest, EveryRecordReadsAnItemOfTheObjectCurrentAtIt) {
  ZaziTreeWalk walk;
  walk.Walk(ZaziXsdRoot(), &DC_ZAZI_XML_EXPORT, "");
  // The message is evaluated only when the expectation fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(walk.faults.empty()) << walk.faults.front();
  // These totals count a shared array once. The paths below exceed them by 11, because walking
  // such an array again adds paths but no elements.
  EXPECT_EQ(walk.elements, 117);
  EXPECT_EQ(walk.ends, 21);
  // The shared address and risk rows are walked at every place that holds them.
  EXPECT_EQ(walk.byPath.size(), 117u + 5u + 6u);
}

TEST_F(ZaziXsdTreeTest, RowsKeepTheirKindOccurrenceAndLabel) {
  ZaziTreeWalk walk;
  walk.Walk(ZaziXsdRoot(), &DC_ZAZI_XML_EXPORT, "");
  struct Case {
    const char* path;
    std::uint8_t kind;
    std::uint8_t occurrence;
    const char* label;  // UTF-8; null without label
  };
  // The same name may stand for different records: CisloPopisne is text for the client but an
  // integer for an owner. A label lists its parts from the innermost outwards, separated by a bar.
  const Case cases[] = {
      {"/Taxaro", XSD::ekComplex, XSD::occRequired, nullptr},
      {"/Taxaro/XSDVersion", XSD::ekString, XSD::occRequired, nullptr},
      {"/Taxaro/DatumVyhotoveni", XSD::ekDate, XSD::occRequired, "Datum vyhotovení|Titulní strana"},
      {"/Taxaro/Objednatel/Adresa/CisloPopisne", XSD::ekString, XSD::occOptional, "č. p.|Adresa"},
      {"/Taxaro/Vlastnici/(per row)", XSD::ekList, XSD::occRequired, nullptr},
      {"/Taxaro/Vlastnici/(per row)/Vlastnik/Adresa/CisloPopisne", XSD::ekInteger, XSD::occOptional, "č. p.|Adresa"},
      {"/Taxaro/Vlastnici/(per row)/Vlastnik/Adresa/Obec", XSD::ekString, XSD::occRequired, "Obec|Adresa"},
      {"/Taxaro/AdresaNemovitosti/PSC", XSD::ekString, XSD::occOptional, "PSČ|Adresa"},
      {"/Taxaro/Ceny/ObvyklaCenaSoucasna", XSD::ekNumber, XSD::occRequired,
       "Obvyklá cena - Současný stav|Rekapitulace"},
      {"/Taxaro/Ceny/KupniCenaCelkem", XSD::ekNumber, XSD::occOptional,
       "Kupní cena|Vyhodnocení kupní ceny a vhodnosti zástavy|Rekapitulace"},
      {"/Taxaro/PopisRizik", XSD::ekComplex, XSD::occOptional, "Rizika"},
      {"/Taxaro/PopisRizik/VecnaBremena/VB/NazevRizika", XSD::ekString, XSD::occRequired, nullptr},
      {"/Taxaro/PopisRizik/PojistkaPovoden", XSD::ekInteger, XSD::occOptional,
       "Pojištění proti povodni / záplavě|Rizika spojená s umístěním nemovitosti|Rizika"},
      {"/Taxaro/Stavba/Opotrebeni", XSD::ekString, XSD::occOptional, "Opotrebeni|Věcná hodnota"},
      {"/Taxaro/Jednotka/RekonstrukceBytu", XSD::ekInteger, XSD::occOptional, "Rekonstrukce bytu|Popis jednotky"},
      {"/Taxaro/Pozemky/(per row)/Pozemek/SpoluvlastnickyPodil/Citatel", XSD::ekInteger, XSD::occRequired,
       "Čitatel spoluvlastnického podílu|Pozemky"},
      {"/Taxaro/Pozemky/VymeraPozemkuCelkem", XSD::ekNumber, XSD::occRequired, "Výměra pozemku celkem|Pozemky"},
      {"/Taxaro/OstatniStavby", XSD::ekString, XSD::occOptional, nullptr},
  };
  for (const Case& c : cases) {
    const auto found = walk.byPath.find(c.path);
    // Asserted and not merely expected, because the next line dereferences the result.
    ASSERT_NE(found, walk.byPath.end()) << c.path;
    const XSD::Element& record = *found->second;
    EXPECT_EQ(record.kind, c.kind) << c.path;
    EXPECT_EQ(record.occurrence, c.occurrence) << c.path;
    // Labels are stored as Windows-1250 and converted before comparing with the UTF-8 text. A
    // missing label is compared as empty, so it fails with the path named instead of passing null
    // to the conversion; a case without a label demands a null pointer, not an empty text.
    if (c.label)
      EXPECT_EQ(cp1250::ToUtf8(record.label ? record.label : ""), c.label) << c.path;
    else
      EXPECT_EQ(record.label, nullptr) << c.path;
    EXPECT_EQ(record.attributes, nullptr) << c.path;
    EXPECT_EQ(record.value, nullptr) << c.path;
  }
}

}  // namespace
