/*
 * Exports title deeds to XML through the IdentKN element tree and checks both the tree and the
 * text written from it. The source class is declared here, with a list of deeds and the extended
 * figures; the fixture prepares the XSD tables, creates a source record and gives the exporter its
 * occurrence callback. A test adds deeds and rows to the source, then Export runs the exporter and
 * returns the document, which is searched for elements that must or must not appear. The tree
 * itself is checked by walking its element arrays.
 */
#include "BankAppraisalFixture.h"

#include "services/banks/csob/mortgage/xml/IdentKnTree.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataItemRows.h"
#include "core/export/KXXSDExporter.h"
#include "core/export/xsd/ElementRecords.h"
#include "core/export/xsd/Prototypes.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/MessageSink.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace {

using banktest::AppendRecord;

// The record a bank package builds: its title deeds and the extended valuation figures.
DataItem identKnSourceItems[] = {
    kxrows::Saved("ListyVlastnictvi", dtList, &DC_LV),
    kxrows::Saved("ReprodukcniHodnotaCelkem", dtDouble),
    kxrows::Saved("ReprodukcniHodnotaHlavniStavby", dtDouble),
    kxrows::Saved("Opotrebeni", dtDouble),
    kxrows::Saved("StavebneTechnickyStav", dtDword),
    kxrows::Saved("Vytapeni", dtDword),
    kxrows::Saved("RatingRizika", dtDword),
    kxrows::Saved("PolohaVObci", dtDword),
    kxrows::Saved("ProdejnostNemovitosti", dtDword),
    kxrows::Saved("EnergetickyPrukazStavby", dtDword),
    kxrows::Saved("ZpusobProvedeniVystavby", dtDword),
    kxrows::Saved("RelevantnostRozpoctu", dtDword),
    kxrows::Saved("ZapocitatelnaPlocha", dtDouble),
    kxrows::Saved("JednotkovaCenaZapPlochy", dtDouble),
    kxrows::Saved("HodnotaGarazi", dtDouble),
    kxrows::Saved("HodnotaVenkovnichUprav", dtDouble),
    kxrows::Saved("ProcentoVenkovnichUprav", dtDouble),
    kxrows::EndOfTable(),
};
TKXDataClass DC_IDENTKN_TEST_SOURCE;

// Declares the class on the first call only, because a local static is initialised once; later
// calls just return it. Records have to be created through this function, since the bare object
// has no items before Declare has run.
TKXDataClass& IdentKnSourceClass() {
  static const bool declared = [] {
    DC_IDENTKN_TEST_SOURCE.Declare("DC_IDENTKN_TEST_SOURCE", 0, identKnSourceItems, 0, nullptr, nullptr, false);
    return true;
  }();
  (void)declared;
  return DC_IDENTKN_TEST_SOURCE;
}

class IdentKnTree : public testing::Test {
 protected:
  // Runs for each test, so the three set-up calls are repeated many times in one program and must
  // bear it. The first test checks this for the tree by calling InitIdentKnTree once more.
  IdentKnTree() {
    InitXsdRestrictions();
    InitXsdDefinitions();
    InitIdentKnTree();
    source = std::make_unique<TKXDataClassObject>(&IdentKnSourceClass());
    // Answers with the occurrence the element itself declares, so the callback leaves the tree's
    // own rules as they are.
    exporter.OnEditOccurance = [](TKXXSDExporter*, const XSD::Element* element, TKXDataObject*) {
      return int(element->occurrence);
    };
  }

  // A title deed with every required item of its own filled.
  TKXDataClassObject& AddDeed() {
    // The reference is to the record inside the source's list, so whatever a test sets or empties
    // on it afterwards is seen by the next Export.
    TKXDataClassObject& deed = AppendRecord(*source, "ListyVlastnictvi");
    deed.SetString("Nazev", "1024");
    deed.SetString("Kraj code", "CZ063");
    deed.SetString("Kraj TXT", "Kraj Vysočina"_cp);
    deed.SetString("Okres code", "CZ0632");
    deed.SetString("Okres TXT", "Jihlava");
    deed.SetDword("Obec code", 586846);
    deed.SetString("Obec TXT", "Jihlava");
    deed.SetDword("KU code", 663671);
    deed.SetString("KU TXT", "Jihlava");
    return deed;
  }

  // Checks the exporter's verdict against the expected one and returns the document, or "(none)"
  // if no stream could be made. A test of a failing export passes false and may ignore the text.
  std::string Export(bool expectedResult = true) {
    EXPECT_EQ(exporter.ExportToXml(IdentKnXsdRoot(), source.get(), false), expectedResult);
    TMemoryStream* stream = nullptr;
    if (!exporter.GenerateMemoryStream(stream)) return "(none)";
    // The stream is handed over to the caller, so it is owned here and freed once its bytes are
    // copied. The copy goes by size and needs no closing zero.
    std::unique_ptr<TMemoryStream> owned(stream);
    return std::string(stream->Memory(), std::size_t(stream->GetSize()));
  }

  MessageSink boxes;
  TKXXSDExporter exporter;
  std::unique_ptr<TKXDataClassObject> source;
};

// Gathers the records of an array and of the arrays reachable from it through attributes and
// content. An array has no stored length: it ends with a record without a name, which is inserted
// before the name is tested and so is counted too.
void CollectRecords(const XSD::Element* array, std::set<const XSD::Element*>& seen) {
  for (const XSD::Element* record = array;; ++record) {
    // A record already seen means that an earlier walk has covered, or is still covering, the rest
    // of this array. Stopping here counts shared arrays once and keeps an element that contains
    // itself from recursing for ever.
    if (!seen.insert(record).second) return;
    if (!record->name) return;
    if (record->attributes) CollectRecords(static_cast<const XSD::Element*>(record->attributes), seen);
    // Only for these two kinds is the content followed as an element array. The cast cannot check
    // that, so a kind added here must really hold one.
    if (record->kind == XSD::ekComplex || record->kind == XSD::ekList)
      CollectRecords(static_cast<const XSD::Element*>(record->content), seen);
  }
}

bool Holds(const std::string& document, const std::string& text) { return document.find(text) != std::string::npos; }

}  // namespace

TEST_F(IdentKnTree, StartUpGivesEveryRecordTheSharedEmptyRestriction) {
  std::set<const XSD::Element*> records;
  CollectRecords(IdentKnXsdRoot(), records);
  // Elements, attributes and the end record of each array.
  EXPECT_EQ(records.size(), 108u);
  for (const XSD::Element* record : records) {
    EXPECT_EQ(record->restriction, XSD::pnoRestr) << (record->name ? record->name : "(end)");
    EXPECT_NE(record->kind, XSD::ekCodeList);
  }
  // A repeated start-up must leave the same restriction in place.
  InitIdentKnTree();
  EXPECT_EQ(IdentKnXsdRoot()->restriction, XSD::pnoRestr);
}

TEST_F(IdentKnTree, ADeedWithOneOwnerAndOneParcelWritesOsobyAndPozemkyOnly) {
  TKXDataClassObject& deed = AddDeed();
  TKXDataClassObject& owner = AppendRecord(deed, "Vlastnici");
  owner.SetString("Nazev", "Novák Jan"_cp);
  owner.SetDword("TypVlastnictviCode", 1);
  owner.SetQword("Podil 1", 1);
  owner.SetQword("Podil 2", 2);
  owner.SetBool("IsValidated", true);
  TKXDataClassObject& parcel = AppendRecord(deed, "Pozemky");
  parcel.SetString("PCKmen", "417");
  parcel.SetString("PCDil", "3");
  parcel.SetDword("Vymera", 812);
  source->SetDword("RatingRizika", 2);
  // Set as 35.0 but expected in the document as 35, without a decimal part.
  source->SetDouble("Opotrebeni", 35.0);

  const std::string document = Export();
  EXPECT_TRUE(Holds(document, "<IdentifikaceNemovitosti xmlns=\"lv\" "
                              "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                              "xsi:schemaLocation=\"lv IdentKN.xsd\">"))
      << document;
  for (const char* expected : {"<ListyVlastnictvi>", "<ListVlastnictvi>", "<CisloLV>1024</CisloLV>",
                               "<KodKraje>CZ063</KodKraje>", "<NazevKraje>Kraj Vysočina</NazevKraje>",
                               "<KodObce>586846</KodObce>", "<KodKU>663671</KodKU>", "<Osoby>", "<Osoba>",
                               "<Nazev>Novák Jan</Nazev>", "<Podil1>1</Podil1>", "<Podil2>2</Podil2>",
                               "<Validated>1</Validated>", "<Pozemky>", "<Pozemek>", "<PCKmen>417</PCKmen>",
                               "<PCDil>3</PCDil>", "<Vymera>812</Vymera>", "<ExtendedData>",
                               "<RatingRizika>2</RatingRizika>", "<Opotrebeni>35</Opotrebeni>"})
    EXPECT_TRUE(Holds(document, expected)) << expected << "\n" << document;
  // The tags are left open on purpose: "<Stavby" also finds "<Stavby/>" or a tag with attributes.
  // Vytapeni is a dword that was not set, so unlike the doubles it must not be written.
  for (const char* absent : {"<Stavby", "<Stavba", "<Jednotky", "<Jednotka", "<PCPoddeleni", "<Vytapeni"})
    EXPECT_FALSE(Holds(document, absent)) << absent << "\n" << document;
  // Pins the order of the elements and not just their presence. If the tag on the left were
  // missing, find would return npos, the largest value, and the check would fail as well.
  EXPECT_LT(document.find("<Osoby>"), document.find("<Pozemky>"));
  EXPECT_LT(document.find("</ListyVlastnictvi>"), document.find("<ExtendedData>"));
  EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(IdentKnTree, ABareDeedWritesNoneOfItsOptionalLists) {
  AddDeed();
  const std::string document = Export();
  EXPECT_TRUE(Holds(document, "<NazevKU>Jihlava</NazevKU>")) << document;
  // Figures never set stay out; the record's doubles start at 0 and are written.
  EXPECT_TRUE(Holds(document, "<HodnotaGarazi>0</HodnotaGarazi>"));
  for (const char* absent : {"<Osoby", "<Stavby", "<Jednotky", "<Pozemky", "<RatingRizika"})
    EXPECT_FALSE(Holds(document, absent)) << absent << "\n" << document;
}

TEST_F(IdentKnTree, AMissingRequiredValueFailsWithItsLabel) {
  struct Case {
    const char* item;
    const char* label;
  };
  for (const Case& c : {Case{"Kraj code", "Kraj"}, Case{"KU TXT", "Název KU"_cp}}) {
    // Starts each case from a new source, so the only deed in it is the one with this single item
    // emptied and the previous case cannot cause the error.
    source = std::make_unique<TKXDataClassObject>(&IdentKnSourceClass());
    AddDeed().SetString(c.item, "");
    Export(false);
    const std::string errors = exporter.GetErrors().c_str();
    // The error names the element by its label and not by the item: emptying "KU TXT" is reported
    // as "Název KU". The next check wants the label of the deed as well, so the user can tell
    // where the value is missing.
    EXPECT_TRUE(Holds(errors, c.label)) << c.item << ": " << errors;
    EXPECT_TRUE(Holds(errors, "List Vlastnictví - LV"_cp)) << errors;
  }
}
