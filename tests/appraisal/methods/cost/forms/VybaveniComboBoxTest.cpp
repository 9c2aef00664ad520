/*
 * Fills a combo box from the shared catalogue and checks which items are offered for a decree, in
 * which order, and with which icon and id packed into the entry's data. The items are added once,
 * and each case then fills a fresh combo.
 */
#include "appraisal/methods/cost/forms/VybaveniComboBox.h"

#include "framework/controls/choices/KXComboBox.h"
#include "core/data/KXDataClassObject.h"
#include "appraisal/methods/cost/catalogues/EditorVybaveni.h"
#include "appraisal/methods/cost/catalogues/EditorVybaveniClasses.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <string>

namespace {

// All items share element 4 and kind 3, so type, state and decree mask alone make the difference.
void AddVybaveni(const char* name, std::uint8_t type, std::uint8_t stav, std::uint32_t decrees) {
  auto* item = new TKXDataClassObject(&DC_EDITOR_ITEM);
  item->SetString("Nazev", name);
  item->SetByte("Typ", type);
  item->SetByte("Konstrukce", 4);
  item->SetByte("Stav.#2", stav);
  item->SetDword("Vyhlaska", decrees);
  EditorVybaveni().AddEditorItem(item, 3);
}

// "text=icon:id" for each entry.
std::string ComboEntries(const TKXComboBox& combo) {
  std::string out;
  for (int i = 0; i < combo.GetCount(); ++i) {
    // The icon is in the upper 16 bits, the id in the lower 16.
    const std::uint32_t data = combo.Combo()->itemData(i, Qt::UserRole).toUInt();
    out += combo.Combo()->itemText(i).toStdString() + "=" + std::to_string(data >> 16) + ":" +
           std::to_string(data & 0xFFFF) + " ";
  }
  return out;
}

TEST(VybaveniComboBoxTest, TheComboGetsTheOfferedItemsWithTheirIcons) {
  AddVybaveni("Kámen"_cp, 0, 4, 0xFFFFFFFF);
  AddVybaveni("Cihla", 1, 1, 0x4);
  AddVybaveni("Beton", 2, 0, 0xFFFFFFFF);
  struct Case {
    std::uint32_t decree;
    const char* entries;
  };
  // Mask 0x4 has bit 2 set, which admits decree 3 alone. Without Cihla, Beton's id drops from 2 to
  // 1: ids count the offered entries.
  const Case cases[] = {
      {3, "Kámen=2:0 Cihla=0:1 Beton=8:2 "},
      {1, "Kámen=2:0 Beton=8:1 "},
      {20, "Kámen=2:0 Beton=8:1 "},
  };
  for (const Case& c : cases) {
    TKXComboBox combo;
    FillVybaveniComboBox(&combo, c.decree, 3, 4, 2);
    EXPECT_EQ(ComboEntries(combo), c.entries) << c.decree;
  }
  QLineEdit edit;
  // A widget that is no combo box is left untouched.
  FillVybaveniComboBox(&edit, 3, 3, 4, 2);
  EXPECT_TRUE(edit.text().isEmpty());
  EditorVybaveni().Clear();
}

}  // namespace
