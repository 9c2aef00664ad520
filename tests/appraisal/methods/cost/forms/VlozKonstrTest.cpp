/*
 * Checks the dialog for an additional element: how a price and a share of the list's total depend
 * on each other, and which result each button closes it with. The fixture builds a method whose
 * list holds two priced rows and the new, unpriced one. A dialog takes its row from
 * SetNextFormData and the list from Setup, so both must happen before it is used.
 */
#include "appraisal/methods/cost/forms/VlozKonstr.h"

#include "framework/controls/KXFormModal.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/appraisal/sections/forms/ModalTesting.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

class VlozKonstrTest : public testing::Test {
 protected:
  VlozKonstrTest() {
    // These two prices sum to 680,000, the part of the total that doesn't come from the new row.
    for (double price : {300'000.0, 380'000.0}) {
      auto* row = new TKXDataClassObject(&DC_VECNA_VYBAVENI_ITEM);
      row->SetDouble("Cena", price);
      method.GetList("Vybaveni")->Insert(row);
    }
    added = new TKXDataClassObject(&DC_VECNA_VYBAVENI_ITEM);
    method.GetList("Vybaveni")->Insert(added);
  }
  std::unique_ptr<TFVlozKonstr> Open(std::uint8_t variant) {
    // Must precede the constructor, which is given no record of its own.
    SetNextFormData(added, nullptr);
    auto dialog = std::make_unique<TFVlozKonstr>(nullptr);
    dialog->Setup(variant, &method);
    dialog->show();
    QApplication::processEvents();
    return dialog;
  }

  TKXDataClassObject method{&DC_VECNA_THU};
  // Points at the row inside the method's list, so it is valid as long as the method is.
  TKXDataObject* added = nullptr;
};

TEST_F(VlozKonstrTest, ThePriceGivesTheShareInTheListOnceDerivingIsChecked) {
  auto dialog = Open(0);
  EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("Další konstrukce"));
  EXPECT_TRUE(dialog->ShareEdit()->isEnabled());
  dialog->DeriveCheck()->Toggle();
  EXPECT_TRUE(added->GetBool("Přepočíst podíl"_cp));
  EXPECT_FALSE(dialog->ShareEdit()->isEnabled());
  const double price = 120'000;
  dialog->PriceEdit()->SetData(&price, setStore);
  EXPECT_DOUBLE_EQ(added->GetDouble("Cena konstrukce"), 120'000);
  EXPECT_DOUBLE_EQ(added->GetDouble("Cena"), 120'000);
  // The new price counts in the total: 120,000 / (300,000 + 380,000 + 120,000) = 15 %.
  EXPECT_DOUBLE_EQ(added->GetDouble("ZP"), 15);
  EXPECT_EQ(dialog->ShareEdit()->GetText(), "15,00");
  modaltest::SavePicture(*dialog, "taxaro_vlozkonstr");

  dialog->DeriveCheck()->Toggle();
  EXPECT_TRUE(dialog->ShareEdit()->isEnabled());
  const double typed = 7;
  dialog->ShareEdit()->SetData(&typed, setStore);
  const double dearer = 200'000;
  dialog->PriceEdit()->SetData(&dearer, setStore);
  EXPECT_DOUBLE_EQ(added->GetDouble("ZP"), 7) << "a typed share stays while deriving is off";
  dialog->DeriveCheck()->Toggle();
  // Checking the box again derives the share at once, without another price edit, and replaces the
  // typed 7 with about 22.73.
  EXPECT_DOUBLE_EQ(added->GetDouble("ZP"), 200'000.0 / 880'000 * 100);
}

TEST_F(VlozKonstrTest, OkAndCancelCloseWithTheirResults) {
  for (const bool ok : {true, false}) {
    SetNextFormData(added, nullptr);
    TFVlozKonstr dialog(nullptr);
    dialog.Setup(1, &method);
    // Registered first, because RunFormModal returns only after the dialog has closed.
    modaltest::OnNextWindow<TFVlozKonstr>([ok](TFVlozKonstr& shown) {
      if (ok)
        shown.OkButtonClick();
      else
        shown.CancelButtonClick();
    });
    EXPECT_EQ(RunFormModal(dialog), ok ? TFVlozKonstr::kResultOk : TFVlozKonstr::kResultCancel);
  }
}

}  // namespace
