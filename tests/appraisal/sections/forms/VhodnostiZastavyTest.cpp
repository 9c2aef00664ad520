/*
 * Opens the sheet for one suitability condition on an appraisal held in memory, acts on it as a
 * user would and then reads the condition's record back. The fixture fills the deed, the findings
 * and the recapitulation, and each sheet test adds a condition of one kind. A callback is
 * registered with OnNextWindow before ShowSuitabilityCondition is called, because the sheet is
 * shown inside that call and the callback has to press OK or close it. Results kept in the record
 * are mostly checked after the call has returned. The last test goes without the sheet and calls
 * the filling function directly.
 */
#include "appraisal/sections/forms/VhodnostiZastavy.h"

#include "tests/appraisal/sections/RecapitulationFixture.h"
#include "ModalTesting.h"

#include "tests/support/MessageSink.h"
#include "appraisal/sections/forms/SuitabilitySheet.h"
#include "appraisal/sections/recap/SuitabilityConditions.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/lists/KXListBox.h"
#include "framework/controls/panels/KXPanel.h"
#include "appraisal/document/common/ListRecords.h"
#include "appraisal/document/overview/CollateralSuitability.h"
#include "framework/editor/KXRichText.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/wp/RtfStorage.h"
#include "platform/wp/text/WPRichText.h"

#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using modaltest::OnNextWindow;

// Reads the template in binary, so its bytes reach SetRtf without any line-end conversion. A file
// that cannot be opened gives an empty string and no error here, so a wrong data directory first
// shows up in the expectations on the wording.
std::string ShippedTemplate(const char* name) {
  std::ifstream file(std::filesystem::path(TAXARO_SOURCE_DATA_DIR) / "Podminky vhodnosti" / name, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// A record without the rich text gives an empty string, so a wording that was never written fails
// the comparison instead of dereferencing null.
AnsiString PlainTextOf(TKXDataObject& record, const char* item) {
  TWPRtfStorage* storage = record.GetRichText(item);
  return storage ? storage->GetRtfText()->GetPlainText() : AnsiString();
}

class VhodnostiZastavyTest : public testing::Test {
 protected:
  // gtest builds a new fixture for each test, so nothing entered in one test is seen by the next.
  // The area name and code come back as " Brno-město, kód k.ú. 610003", and the two parcels are
  // joined in the order they are appended here. Changing any of these values means changing the
  // expected texts below.
  VhodnostiZastavyTest() {
    TKXDataObject& deeds = appraisal.Deeds();
    deeds.SetString("KU TXT", "Brno-město"_cp);
    deeds.SetDword("KU code", 610003);
    TKXDataObject& findings = *appraisal.Root().GetDataObject("Nalez");
    for (const char* number : {"123", "45/2"})
      AppendListRecord(&findings, "Pristupove pozemky")->SetString("Parcelni cislo", number);
  }

  // A condition of the kind worded from the shipped template.
  TKXDataObject& Condition(std::uint32_t kind, const char* templateFile) {
    TKXDataObject& condition = *AppendListRecord(&appraisal.Recap(), "Vhodnost zastavy");
    condition.SetDword("Druh podminky", kind);
    // With a null file name the record has no proposed wording at all, which suits the tests that
    // do not look at the merged text.
    if (templateFile) {
      TWPRtfStorage wording;
      wording.GetRtfText()->SetRtf(ShippedTemplate(templateFile));
      condition.SetRichText("Navrh zneni", &wording);
    }
    return condition;
  }

  void AddFutureDeedItem(const char* list, const char* text) {
    TKXList* deeds = appraisal.Deeds().GetList("Listy vlastnictvi BS");
    // The first call creates the deed and later calls reuse record 0, so a building and a plot
    // added by the same test end up on one deed.
    TKXDataObject* deed = deeds->GetCount() ? dynamic_cast<TKXDataObject*>(deeds->GetItem(0))
                                            : AppendListRecord(&appraisal.Deeds(), "Listy vlastnictvi BS");
    TKXDataObject& item = *AppendListRecord(deed, list);
    item.SetBool("FCAddItem", true);
    item.SetString("PomocnaIdent", text);
  }

  recaptest::RecapAppraisal appraisal;
};

TEST_F(VhodnostiZastavyTest, AnAccessConditionTakesTheAreaAndTheAccessParcelsAndEndsInPlainWording) {
  TKXDataObject& condition = Condition(skAccess, "Zajisteni.rtf");
  // The expectations inside the callback run only if the sheet opens. Without this flag a sheet
  // that never appeared would leave them all unchecked.
  bool shown = false;
  OnNextWindow<TFVhodnostiZastavy>([&](TFVhodnostiZastavy& form) {
    shown = true;
    EXPECT_EQ(form.Heading->GetText(), "Zjištění přístupu"_cp);
    EXPECT_TRUE(form.AccessPanel->isVisible());
    EXPECT_FALSE(form.BuildingsPanel->isVisible());
    EXPECT_FALSE(form.ChangeButton->isVisible());
    // The leading space belongs to the value: the same text with the space is expected in the
    // record after OK.
    EXPECT_EQ(form.CadastralArea->GetText(), " Brno-město, kód k.ú. 610003"_cp);
    EXPECT_EQ(form.AccessParcels->GetText(), "p.č. 123, p.č. 45/2"_cp);
    const AnsiString shownText = form.Proposal->GetPlainText();
    EXPECT_NE(shownText.find("p.č. 123, p.č. 45/2"_cp), AnsiString::npos) << shownText;
    EXPECT_NE(shownText.find(" Brno-město, kód k.ú. 610003"_cp), AnsiString::npos);
    modaltest::SavePicture(form, "recap_condition_access");
    form.OkButton->Click();
  });
  ShowSuitabilityCondition(appraisal.document.get(), condition);
  ASSERT_TRUE(shown);
  EXPECT_EQ(condition.GetString("Katastralni uzemi"), " Brno-město, kód k.ú. 610003"_cp);
  const AnsiString final = PlainTextOf(condition, "Finalni zneni");
  EXPECT_NE(final.find("přes pozemky p.č. 123, p.č. 45/2 v katastrálním území Brno-město, kód k.ú. 610003"_cp),
            AnsiString::npos)
      << final;
  // The RTF source is searched because plain text would not show whether a merge field is still
  // behind the words. The final wording must hold the values as ordinary text.
  EXPECT_EQ(condition.GetRichText("Finalni zneni")->GetRtfText()->GetRtf().find("\\field"), AnsiString::npos);
}

// Both records start with "p.č. 9". The access condition keeps it, while the utilities condition
// gets the two parcels of the findings, in the longer form "parcela č." instead of "p.č.". The
// sheet is closed without OK, so this replacement does not depend on confirming.
TEST_F(VhodnostiZastavyTest, AFilledAccessIsKeptWhileUtilitiesAlwaysTakeTheParcels) {
  TKXDataObject& access = Condition(skAccess, nullptr);
  access.SetString("Pristupove pozemky", "p.č. 9"_cp);
  TKXDataObject& utilities = Condition(skUtilities, "Site.rtf");
  utilities.SetString("Pristupove pozemky", "p.č. 9"_cp);
  for (TKXDataObject* condition : {&access, &utilities}) {
    // Registered anew in each pass, since a callback serves the next window only.
    OnNextWindow<TFVhodnostiZastavy>([](TFVhodnostiZastavy& form) { form.close(); });
    ShowSuitabilityCondition(appraisal.document.get(), *condition);
  }
  EXPECT_EQ(access.GetString("Pristupove pozemky"), "p.č. 9"_cp);
  EXPECT_EQ(utilities.GetString("Pristupove pozemky"), "parcela č. 123, parcela č. 45/2"_cp);
}

// The insurance's amounts, persons and contract date are entered where the insurance is
// worded, and the amounts merge in Czech money form.
TEST_F(VhodnostiZastavyTest, AnInsuranceConditionMergesItsAmountsWithoutShowingThem) {
  TKXDataObject& condition = Condition(skInsurance, "PojisteniB.rtf");
  condition.SetDouble("Vyse pojistne castky", 3500000);
  // One building and one plot are on the deed, but the list must offer the building alone. The
  // utilities test below uses the same pair and expects only the plot.
  AddFutureDeedItem("Stavby", "rodinný dům č.p. 12"_cp);
  AddFutureDeedItem("Pozemky", "St. 40"_cp);
  OnNextWindow<TFVhodnostiZastavy>([&](TFVhodnostiZastavy& form) {
    EXPECT_EQ(form.Heading->GetText(), "Pojištění"_cp);
    EXPECT_FALSE(form.InsurancePanel->isVisible());
    EXPECT_TRUE(form.BuildingsPanel->isVisible());
    ASSERT_EQ(form.PartialProperties->GetCount(), 1);
    EXPECT_EQ(form.PartialProperties->GetItemText(0), "rodinný dům č.p. 12"_cp);
    // 3500000 is expected as 3 500 000 with the no-break space of code page 1250, byte A0, between
    // the groups. The literal is split after the first \xA0 because a hex escape takes every hex
    // digit that follows, and "\xA0500" would be read as one character.
    EXPECT_NE(form.Proposal->GetPlainText().find(AnsiString("na pojistnou částku 3"_cp) + "\xA0" "500\xA0" + "000 Kč"_cp), AnsiString::npos)
        << form.Proposal->GetPlainText();
    modaltest::SavePicture(form, "recap_condition_insurance");
    form.OkButton->Click();
  });
  ShowSuitabilityCondition(appraisal.document.get(), condition);
}

TEST_F(VhodnostiZastavyTest, ADoubleClickAppendsThePropertyOnceAndMergesAgain) {
  TKXDataObject& condition = Condition(skUtilities, "Site.rtf");
  condition.SetString("Inzenyrske site", "vodovod"_cp);
  AddFutureDeedItem("Stavby", "garáž"_cp);
  AddFutureDeedItem("Pozemky", "St. 40"_cp);
  OnNextWindow<TFVhodnostiZastavy>([&](TFVhodnostiZastavy& form) {
    EXPECT_TRUE(form.UtilitiesPanel->isVisible());
    ASSERT_EQ(form.PartialProperties->GetCount(), 1);
    EXPECT_EQ(form.PartialProperties->GetItemText(0), "p.č. St. 40"_cp);
    // Nothing is selected yet, so this call must leave the building text empty. After row 0 is
    // selected, each call appends the property once more without looking for duplicates, which is
    // why two calls give "p.č. St. 40, p.č. St. 40".
    form.PartialPropertiesDoubleClick();
    EXPECT_EQ(condition.GetString("Specifikace budovy"), "");
    form.PartialProperties->SetCurSel(0, false);
    form.PartialPropertiesDoubleClick();
    form.PartialPropertiesDoubleClick();
    EXPECT_EQ(form.Buildings->GetText(), "p.č. St. 40, p.č. St. 40"_cp);
    EXPECT_NE(form.Proposal->GetPlainText().find("k nemovitým věcem p.č. St. 40, p.č. St. 40"_cp), AnsiString::npos);
    modaltest::SavePicture(form, "recap_condition_utilities");
    form.OkButton->Click();
  });
  ShowSuitabilityCondition(appraisal.document.get(), condition);
  EXPECT_TRUE(SuitabilityConditionIsOk(condition));
}

TEST_F(VhodnostiZastavyTest, AnOwnConditionIsNamedBesideItsHeadingWithoutCadastralArea) {
  TKXDataObject& condition = Condition(skOwnWording, nullptr);
  OnNextWindow<TFVhodnostiZastavy>([&](TFVhodnostiZastavy& form) {
    EXPECT_EQ(form.Heading->GetText(), "Podmínka"_cp);
    EXPECT_TRUE(form.ConditionName->isVisible());
    EXPECT_FALSE(form.CadastralArea->isVisible());
    // This test adds no deed items, so the zero stands for an empty list and not for items
    // filtered out by kind.
    EXPECT_EQ(form.PartialProperties->GetCount(), 0);
    modaltest::SavePicture(form, "recap_condition_own");
    form.close();
  });
  ShowSuitabilityCondition(appraisal.document.get(), condition);
}

TEST_F(VhodnostiZastavyTest, AMissingTemplateIsReportedInsteadOfEscapingTheSheet) {
  // Has to exist before the filling starts, to collect the message shown during it.
  MessageSink messages;
  TKXDataObject& condition = Condition(skLegalisation, nullptr);
  EXPECT_NO_THROW(FillSuitabilityConditionReporting(*appraisal.document, condition, skLegalisation));
  EXPECT_EQ(messages.Shown().size(), 1u);
  // The name is expected even though the template could not be loaded, so the failure must not
  // cost the record its name.
  EXPECT_EQ(condition.GetString("Nazev podminky"), "Legalizace stavby");
}

}  // namespace
