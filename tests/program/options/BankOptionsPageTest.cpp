/*
 * Opens the options dialog through a fixture and holds the bank page and the folder page against
 * written-out expectations. The first test flattens each bank panel into one line of text, built
 * by a recursive walk over its child controls, so that place, order, bound items and captions are
 * compared in one step. The second shows the bank page and checks the geometry of the buttons in
 * two picture boxes. The third reaches the folder rows through control names made from the row
 * number, so the order of its expected names is part of what it checks.
 */
#include "OptionsDialogTesting.h"

#include "program/options/OptionsPages.h"
#include "framework/controls/KXWinControl.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/image/KXImage.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXPanel.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QFontMetrics>
#include <QToolButton>

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace {

// A control as the page shows it: its name, the item it edits and, for a caption, its text.
void Describe(const QObject& parent, std::string& out) {
  // Qt keeps children in the order they were added, so the text depends on the order in which the
  // page builds its controls as well as on their names.
  for (const QObject* child : parent.children()) {
    const auto* control = qobject_cast<const TKXWinControl*>(child);
    // A child of another class is passed over together with whatever lies below it, because the
    // recursion comes after this test.
    if (!control) continue;
    out += " " + control->objectName().toStdString();
    // A control bound to no item shows as its bare name, as KXButton7 does, while a bound one
    // reads KXStringEdit17=HS.Osobni cislo.
    if (!control->Reference.empty()) out += "=" + std::string(control->Reference);
    if (const auto* label = qobject_cast<const TKXLabel*>(control)) out += "'" + std::string(label->GetText()) + "'";
    // The walk is depth first into the same string, so the controls of a nested panel follow
    // straight after its name. In the HB line KXSelection1 comes right after HBPanelInt, which
    // holds it.
    Describe(*child, out);
  }
}

// The page's bank panels in their order and places, each with its controls, their items and captions.
std::vector<std::string> BankPanelsShown(QWidget& page) {
  std::vector<std::string> panels;
  // Restricting the search to direct children keeps nested panels such as HBPanelInt or KXPanel1
  // from getting lines of their own; they appear inside the line of the panel around them.
  for (const TKXPanel* panel : page.findChildren<TKXPanel*>(QString(), Qt::FindDirectChildrenOnly)) {
    const QRect box = panel->geometry();
    // The two numbers are the top and the height in pixels. A text of 95+85 means a panel that
    // ends at 180, and the next one expected starts at 186, six pixels further down.
    std::string description = panel->objectName().toStdString() + " " + std::to_string(box.y()) + "+" +
                              std::to_string(box.height()) + ":";
    Describe(*panel, description);
    panels.push_back(description);
  }
  return panels;
}

// Every bank's panel keeps its place, its controls, their items and captions, whichever list
// builds the page.
TEST(BankOptionsPageTest, ShowsEveryBanksPanelInItsPlace) {
  OptionsDialogFixture f;
  f.Open();
  const std::vector<std::string> shown = BankPanelsShown(*f.form->PageFrame(opBanky));
  // Six pixels separate each panel from the next, so a new height for one panel moves the top of
  // each panel below it. If the panel at 186+59 grew by 26, the next would start at 277 instead of
  // 251, and the later tops would change by the same 26.
  const std::vector<std::string> expected = {
      "HSPanel 4+85: 'Skupina Horácké spořitelny' KXStringEdit17=HS.Osobni cislo KXStringEdit17Caption'Osobní číslo odhadce:' HSInternalCheck=HS.IsInterni"_cp,
      "zEvidPanel 95+85: 'zEvid' KXStringEdit1=zEvid.Osobni cislo KXStringEdit1Caption'Osobní číslo:' KXStringEdit23=zEvid.Nazev certifikatu KXStringEdit23Caption'Digitální certifikát pro podpis odhadu:' KXButton7 KXButton12"_cp,
      "ZAZIPanel 186+59: 'Max banka' KXStringEdit2=ZAZI.Osobni cislo KXStringEdit2Caption'Osobní číslo:'"_cp,
      "BHPanel 251+111: 'Skupina Brandhof' KXStringEdit3=BH.Osobni cislo KXStringEdit3Caption'Osobní číslo:' KXStringEdit22=BH.Nazev certifikatu KXStringEdit22Caption'Digitální certifikát pro podpis odhadu:' KXButton6 KXButton11 BHInternalCheck=BH.IsInterni KXPanel1 KXStringEdit7=BH.Zpracovatel CTP KXStringEdit7Caption'Zpracovatel CTP:' KXStringEdit8=BH.PDF archiv KXStringEdit8Caption'Adresář pro ukládání doručených POS a PDF souborů:' KXButton1 KXStringEdit9=BH.POS archiv KXStringEdit9Caption'Adresář pro ukládání doručených XML a PDF souborů:' KXButton2"_cp,
      "RBPanel 368+256: 'Skupina Raiffeisen bank' KXStringEdit4=RB.Osobni cislo KXStringEdit4Caption'Osobní číslo:' KXImage1=RB.RB podpis KXImage1Caption'Podpis, razítko:'"_cp,
      "HBPanel 630+137: 'Skupina ČSOB Hypoteční banka a ČSOB' KXStringEdit5=HB.Osobni cislo KXStringEdit5Caption'Identifikátor odhadce:' KXStringEdit10=HB.Nazev certifikatu KXStringEdit10Caption'Digitální certifikát pro podpis odhadu:' KXButton5 KXButton9 HBInternalCheck=HB.IsInterni HBAdminCheck=HB.IsAdmin HBPanelInt KXSelection1=HB.Technik banky KXSelection1Caption'Technik banky:' KXCheckBox1=HB.IsTestovaciPodatelna KXStringEdit21=HB.Adresa webove sluzby KXStringEdit21Caption'Adresa webové služby testovací iPodatelny:' HBPanelAdmin KXCheckBox2=HB.AllowedChangeIdentity KXSelection2=HB.Allowed component KXSelection2Caption'Externí odhadce:'"_cp,
      "GEPanel 773+85: 'Skupina MONETA Money Bank' KXStringEdit11=GE.Osobni cislo KXStringEdit11Caption'Osobní číslo:' KXStringEdit15=GE.Nazev certifikatu KXStringEdit15Caption'Digitální certifikát pro podpis odhadu:' KXButton3 KXButton8"_cp,
      "CMSSPanel 864+111: 'ČSOB stavební spořitelna' KXStringEdit12=CMSS.Osobni cislo KXStringEdit12Caption'Osobní číslo:' KXStringEdit14=CMSS.Nazev certifikatu KXStringEdit14Caption'Digitální certifikát pro podpis odhadu:' KXButton4 KXButton10 KXStringEdit13=CMSS.Adresa webove sluzby KXStringEdit13Caption'Adresa webové služby ePodatelny:'"_cp,
      "CKOMPanel 981+59: 'Česká komora odhadců majetku' KXStringEdit6=CKOM.Osobni cislo KXStringEdit6Caption'Osobní číslo:'"_cp,
      "OberbankPanel 1046+111: 'Oberbank AG' KXStringEdit16=Oberbank.Osobni cislo KXStringEdit16Caption'Osobní číslo:' KXDoubleEdit1=Oberbank.Kurz KXDoubleEdit1Caption'Kurz eura:' KXStringEdit18=Oberbank.Kurz ke dni KXStringEdit18Caption'Kč/€ ke dni:'"_cp,
      "EquabankPanel 1163+59: 'Equabank' KXStringEdit19=Equabank.Osobni cislo KXStringEdit19Caption'Osobní číslo:'"_cp,
      "PartnersPanel 1228+59: 'Partners Banka' KXStringEdit20=Partners.Osobni cislo KXStringEdit20Caption'Osobní číslo:'"_cp,
      "AirbankPanel 1293+59: 'Air Bank' KXStringEdit24=Airbank.Osobni cislo KXStringEdit24Caption'Osobní číslo:'"_cp,
      "CreditasPanel 1358+256: 'Banka CREDITAS' KXStringEdit25=Creditas.Osobni cislo KXStringEdit25Caption'Osobní číslo:' KXImage2=Creditas.Creditas podpis KXImage2Caption'Podpis, razítko:'"_cp,
      "NewMed2Panel 1620+59: 'NewMed2' KXStringEdit26=NewMed2.Osobni cislo KXStringEdit26Caption'Osobní číslo odhadce:'"_cp,
      "ArtesaPanel 1685+59: 'Artesa' KXStringEdit27=Artesa.Osobni cislo KXStringEdit27Caption'Osobní číslo odhadce:'"_cp,
      "InvestownPanel 1750+59: 'Investown' KXStringEdit28=Investown.Osobni cislo KXStringEdit28Caption'Osobní číslo odhadce:'"_cp,
  };
  // Comparing whole lists also catches a missing, an extra or a swapped panel, which a comparison
  // panel by panel could miss.
  EXPECT_EQ(shown, expected);
}

// The signature boxes of the banks that print one show their whole column of buttons, open to
// delete, save and scan included, each inside the box, on the page as the dialog shows it.
TEST(BankOptionsPageTest, EverySignatureBoxShowsItsWholeColumnOfButtons) {
  OptionsDialogFixture f;
  f.Open();
  f.form->SetActivePageIndex(opBanky);
  // Showing the page queues layout and show events. They are delivered here so that the geometry
  // read below is the one the shown page really has.
  QApplication::processEvents();
  for (const char* name : {"KXImage1", "KXImage2"}) {
    SCOPED_TRACE(name);
    const auto* box = f.On<TKXImage>(opBanky, name);
    // The loop dereferences the box, so a missing one has to end the test here.
    ASSERT_NE(box, nullptr);
    for (int index = 0; index < TKXImage::kButtonCount; ++index) {
      const QToolButton* button = box->Button(index);
      // isVisibleTo asks about the button and the widgets between it and the box, so the answer
      // does not hang on whether the box's own parents are on screen.
      EXPECT_TRUE(button->isVisibleTo(box)) << button->toolTip().toStdString();
      // rect() starts at 0,0 in the box's own coordinates, and the button's geometry is read in
      // the same coordinates.
      EXPECT_TRUE(box->rect().contains(button->geometry())) << button->toolTip().toStdString();
    }
  }
}

// Each bank's folder row keeps its place, which the saved options' folder list is read by.
TEST(BankOptionsPageTest, NamesEveryBanksFolderRowInItsPlace) {
  OptionsDialogFixture f;
  f.Open();
  // The position in this array is the row number. The name at position 3 must stand in
  // KXGrid1Name3, and the folder beside it in KXGrid1Folder3, bound to "Adresar multi save.#3". A
  // name put in the middle would shift the item that each later row reads, so the order must not
  // change.
  const char* const expected[] = {
      "ČSOB Hypoteční banka"_cp,
      "ČSOB"_cp,
      "Českomoravská stavební spořitelna"_cp,
      "Horácká spořitelna"_cp,
      "Stavební spořitelna Horácké spořitelny"_cp,
      "Erste bank",
      "Expobank",
      "Raiffeisen bank",
      "Raiffeisen stavební spořitelna"_cp,
      "Brandhof",
      "zEvid",
      "Česká komora odhadců majetku"_cp,
      "Moneta Money Bank",
      "Equa bank",
      "Uživatelsky definovaná"_cp,
      "AirBank",
      "Banka Creditas",
  };
  for (std::size_t row = 0; row < std::size(expected); ++row) {
    const std::string index = std::to_string(row);
    const auto* name = f.On<TKXLabel>(opAdresare, ("KXGrid1Name" + index).c_str());
    const auto* folder = f.On<TKXStringEdit>(opAdresare, ("KXGrid1Folder" + index).c_str());
    // Both controls are looked up by a built name and dereferenced below, so a row that is missing
    // ends the test with its number in the message.
    ASSERT_NE(name, nullptr) << row;
    ASSERT_NE(folder, nullptr) << row;
    EXPECT_EQ(name->GetText(), expected[row]) << row;
    EXPECT_EQ(folder->Reference, "Adresar multi save.#" + index);
    // The whole name shows, and its folder's box starts after it.
    const int textWidth = QFontMetrics(name->font()).horizontalAdvance(AnsiToQString(expected[row]));
    // The width is measured with the label's own font, after the code page text is turned into a
    // QString, which the metrics need.
    EXPECT_LE(textWidth, name->width()) << row;
    // QRect's right() is the last pixel inside the label, so the strict comparison still allows a
    // folder box that starts on the very next pixel.
    EXPECT_LT(name->geometry().right(), folder->geometry().left()) << row;
  }
  // One row past the end must not exist: with 17 names the rows run from 0 to 16, and
  // KXGrid1Name17 has to be absent. This catches a row added to the page but not to the array.
  EXPECT_EQ(f.On<TKXLabel>(opAdresare, ("KXGrid1Name" + std::to_string(std::size(expected))).c_str()), nullptr);
}

}  // namespace
