/*
 * Pins down the table of XSD versions, the element trees found through it and the building of
 * trees from rows. A row names the array it belongs to and the array that holds its content;
 * AppraisalXsdTree links such rows into XSD::Element arrays that end in a record with a null name.
 * A step, named by a version, is undone on grouped rows, which can then be flattened again. The
 * version tests compare the ready trees by address as well as by content, while the tests of
 * refused rows and steps bring small tables of their own.
 */
#include "core/data/KXDataClass.h"
#include "core/export/XSDElement.h"
#include "core/export/xsd/ElementRecords.h"
#include "core/export/xsd/Prototypes.h"
#include "platform/rtl/system/Exception.h"
#include "services/xmlexport/appraisal/AppraisalXsdChanges.h"
#include "services/xmlexport/appraisal/AppraisalXsdRows.h"
#include "services/xmlexport/appraisal/AppraisalXsdTree.h"
#include "services/xmlexport/appraisal/AppraisalXsdVersions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(AppraisalXsdVersions, TheTableListsTheVersionsNewestFirst) {
  const auto versions = AppraisalXsdVersions();
  // A wrong size has to stop the test, because the lines below index the table directly.
  ASSERT_EQ(versions.size(), 23u);
  EXPECT_STREQ(versions.front().text, "2.1.23");
  EXPECT_EQ(versions.front().elements, 1146u);
  EXPECT_STREQ(versions[1].text, "2.1.20");
  EXPECT_STREQ(versions[2].text, "2.1.18");
  EXPECT_STREQ(versions[3].text, "2.0.29");
  EXPECT_EQ(versions[3].elements, 752u);
  EXPECT_STREQ(versions.back().text, "2.0.4");
  EXPECT_EQ(versions.back().elements, 617u);
  // The enum value doubles as the table index: v2_1_23 is 0 and the oldest version, 2.0.4, is 22.
  // A version added to the enum and the table at different places breaks this.
  for (std::size_t i = 0; i < versions.size(); ++i) EXPECT_EQ(static_cast<std::size_t>(versions[i].version), i);
}

TEST(AppraisalXsdVersions, OnlyTheExactTextFindsTheTree) {
  const XSD::Element* newest = AppraisalXsdRoot(AppraisalXsdVersion::v2_1_23);
  ASSERT_NE(newest, nullptr);
  EXPECT_EQ(FindAppraisalXsdRoot("2.1.23"), newest);
  // Near misses: versions that are not in the table, spaces on either side, a padded number, a
  // mere prefix, the empty text and a trailing newline. The lookup neither trims nor compares
  // numbers.
  for (const char* text : {"2.1.22", "2.1.23 ", " 2.1.23", "2.1.023", "2.1.2", "2.0.5", "2.0.11", "", "2.1.23\n"})
    EXPECT_EQ(FindAppraisalXsdRoot(text), nullptr) << '"' << text << '"';
  // The text has six characters, so length 7 takes the zero character into the view. A lookup that
  // compared C strings would stop at that zero and find the tree.
  EXPECT_EQ(FindAppraisalXsdRoot(std::string_view("2.1.23\0", 7)), nullptr);
}

TEST(AppraisalXsdVersions, EveryRecordHoldsTheSharedNoRestrictionAfterStartUp) {
  const XSD::Element* newest = AppraisalXsdRoot(AppraisalXsdVersion::v2_1_23);
  ASSERT_NE(newest, nullptr);
  // Null is the good result here: the search met no record that lacks the shared restriction.
  EXPECT_EQ(FindUnrestrictedRecord(newest), nullptr);
  // The end record of the root array, and of a content array, too.
  EXPECT_EQ(newest[1].restriction, XSD::pnoRestr);
  const auto* odhad = static_cast<const XSD::Element*>(newest[0].content);
  // The content pointer carries no length, so the end of the array can be found only by the null
  // name.
  const XSD::Element* end = odhad;
  while (end->name) ++end;
  EXPECT_EQ(end->restriction, XSD::pnoRestr);
  // A second start-up leaves the trees as they are.
  InitAppraisalXsdTables();
  // Comparing addresses shows that the second call put no new tree in place of the newest one, so
  // a root fetched earlier is still the current one.
  EXPECT_EQ(AppraisalXsdRoot(AppraisalXsdVersion::v2_1_23), newest);
}

TEST(AppraisalXsdVersions, AMissingRestrictionIsFoundAnywhereInTheTree) {
  // kEndRecord is the one record here without pnoRestr. The end records of the two arrays below
  // are written out in full because they have to carry it.
  const XSD::Element leaf[] = {{"Hodnota", XSD::ekString, XSD::pnoRestr, "Hodnota", dtString, nullptr, nullptr,
                                XSD::occRequired, nullptr, nullptr},
                               XSD::kEndRecord};
  // Both records point to the same leaf array, which makes the tree a graph with a shared part.
  const XSD::Element shared[] = {{"Prvni", XSD::ekComplex, XSD::pnoRestr, nullptr, dtNone, leaf, nullptr,
                                  XSD::occRequired, nullptr, nullptr},
                                 {"Druhy", XSD::ekComplex, XSD::pnoRestr, nullptr, dtNone, leaf, nullptr,
                                  XSD::occRequired, nullptr, nullptr},
                                 {nullptr, XSD::ekEnd, XSD::pnoRestr, nullptr, 0, nullptr, nullptr, 0, nullptr, nullptr}};
  const XSD::Element root[] = {{"Dokument", XSD::ekComplex, XSD::pnoRestr, nullptr, dtNone, shared, nullptr,
                                XSD::occRequired, nullptr, nullptr},
                               {nullptr, XSD::ekEnd, XSD::pnoRestr, nullptr, 0, nullptr, nullptr, 0, nullptr, nullptr}};
  // Only the leaf's end record lacks it.
  EXPECT_EQ(FindUnrestrictedRecord(root), &leaf[1]);
  // A shared array counts once for each parent: Dokument is 1, Prvni and Druhy make 3, and Hodnota
  // below both of them makes 5. End records are not counted.
  EXPECT_EQ(CountExpandedElements(root), 5u);
}

TEST(AppraisalXsdVersions, RowsThatWouldFailEveryExportAreRefused) {
  // A complex element needs a content array, and axNone names none.
  const AppraisalXsdRow withoutContent[] = {
      {axRoot, "Odhad", XSD::ekComplex, dtNone, nullptr, axNone, XSD::occRequired, nullptr, nullptr}};
  // The braces matter: with parentheses the statement would declare a variable called
  // withoutContent instead of building a tree from the rows.
  EXPECT_THROW(AppraisalXsdTree{withoutContent}, Exception);
  // The content array is named this time, but no row belongs to it, so the element would have no
  // children.
  const AppraisalXsdRow emptyContent[] = {
      {axRoot, "Odhad", XSD::ekComplex, dtNone, nullptr, axOdhad, XSD::occRequired, nullptr, nullptr}};
  EXPECT_THROW(AppraisalXsdTree{emptyContent}, Exception);
  // axNone means that there is no array, so a row cannot belong to it, even if the row is
  // otherwise complete.
  const AppraisalXsdRow unknownArray[] = {
      {axNone, "Odhad", XSD::ekString, dtString, "X", axNone, XSD::occRequired, nullptr, nullptr}};
  EXPECT_THROW(AppraisalXsdTree{unknownArray}, Exception);

  const AppraisalXsdRow small[] = {
      {axRoot, "Odhad", XSD::ekComplex, dtNone, nullptr, axOdhad, XSD::occRequired, nullptr, nullptr},
      {axOdhad, "Cena", XSD::ekDecimal, dtDouble, "Cena", axNone, XSD::occOptional, "Obvyklá cena", "Rekapitulace"}};
  const AppraisalXsdTree tree(small);
  EXPECT_EQ(CountExpandedElements(tree.Root()), 2u);
  EXPECT_EQ(FindUnrestrictedRecord(tree.Root()), nullptr);
  const auto* price = static_cast<const XSD::Element*>(tree.Root()[0].content);
  // The last two texts of the row are joined with a bar, and á comes out as the single byte E1,
  // its code in Windows-1250.
  EXPECT_STREQ(price->label, "Obvykl\xE1 cena|Rekapitulace");
}

namespace {

// The element at the path below the root ("Odhad/Nalez/..."), and the name of its preceding
// sibling; null when the tree has none.
const XSD::Element* FindVersionElement(const XSD::Element* root, const std::string& path,
                                       const char** before = nullptr) {
  const XSD::Element* array = root;
  const XSD::Element* found = nullptr;
  // Each pass takes one name and goes one array deeper. For the last name slash becomes
  // path.size(), so from ends up one past it and the loop stops. An empty path still makes one
  // pass, looking for an empty name.
  for (std::size_t from = 0; from <= path.size();) {
    std::size_t slash = path.find('/', from);
    if (slash == std::string::npos) slash = path.size();
    const std::string name = path.substr(from, slash - from);
    if (!array) return nullptr;
    // Without this reset a missing child would return its parent, found in the pass before.
    found = nullptr;
    for (const XSD::Element* record = array; record->name; ++record)
      if (name == record->name) {
        found = record;
        // The first record has no predecessor, so record[-1] is read only for later ones. Each
        // level overwrites the value, which leaves the sibling of the last name that was found.
        if (before) *before = record == array ? nullptr : record[-1].name;
        break;
      }
    if (!found) return nullptr;
    // This is null for an element without content; a path that goes on below it then ends at the
    // null check above.
    array = static_cast<const XSD::Element*>(found->content);
    from = slash + 1;
  }
  return found;
}

const XSD::Element* VersionRoot(const char* text) {
  const XSD::Element* root = FindAppraisalXsdRoot(text);
  // ASSERT_NE cannot be used in a function that returns a value. A missing version is therefore
  // reported here and its null root is passed on, for which FindVersionElement returns null.
  EXPECT_NE(root, nullptr) << text;
  return root;
}

}  // namespace

TEST(AppraisalXsdVersions, EveryOlderTreeIsDerivedWithItsOwnArraysAndElementCount) {
  const XSD::Element* previous = nullptr;
  for (const AppraisalXsdVersionInfo& info : AppraisalXsdVersions()) {
    const XSD::Element* root = AppraisalXsdRoot(info.version);
    ASSERT_NE(root, nullptr) << info.text;
    EXPECT_EQ(FindAppraisalXsdRoot(info.text), root);
    EXPECT_EQ(CountExpandedElements(root), info.elements) << info.text;
    EXPECT_EQ(FindUnrestrictedRecord(root), nullptr) << info.text;
    EXPECT_NE(root, previous);
    // A root of its own is not enough: if its content pointer still led to the neighbour's array,
    // a change in one version would show in the other. The comparison covers neighbours in the
    // table, and the first version has none before it.
    if (previous) EXPECT_NE(root[0].content, previous[0].content) << info.text;
    previous = root;
  }
}

TEST(AppraisalXsdVersions, OlderTreesHoldTheirElementsWhereAndAsTheyWere) {
  // The element stays at its path while its occurrence changes, from optional in 2.0.4 to required
  // in 2.0.7.
  const std::string parcelPrice = "Odhad/Pozemky/Pozemek/Parcely/Parcela/JednotkovaCenaS";
  EXPECT_EQ(FindVersionElement(VersionRoot("2.0.4"), parcelPrice)->occurrence, XSD::occOptional);
  EXPECT_EQ(FindVersionElement(VersionRoot("2.0.7"), parcelPrice)->occurrence, XSD::occRequired);

  // 2.0.7 and 2.0.8 enclose the step that brought this element; from then on its place directly
  // after UcelOceneni is checked as well, since order counts in an XSD sequence.
  EXPECT_EQ(FindVersionElement(VersionRoot("2.0.7"), "Odhad/CisloUveru"), nullptr);
  for (const char* version : {"2.0.8", "2.0.18", "2.0.29", "2.1.18", "2.1.23"}) {
    const char* before = nullptr;
    ASSERT_NE(FindVersionElement(VersionRoot(version), "Odhad/CisloUveru", &before), nullptr) << version;
    EXPECT_STREQ(before, "UcelOceneni") << version;
  }

  const std::string attic = "Odhad/VecnaHodnota/StavajiciStav/Stavby/Stavba/Podkrovi";
  EXPECT_EQ(FindVersionElement(VersionRoot("2.0.18"), attic), nullptr);
  struct AtticCase {
    const char* version;
    std::uint8_t dataType;
    const char* after;
  };
  // The versions lie on both sides of two changes: the type goes from bool in 2.0.24 to dword in
  // 2.0.26, and the preceding sibling from PocetNP in 2.0.29 to TypStrechy in 2.1.18.
  for (const AtticCase& c : {AtticCase{"2.0.19", dtBool, "PocetNP"}, AtticCase{"2.0.24", dtBool, "PocetNP"},
                             AtticCase{"2.0.26", dtDword, "PocetNP"}, AtticCase{"2.0.29", dtDword, "PocetNP"},
                             AtticCase{"2.1.18", dtDword, "TypStrechy"}, AtticCase{"2.1.23", dtDword, "TypStrechy"}}) {
    for (const char* state : {"StavajiciStav", "BudouciStav"}) {
      std::string path = attic;
      // 13 is the length of StavajiciStav, so exactly that part of the path is exchanged; in the
      // first pass the name replaces itself.
      path.replace(path.find("StavajiciStav"), 13, state);
      const char* before = nullptr;
      const XSD::Element* element = FindVersionElement(VersionRoot(c.version), path, &before);
      ASSERT_NE(element, nullptr) << c.version << state;
      EXPECT_EQ(element->dataType, c.dataType) << c.version;
      EXPECT_STREQ(before, c.after) << c.version;
    }
  }

  // The building part's text: PC, CP in 2.0.28, PC again, then CP straight in the list.
  const std::string parts = "Odhad/IdentifikaceNemovitosti/ListyVlastnictvi/ListVlastnictvi/Stavby/Stavba/CastiBudovy";
  EXPECT_EQ(FindVersionElement(VersionRoot("2.0.22"), parts), nullptr);
  EXPECT_NE(FindVersionElement(VersionRoot("2.0.26"), parts + "/CastBudovy/PC"), nullptr);
  EXPECT_NE(FindVersionElement(VersionRoot("2.0.28"), parts + "/CastBudovy/CP"), nullptr);
  EXPECT_NE(FindVersionElement(VersionRoot("2.0.29"), parts + "/CastBudovy/PC"), nullptr);
  EXPECT_NE(FindVersionElement(VersionRoot("2.1.18"), parts + "/CP"), nullptr);
  // CP has to replace the CastBudovy level, not stand beside it.
  EXPECT_EQ(FindVersionElement(VersionRoot("2.1.18"), parts + "/CastBudovy"), nullptr);

  // Before 2.0.14 the building codes read the basic items.
  const std::string type = "Odhad/IdentifikaceNemovitosti/ListyVlastnictvi/ListVlastnictvi/Stavby/Stavba/TypStavbyCode";
  EXPECT_STREQ(FindVersionElement(VersionRoot("2.0.13"), type)->source, "TypStavbyCode");
  EXPECT_STREQ(FindVersionElement(VersionRoot("2.0.14"), type)->source, "TypStavbyCodeEx");
  EXPECT_EQ(FindVersionElement(VersionRoot("2.0.29"), "Odhad/IdentifikaceNemovitostiBudouciStav"), nullptr);
}

TEST(AppraisalXsdVersions, AStepThatNamesWhatTheTreeLacksIsRefusedNamingTheStep) {
  // These rows lack what the 2.0.8 step refers to below Odhad, so the step cannot be undone on
  // them.
  const AppraisalXsdRow rows[] = {
      {axRoot, "Odhad", XSD::ekComplex, dtNone, nullptr, axOdhad, XSD::occRequired, nullptr, nullptr},
      {axOdhad, "CisloOdhadu", XSD::ekString, dtString, "CisloOdhadu", axNone, XSD::occRequired, nullptr, nullptr}};
  AppraisalXsdArrays arrays = GroupAppraisalXsdRows(rows);
  // EXPECT_THROW would not give access to the message, which has to name both the step and the
  // path it failed on.
  try {
    UndoAppraisalXsdStep(arrays, "2.0.8");
    ADD_FAILURE() << "no exception";
  } catch (const Exception& e) {
    EXPECT_NE(std::string(e.what()).find("2.0.8: Odhad/"), std::string::npos) << e.what();
  }
  // A version that no step leads to changes nothing.
  AppraisalXsdArrays same = GroupAppraisalXsdRows(rows);
  UndoAppraisalXsdStep(same, "2.0.5");
  // Flattening returns one row for each element, Odhad and CisloOdhadu, just as they went in.
  EXPECT_EQ(FlattenAppraisalXsdArrays(same).size(), 2u);
}
