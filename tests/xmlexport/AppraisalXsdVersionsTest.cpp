/*
 * Checks the trees of schema elements behind an appraisal export: the version table and the lookup
 * by text, the restriction pointer in the records of the newest tree, and the building of a tree
 * from rows. A tree is an array of XSD::Element closed by an end record with a null name, and a
 * complex element leads to its children's array through content. The tests follow that shape by
 * hand as well as through FindUnrestrictedRecord and CountExpandedElements.
 */
#include "core/data/KXDataClass.h"
#include "core/export/XSDElement.h"
#include "core/export/xsd/ElementRecords.h"
#include "core/export/xsd/Prototypes.h"
#include "platform/rtl/system/Exception.h"
#include "xmlexport/appraisal/AppraisalXsdRows.h"
#include "xmlexport/appraisal/AppraisalXsdTree.h"
#include "xmlexport/appraisal/AppraisalXsdVersions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(AppraisalXsdVersions, TheTableListsTheVersionsNewestFirst) {
  const auto versions = AppraisalXsdVersions();
  ASSERT_EQ(versions.size(), 23u);
  EXPECT_STREQ(versions.front().text, "2.1.23");
  EXPECT_EQ(versions.front().elements, 1146u);
  EXPECT_STREQ(versions[1].text, "2.1.20");
  EXPECT_STREQ(versions[2].text, "2.1.18");
  EXPECT_STREQ(versions[3].text, "2.0.29");
  EXPECT_EQ(versions[3].elements, 752u);
  EXPECT_STREQ(versions.back().text, "2.0.4");
  EXPECT_EQ(versions.back().elements, 617u);
  // A version's enum value doubles as its index in the table, so a version added at one position
  // in the enum and at another in the table fails here.
  for (std::size_t i = 0; i < versions.size(); ++i) EXPECT_EQ(static_cast<std::size_t>(versions[i].version), i);
}

TEST(AppraisalXsdVersions, OnlyTheExactTextFindsTheTree) {
  const XSD::Element* newest = AppraisalXsdRoot(AppraisalXsdVersion::v2_1_23);
  ASSERT_NE(newest, nullptr);
  EXPECT_EQ(FindAppraisalXsdRoot("2.1.23"), newest);
  // Near misses that must not fall to a neighbouring version: other numbers, a mere prefix, a
  // padded zero, and blanks or a line break around the right text.
  for (const char* text : {"2.1.22", "2.1.23 ", " 2.1.23", "2.1.023", "2.1.2", "2.0.5", "2.0.11", "", "2.1.23\n"})
    EXPECT_EQ(FindAppraisalXsdRoot(text), nullptr) << '"' << text << '"';
  // The view is 7 characters long, the 6 of the version and a NUL, so a comparison that stops at
  // the NUL would find the tree and fail this check.
  EXPECT_EQ(FindAppraisalXsdRoot(std::string_view("2.1.23\0", 7)), nullptr);
}

TEST(AppraisalXsdVersions, EveryRecordHoldsTheSharedNoRestrictionAfterStartUp) {
  const XSD::Element* newest = AppraisalXsdRoot(AppraisalXsdVersion::v2_1_23);
  ASSERT_NE(newest, nullptr);
  EXPECT_EQ(FindUnrestrictedRecord(newest), nullptr);
  // The end record of the root array, and of a content array, too.
  EXPECT_EQ(newest[1].restriction, XSD::pnoRestr);
  // The children's array is reached through content, which has to be cast back to the element type
  // before it can be walked up to the null name.
  const auto* odhad = static_cast<const XSD::Element*>(newest[0].content);
  const XSD::Element* end = odhad;
  while (end->name) ++end;
  EXPECT_EQ(end->restriction, XSD::pnoRestr);
  // A second start-up leaves the trees as they are.
  InitAppraisalXsdTables();
  EXPECT_EQ(AppraisalXsdRoot(AppraisalXsdVersion::v2_1_23), newest);
}

TEST(AppraisalXsdVersions, AMissingRestrictionIsFoundAnywhereInTheTree) {
  // kEndRecord as it stands does not hold pnoRestr, which makes leaf[1] the record to find; the
  // other two arrays write out end records that do.
  const XSD::Element leaf[] = {{"Hodnota", XSD::ekString, XSD::pnoRestr, "Hodnota", dtString, nullptr, nullptr,
                                XSD::occRequired, nullptr, nullptr},
                               XSD::kEndRecord};
  // Both elements point to the same leaf array, so one record is reached by two paths.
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
  // The shared leaf counts once for each path: Dokument, Prvni, Druhy and twice Hodnota make 5.
  // End records are not counted.
  EXPECT_EQ(CountExpandedElements(root), 5u);
}

TEST(AppraisalXsdVersions, RowsThatWouldFailEveryExportAreRefused) {
  // A complex element that names no array for its content.
  const AppraisalXsdRow withoutContent[] = {
      {axRoot, "Odhad", XSD::ekComplex, dtNone, nullptr, axNone, XSD::occRequired, nullptr, nullptr}};
  EXPECT_THROW(AppraisalXsdTree{withoutContent}, Exception);
  // Here the content array is named, but no row fills it.
  const AppraisalXsdRow emptyContent[] = {
      {axRoot, "Odhad", XSD::ekComplex, dtNone, nullptr, axOdhad, XSD::occRequired, nullptr, nullptr}};
  EXPECT_THROW(AppraisalXsdTree{emptyContent}, Exception);
  // axNone is no array, so this row would belong nowhere.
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
  // The label joins the row's last two texts with a bar, and the accented letter comes out as the
  // single byte 0xE1.
  EXPECT_STREQ(price->label, "Obvykl\xE1 cena|Rekapitulace");
}
