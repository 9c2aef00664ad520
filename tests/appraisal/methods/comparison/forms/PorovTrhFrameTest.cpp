/*
 * Tests the market comparison page from the outside, through its controls and event handlers, over
 * a real method whose computation is wrapped in a counter. The fixture builds a TKXReview with one
 * comparison object; Open stores the title-page codes and creates the frame, AddComparable adds
 * through the page's own button, and a message sink answers the questions and keeps the texts
 * shown. The later tests install services for the database, Valuo and listing sources, or run the
 * real search windows, and check that picked offers arrive as comparables with a single
 * recomputation.
 */
#include "appraisal/methods/comparison/forms/PorovTrhFrame.h"

#include "MessageSink.h"
#include "tests/appraisal/methods/comparison/FakeComparableServices.h"
#include "tests/appraisal/review/TestMethodology.h"
#include "tests/support/DataClassTesting.h"

#include "framework/controls/KXWidgetHandles.h"
#include "framework/controls/MessageWindow.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/menus/KXPopupMenu.h"
#include "framework/controls/panels/KXPageControl.h"
#include "framework/controls/panels/KXPanel.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "core/text/KXString.h"
#include "appraisal/document/options/OptionGroups.h"
#include "framework/editor/KXRichText.h"
#include "appraisal/document/records/AttachmentRecords.h"
#include "appraisal/document/comparables/ComparablesDatabaseClasses.h"
#include "services/market/forms/DBPorovTrhDetail.h"
#include "services/market/forms/DBPorovTrhSearch.h"
#include "services/market/forms/DpnSearchPanel.h"
#include "services/market/store/DataModuleDPN.h"
#include "services/market/store/ProvDB.h"
#include "platform/rtl/files/Stream.h"
#include "tests/support/TempDir.h"
#include "services/market/valuo/DMValuo.h"
#include "services/market/valuo/forms/ValuoForm.h"
#include "tests/support/ValuoTestServer.h"
#include "appraisal/methods/comparison/MarketComparisonClasses.h"
#include "appraisal/methods/comparison/forms/ComparableWindowOpener.h"
#include "appraisal/methods/comparison/forms/ComparisonFrames.h"
#include "appraisal/methods/comparison/forms/PorovTrhItem.h"
#include "appraisal/methods/comparison/market/MarketComparisonMethod.h"
#include "appraisal/methods/comparison/sources/ListingOffers.h"
#include "platform/rtl/system/MissingFeature.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/webdesk/WebDeskRecords.h"
#include "platform/wp/RtfStorage.h"
#include "appraisal/review/valuation/ValuationFrames.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QImage>
#include <QTableWidget>
#include <QLabel>
#include <QPointer>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "framework/editor/ChapterEditor.h"
#include "report/forms/texts/TextEditorFrame.h"
#include "report/forms/texts/TextEditorFrames.h"
#include "Shots.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using reviewtest::AddObject;

std::string Text(TKXDataObject& record, const char* item) { return record.GetString(item).c_str(); }
std::string Caption(const TKXLabel* label) { return label->GetText(); }

// The labels come back in list order, so comparing two results shows at once whether a
// comparable's coefficients match the definitions in number, naming and order.
std::vector<std::string> Labels(TKXDataObject& owner) {
  std::vector<std::string> labels;
  for (std::uint16_t i = 0; i < CountOf(owner, "Koeficienty"); ++i)
    labels.push_back(Text(Element(owner, "Koeficienty", i), "Id"));
  return labels;
}

// The land object's record holds the area the comparison takes over.
TKXDataClass DC_POROV_FRAME_TEST_LAND;
DataItem porovFrameLandItems[] = {kxrows::Saved("Plocha celkem", dtDouble), kxrows::EndOfTable()};

// The variant takes a plain function, which cannot reach the fixture, so the counter is global. It
// carries over from test to test: reset it or remember its value before the action to be measured.
int computations = 0;

// The real computation still runs, so counting does not alter any value the tests read.
double CountedComputation(TKXMethod* method, TKXDataObject* detail, TKXDataObject* results) {
  ++computations;
  return ComputePorovnavaciTrh(method, detail, results);
}

// One variant serves all tests of the process, because the methods keep a pointer to it; it
// differs from a plain comparison in that it computes through the counter.
TKXMVariant& ComparisonVariant() {
  static TKXMVariant variant("POROVNAVACI_HODNOTA_VAR", 212, 202, "Porovnávací metoda"_cp, "", "", 1,
                             &DC_POROVNAVACI_TRH, &DC_POROVNAVACI_TRH_V, CheckPorovnavaciTrh, CreatePorovTrhFrame,
                             CountedComputation, false);
  return variant;
}

TKXMVariant& LandVariant() {
  // The data class is declared under its name only once, and before the variant is built with its
  // address; later calls find it by name.
  if (!TKXDataClass::FindDataClass("DC_POROV_FRAME_TEST_LAND"))
    DC_POROV_FRAME_TEST_LAND.Declare("DC_POROV_FRAME_TEST_LAND", 0, porovFrameLandItems, 0, nullptr, nullptr, true);
  static TKXMVariant variant("Puda B", 600, 2, "P", "", "", 0, &DC_POROV_FRAME_TEST_LAND, &reviewtest::DC_TEST_VYSLEDEK,
                             nullptr, nullptr, nullptr, false);
  return variant;
}

class PorovTrhFrameTest : public testing::Test {
 protected:
  // The frame goes first, while the method and the sink it works with still exist. The opener is
  // global and may capture locals of a test that has already returned, so it must not stay
  // installed for the next one.
  ~PorovTrhFrameTest() override {
    frame.reset();
    SetComparableWindowOpener({});
  }

  // The frame of a comparison under the methodology for a property of the type (11 a family
  // house, 21 a flat) and building state (1 finished, 2 under construction, 4 a separate
  // future state).
  TFPorovTrhFrame& Open(std::int16_t methodology, std::int16_t type = 11, std::uint32_t state = 1) {
    // The codes are stored before the frame is made because the frame arranges itself for them.
    // When a test opens a second time, the new frame is complete before the assignment destroys
    // the old one, so for a moment both stand on the same method.
    TKXDataObject& root = review.GetRootData();
    root.SetDword("Titulni strana.Metodika", std::uint16_t(methodology));
    root.SetWord("Titulni strana.Typ nemovitosti", std::uint16_t(type));
    root.SetDword("Titulni strana.Typ stavby", state);
    frame = std::make_unique<TFPorovTrhFrame>(nullptr, method);
    // The state is taken from the method's data, so a test that wants the future state sets
    // "IsFuture" before calling Open.
    frame->SetFutureState(Data().GetBool("IsFuture"));
    frame->resize(1100, 1000);
    return *frame;
  }

  TKXDataObject& Data() { return method->GetData(); }

  // Needs an open frame, since it presses the page's add button; with an opener installed this
  // also requests a window. The new comparable is the last in the list. Its values are written
  // straight into the data, so the page does not recompute until something else makes it.
  TKXDataObject& AddComparable(double price, double area) {
    frame->AddButtonClick(frame->Button(1));
    TKXDataObject& comparable = Element(Data(), "Seznam", CountOf(Data(), "Seznam") - 1);
    comparable.SetDouble("Cena", price);
    comparable.SetDouble("Plocha", area);
    comparable.SetBool("Pouzit", true);
    return comparable;
  }

  // Storing through the control makes the choice act like the user's: the item is written, the
  // page rearranged and the method computed.
  void ChooseKind(std::int32_t kind) { frame->KindSelection()->SetData(&kind, setStore); }

  void SetBox(TKXCheckBox* box, bool value) { box->SetData(&value, setStore); }

  // Puts the comparables sheet's edit line on the row.
  void StandOn(int row) { frame->ComparablesSheet()->SelectCell(0, row); }

  // A failed assertion leaves only this helper, not the calling test. The frame is shown just for
  // the picture, as most tests work on a hidden page.
  void Grab(const char* file) {
    frame->show();
    QApplication::processEvents();
    ASSERT_TRUE(SaveShot(frame->grab(), file));
    frame->hide();
  }

  // The order of these members matters, since each initializer uses the ones above it: the
  // methodology makes the review, the review holds the object, and the object supplies the method,
  // which gets the counting variant before any test runs.
  reviewtest::TestMethodology m;
  TKXReview review{m.methodology};
  TKXObject* object = AddObject(review, m.comparison);
  TKXMethod* method = [this] {
    TKXMethod* comparison = object->GetMethod(0);
    comparison->SetVariant(&ComparisonVariant());
    return comparison;
  }();
  std::unique_ptr<TFPorovTrhFrame> frame;
  MessageSink sink;
};

// The array has no length and ends at the item with the kSelItemEnd id; a null array gives an
// empty list.
std::vector<std::uint32_t> ChoiceIds(const SelItem* items) {
  std::vector<std::uint32_t> ids;
  for (; items && items->id != kSelItemEnd; ++items) ids.push_back(items->id);
  return ids;
}

// The general bank methodology on a family house lets the user choose among four kinds; each
// kind arranges the panels, the area column and the unit of the unit price.
TEST_F(PorovTrhFrameTest, TheKindChangeArrangesPanelsAndTheAreaColumn) {
  Open(999);
  EXPECT_FALSE(frame->KindPanel()->isHidden());
  // Kind 1 is missing from the offer, so ids and positions differ: the second entry is kind 2.
  EXPECT_EQ(ChoiceIds(frame->KindSelection()->GetParams()), (std::vector<std::uint32_t>{0, 2, 3, 4}));
  TGridColumn* area = frame->ComparablesSheet()->Columns[2];

  ChooseKind(2);
  EXPECT_EQ(Data().GetByte("Typ srovnani"), 2);
  EXPECT_EQ(area->GetCaption(), "OP");
  EXPECT_EQ(area->GetReference(), "OP");
  EXPECT_EQ(Caption(frame->UnitPriceUnitLabel()), "Kč/m3"_cp);
  EXPECT_EQ(Caption(frame->AreaLabel()), "Užitná plocha:"_cp);

  ChooseKind(4);
  // With panels 2 to 4 hidden, panel 5 has to close the gap and start exactly where panel 1 ends.
  for (int panel : {2, 3, 4}) EXPECT_TRUE(frame->OuterPanel(panel)->isHidden()) << panel;
  EXPECT_FALSE(frame->OuterPanel(5)->isHidden());
  EXPECT_EQ(frame->OuterPanel(5)->y(), frame->OuterPanel(1)->y() + frame->OuterPanel(1)->height());
  EXPECT_EQ(area->GetCaption(), "OP");
  Grab("porovtrh_verbal.png");

  ChooseKind(3);
  // A direct comparison has no measure to divide by, so the area column disappears and the unit
  // price is in crowns alone. Coming from kind 4 also proves that panel 3 is shown again.
  EXPECT_FALSE(area->GetVisible());
  EXPECT_EQ(Caption(frame->UnitPriceUnitLabel()), "Kč"_cp);
  EXPECT_TRUE(frame->OuterPanel(5)->isHidden());
  EXPECT_FALSE(frame->OuterPanel(3)->isHidden());

  ChooseKind(0);
  EXPECT_TRUE(area->GetVisible());
  EXPECT_EQ(area->GetCaption(), "Plocha");
  EXPECT_EQ(Caption(frame->UnitPriceUnitLabel()), "Kč/m2"_cp);
  EXPECT_EQ(Caption(frame->AreaLabel()), "Započitatelná plocha stavby:"_cp);
}

// A methodology that allows one kind hides the choice and stores that kind.
TEST_F(PorovTrhFrameTest, ASingleKindHidesTheChoice) {
  // The stored 3 is not allowed under methodology 7. Opening the page must replace it by 0, or the
  // method would go on computing with a kind the user can neither see nor change.
  Data().SetByte("Typ srovnani", 3);
  Open(7);
  EXPECT_TRUE(frame->KindPanel()->isHidden());
  EXPECT_EQ(Data().GetByte("Typ srovnani"), 0);
  EXPECT_TRUE(frame->OfferedKinds().empty());
}

// Automatic areas come from the appraisal's land and lock the edits; switched off, the areas
// taken last stay and can be typed over.
TEST_F(PorovTrhFrameTest, AutomaticAreasComeFromTheAppraisal) {
  TKXObject* land = AddObject(review, m.land);
  land->GetMethod(0)->SetVariant(&LandVariant());
  // This figure travels from the land object's record into the comparison's "Vymera" and from
  // there into the third area edit.
  land->GetMethod(0)->GetData().SetDouble("Plocha celkem", 812);
  Open(999);
  SetBox(frame->AutomaticAreasBox(), true);
  EXPECT_EQ(Data().GetDouble("Vymera"), 812);
  EXPECT_EQ(frame->AreaEdit(3)->ShownValue(), 812);
  for (int edit = 1; edit <= 4; ++edit) EXPECT_FALSE(frame->AreaEdit(edit)->isEnabled()) << edit;
  SetBox(frame->AutomaticAreasBox(), false);
  // Switching the automatic areas off must not clear the 812; it only hands the field back to the
  // user.
  EXPECT_EQ(Data().GetDouble("Vymera"), 812);
  for (int edit = 1; edit <= 4; ++edit) EXPECT_TRUE(frame->AreaEdit(edit)->isEnabled()) << edit;
}

TEST_F(PorovTrhFrameTest, AHandSetValueUnlocksTheValueAndLocksTheUnitPrice) {
  Open(7);
  EXPECT_TRUE(frame->UnitPriceEdit()->isEnabled());
  SetBox(frame->ManualValueBox(), true);
  EXPECT_TRUE(frame->ValueEdit()->isEnabled());
  EXPECT_FALSE(frame->UnitPriceEdit()->isEnabled());
  EXPECT_EQ(Caption(frame->ValueLabel()), "Stanovená porovnávací hodnota:"_cp);
  SetBox(frame->ManualValueBox(), false);
  EXPECT_FALSE(frame->ValueEdit()->isEnabled());
  EXPECT_TRUE(frame->UnitPriceEdit()->isEnabled());
  EXPECT_EQ(Caption(frame->ValueLabel()), "Vypočtená porovnávací hodnota:"_cp);
  Open(999);
  // Under methodology 999 the unit price stays locked even when the value is not set by hand,
  // unlike under methodology 7 above.
  SetBox(frame->ManualValueBox(), false);
  EXPECT_FALSE(frame->UnitPriceEdit()->isEnabled());
}

// A valued property without its area (or, compared by volume, its built-up volume) makes the
// value 0; the page says why until the measure is there or the value is set by hand. The area
// taken over is the rooms' counted area, so the page sends the appraiser to the rooms.
TEST_F(PorovTrhFrameTest, TheValueOfASubjectWithoutItsMeasureSaysWhatIsMissing) {
  Open(999);
  // With a priced comparable present, the value 0 can be put down to the property's missing area
  // alone.
  AddComparable(3000000, 60);
  SetBox(frame->AutomaticAreasBox(), true);
  QLabel* why = frame->MissingMeasureLabel();
  EXPECT_TRUE(why->isVisibleTo(frame.get()));
  EXPECT_TRUE(why->text().contains(
      AnsiToQString("Přebírá se z odhadu jako plocha místností (Věcná hodnota, Výčet místností): zadejte"_cp)))
      << why->text().toStdString();
  // The text wraps, so its need for height depends on the width; a lower label would cut off the
  // last lines.
  EXPECT_GE(why->height(), why->heightForWidth(why->width())) << "the whole text shows";
  SetBox(frame->AutomaticAreasBox(), false);
  EXPECT_EQ(frame->ValueEdit()->ShownValue(), 0);
  EXPECT_TRUE(why->isVisibleTo(frame.get()));
  EXPECT_TRUE(why->text().startsWith(AnsiToQString("Oceňovaná nemovitost nemá zadanou plochu"_cp)))
      << why->text().toStdString();
  EXPECT_GE(why->height(), why->heightForWidth(why->width())) << "the whole text shows";
  Grab("porovtrh_missing_area.png");

  Data().SetDouble("Plocha", 80);
  // The area was written behind the page's back, so the page has to be told to compute before the
  // value and the notice change.
  frame->Recalculate();
  EXPECT_GT(frame->ValueEdit()->ShownValue(), 0);
  EXPECT_FALSE(why->isVisibleTo(frame.get()));

  // The area of 80 does not help here: kind 2 compares by volume, which is still empty, so the
  // notice returns and names that measure.
  ChooseKind(2);
  EXPECT_TRUE(why->isVisibleTo(frame.get()));
  EXPECT_TRUE(why->text().contains(AnsiToQString("obestavěný prostor"_cp)));
  SetBox(frame->ManualValueBox(), true);
  EXPECT_FALSE(why->isVisibleTo(frame.get())) << "a value set by hand needs no measure";
  SetBox(frame->ManualValueBox(), false);
  ChooseKind(3);
  EXPECT_FALSE(why->isVisibleTo(frame.get())) << "a direct comparison needs no measure";
}

TEST_F(PorovTrhFrameTest, TheLayoutTakesFifteenCharactersAtMost) {
  Open(999);
  TKXString message;
  // The flag is shared by the three calls. Starting from false, the first call has to set it to
  // true, and the third has to turn it back; 15 and 16 characters are the two sides of the limit.
  bool result = false;
  frame->KXStringEdit3Validate(frame->LayoutEdit(), "3+kk", message, result);
  EXPECT_TRUE(result);
  frame->KXStringEdit3Validate(frame->LayoutEdit(), std::string(15, 'x').c_str(), message, result);
  EXPECT_TRUE(result);
  frame->KXStringEdit3Validate(frame->LayoutEdit(), std::string(16, 'x').c_str(), message, result);
  EXPECT_FALSE(result);
  EXPECT_EQ(
      std::string(message.c_str()),
      "Položka dispozice může mýt maximálně 15 znaků. Očekává se zápis dispozice ve zkráceném tvaru, např. 3+kk."_cp);
}

// Methodology 1 requires the energy coefficient: the frame starts with the nine definitions of
// the template with it; a definition inserted through the sheet reaches every comparable, and
// all of them are labelled by position.
TEST_F(PorovTrhFrameTest, DefinitionsInsertedThroughTheSheetReachEveryComparable) {
  Open(1);
  EXPECT_EQ(frame->CoefficientCount(), 9);
  EXPECT_EQ(Caption(frame->DefinitionsCaption()), "Definice koeficientů použitých pro srovnání"_cp);
  EXPECT_EQ(frame->ComparablesSheet()->Columns[15]->GetCaption(), "KC");
  EXPECT_TRUE(frame->Legend()->isHidden());
  TKXDataObject& first = AddComparable(3000000, 60);
  TKXDataObject& second = AddComparable(2800000, 56);
  EXPECT_EQ(Labels(first), Labels(Data()));

  // The tenth definition is the last one allowed. It must reach both comparables added before it,
  // or their values would no longer line up with the definitions.
  frame->DefinitionsSheet()->InsertLine(0, nullptr);
  const std::vector<std::string> ten{"K1", "K2", "K3", "K4", "K5", "K6", "K7", "K8", "K9", "K10"};
  EXPECT_EQ(Labels(Data()), ten);
  EXPECT_EQ(Labels(first), ten);
  EXPECT_EQ(Labels(second), ten);
  EXPECT_EQ(frame->CoefficientCount(), 10);
  frame->ComparablesSheet()->CheckColVisibility();
  // Definition i has its values in column 5 + i, so ten definitions fill columns 5 to 14 and the
  // total follows in column 15.
  for (int col = 5; col < 15; ++col) EXPECT_TRUE(frame->ComparablesSheet()->Columns[col]->GetVisible()) << col;
  EXPECT_TRUE(sink.Shown().empty());

  // The eleventh definition is refused with one message, and the list stays at ten.
  frame->DefinitionsSheet()->InsertLine(0, nullptr);
  ASSERT_EQ(sink.Shown().size(), 1u);
  EXPECT_EQ(sink.Shown()[0].text, "Nelze přidat další koeficient. Maximální počet koeficientů je 10."_cp);
  EXPECT_EQ(sink.Shown()[0].caption, "Upozornění"_cp);
  EXPECT_EQ(CountOf(Data(), "Koeficienty"), 10);
  Grab("porovtrh_coefficients.png");

  // The energy coefficient stays, silently; another one goes and the rest move up.
  const int energy = 8;
  // Checks that the index really points at the energy coefficient, type 11; otherwise the deletion
  // below would prove nothing. The count of messages stays at the one from the refused insertion,
  // so this refusal is silent.
  ASSERT_EQ(Element(Data(), "Koeficienty", energy).GetDword("Typ"), 11u);
  frame->DefinitionsSheet()->DeleteLine(energy);
  EXPECT_EQ(CountOf(Data(), "Koeficienty"), 10);
  EXPECT_EQ(sink.Shown().size(), 1u);
  frame->DefinitionsSheet()->DeleteLine(0);
  // After the first definition goes, the other nine are numbered anew from K1, so the expected
  // labels are the ten without the last, not without the first.
  EXPECT_EQ(Labels(Data()), (std::vector<std::string>(ten.begin(), ten.end() - 1)));
  EXPECT_EQ(Labels(second), Labels(Data()));
}

// The values of a comparable give its total coefficient and its adjusted unit price.
TEST_F(PorovTrhFrameTest, TheComparablesValuesGiveItsTotal) {
  Open(999);
  TKXDataObject& comparable = AddComparable(3000000, 60);
  const double values[] = {0.9, 1.1, 1.05};
  for (std::uint16_t i = 0; i < 3; ++i) Element(comparable, "Koeficienty", i).SetDouble("Hodnota", values[i]);
  // The values were written directly, so the change is announced by hand for row 0 and column 5,
  // the first coefficient.
  frame->KXSheet2DataChanged(frame->ComparablesSheet(), 0, 5);
  // 0.9 * 1.1 * 1.05 = 1.0395, rounded to 1.04. The adjusted price uses the rounded total:
  // 3,000,000 / 60 = 50,000, times 1.04 is 52,000, where the unrounded total would give 51,975.
  EXPECT_EQ(comparable.GetDouble("KC"), 1.04);
  EXPECT_EQ(comparable.GetDouble("JCena"), 50000);
  EXPECT_EQ(comparable.GetDouble("UCena"), 52000);
}

struct TemplateAnswer {
  int answer;
  std::size_t definitions;
};

// Replacing the definitions by a template asks first; only Yes replaces them.
TEST_F(PorovTrhFrameTest, TheTemplateMenuAsksBeforeReplacing) {
  Open(999);
  const QList<QAction*> items = frame->TemplateMenu()->actions();
  ASSERT_EQ(items.size(), 2);
  EXPECT_EQ(QStringToAnsi(items[0]->text()), "Vzorové koeficienty"_cp);
  EXPECT_EQ(QStringToAnsi(items[1]->text()), "Vzorové koeficienty + PENB"_cp);
  TKXDataObject& comparable = AddComparable(3000000, 60);
  // A value other than the default of 1 shows whether the coefficients were really replaced: it
  // survives No and Cancel and is back at 1 after Yes.
  Element(comparable, "Koeficienty", 0).SetDouble("Hodnota", 0.9);
  ASSERT_EQ(CountOf(Data(), "Koeficienty"), 7);
  // Yes has to come last because it changes the list: until then there must be seven definitions,
  // afterwards the nine of the template.
  for (const TemplateAnswer& c : {TemplateAnswer{IDNO, 7}, {IDCANCEL, 7}, {IDYES, 9}}) {
    sink.Answer(c.answer);
    items[1]->trigger();
    EXPECT_EQ(CountOf(Data(), "Koeficienty"), c.definitions) << c.answer;
    EXPECT_EQ(CountOf(comparable, "Koeficienty"), c.definitions) << c.answer;
    EXPECT_EQ(Element(comparable, "Koeficienty", 0).GetDouble("Hodnota"), c.answer == IDYES ? 1.0 : 0.9) << c.answer;
  }
  ASSERT_EQ(sink.Shown().size(), 3u);
  EXPECT_EQ(sink.Shown()[0].text,
            "Seznam původních koeficientů není prázdný. Chcete tyto původní koeficienty nahradit?"_cp);
  EXPECT_EQ(sink.Shown()[0].caption, "Dotaz.");
  EXPECT_EQ(sink.Shown()[0].flags, unsigned(MB_YESNOCANCEL | MB_ICONQUESTION));
  EXPECT_EQ(Labels(comparable).back(), "K9");
  EXPECT_EQ(frame->CoefficientCount(), 9);
}

// Deleting asks; the window of the comparable deleted goes with it, the other's when the frame
// goes.
TEST_F(PorovTrhFrameTest, DeletingAComparableAsksAndClosesItsWindow) {
  std::vector<ComparableWindowRequest> requests;
  // Stands in for the real window: each request is recorded and answered with an empty widget,
  // which the frame then keeps track of.
  SetComparableWindowOpener([&requests](const ComparableWindowRequest& request) {
    requests.push_back(request);
    return new QWidget;
  });
  Open(999);
  AddComparable(3000000, 60).SetString("Nazev", "Byt Lesná"_cp);
  AddComparable(2800000, 56);
  ASSERT_EQ(requests.size(), 2u);
  // A new comparable is opened without a caption, and it counts the row above it as its previous
  // one.
  EXPECT_TRUE(requests[1].hasPrevious);
  EXPECT_TRUE(requests[1].caption.empty());
  // Column 18 of the sheet holds the button that opens the row's window. Row 0 has no predecessor,
  // and its caption is built from the name and the row number counted from 1.
  frame->KXSheet2ButtonClick(frame->ComparablesSheet(), 0, 18);
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[2].caption, "Byt Lesná - porovnatelná nemovitá věc - řádek 1"_cp);
  EXPECT_FALSE(requests[2].hasPrevious);
  EXPECT_EQ(requests[2].comparables, Data().GetList("Seznam"));
  const std::vector<QWidget*> windows = frame->ComparableWindows();
  ASSERT_EQ(windows.size(), 3u);
  // Windows are kept in the order they were opened: the two from adding, then the one from the
  // button. Index 2 thus belongs to the first comparable and index 1 to the second. The guarded
  // pointers turn null when a window is destroyed.
  const QPointer<QWidget> ofFirst = windows[2];
  const QPointer<QWidget> ofSecond = windows[1];

  // The delete command acts on the row the sheet stands on, so the row is chosen first. No must
  // leave both the comparable and its window alone.
  StandOn(0);
  sink.Answer(IDNO);
  frame->DelButtonClick(frame->Button(3));
  EXPECT_EQ(CountOf(Data(), "Seznam"), 2);
  ASSERT_EQ(sink.Shown().size(), 1u);
  EXPECT_EQ(sink.Shown()[0].text, "Opravdu chcete danou nemovitost smazat?"_cp);
  EXPECT_EQ(sink.Shown()[0].caption, "Dotaz");
  EXPECT_FALSE(ofFirst.isNull());

  sink.Answer(IDYES);
  frame->DelButtonClick(frame->Button(3));
  EXPECT_EQ(CountOf(Data(), "Seznam"), 1);
  EXPECT_TRUE(ofFirst.isNull());
  EXPECT_FALSE(ofSecond.isNull());
  // Windows still open belong to the frame's bookkeeping and must not outlive it.
  frame.reset();
  EXPECT_TRUE(ofSecond.isNull());
}

// Taking the other state over keeps this method's state, and closes the windows of the
// comparables it replaces.
TEST_F(PorovTrhFrameTest, TheTakeOverKeepsTheMethodsOwnState) {
  TKXObject* current = AddObject(review, m.comparison);
  current->GetMethod(0)->SetVariant(&ComparisonVariant());
  current->GetMethod(0)->GetData().SetString("Lokalita", "Brno");
  // Extract removes the object from its list without destroying it, so the fixture's object and
  // method pointers stay valid after the move. The fixture's comparison now stands in the future
  // state and the new one in the current state.
  review.Objects(true)->Insert(review.Objects(false)->Extract(object));
  Data().SetBool("IsFuture", true);
  SetComparableWindowOpener([](const ComparableWindowRequest&) { return new QWidget; });
  Open(999, 11, 4);
  EXPECT_FALSE(frame->TakeCurrentButton()->isHidden());
  EXPECT_TRUE(frame->TakeFutureButton()->isHidden());
  AddComparable(3000000, 60);
  // Keeps watch on the window of a comparable that the take-over is about to remove.
  const QPointer<QWidget> window = frame->ComparableWindows().at(0);
  frame->KXButton6Click(frame->TakeCurrentButton());
  EXPECT_EQ(Text(Data(), "Lokalita"), "Brno");
  // The source belongs to the current state, so a plain copy of its data would have turned this
  // flag off.
  EXPECT_TRUE(Data().GetBool("IsFuture"));
  // The comparable it showed went with the take-over.
  EXPECT_EQ(CountOf(Data(), "Seznam"), 0);
  EXPECT_TRUE(window.isNull());

  // With building state 1 there is no second state to take anything from, so neither button is
  // offered.
  Open(999, 11, 1);
  EXPECT_TRUE(frame->TakeCurrentButton()->isHidden());
  EXPECT_TRUE(frame->TakeFutureButton()->isHidden());
}

// In factor mode the definitions are factors and their total is typed.
TEST_F(PorovTrhFrameTest, FactorModeNamesFactors) {
  Open(7);
  EXPECT_EQ(Caption(frame->DefinitionsCaption()), "Definice faktorů použitých pro srovnání"_cp);
  EXPECT_EQ(frame->DefinitionsSheet()->Columns[0]->GetCaption(), "F");
  EXPECT_EQ(frame->ComparablesSheet()->Columns[15]->GetCaption(), "Kzc");
  EXPECT_FALSE(frame->Legend()->isHidden());
  EXPECT_EQ(Labels(Data()).front(), "F1");
  AddComparable(3000000, 60);
  // Starts as read-only so that the handler has to change it: in factor mode the total in column
  // 15 is typed, not computed.
  eEnableCell total = ecReadOnly;
  frame->KXSheet2EditControlEnable(0, 15, total);
  EXPECT_EQ(total, ecEnabled);
  Grab("porovtrh_factors.png");
}

// The maker installed at start-up makes the frame for the method's state.
TEST_F(PorovTrhFrameTest, TheInstalledMakerMakesTheFrameOfTheMethodsState) {
  InstallComparisonFrames();
  Data().SetBool("IsFuture", true);
  std::unique_ptr<QWidget> made(WidgetOf(MakeValuationFrame(ValuationFrameKind::MarketComparison, method, nullptr)));
  // The maker is global and is removed once the frame exists; the opener installed along with it
  // is cleared by the fixture's destructor.
  InstallValuationFrameMaker(ValuationFrameKind::MarketComparison, nullptr);
  auto* porov = dynamic_cast<TFPorovTrhFrame*>(made.get());
  ASSERT_NE(porov, nullptr);
  EXPECT_EQ(porov->GetMethod(), method);
  EXPECT_TRUE(porov->IsFutureState());
  EXPECT_EQ(&porov->Data(), &Data());
}

// The opener installed at start-up shows the comparable window added; closed by the user it
// recomputes the method through the frame once, and it goes with the comparable deleted.
TEST_F(PorovTrhFrameTest, TheInstalledOpenerShowsTheComparableWindow) {
  InstallComparisonFrames();
  InstallValuationFrameMaker(ValuationFrameKind::MarketComparison, nullptr);
  Open(999);
  TKXDataObject& added = AddComparable(3000000, 60);
  ASSERT_EQ(frame->ComparableWindows().size(), 1u);
  QPointer<TFPorovTrhItem> window = dynamic_cast<TFPorovTrhItem*>(frame->ComparableWindows()[0]);
  ASSERT_FALSE(window.isNull());
  EXPECT_EQ(window->Comparable(), &added);
  // Adding the comparable may have computed the method already, so the count starts only now and
  // covers just the closing of the window.
  computations = 0;
  window->close();
  // The closed window is deleted later through a posted event. Ordinary event processing may leave
  // such events waiting, so they are sent here explicitly.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(computations, 1);
  EXPECT_TRUE(window.isNull());

  frame->KXSheet2ButtonClick(frame->ComparablesSheet(), 0, 18);
  window = dynamic_cast<TFPorovTrhItem*>(frame->ComparableWindows().back());
  ASSERT_FALSE(window.isNull());
  // The comparable has no name, so the title begins with the separator.
  EXPECT_EQ(QStringToAnsi(window->windowTitle()), " - porovnatelná nemovitá věc - řádek 1"_cp);
  StandOn(0);
  sink.Answer(IDYES);
  frame->DelButtonClick(frame->Button(3));
  EXPECT_TRUE(window.isNull());
}

// One edit computes the method once.
TEST_F(PorovTrhFrameTest, AnEditComputesTheMethodOnce) {
  Open(999);
  AddComparable(3000000, 60);
  computations = 0;
  frame->KXSheet2DataChanged(frame->ComparablesSheet(), 0, 5);
  EXPECT_EQ(computations, 1);
  computations = 0;
  // Choosing a kind also moves panels and renames columns, and yet the method must be computed
  // only once.
  ChooseKind(3);
  EXPECT_EQ(computations, 1);
}

// The edit command opens the comparable the user stands on, with its name field focused; the
// commands on the current comparable follow the sheet's focus.
TEST_F(PorovTrhFrameTest, TheEditCommandOpensTheCurrentComparable) {
  std::vector<ComparableWindowRequest> requests;
  SetComparableWindowOpener([&requests](const ComparableWindowRequest& request) {
    requests.push_back(request);
    return nullptr;
  });
  Open(999);
  AddComparable(3000000, 60);
  AddComparable(2800000, 56);
  // Drops the two requests made while adding, so that the next one is the edit command's.
  requests.clear();
  // Focus needs a visible window, and the enabling of the edit and delete buttons depends on
  // focus, so this test shows the frame.
  frame->show();
  frame->ComparablesSheet()->setFocus();
  QApplication::processEvents();
  EXPECT_TRUE(frame->Button(3)->isEnabled());
  EXPECT_TRUE(frame->Button(4)->isEnabled());
  StandOn(1);
  frame->EditButtonClick(frame->Button(4));
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].row, 1);
  EXPECT_TRUE(requests[0].focusName);
  EXPECT_TRUE(requests[0].hasPrevious);
  EXPECT_EQ(requests[0].comparable, &Element(Data(), "Seznam", 1));
  EXPECT_EQ(requests[0].comparisonKind, 0);
  // Once the focus leaves the sheet there is no current comparable, and the command must be
  // disabled.
  frame->TemplateButton()->setFocus();
  QApplication::processEvents();
  EXPECT_FALSE(frame->Button(4)->isEnabled());
  frame->hide();
}

// A flat shows its floor and building type, hides the land and volume areas and the land column.
TEST_F(PorovTrhFrameTest, AFlatShowsItsUnitPanelWithoutLandAndVolume) {
  Open(999, 21);
  EXPECT_EQ(frame->SubjectCode(), 2003);
  EXPECT_FALSE(frame->findChild<TKXPanel*>("KXPanel3")->isHidden());
  EXPECT_FALSE(frame->AreaEdit(1)->isHidden());
  for (int edit = 2; edit <= 4; ++edit) EXPECT_TRUE(frame->AreaEdit(edit)->isHidden()) << edit;
  // Column visibility is decided only when the sheet is asked to check it, so reading it without
  // this call could give an old state.
  frame->ComparablesSheet()->CheckColVisibility();
  EXPECT_FALSE(frame->ComparablesSheet()->Columns[3]->GetVisible());
  Grab("porovtrh_flat.png");
  Open(999, 11);
  EXPECT_TRUE(frame->findChild<TKXPanel*>("KXPanel3")->isHidden());
  frame->ComparablesSheet()->CheckColVisibility();
  EXPECT_TRUE(frame->ComparablesSheet()->Columns[3]->GetVisible());
}

// Both text editors offer the prepared texts of the comparison's context.
TEST_F(PorovTrhFrameTest, TheTextEditorsReportTheComparisonContext) {
  Open(999);
  for (TKXRichText* text : {frame->DescriptionText(), frame->JustificationText()}) {
    std::uint16_t context = 0;
    // The editor asks for its context through this event; the number decides which prepared texts
    // it offers.
    text->OnGetContext(text, context);
    EXPECT_EQ(context, 202);
  }
  EXPECT_EQ(frame->DescriptionText()->Reference, "RTFPopis");
  EXPECT_EQ(frame->JustificationText()->Reference, "Zduvodneni");
}

// With the program's chapter editor installed, the description tab holds the full frame bound
// to the comparison's description.
TEST_F(PorovTrhFrameTest, TheDescriptionTabHoldsTheChapterEditor) {
  InstallChapterEditorFrames();
  Data().GetRichText("RTFPopis")->GetRtfText()->SetRtf(
      "{\\rtf1\\ansi Porovnávané byty leží ve stejné lokalitě a mají obdobnou dispozici.}"_cp);
  Open(999);
  // The maker is needed only while the frame is being built, and it is global, so it is removed
  // right after Open.
  InstallChapterEditorMaker(nullptr);
  TKXRichText* text = frame->DescriptionText();
  ASSERT_NE(text, nullptr);
  ASSERT_NE(dynamic_cast<TFTextEditorFrame*>(text->parentWidget()), nullptr);
  EXPECT_EQ(text->Reference, "RTFPopis");
  std::uint16_t context = 0;
  text->OnGetContext(text, context);
  EXPECT_EQ(context, 202);
  // The editor lies on the second page, which has to be chosen and shown before the binding and
  // the loaded text can be checked.
  frame->PageControl()->SelectNextPage(true);
  frame->show();
  QApplication::processEvents();
  EXPECT_TRUE(text->IsBoundToItem());
  EXPECT_NE(text->GetPlainText().find("Porovnávané byty"_cp), AnsiString::npos);
  Grab("porovtrh_popis.png");
}

// ---- comparables from outside

// Offers as the listing browser hands them out, and what it was asked.
class FakeListingOffers final : public TListingOfferSource {
 public:
  // Hands out the test's own array without copying it, or null when there are no offers. The array
  // has to end with a null entry, which the test supplies. Every request is logged, even one
  // answered with null.
  TNemovitostRaw** GetOffers(bool withGallery) override {
    galleries.push_back(withGallery);
    return offers.empty() ? nullptr : offers.data();
  }
  void FreeOffers(TNemovitostRaw** list) override { freed.push_back(list); }

  std::vector<TNemovitostRaw*> offers;
  std::vector<bool> galleries;
  std::vector<TNemovitostRaw**> freed;
};

class PorovTrhFrameSourcesTest : public PorovTrhFrameTest {
 protected:
  PorovTrhFrameSourcesTest() { OptionGroup(ogProgram)->SetWord("DPI", 200); }

  // The click goes to the real button, found by its object name, so the frame is shown first. When
  // the button is not found, only this helper ends and the test goes on.
  void Press(const char* name) {
    frame->show();
    TKXButton* button = frame->findChild<TKXButton*>(name);
    ASSERT_NE(button, nullptr) << name;
    QTest::mouseClick(button, Qt::LeftButton);
  }

  int Comparables() { return CountOf(Data(), "Seznam"); }

  FakeComparableServices services;
};

TEST_F(PorovTrhFrameSourcesTest, WithoutTheServicesTheButtonsSayTheyAreMissing) {
  Open(999);
  AddComparable(1'000'000, 50);
  const int before = computations;
  for (const char* button : {"KXButton2", "KXButton10", "KXButton5"}) {
    // A new sink for each button starts empty, so each press must produce exactly one message of
    // its own.
    MessageSink messages;
    Press(button);
    ASSERT_EQ(messages.Shown().size(), 1u) << button;
    EXPECT_STREQ(messages.Shown()[0].text.c_str(), kMissingFeatureText);
    EXPECT_STREQ(messages.Shown()[0].caption.c_str(), "Upozornění"_cp);
  }
  EXPECT_EQ(Comparables(), 1);
  EXPECT_EQ(computations, before);
}

TEST_F(PorovTrhFrameSourcesTest, PickedDatabaseResultsAreAddedWithOneRecomputation) {
  const ScopedComparableServices installed(services);
  Open(999);
  // The criteria only refer to these results, because InsertRef does not take them over. This
  // vector owns them and has to outlive the import.
  std::vector<std::unique_ptr<TKXDataClassObject>> results;
  services.onDatabaseSearch = [&](TKXDataObject& criteria) {
    EXPECT_EQ(criteria.GetDword("Typ nemovitosti"), 1u);
    for (int i = 0; i < 3; ++i) {
      results.push_back(std::make_unique<TKXDataClassObject>(&DC_DPN_ITEM));
      // Results 0 and 2 are marked and the middle one is not, so the comparables must take their
      // names and prices from the right records and close the gap.
      results.back()->SetBool("Vyber", i != 1);
      results.back()->SetDouble("Kupni cena", 2'000'000 + i);
      results.back()->SetDouble("Zapocitatelna plocha", 80);
      results.back()->SetString("Nemovitost.Nazev", ("Nalez " + std::to_string(i)).c_str());
      criteria.GetList("Seznam")->InsertRef(results.back().get());
    }
  };
  const int before = computations;
  Press("KXButton2");
  EXPECT_EQ(services.searches, 1);
  ASSERT_EQ(Comparables(), 2);
  // Two comparables are added but the method is computed once, after the last of them and not
  // after each.
  EXPECT_EQ(computations, before + 1);
  EXPECT_EQ(Text(Element(Data(), "Seznam", 0), "Nazev"), "Nalez 0");
  EXPECT_EQ(Text(Element(Data(), "Seznam", 1), "Nazev"), "Nalez 2");
  EXPECT_EQ(Element(Data(), "Seznam", 1).GetDouble("Cena"), 2'000'002);
  for (const auto& result : results) EXPECT_FALSE(result->GetBool("Vyber"));
  Grab("porovtrh_database.png");
}

// "Přidat nemovitou věc z databáze (DPN)" over the local store and its real search window: two of
// three results marked become two comparables that carry their cards' photos.
TEST_F(PorovTrhFrameSourcesTest, TheLocalStoresMarkedResultsBecomeComparablesWithTheirPhotos) {
  TempDir folder;
  TDataModuleDPN module(folder.Path());
  // The module is a local while the pointer to it is global, so the pointer is reset before the
  // checks that could end the test early.
  SetDataModuleDPN(&module);
  for (int i = 0; i < 3; ++i) {
    TKXDataClassObject card(&DC_DPN_ITEM);
    card.SetDword("Typ nemovitosti", 1);
    card.SetDouble("Kupni cena", 2'000'000 + i);
    card.SetDouble("Zapocitatelna plocha", 80);
    // Each card's record date is later than the one before, which fixes the order of the search
    // results: the last card stored comes first.
    card.SetString("Datum zaznamu", ("1." + std::to_string(i + 1) + ".2026").c_str());
    QImage picture(800, 600, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG");
    for (const char* item : {"Main foto", "Foto 1"}) {
      TMemoryStream stream;
      stream.WriteBuffer(bytes.constData(), std::size_t(bytes.size()));
      card.GetFile(item)->SetStream(&stream);
      card.GetFile(item)->ChangeName("foto.jpg");
    }
    module.Store().Insert(card);
  }
  const ScopedComparableServices installed(services);
  OptionGroup(ogDPN)->SetByte("Deposit", 0);
  // The loaded card is released from its owning pointer, so whoever asked for the detail now owns
  // it.
  services.makeDetail = [&](std::uint32_t id) { return module.Store().LoadDetail(id).release(); };
  services.onDatabaseSearch = [&](TKXDataObject& criteria) {
    // The search window picks its data up while it is being constructed, so the criteria must be
    // set just before it is created.
    SetNextFormData(&criteria, nullptr);
    auto* search = new TFDBPorovTrhSearch;
    search->Prepare();
    // The appraisal's type and place are ticked; the user searches the whole store.
    for (QCheckBox* tick : search->Panel()->findChildren<QCheckBox*>())
      if (tick->objectName().startsWith("Tick ")) tick->setChecked(false);
    search->Panel()->Search();
    ASSERT_EQ(search->Panel()->Results()->rowCount(), 3);
    // Rows run from the newest card down: row 0 is the price 2,000,002 and row 2 is 2,000,000,
    // while the 2,000,001 between them stays unmarked.
    search->Panel()->Results()->item(0, 0)->setCheckState(Qt::Checked);
    search->Panel()->Results()->item(2, 0)->setCheckState(Qt::Checked);
    search->PrevzitClick();
    delete search;
  };
  Open(999);
  Press("KXButton2");
  SetDataModuleDPN(nullptr);
  ASSERT_EQ(Comparables(), 2);
  EXPECT_EQ(Element(Data(), "Seznam", 0).GetDouble("Cena"), 2'000'002) << "the newest first";
  EXPECT_EQ(Element(Data(), "Seznam", 1).GetDouble("Cena"), 2'000'000);
  for (int i = 0; i < 2; ++i) {
    TKXDataObject& comparable = Element(Data(), "Seznam", std::uint16_t(i));
    EXPECT_FALSE(comparable.GetFile("Main foto")->IsEmpty()) << i;
    // The second photo shows that the full card was loaded from the store for each marked result,
    // and not just the fields of the result list.
    EXPECT_FALSE(comparable.GetFile("Foto 1")->IsEmpty()) << "the whole card came along";
    EXPECT_TRUE(comparable.GetBool("IsDPN"));
  }
}

TEST_F(PorovTrhFrameSourcesTest, ValuoOffersAreAddedOnlyWhenConfirmed) {
  const ScopedComparableServices installed(services);
  Open(999, 21);
  services.onValuoSearch = [](TKXDataObject& criteria) {
    EXPECT_EQ(criteria.GetDword("Typ nemovitosti"), 0u);
    for (int i = 0; i < 2; ++i) {
      TKXDataClassObject& offer = Append(criteria, "Nemovitosti");
      offer.SetBool("Vyber", true);
      offer.SetString("Adresa", ("Adresa " + std::to_string(i)).c_str());
      offer.SetDouble("Cena", 2'400'000);
      offer.SetDouble("Uzitna plocha", 60);
      Append(offer, "Fotografie").SetString("URL", "https://valuo.example/" + std::to_string(i));
    }
  };
  // The progress window while the pictures come.
  std::vector<std::string> progress;
  // Runs during each download, which is the only time the progress window can be seen; its text is
  // collected for the check at the end.
  services.onDownload = [&progress] {
    for (QWidget* window : QApplication::topLevelWidgets())
      if (auto* message = qobject_cast<TFMessage*>(window); message && message->isVisible()) {
        progress.push_back(message->Zprava2->text().toStdString());
        SaveShot(window->grab(), "porovtrh_valuo_progress.png");
      }
  };
  services.confirmValuo = false;
  const int before = computations;
  Press("KXButton10");
  EXPECT_EQ(Comparables(), 0);
  EXPECT_EQ(computations, before);
  services.confirmValuo = true;
  Press("KXButton10");
  // Two and not four: the second search begins with criteria of its own, without the offers left
  // from the one that was not confirmed.
  ASSERT_EQ(Comparables(), 2);
  EXPECT_EQ(computations, before + 1);
  EXPECT_TRUE(Element(Data(), "Seznam", 1).GetBool("IsValuo"));
  EXPECT_EQ(Text(Element(Data(), "Seznam", 1), "Lokalita"), "Adresa 1");
  // Two offers at two steps each make four in total, and the pictures of an offer are fetched in
  // its second step, so downloads are seen at steps 2 and 4.
  EXPECT_EQ(progress, (std::vector<std::string>{"Krok 2/4: Stahují se fotografie k nemovitosti...",
                                                 "Krok 4/4: Stahují se fotografie k nemovitosti..."}))
      << "two steps of each offer, numbered within their total";
}

// The Valuo search window and client against the loopback service, as the program wires them.
class ValuoServiceComparables final : public FakeComparableServices {
 public:
  // Only the search and the picture download go to the real client; the other services stay fake.
  // The module is held by reference and has to outlive this object.
  explicit ValuoServiceComparables(TDMValuo& module) : module_(module) {}
  bool SearchValuo(TKXDataObject& criteria) override { return ShowValuoSearch(criteria, module_); }
  bool DownloadImage(TKXFile& file, const AnsiString& url) override { return module_.DownloadImage(file, url); }

 private:
  TDMValuo& module_;
};

TEST_F(PorovTrhFrameSourcesTest, MarkedValuoOffersComeWithSevenPicturesAndStayLinkedToTheirCards) {
  ValuoTestServer server;
  ASSERT_TRUE(server.Running());
  server.SetOffers(valuoreply::SampleOffers(server));
  TDMValuo module({server.ServerUrl(), server.CaFile()}, [] { return TValuoAccount{"taxaro", "taxaro", 2}; });
  ValuoServiceComparables valuo(module);
  const ScopedComparableServices installed(valuo);
  Open(999, 21);
  // The window is modal: the user searches, marks the first two of three offers and takes them.
  QTimer driver;
  bool driven = false;
  // Pressing the button blocks until the modal window closes, so the user's part is played by a
  // timer that fires inside that window's event loop. The flag is set before the search starts, so
  // a tick arriving during the search cannot begin it again.
  QObject::connect(&driver, &QTimer::timeout, [&driven] {
    for (QWidget* window : QApplication::topLevelWidgets())
      if (auto* search = qobject_cast<TFValuo*>(window); search && search->isVisible() && !driven) {
        driven = true;
        search->SearchClick();
        ASSERT_EQ(search->Results()->rowCount(), 3);
        search->Results()->item(0, 0)->setCheckState(Qt::Checked);
        search->Results()->item(1, 0)->setCheckState(Qt::Checked);
        search->TakeClick();
      }
  });
  driver.start(20);
  Press("KXButton10");
  driver.stop();
  ASSERT_TRUE(driven);
  ASSERT_EQ(Comparables(), 2);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    TKXDataObject& comparable = Element(Data(), "Seznam", i);
    EXPECT_TRUE(comparable.GetBool("IsValuo"));
    EXPECT_EQ(comparable.GetDouble("JCena"), 40000);
    TKXDataObject* offer = comparable.GetDataObject("DataValuo");
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->GetDword("Id"), 501u + i);
    TKXList* photos = offer->GetList("Fotografie");
    ASSERT_EQ(photos->GetCount(), 9);
    // All nine photo entries are kept, but only the first seven get an image.
    for (std::uint16_t n = 0; n < 9; ++n)
      EXPECT_EQ(dynamic_cast<TKXDataObject*>(photos->GetItem(n))->GetFile("Image")->IsEmpty(), n >= 7) << n;
    EXPECT_FALSE(comparable.GetFile("Main foto")->IsEmpty());
  }

  // Saved and opened again, the cards of the attachments find their offers by the offers' ids.
  auto& saved = dynamic_cast<TKXDataClassObject&>(Data());
  // The saved data is read into a second object, so the links made below can rest only on what was
  // stored.
  TKXDataClassObject reread(saved.GetDataClass());
  RoundTrip(saved, reread);
  TKXDataClassObject attachments(&DC_PODKLADY);
  TKXDataClassObject& group = Append(attachments, "Podklady");
  for (std::uint32_t id : {501u, 502u}) {
    TKXDataClassObject& page = Append(group, "Soubory");
    page.SetByte("Druh podkladu", kAttachmentFromValuo);
    // The page knows its offer by the id alone; the link to the record has to be found again from
    // it.
    page.SetDword("IdValuo", id);
  }
  TKXList* lists[] = {reread.GetList("Seznam")};
  RefreshAttachmentComparables(attachments, lists);
  for (int i = 0; i < 2; ++i) {
    TKXDataObject* linked = Element(group, "Soubory", i).GetDataObject("DataValuo");
    ASSERT_NE(linked, nullptr) << i;
    // The same object is expected, not a copy: the page points into the comparables that were read
    // back. They are therefore declared before the attachments and destroyed after them.
    EXPECT_EQ(linked, Element(reread, "Seznam", i).GetDataObject("DataValuo"));
    EXPECT_EQ(linked->GetDword("Id"), 501u + i);
  }
}

TEST_F(PorovTrhFrameSourcesTest, ListingOffersBecomeComparablesAndGoBack) {
  FakeListingOffers listing;
  InstallListingOfferSource(&listing);
  Open(999);
  OptionGroup(ogProgram)->SetBool("SRealityDownloadFotos", true);
  // The source has no offers yet and returns null; nothing is added, and nothing may be given back
  // either.
  Press("WWWButton");
  EXPECT_EQ(Comparables(), 0) << "no array, no change";
  char name[] = "Chata";
  TNemovitostRaw offer{name, nullptr, nullptr, nullptr, 900'000, 0, 40, 300, nullptr, 0, nullptr, -1, 0, nullptr};
  // The null entry ends the array. The same offer stands in it twice and must become two
  // comparables, as duplicates are not filtered.
  listing.offers = {&offer, &offer, nullptr};
  const int before = computations;
  Press("WWWButton");
  InstallListingOfferSource(nullptr);
  EXPECT_EQ(Comparables(), 2);
  EXPECT_EQ(computations, before + 1);
  // Both requests ask for the gallery because the option for downloading photos is switched on
  // above.
  EXPECT_EQ(listing.galleries, (std::vector<bool>{true, true}));
  ASSERT_EQ(listing.freed.size(), 1u);
  // The source must get back the very pointer it handed out. Only one array was returned to it,
  // since the first request had produced none.
  EXPECT_EQ(listing.freed[0], listing.offers.data());
  EXPECT_EQ(Text(Element(Data(), "Seznam", 0), "Nazev"), "Chata");
}

TEST_F(PorovTrhFrameSourcesTest, TheAppraisedPropertyGoesToTheCardEditorToBeAdded) {
  const ScopedComparableServices installed(services);
  Open(999);
  AnsiString type;
  services.onCard = [&](TKXDataObject& card) { type = std::to_string(card.GetDword("Typ nemovitosti")); };
  Press("KXButton5");
  // Mode 0 opens the card for adding a new record. The comparison itself must stay as it was,
  // without a new comparable.
  EXPECT_EQ(services.cardModes, (std::vector<int>{0}));
  EXPECT_EQ(type, "1");
  EXPECT_EQ(Comparables(), 0);
}

// The appraised property's card shown in the comparables database's real card (mode 0) and
// stored there: the store then holds it under its new id.
TEST_F(PorovTrhFrameSourcesTest, TheAppraisedPropertysCardIsStoredFromTheCard) {
  TempDir folder;
  TDataModuleDPN module(folder.Path());
  SetDataModuleDPN(&module);
  const ScopedComparableServices installed(services);
  Open(999);
  MessageSink messages;
  services.onCard = [&](TKXDataObject& card) {
    card.SetDouble("Obvykla cena", 3'100'000);
    // The card must be set as the form's data before the form is created, as with the search
    // window.
    SetNextFormData(&card, nullptr);
    auto* form = new TFDBPorovTrhDetail;
    form->SetMode(0);
    EXPECT_TRUE(form->SaveCard());
    delete form;
    // The store in the new folder is empty, so the first card saved gets the id 1, which is
    // written back into the card and used below to load it.
    EXPECT_EQ(card.GetDword("NemovitostId"), 1u);
  };
  Press("KXButton5");
  SetDataModuleDPN(nullptr);
  EXPECT_TRUE(messages.Shown().empty());
  std::unique_ptr<TKXDataClassObject> stored = module.Store().LoadDetail(1);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->GetDword("Typ nemovitosti"), 1u);
  EXPECT_EQ(stored->GetDouble("Obvykla cena"), 3'100'000);
}

}  // namespace
