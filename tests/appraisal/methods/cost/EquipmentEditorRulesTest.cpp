/*
 * Checks the rules behind the equipment editor: how tabs, images and tree nodes are numbered, who
 * may change an item, and how the standard of a line agrees with its flags. An item holds its
 * lines in the "Subitems" list, while the standards sit in the item itself under "Stav.%", indexed
 * by line. A change through either side must therefore update the other.
 */
#include "appraisal/methods/cost/equipment/EquipmentEditorRules.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/methods/cost/catalogues/EditorVybaveni.h"
#include "appraisal/methods/cost/catalogues/EditorVybaveniClasses.h"

#include <gtest/gtest.h>

namespace {

TKXDataObject* AddLine(TKXDataClassObject& item) {
  auto* line = new TKXDataClassObject(&DC_EDITOR_SUBITEM);
  item.GetList("Subitems")->Insert(line);
  return line;
}

TEST(EquipmentEditorRulesTest, TabsImagesAndElementNodes) {
  const std::uint8_t categories[] = {0, 1, 2, 3, 4, 9};
  for (int tab = 0; tab < kEditorTabCount; ++tab) EXPECT_EQ(EditorTabCategory(tab), categories[tab]);
  EXPECT_EQ(EditorItemImage(kEditorMakerItem), 7);
  EXPECT_EQ(EditorItemImage(kEditorUserItem), 6);
  EXPECT_EQ(EditorItemImage(kEditorRememberedItem), 8);
  // Element numbers start at 1 and nodes at 0, and the result is held within the 12 nodes: 12
  // gives 11, 40 also gives 11, and 0 gives 0.
  EXPECT_EQ(EditorElementNode(0, 12), 0);
  EXPECT_EQ(EditorElementNode(1, 12), 0);
  EXPECT_EQ(EditorElementNode(12, 12), 11);
  EXPECT_EQ(EditorElementNode(40, 12), 11);
}

TEST(EquipmentEditorRulesTest, OnlyTheMakerChangesHisItemsAndOnlyRememberedItemsAreKept) {
  TKXDataClassObject item(&DC_EDITOR_ITEM);
  item.SetByte("Typ", kEditorMakerItem);
  EXPECT_FALSE(EditorItemChangeable(&item, false));
  EXPECT_TRUE(EditorItemChangeable(&item, true));
  EXPECT_FALSE(KeepRememberedItem(&item));
  item.SetByte("Typ", kEditorRememberedItem);
  EXPECT_TRUE(EditorItemChangeable(&item, false));
  // Keeping turns a remembered item into a user item, so a second call finds nothing to keep and
  // returns false.
  EXPECT_TRUE(KeepRememberedItem(&item));
  EXPECT_EQ(item.GetByte("Typ"), kEditorUserItem);
  EXPECT_FALSE(KeepRememberedItem(&item));
}

TEST(EquipmentEditorRulesTest, StandardsOfTheLines) {
  TKXDataClassObject empty(&DC_EDITOR_ITEM);
  SetEditorStandard(&empty, 2);
  EXPECT_EQ(empty.GetByte("Stav.%", 0), 2) << "an item without lines keeps its standards";

  TKXDataClassObject item(&DC_EDITOR_ITEM);
  TKXDataObject* first = AddLine(item);
  TKXDataObject* second = AddLine(item);
  SetEditorStandard(&item, 8);
  for (std::uint16_t line : {0, 1}) EXPECT_EQ(item.GetByte("Stav.%", line), 8);
  EXPECT_TRUE(first->GetBool("C"));
  EXPECT_FALSE(first->GetBool("P"));
  // The standard is a bit and the column its position counted from 1: 8 is column 4, and 0 means
  // no column.
  EXPECT_EQ(EditorStandardColumn(&item, 1), 4);

  // Zeroed so that the later check shows that the flag change writes the date.
  item.SetDword("Datum", 0);
  // The flag is set first and the rule called afterwards; it brings the standard into line and
  // clears the flag chosen before.
  second->SetBool("P", true);
  EditorFlagChanged(&item, 1, 1);
  EXPECT_EQ(item.GetByte("Stav.%", 1), 1);
  EXPECT_FALSE(second->GetBool("C"));
  EXPECT_NE(item.GetDword("Datum"), 0u);
  second->SetBool("P", false);
  EditorFlagChanged(&item, 1, 1);
  EXPECT_EQ(item.GetByte("Stav.%", 1), 0);
  EXPECT_EQ(EditorStandardColumn(&item, 1), 0);
}

}  // namespace
