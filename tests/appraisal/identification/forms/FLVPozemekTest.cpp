/*
 * Tests the parcel dialog by acting on its controls and reading the parcel record they write to.
 * The fixture opens the dialog on a parcel of the prepared identification and swaps the function
 * that opens web pages for one that collects the addresses. Verification is replaced in the same
 * way by an installed function, so a test decides what the cadastre answers. The tests follow a
 * parcel through its states, manual, verified, changed and closed, and check which data each
 * change keeps or wipes.
 */
#include "appraisal/identification/forms/FLVPozemek.h"

#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "core/data/KXEmptyValues.h"
#include "appraisal/identification/forms/LVItemSheets.h"
#include "appraisal/identification/verification/ItemVerifiers.h"
#include "tests/appraisal/identification/forms/LvDialogFixture.h"

#include <QUrlQuery>

#include <memory>

namespace {

using lvdialogtest::LvDialogFixture;

// The page opener and the item verifiers are shared by the whole program, not held by a dialog.
// The constructor keeps the opener it replaces, and the destructor puts it back and installs empty
// verifiers, so that neither leaks into the next test.
class FLVPozemekTest : public LvDialogFixture {
 protected:
  FLVPozemekTest() {
    previousOpener = TFLVPozemek::SetPageOpener([this](const QUrl& url) { opened.push_back(url); });
  }
  ~FLVPozemekTest() override {
    TFLVPozemek::SetPageOpener(previousOpener);
    InstallItemVerifiers({});
  }

  TKXDataObject& Parcel(std::uint16_t position) { return Item(0, "Pozemky", position); }

  std::unique_ptr<TFLVPozemek> Open(TKXDataObject& parcel, TKXDataObject* context = nullptr) {
    // The dialog's constructor takes no record, so the parcel has to be announced just before it
    // runs. Binding and the verification context follow before show().
    SetNextFormData(&parcel, nullptr);
    auto dialog = std::make_unique<TFLVPozemek>();
    dialog->Bind(nullptr, &identification);
    dialog->VerifyContext = context;
    dialog->show();
    return dialog;
  }

  // Passing a value with setStore stands for the user's pick: it goes into the record and sets off
  // the dialog's reaction. The tests use -1 for no choice.
  static void Choose(TKXSelection* selection, std::int32_t value) { selection->SetData(&value, setStore); }
  // Setting the text alone is not yet an entry; the second call commits it, which is where the
  // range checks and the write to the record happen.
  static void Type(TKXStringEdit* edit, const char* text) {
    edit->SetText(text);
    edit->SetData(nullptr, setStore);
  }
  static std::string Text(TKXDataObject& record, const char* item) { return record.GetString(item).c_str(); }

  // A parcel as the cadastre verified it: a plot of the simplified evidence, 812 m2.
  static void Verified(TKXDataObject& parcel) {
    parcel.SetString("Id", "4455667");
    parcel.SetBool("IsValidated", true);
    // Code 1 as the parcel type is what makes it a plot of the simplified evidence. The numbering
    // code is left out here, so a test that needs it sets it itself.
    for (const char* code : {"TypParcelyCode", "PuvodParcelyCode", "DruhPozemkuCode", "UrceniVymeryCode"})
      parcel.SetDword(code, 1);
    parcel.SetDword("ZpusobVyuzitiCode", 6);
    parcel.SetDword("Vymera", 812);
    parcel.SetString("PCDil", "2");
  }

  TFLVPozemek::PageOpener previousOpener;
  std::vector<QUrl> opened;
};

TEST_F(FLVPozemekTest, NumberingAndTypeShowTheirLabelsAndNameTheirShortTexts) {
  Parcel(0).SetBool("IsManual", true);
  auto dialog = Open(Parcel(0));
  struct Case {
    TKXSelection* selection;
    std::int32_t value;
    const char* item;
    std::string text;
    bool plotLabel;
    bool origin;
  };
  // The rows run in order on one dialog, so each starts from what the row before left. The plot
  // label vanishes for numbering 1, returns with -1 and stays for the rest; the origin controls
  // show only while the type is 1. Choosing an origin under type 0 still writes its text although
  // the control is hidden.
  const Case cases[] = {
      {dialog->KXSelection1, 1, "Cislovani", "Pozemková parcela"_cp, false, false},
      {dialog->KXSelection1, -1, "Cislovani", "", true, false},
      {dialog->KXSelection1, 0, "Cislovani", "Stavební parcela"_cp, true, false},
      {dialog->KXSelection3, 1, "TypParcely", "Parcela ZE", true, true},
      {dialog->KXSelection3, 0, "TypParcely", "Parcela KN", true, false},
      {dialog->KXSelection4, 2, "PuvodParcely", "Přídělový plán"_cp, true, false},
      {dialog->KXSelection6, 8, "DruhPozemku", "zastavěná plocha a nádvoří"_cp, true, false},
      {dialog->KXSelection7, 29, "ZpusobVyuziti", "fotovoltaická elektrárna"_cp, true, false},
      {dialog->KXSelection8, 2, "UrceniVymery", "Ze souřadnic v S-JSTK"_cp, true, false},
  };
  for (const Case& c : cases) {
    Choose(c.selection, c.value);
    EXPECT_EQ(Text(Parcel(0), c.item), c.text) << c.item << " " << c.value;
    EXPECT_EQ(dialog->KXLabel4->isVisible(), c.plotLabel) << c.item << " " << c.value;
    EXPECT_EQ(dialog->KXSelection4->isVisible(), c.origin) << c.item << " " << c.value;
    EXPECT_EQ(dialog->KXSelection5->isVisible(), c.origin);
    EXPECT_EQ(dialog->KXLabel9->isVisible(), c.origin);
  }
  // Type 1 again, so that the picture includes the origin controls.
  Choose(dialog->KXSelection3, 1);
  Grab(*dialog, "pozemek_rucne");
}

TEST_F(FLVPozemekTest, TheBuildingChoiceLinksAndUnlinksTheParcel) {
  Parcel(0).SetBool("IsManual", true);
  {
    auto dialog = Open(Parcel(0));
    // The parcel has index 20 and is linked to building 10 in the identification; opening the
    // dialog brings that link into StavbaIdx.
    EXPECT_EQ(Parcel(0).GetDword("StavbaIdx"), 10u);
    AnsiString shown;
    dialog->KXSelection2->GetText(shown);
    EXPECT_EQ(shown, "Lhota, č.p. 12, LV 45"_cp);
    EXPECT_TRUE(dialog->KXSelection2->isEnabled());
    Choose(dialog->KXSelection2, 12);
    EXPECT_EQ(BuildingOnParcel(identification, 20), 12u);
    // Choosing another building replaces the parcel's link. A count of 2 would mean that the old
    // link to building 10 had been left behind.
    EXPECT_EQ(CountOf(identification, "Vazby"), 1);
    Choose(dialog->KXSelection2, -1);
    EXPECT_EQ(BuildingOnParcel(identification, 20), kEmptyDword);
    EXPECT_EQ(Text(Parcel(0), "Stavba"), "není"_cp);
    Choose(dialog->KXSelection2, 11);
  }
  // Wiping the parcel's own copy shows where the value comes from: the reopened dialog finds 11
  // again through the link stored by the last choice.
  Parcel(0).SetDword("StavbaIdx", kEmptyDword);
  auto reopened = Open(Parcel(0));
  EXPECT_EQ(Parcel(0).GetDword("StavbaIdx"), 11u);
}

TEST_F(FLVPozemekTest, ClearingRegisteredEmptiesTheNumberParts) {
  Parcel(0).SetBool("IsManual", true);
  // The prepared parcel is 120/3 with this third part empty, so it is filled here to make its
  // clearing visible.
  Parcel(0).SetString("PCDil", "2");
  auto dialog = Open(Parcel(0));
  // Unticking registered empties all three number parts in the record at once, locks the number
  // field and brings up another text field in its place.
  dialog->KXCheckBox1->Toggle();
  for (const char* item : {"PCKmen", "PCPoddeleni", "PCDil"}) EXPECT_EQ(Text(Parcel(0), item), "") << item;
  EXPECT_EQ(dialog->KXStringEdit2->GetText(), "");
  EXPECT_FALSE(dialog->KXStringEdit2->isEnabled());
  EXPECT_TRUE(dialog->KXStringEdit3->isVisible());
  Grab(*dialog, "pozemek_pomocna");
}

TEST_F(FLVPozemekTest, AVerifiedParcelOpensItsViewerPageAndAManualOneCannotBeVerified) {
  Verified(Parcel(0));
  auto dialog = Open(Parcel(0));
  Grab(*dialog, "pozemek_overeny");
  EXPECT_EQ(dialog->Overit->GetCaption(), std::string("Nahlížení do KN"_cp));
  dialog->Overit->Click();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].scheme().toStdString(), "https");
  EXPECT_TRUE(opened[0].path().endsWith("/ZobrazObjekt.aspx"));
  // The page is asked for by the "Id" that the verification stored, so a parcel without one has no
  // page to open.
  EXPECT_EQ(QUrlQuery(opened[0]).queryItemValue("id").toStdString(), "4455667");
  EXPECT_EQ(QUrlQuery(opened[0]).queryItemValue("typ").toStdString(), "parcela");

  // Going manual cuts the tie to the cadastre: the flag and the three identifiers go, and the
  // button is disabled. The click below must therefore neither open a second page nor bring a
  // message.
  dialog->Manual->Toggle();
  EXPECT_FALSE(dialog->Overit->isEnabled());
  EXPECT_FALSE(Parcel(0).GetBool("IsValidated"));
  for (const char* id : {"Id", "IdLV", "IdStavba"}) EXPECT_EQ(Text(Parcel(0), id), "") << id;
  dialog->Overit->Click();
  EXPECT_EQ(opened.size(), 1u);
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(FLVPozemekTest, ChangingTheNumberOfAVerifiedParcelForgetsWhatTheCadastreSupplied) {
  Verified(Parcel(0));
  auto dialog = Open(Parcel(0));
  // A new main number means another parcel, so everything supplied for the old one is dropped.
  // Codes and the building become the empty value, while the area becomes plain 0, and the button
  // offers verification again.
  Type(dialog->KXStringEdit2, "122");
  for (const char* code : {"TypParcelyCode", "PuvodParcelyCode", "CislovaniCode", "DruhPozemkuCode",
                           "ZpusobVyuzitiCode", "UrceniVymeryCode", "StavbaIdx"})
    EXPECT_EQ(Parcel(0).GetDword(code), kEmptyDword) << code;
  EXPECT_EQ(Parcel(0).GetDword("Vymera"), 0u);
  EXPECT_EQ(Text(Parcel(0), "PCDil"), "");
  EXPECT_FALSE(Parcel(0).GetBool("IsValidated"));
  EXPECT_EQ(dialog->Overit->GetCaption(), std::string("Ověřit"_cp));
  EXPECT_EQ(dialog->KXIntEdit1->GetText(), "0");

  // A manual parcel keeps what was entered.
  Verified(Parcel(1));
  // Set before opening, together with the verified data. The manual mark alone makes the
  // difference: the same kind of change leaves the area at 812 and the use code at 6.
  Parcel(1).SetBool("IsManual", true);
  auto manual = Open(Parcel(1));
  Type(manual->KXStringEdit2, "125");
  EXPECT_EQ(Parcel(1).GetDword("Vymera"), 812u);
  EXPECT_EQ(Parcel(1).GetDword("ZpusobVyuzitiCode"), 6u);
}

TEST_F(FLVPozemekTest, NumberPartsOutsideTheirRangesAreRefused) {
  struct Case {
    const char* edit;
    const char* text;
    const char* message;
  };
  // Edit 2 holds the main number, edit 1 the subdivision and edit 4 the third part. The first
  // three values lie one above their limits of 99 999, 999 and 9; the last two try zero and a text
  // that is no number.
  const Case cases[] = {
      {"KXStringEdit2", "100000", "Zadané číslo musí být maximálně 99 999."_cp},
      {"KXStringEdit1", "1000", "Zadané číslo musí být maximálně 999."_cp},
      {"KXStringEdit4", "10", "Zadané číslo musí být maximálně 9."_cp},
      {"KXStringEdit1", "0", "Zadané číslo musí být větší než 0."_cp},
      {"KXStringEdit4", "x", "Zadaný údaj není platné číslo."_cp},
  };
  Parcel(0).SetBool("IsManual", true);
  auto dialog = Open(Parcel(0));
  for (const Case& c : cases) {
    Type(dialog->findChild<TKXStringEdit*>(c.edit), c.text);
    ASSERT_FALSE(messages.Shown().empty());
    EXPECT_EQ(messages.Shown().back().text, c.message) << c.edit << " " << c.text;
  }
  // None of the refused values reached the record; it still holds 120/3 as prepared.
  EXPECT_EQ(Text(Parcel(0), "PCKmen"), "120");
  EXPECT_EQ(Text(Parcel(0), "PCPoddeleni"), "3");
  EXPECT_EQ(Text(Parcel(0), "PCDil"), "");
}

// A parcel typed by hand starts at its main number: "1520" and Tab is the stem, never the
// subdivision of at most 999.
TEST_F(FLVPozemekTest, TheFocusStartsAtTheMainNumberAndTabFollowsTheRows) {
  Parcel(0).SetBool("IsManual", true);
  auto dialog = Open(Parcel(0));
  // The walk returns the starting control and then one for each of the three steps, hence four
  // names.
  EXPECT_EQ(FocusWalk(*dialog, 3),
            (std::vector<std::string>{"KXStringEdit2", "KXStringEdit1", "KXStringEdit4", "KXCheckBox1"}));
  dialog->KXStringEdit2->setFocus();
  // The keys go to whatever widget has the focus, as they would for a user. In the subdivision
  // field 1520 would exceed 999 and raise a message, so the absence of messages shows it was taken
  // as the main number.
  QTest::keyClicks(QApplication::focusWidget(), "1520");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_TRUE(messages.Shown().empty());
  EXPECT_EQ(Text(Parcel(0), "PCKmen"), "1520");
}

TEST_F(FLVPozemekTest, VerificationSearchesTheGivenContextAndShowsWhatItFound) {
  {
    auto dialog = Open(Parcel(0));
    dialog->Overit->Click();
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].caption, "Ověření v KN"_cp);
  }
  std::vector<TKXDataObject*> contexts;
  TItemVerifiers verifiers;
  // Stands in for the cadastre: it notes the deed it was given, fills the parcel in place and
  // reports success. The error text parameter stays unused.
  verifiers.verifyParcel = [&](TKXDataObject& parcel, TKXDataObject* deed, TKXString&, bool) {
    contexts.push_back(deed);
    Verified(parcel);
    parcel.SetDword("CislovaniCode", 1);
    return true;
  };
  InstallItemVerifiers(verifiers);
  auto dialog = Open(Parcel(0), &Deed(0));
  dialog->Overit->Click();
  EXPECT_EQ(contexts, std::vector<TKXDataObject*>{&Deed(0)});
  EXPECT_EQ(dialog->Overit->GetCaption(), std::string("Nahlížení do KN"_cp));
  EXPECT_TRUE(dialog->Overeno->GetChecked());
  EXPECT_EQ(dialog->KXIntEdit1->GetText(), "812");
  // Follows from the codes just supplied: numbering 1 hides the plot label and type 1 shows the
  // origin, without anyone touching the selections.
  EXPECT_FALSE(dialog->KXLabel4->isVisible());
  EXPECT_TRUE(dialog->KXSelection4->isVisible());
  EXPECT_EQ(Text(Parcel(0), "Cislovani"), "Pozemková parcela"_cp);
  EXPECT_EQ(Text(Parcel(0), "TypParcely"), "Parcela ZE");
}

TEST_F(FLVPozemekTest, ClosingAlwaysSucceedsAndNamesTheParcel) {
  Parcel(2).SetBool("IsManual", true);
  auto dialog = Open(Parcel(2));
  // An empty number does not hold the dialog open, and the button still gives the result 1.
  Type(dialog->KXStringEdit2, "");
  dialog->KXButton2->Click();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(dialog->GetModalResult(), 1);
  auto plot = Open(Parcel(2));
  Type(plot->KXStringEdit2, "7");
  // The window's own close takes the same path. The parcel's name is put together on closing, and
  // as this one is a building plot, 7 becomes "St. 7".
  EXPECT_TRUE(plot->close());
  EXPECT_EQ(Text(Parcel(2), "ParcelniCislo"), "St. 7");
}

}  // namespace
