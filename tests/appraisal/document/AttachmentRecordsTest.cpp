/*
 * Tests the attachment records, nested as DC_PODKLADY, DC_PODKLAD, DC_SOUBOR and DC_XSOUBOR, along
 * with two functions that work with them or with bank methodologies. The first group of tests
 * compares the registered classes with tables of expected items, initial values and stored flags,
 * then writes a filled tree and reads it back. A table of methodology codes follows, checking the
 * filing answer for each. The last group builds small lists of comparables and runs
 * RefreshAttachmentComparables over them, because an entry's ids are stored while its links are
 * not and so have to be found again by id.
 */
#include "appraisal/document/records/AttachmentRecords.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/DataClassTesting.h"
#include "appraisal/document/methodology/BankSectionRules.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

namespace {

// The derived fixture inherits this set-up, so registration runs once for each suite in the same
// program and has to tolerate being repeated.
class AttachmentRecordsTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterAttachmentDataClasses(); }
};

// The _cp suffix on the last piece covers the whole joined literal, as adjacent literals are
// concatenated first. The order of the names is part of the expectation.
const char* const kGroupItems =
    "Podklad|Příloha|IsPENB|IsPrintable|Podatelna|IsFotodokumentace|Text|Počet stran|Počet souboru|Soubory|"
    "IsPriloha"_cp;
// The 39 names here match the layout's 39. Taking away the nine IsDruhFoto flags, IsDruhText,
// DataValuo, DataDPN and Soubory leaves 26, the next number in that row, so adding an item means
// adjusting the name list and the counts together.
const char* const kEntryItems =
    "Titulek|Druh podkladu|Počet stran|Počet souboru|Soubor1|Soubor2|Soubor3|Soubor4|Soubor5|Soubor6|Soubor7|"
    "Soubor8|Popis1|Popis2|Popis3|Popis4|Popis5|Popis6|Popis7|Popis8|Text|IsDruhFoto1|IsDruhFoto2|IsDruhFoto3|"
    "IsDruhFoto32|IsDruhFoto33|IsDruhFoto4|IsDruhFoto5|IsDruhFoto6|IsDruhFoto8|IsDruhText|IsValuo|IsDPN|"
    "IsPozemek|IdValuo|IdDPN|DataValuo|DataDPN|Soubory"_cp;

// In registration order; none converts.
const DataClassLayout kAttachmentRecordLayouts[] = {
    {&DC_XSOUBOR, "DC_XSOUBOR", 0, 2, 2, false, false, "Nazev|Popis"},
    {&DC_SOUBOR, "DC_SOUBOR", 0, 39, 26, true, false, kEntryItems},
    {&DC_PODKLAD, "DC_PODKLAD", 0, 11, 10, true, false, kGroupItems},
    {&DC_PODKLADY, "DC_PODKLADY", 0, 1, 1, false, false, "Podklady"},
};

TEST_F(AttachmentRecordsTest, ClassesAreRegisteredWithTheirItemsInOrder) {
  ExpectDataClassLayouts(kAttachmentRecordLayouts);
  // The fixture has already registered the classes, so this count includes them and the second
  // call must leave it unchanged.
  const std::uint32_t registered = TKXDataClass::GetRegisteredCount();
  RegisterAttachmentDataClasses();
  EXPECT_EQ(TKXDataClass::GetRegisteredCount(), registered);
}

TEST_F(AttachmentRecordsTest, ItemsHaveTheirTypesSubClassesAndStoredFlags) {
  // Equal names don't mean equal items: Text is a plain string in a group but rich text in an
  // entry, and Soubory is a stored list of DC_SOUBOR in a group but an unstored list of DC_XSOUBOR
  // in an entry. The last column is the stored flag.
  const ItemShape kShapes[] = {
      {&DC_PODKLADY, "Podklady", dtList, &DC_PODKLAD, true},
      {&DC_PODKLAD, "Příloha"_cp, dtBool, nullptr, true},
      {&DC_PODKLAD, "IsPrintable", dtString, nullptr, false},
      {&DC_PODKLAD, "Text", dtString, nullptr, true},
      {&DC_PODKLAD, "Počet souboru"_cp, dtDword, nullptr, true},
      {&DC_PODKLAD, "Soubory", dtList, &DC_SOUBOR, true},
      {&DC_SOUBOR, "Druh podkladu", dtByte, nullptr, true},
      {&DC_SOUBOR, "Soubor8", dtFile, nullptr, true},
      {&DC_SOUBOR, "Popis1", dtString, nullptr, true},
      {&DC_SOUBOR, "Text", dtRichText, nullptr, true},
      {&DC_SOUBOR, "IsDruhFoto33", dtBool, nullptr, false},
      {&DC_SOUBOR, "IsDruhText", dtBool, nullptr, false},
      {&DC_SOUBOR, "IsPozemek", dtBool, nullptr, true},
      {&DC_SOUBOR, "IdDPN", dtDword, nullptr, true},
      {&DC_SOUBOR, "DataValuo", dtDataLink, nullptr, false},
      {&DC_SOUBOR, "DataDPN", dtDataLink, nullptr, false},
      {&DC_SOUBOR, "Soubory", dtList, &DC_XSOUBOR, false},
      {&DC_XSOUBOR, "Nazev", dtString, nullptr, true},
  };
  ExpectItemShapes(kShapes);
}

TEST_F(AttachmentRecordsTest, NewRecordsStartWithTheirInitialValues) {
  // Zero and empty are different starting values: page counts start at 1 and flags at 0, while
  // file counts, ids and the entry's kind start at the empty marker of their type.
  const InitialValue kValues[] = {
      {&DC_PODKLAD, "Podklad", 1},
      {&DC_PODKLAD, "Příloha"_cp, 0},
      {&DC_PODKLAD, "IsPENB", 0},
      {&DC_PODKLAD, "Podatelna", 0},
      {&DC_PODKLAD, "IsFotodokumentace", 0},
      {&DC_PODKLAD, "IsPriloha", 0},
      {&DC_PODKLAD, "Počet stran"_cp, 1},
      {&DC_PODKLAD, "Počet souboru"_cp, kEmptyDword},
      {&DC_SOUBOR, "Druh podkladu", kEmptyByte},
      {&DC_SOUBOR, "Počet stran"_cp, 1},
      {&DC_SOUBOR, "Počet souboru"_cp, kEmptyDword},
      {&DC_SOUBOR, "IsValuo", 0},
      {&DC_SOUBOR, "IdValuo", kEmptyDword},
      {&DC_SOUBOR, "IdDPN", kEmptyDword},
  };
  ExpectInitialValues(kValues);

  // Links and lists have no numeric value for the table above. A new link is null, whereas a new
  // list already exists and holds no elements.
  TKXDataClassObject entry(&DC_SOUBOR);
  EXPECT_EQ(entry.GetDataObject("DataValuo"), nullptr);
  EXPECT_EQ(entry.GetDataObject("DataDPN"), nullptr);
  EXPECT_EQ(entry.GetList("Soubory")->GetCount(), 0);
  TKXDataClassObject root(&DC_PODKLADY);
  EXPECT_EQ(root.GetList("Podklady")->GetCount(), 0);
}

TEST_F(AttachmentRecordsTest, NewRecordsWriteOnlyStoredItemsAndReadBackByteForByte) {
  for (TKXDataClass* dataClass : {&DC_XSOUBOR, &DC_SOUBOR, &DC_PODKLAD, &DC_PODKLADY}) {
    // Names the class in any failure message, since the same two checks run for all four.
    SCOPED_TRACE(dataClass->GetName());
    ExpectNewRecordWritesOnlyStoredItems(*dataClass);
    ExpectNewRecordWrittenAgainByteForByte(*dataClass);
  }
}

TEST_F(AttachmentRecordsTest, AnEntryComesBackWithItsComparableIdsButWithoutItsRunTimeItems) {
  TKXDataClassObject root(&DC_PODKLADY);
  TKXDataClassObject& group = Append(root, "Podklady");
  group.SetBool("IsPENB", true);
  group.SetString("Text", "Průkaz energetické náročnosti"_cp);
  // IsPrintable is not a stored item; it is given a value here so that losing it in the round trip
  // can be observed.
  group.SetString("IsPrintable", "1");
  TKXDataClassObject& entry = Append(group, "Soubory");
  entry.SetString("Titulek", "Srovnávací objekt"_cp);
  entry.SetByte("Druh podkladu", kAttachmentFromValuo);
  entry.SetBool("IsValuo", true);
  entry.SetBool("IsDPN", true);
  entry.SetBool("IsPozemek", true);
  entry.SetDword("IdValuo", 4711);
  entry.SetDword("IdDPN", 815);
  entry.SetBool("IsDruhFoto1", true);
  // Any record will do as the target, since only the loss of the pointer is checked. It is a local
  // variable, so the links must not take ownership of it.
  TKXDataClassObject linked(&DC_XSOUBOR);
  entry.SetDataObject("DataValuo", &linked);
  entry.SetDataObject("DataDPN", &linked);
  // This list belongs to the entry and is not stored, unlike the group's list of the same name, so
  // its element must be gone after reading.
  Append(entry, "Soubory").SetString("Nazev", "foto.jpg");

  TKXDataClassObject reread(&DC_PODKLADY);
  RoundTrip(root, reread);

  TKXDataClassObject& groupBack = Element(reread, "Podklady", 0);
  EXPECT_TRUE(groupBack.GetBool("IsPENB"));
  EXPECT_STREQ(groupBack.GetString("Text").c_str(), "Průkaz energetické náročnosti"_cp);
  EXPECT_STREQ(groupBack.GetString("IsPrintable").c_str(), "");
  TKXDataClassObject& entryBack = Element(groupBack, "Soubory", 0);
  EXPECT_STREQ(entryBack.GetString("Titulek").c_str(), "Srovnávací objekt"_cp);
  EXPECT_EQ(entryBack.GetByte("Druh podkladu"), kAttachmentFromValuo);
  EXPECT_TRUE(entryBack.GetBool("IsValuo"));
  EXPECT_TRUE(entryBack.GetBool("IsDPN"));
  EXPECT_TRUE(entryBack.GetBool("IsPozemek"));
  // The ids survive although the links don't, which is what allows the links to be restored after
  // reading.
  EXPECT_EQ(entryBack.GetDword("IdValuo"), 4711u);
  EXPECT_EQ(entryBack.GetDword("IdDPN"), 815u);
  EXPECT_FALSE(entryBack.GetBool("IsDruhFoto1"));
  EXPECT_EQ(entryBack.GetDataObject("DataValuo"), nullptr);
  EXPECT_EQ(entryBack.GetDataObject("DataDPN"), nullptr);
  EXPECT_EQ(entryBack.GetList("Soubory")->GetCount(), 0);
}

// The test program registers the program's banks at its start: the code's own filing, else its
// group's, else none.
TEST_F(AttachmentRecordsTest, FilingIsTheCodesElseItsGroupsElseNone) {
  // Filing and the send button are separate answers: 21 has both, while 22 and 25 have the button
  // and its caption without filing. Code -21 must not be taken for 21.
  const struct {
    std::int16_t code;
    bool filing;
    bool sendButton;
    const char* caption;
  } kCases[] = {
      {21, true, true, "Odeslat na iPodatelnu"},
      {22, false, true, "Odeslat na iPodatelnu"},
      {25, false, true, "Odeslat na iPodatelnu"},
      {11, false, false, ""},
      {13, false, false, ""},
      {1051, false, false, ""},
      {1050, false, false, ""},
      {9001, false, false, ""},
      {1081, false, false, ""},
      {9, false, false, ""},
      {9999, false, false, ""},
      {0, false, false, ""},
      {-21, false, false, ""},
  };
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.code);
    const TBankFiling* filing = MethodologyFilingInfo(test.code);
    // Codes without filing still yield a record, never null. The assertion ends the test before
    // the pointer is dereferenced.
    ASSERT_NE(filing, nullptr);
    EXPECT_EQ(filing->filing, test.filing);
    EXPECT_EQ(filing->sendButton, test.sendButton);
    EXPECT_STREQ(filing->caption, test.caption);
  }
}

// Comparables as the comparison methods hold them, reduced to what the links read.
class AttachmentComparablesTest : public AttachmentRecordsTest {
 protected:
  // The id sits in the nested DataValuo record, which has to be created before it can be filled.
  // That nested record, not the comparable, is what an entry gets linked to.
  TKXDataClassObject& AddValuo(TKXDataClassObject& method, bool used, std::uint32_t id) {
    TKXDataClassObject& comparable = Append(method, "Seznam");
    comparable.SetBool("Pouzit", used);
    comparable.SetBool("IsValuo", true);
    comparable.CreateDataObject("DataValuo", TKXDataObject::kNoIndex);
    comparable.GetDataObject("DataValuo")->SetDword("Id", id);
    return comparable;
  }

  // Here the id sits on the comparable itself, and the link points to the comparable rather than
  // to nested data.
  TKXDataClassObject& AddDpn(TKXDataClassObject& method, bool used, std::uint32_t id) {
    TKXDataClassObject& comparable = Append(method, "Seznam");
    comparable.SetBool("Pouzit", used);
    comparable.SetBool("IsDPN", true);
    comparable.SetDword("NemovitostId", id);
    return comparable;
  }

  // Both ids are always given, so a test can plant a match under the id that the entry's kind
  // should ignore. Callers keep the returned reference while adding further entries, so appending
  // must not move existing elements.
  TKXDataClassObject& AddEntry(std::uint8_t kind, std::uint32_t valuoId, std::uint32_t dpnId) {
    TKXDataClassObject& entry = Append(group, "Soubory");
    entry.SetByte("Druh podkladu", kind);
    entry.SetDword("IdValuo", valuoId);
    entry.SetDword("IdDPN", dpnId);
    return entry;
  }

  void Refresh() {
    // The order matters when several comparables match: current is walked first, then land, then
    // future.
    const std::array<TKXList*, 3> lists = {current.GetList("Seznam"), land.GetList("Seznam"),
                                           future.GetList("Seznam")};
    RefreshAttachmentComparables(attachments, lists);
  }

  // Each row table closes with an empty row, so its size is one more than its number of items.
  // Members are initialised in declaration order, which is why each class precedes the rows and
  // objects that refer to it.
  DataItem valuoRows[2] = {{"Id", dtDword, nullptr, 0, 0, 1, nullptr}, {}};
  TKXDataClass valuoClass{"DC_T_ATT_VALUO", 0, valuoRows, 0, nullptr, nullptr, true};
  DataItem comparableRows[6] = {{"Pouzit", dtBool, nullptr, 0, 0, 1, nullptr},
                                {"IsValuo", dtBool, nullptr, 0, 0, 1, nullptr},
                                {"DataValuo", dtDataObject, &valuoClass, 0, 0, 1, nullptr},
                                {"IsDPN", dtBool, nullptr, 0, 0, 1, nullptr},
                                {"NemovitostId", dtDword, nullptr, 0, 0, 1, nullptr},
                                {}};
  TKXDataClass comparableClass{"DC_T_ATT_COMPARABLE", 0, comparableRows, 0, nullptr, nullptr, true};
  DataItem methodRows[2] = {{"Seznam", dtList, &comparableClass, 0, 0, 1, nullptr}, {}};
  TKXDataClass methodClass{"DC_T_ATT_METHOD", 0, methodRows, 0, nullptr, nullptr, true};
  TKXDataClassObject current{&methodClass};
  TKXDataClassObject land{&methodClass};
  TKXDataClassObject future{&methodClass};
  TKXDataClassObject attachments{&DC_PODKLADY};
  // Must stay below attachments, as its initialiser appends to that record. Every entry of a test
  // goes into this single group.
  TKXDataClassObject& group = Append(attachments, "Podklady");
};

TEST_F(AttachmentComparablesTest, AValuoEntryIsLinkedToTheUsedComparablesValuoData) {
  AddValuo(current, true, 7);
  TKXDataClassObject& match = AddValuo(land, true, 8);
  // The entry looks for Valuo id 8, found in land. Its other id, 7, equals the Valuo id in current
  // and must not draw the link there.
  TKXDataClassObject& entry = AddEntry(kAttachmentFromValuo, 8, 7);
  Refresh();
  EXPECT_EQ(entry.GetDataObject("DataValuo"), match.GetDataObject("DataValuo"));
  EXPECT_EQ(entry.GetDataObject("DataDPN"), nullptr);
}

TEST_F(AttachmentComparablesTest, AComparableThatIsNotUsedGivesNoLink) {
  // Kind and id match for both entries below, so the cleared Pouzit flag alone prevents the links.
  AddValuo(current, false, 8);
  AddDpn(current, false, 9);
  TKXDataClassObject& valuo = AddEntry(kAttachmentFromValuo, 8, 9);
  TKXDataClassObject& dpn = AddEntry(kAttachmentFromDpn, 8, 9);
  Refresh();
  EXPECT_EQ(valuo.GetDataObject("DataValuo"), nullptr);
  EXPECT_EQ(dpn.GetDataObject("DataDPN"), nullptr);
}

TEST_F(AttachmentComparablesTest, ADpnEntryEndsLinkedToTheLastMatchInTheWalk) {
  AddDpn(current, true, 9);
  // Both comparables carry id 9. The walk doesn't stop at the first match, so the one in future
  // replaces the link set from current.
  TKXDataClassObject& last = AddDpn(future, true, 9);
  TKXDataClassObject& entry = AddEntry(kAttachmentFromDpn, 9, 9);
  Refresh();
  EXPECT_EQ(entry.GetDataObject("DataDPN"), &last);
  EXPECT_EQ(entry.GetDataObject("DataValuo"), nullptr);
}

TEST_F(AttachmentComparablesTest, OnlyTheKindsOfComparablesAreLinkedAndLinksAreNeverCleared) {
  AddValuo(current, true, 8);
  AddDpn(current, true, 8);
  // Kind 1 is neither of the two comparable kinds, so it stays unlinked although both its ids
  // match used comparables.
  TKXDataClassObject& photo = AddEntry(1, 8, 8);
  // No DPN comparable has id 5, so the link set beforehand must remain. The matching Valuo id 8 is
  // of no account for this kind.
  TKXDataClassObject& kept = AddEntry(kAttachmentFromDpn, 8, 5);
  TKXDataClassObject earlier(&comparableClass);
  kept.SetDataObject("DataDPN", &earlier);
  Refresh();
  EXPECT_EQ(photo.GetDataObject("DataValuo"), nullptr);
  EXPECT_EQ(photo.GetDataObject("DataDPN"), nullptr);
  EXPECT_EQ(kept.GetDataObject("DataDPN"), &earlier);
}

TEST_F(AttachmentComparablesTest, AValuoComparableWithoutItsDataKeepsTheLink) {
  TKXDataClassObject& comparable = Append(current, "Seznam");
  comparable.SetBool("Pouzit", true);
  comparable.SetBool("IsValuo", true);
  // The entry's ids are empty on purpose: if missing data were treated as an empty id, it would
  // match here and the existing link would be overwritten.
  TKXDataClassObject& entry = AddEntry(kAttachmentFromValuo, kEmptyDword, kEmptyDword);
  TKXDataClassObject earlier(&valuoClass);
  entry.SetDataObject("DataValuo", &earlier);
  Refresh();
  EXPECT_EQ(entry.GetDataObject("DataValuo"), &earlier);
}

TEST_F(AttachmentComparablesTest, MissingListsAreSkipped) {
  TKXDataClassObject& entry = AddEntry(kAttachmentFromDpn, 9, 9);
  // Refresh() always passes three lists, so the call is made directly. The null comes first to
  // show that the walk carries on past it, and the comparable added afterwards is still seen
  // because the array holds pointers to the lists.
  const std::array<TKXList*, 2> lists = {nullptr, current.GetList("Seznam")};
  TKXDataClassObject& match = AddDpn(current, true, 9);
  RefreshAttachmentComparables(attachments, lists);
  EXPECT_EQ(entry.GetDataObject("DataDPN"), &match);
}

}  // namespace
