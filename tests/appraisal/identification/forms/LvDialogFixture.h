#pragma once

// An identification of two title deeds for the tests of the item dialogs: deed 45 with the
// buildings 10 (č.p. 12) and 11 and the parcels 20 (120/3), 21 (121) and 22 (st. 5), deed 46
// with the building 12 and the parcel 30 (300); parcel 20 stands under building 10.

#include "framework/controls/KXWinControl.h"
#include "core/data/KXDataClassObject.h"
#include "appraisal/identification/deeds/ParcelBuildingLinks.h"
#include "appraisal/identification/records/TitleDeedClasses.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "tests/support/DataClassTesting.h"
#include "tests/support/MessageSink.h"
#include "Shots.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <cstdint>
#include <string>
#include <vector>

namespace lvdialogtest {

inline TKXDataClassObject& AddItem(TKXDataObject& deed, const char* list, std::uint32_t index) {
  TKXDataClassObject& item = Append(deed, list);
  item.SetDword("Index", index);
  item.SetBool("IsUsed", true);
  item.SetByte("IsPomocnaIdent", 1);
  return item;
}

class LvDialogFixture : public ::testing::Test {
 protected:
  LvDialogFixture() {
    identification.SetByte("LV mode", 1);
    TKXDataClassObject& first = AddDeed("45");
    TKXDataClassObject& second = AddDeed("46");
    TKXDataClassObject& house = AddItem(first, "Stavby", 10);
    house.SetString("CastObce", "Lhota");
    house.SetDword("TypStavbyCode", 0);
    house.SetString("CP", "12");
    house.SetString("CPAll", "12");
    AddItem(first, "Stavby", 11).SetDword("TypStavbyCode", 2);
    AddItem(second, "Stavby", 12).SetDword("TypStavbyCode", 2);
    AddParcel(first, 20, "120", "3", 1);
    AddParcel(first, 21, "121", "", 1);
    AddParcel(first, 22, "5", "", 0);
    AddParcel(second, 30, "300", "", 1);
    LinkParcelToBuilding(identification, 10, 20);
  }

  TKXDataClassObject& AddDeed(const char* number) {
    TKXDataClassObject& deed = Append(identification, "Listy vlastnictvi");
    deed.SetString("Nazev", number);
    deed.SetDword("KU code", 600001);
    return deed;
  }

  static TKXDataClassObject& AddParcel(TKXDataObject& deed, std::uint32_t index, const char* stem, const char* sub,
                                       std::uint32_t numbering) {
    TKXDataClassObject& parcel = AddItem(deed, "Pozemky", index);
    parcel.SetString("PCKmen", stem);
    parcel.SetString("PCPoddeleni", sub);
    parcel.SetDword("CislovaniCode", numbering);
    return parcel;
  }

  TKXDataObject& Deed(std::uint16_t position) { return Element(identification, "Listy vlastnictvi", position); }
  TKXDataObject& Item(std::uint16_t deed, const char* list, std::uint16_t position) {
    return Element(Deed(deed), list, position);
  }

  // The controls that hold the keyboard focus as the shown dialog becomes active and after each
  // of the Tabs pressed then; an edit's inner box counts as its edit.
  static std::vector<std::string> FocusWalk(QWidget& dialog, int tabs) {
    dialog.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    std::vector<std::string> walk{FocusedControl(dialog)};
    for (int tab = 0; tab < tabs; ++tab) {
      if (QWidget* focus = QApplication::focusWidget()) QTest::keyClick(focus, Qt::Key_Tab);
      QApplication::processEvents();
      walk.push_back(FocusedControl(dialog));
    }
    return walk;
  }

  static std::string FocusedControl(QWidget& dialog) {
    for (QWidget* widget = QApplication::focusWidget(); widget && widget != &dialog; widget = widget->parentWidget())
      if (dynamic_cast<TKXWinControl*>(widget)) return widget->objectName().toStdString();
    return "";
  }

  // Takes a picture of the window for a look (Shots.h).
  static void Grab(QWidget& window, const char* name) {
    SaveShot(window.grab(), QString("lvdialogs_%1.png").arg(name));
  }

  TKXDataClassObject identification{&DC_LISTY_VLASTNICTVI};
  MessageSink messages;
};

}  // namespace lvdialogtest
