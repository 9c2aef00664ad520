/*
 * Drives a sheet model that has no window and compares the cell texts, line counts and settings it
 * yields with fixed expectations. The common path is to add columns, call Fill to create list
 * elements and lines, write a value into the record by its path, and read the cell back through
 * Text, which runs the model's own text computation. Cells keep their computed text, so tests that
 * change only a column setting invalidate the cell first, while tests of the cache itself do not.
 * Number texts depend on the global format settings and on Globals, which the tests share. The
 * last test leaves the sheet aside and checks the byte records used for the clipboard.
 */
#include "SheetTesting.h"

#include "framework/controls/sheet/SheetClipboardRecord.h"
#include "core/numbers/KXExpression.h"
#include "platform/rtl/files/Stream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// A sheet without a window over a record with a list of three elements.
class SheetModelTest : public ::testing::Test {
 protected:
  // The initializer copies the global format settings before the body switches them to Czech,
  // which is what gives the decimal comma in the expected texts. The classes must be declared
  // before a record of the root class is created.
  SheetModelTest() : settings_(FormatSettings) {
    DeclareSheetClasses();
    FormatSettings = TFormatSettings::Czech();
    record = std::make_unique<TKXDataClassObject>(&sheetRootClass);
    sheet = std::make_unique<TSheetModel>();
    sheet->Bind(record.get(), "Polozky");
  }
  // The sheet is bound to the record by a bare pointer, so it goes first, while the record still
  // exists. The separator switch is put back here because a test turns it off.
  ~SheetModelTest() override {
    sheet.reset();
    FormatSettings = settings_;
    Globals->ThousandsSeparator = true;
  }

  // Call this after the columns are added, because it determines the types of those present at
  // that moment. Element i is named "Prvek i" and has the area i.
  void Fill(int count) {
    for (int i = 0; i < count; ++i) AddElement(*record, "Polozky", ("Prvek " + std::to_string(i)).c_str(), i);
    sheet->DetermineColumnTypes();
    sheet->SyncLinesToList();
  }

  // The text is read from the cell only after SetTextComputeMinHeight has had the chance to bring
  // it up to date for the given mode.
  AnsiString Text(int row, int col, TGridLineMode mode = glmView) {
    TGridCell* cell = sheet->LineAt(row)->Cell(col);
    cell->SetTextComputeMinHeight(mode);
    return cell->Text;
  }

  // Rows count from zero, so row 0 and "Pocet" give "Polozky.#0.Pocet".
  AnsiString Path(int row, const char* item) { return "Polozky.#" + std::to_string(row) + "." + item; }

  std::unique_ptr<TKXDataClassObject> record;
  std::unique_ptr<TSheetModel> sheet;

 private:
  TFormatSettings settings_;
};

// Three elements need four lines, the extra line being the fourth. The line pointers kept here
// prove that syncing reuses the remaining line objects instead of building new ones.
TEST_F(SheetModelTest, KeepsOneLinePerElementAndTheExtraLineLast) {
  AddColumn(*sheet, "Nazev");
  Fill(3);
  EXPECT_EQ(sheet->LineTotal(), 4);
  EXPECT_EQ(sheet->GetLineCnt(), 4);
  EXPECT_TRUE(sheet->GetLine(3)->IsExtraLine());
  EXPECT_EQ(sheet->LineAt(2)->Cell(0)->FullReference(2), "Polozky.#2.Nazev");

  // Elements taken out behind the sheet's back: lines go from the front, the extra line stays.
  TGridLine* extra = sheet->LineAt(3);
  TGridLine* last = sheet->LineAt(2);
  // Extract only takes the element out of the list, so the test deletes it. The line that stood at
  // index 2 then has index 1 and serves what is now the last element.
  delete record->GetList("Polozky")->Extract(std::uint16_t(0));
  EXPECT_TRUE(sheet->SyncLinesToList());
  EXPECT_EQ(sheet->LineTotal(), 3);
  EXPECT_EQ(sheet->LineAt(2), extra);
  EXPECT_EQ(sheet->LineAt(1), last);
  EXPECT_EQ(last->Index(), 1);

  // Hiding the extra line lowers GetLineCnt to the two element lines, and GetLine answers null
  // beyond them. LineAt(2) still reaches a line object, which no longer counts as the extra one.
  sheet->SetShowExtraLine(false);
  EXPECT_EQ(sheet->GetLineCnt(), 2);
  EXPECT_EQ(sheet->GetLine(2), nullptr);
  EXPECT_FALSE(sheet->LineAt(2)->IsExtraLine());
}

// Fill is not called, so the types can come only from the class declared for the list. A reference
// that names no item, or is blank, gives type 0.
TEST_F(SheetModelTest, ResolvesItemTypesFromTheElementClassEvenForAnEmptyList) {
  const struct {
    const char* reference;
    std::uint8_t type;
  } cases[] = {{"Nazev", dtString}, {"Vymera", dtDouble}, {"Hotovo", dtBool}, {"Vyraz", dtExpression},
               {"Velky", dtInt64},  {"Kod", dtBookCode},  {"Neni", 0},       {"  ", 0}};
  for (const auto& c : cases) AddColumn(*sheet, c.reference);
  sheet->DetermineColumnTypes();
  for (int col = 0; col < sheet->GetColCnt(); ++col) {
    EXPECT_EQ(sheet->Columns[col]->GetDataType(), cases[col].type) << cases[col].reference;
  }
  // Without a bound record there is no element class to look in, and the type stays 0.
  TSheetModel unbound;
  AddColumn(unbound, "Nazev");
  unbound.DetermineColumnTypes();
  EXPECT_EQ(unbound.Columns[0]->GetDataType(), 0);
}

TEST_F(SheetModelTest, FormatsNumbersByTheColumnsSettings) {
  TGridColumn* whole = AddColumn(*sheet, "Pocet");
  TGridColumn* real = AddColumn(*sheet, "Vymera");
  TGridColumn* byte = AddColumn(*sheet, "Typ");
  Fill(1);
  TKXDataObject& data = *record;
  struct Case {
    std::int32_t value;
    int fixed;
    bool separators;
    const char* text;
  };
  // Fixed digits pad with zeros before grouping: 12 with five digits is 00012, grouped as 00 012.
  // Zero fixed digits means no padding. The literals are split after \xA0 because a hex escape
  // would otherwise swallow the digits that follow.
  const Case ints[] = {{12, 5, true, "00 012"}, {12, 5, false, "00012"}, {1234567, 0, true, "1\xA0" "234\xA0" "567"},
                       {-42, 0, false, "-42"}};
  for (const Case& c : ints) {
    data.SetInt32(Path(0, "Pocet").c_str(), c.value);
    whole->IntFixedDigits = c.fixed;
    whole->UseNrSeparator = c.separators;
    // The first two cases share the value 12 and differ only in the separator setting, so the
    // cached text has to be dropped by hand.
    sheet->LineAt(0)->Cell(0)->InvalidateCache();
    EXPECT_EQ(Text(0, 0), c.text) << c.value;
  }
  // Separators need the configuration's switch as well.
  Globals->ThousandsSeparator = false;
  // The loop ended with -42, so writing 1234567 below changes the value and the text is computed
  // anew without an invalidation.
  whole->UseNrSeparator = true;
  whole->IntFixedDigits = 0;
  data.SetInt32(Path(0, "Pocet").c_str(), 1234567);
  EXPECT_EQ(Text(0, 0), "1234567");
  Globals->ThousandsSeparator = true;

  real->DblDecimalPlaces = 2;
  real->UseNrSeparator = false;
  // With two decimal places, 12 reads "12,00" whether or not the places are fixed.
  for (bool fixed : {false, true}) {
    real->DblDecimalPlacesFixed = fixed;
    for (auto [value, text] : {std::pair{12.0, "12,00"}, {12.5, "12,50"}, {12.25, "12,25"}}) {
      data.SetDouble(Path(0, "Vymera").c_str(), value);
      EXPECT_EQ(Text(0, 1), text) << value;
    }
  }
  // An undefined double shows as an empty text, whatever AllowedNaN says.
  for (bool allowed : {false, true}) {
    real->AllowedNaN = allowed;
    data.SetDouble(Path(0, "Vymera").c_str(), std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(Text(0, 1), "");
  }

  // For a byte, 255 is the undefined value only while the column allows one; otherwise it is an
  // ordinary number. Only the setting changes between the two checks, hence the invalidation.
  data.SetByte(Path(0, "Typ").c_str(), 255);
  byte->AllowedNaN = true;
  EXPECT_EQ(Text(0, 2), "");
  byte->AllowedNaN = false;
  sheet->LineAt(0)->Cell(2)->InvalidateCache();
  EXPECT_EQ(Text(0, 2), "255");
}

// The value lies above the largest signed 64-bit number, 9223372036854775807, so a detour through
// a signed type would show a negative number.
TEST_F(SheetModelTest, WritesLargeUnsignedValuesAsTheyAre) {
  AddColumn(*sheet, "Bez");
  Fill(1);
  record->SetQword(Path(0, "Bez").c_str(), 18446744073709551000ull);
  EXPECT_EQ(Text(0, 0), "18\xA0" "446\xA0" "744\xA0" "073\xA0" "709\xA0" "551\xA0" "000");
}

// The text follows the exact value: values and texts that a coarse fingerprint would confuse
// each get their own text.
TEST_F(SheetModelTest, RecomputesTheTextWheneverTheValueChanges) {
  AddColumn(*sheet, "Vymera");
  AddColumn(*sheet, "Nazev");
  AddColumn(*sheet, "Pocet");
  Fill(1);
  TKXDataObject& data = *record;
  // In thousandths, 4294967.295 and 4294967.296 are 2^32 - 1 and 2^32, which a 32-bit fingerprint
  // could not keep apart from -1 and 0. No loop in this test invalidates the cell: the changed
  // value alone must bring the new text.
  const double prices[] = {5000000, 6000000, 4294967.295, 4294967.296, 0.0001, 0.0002, -1, -2};
  AnsiString previous;
  for (double price : prices) {
    data.SetDouble(Path(0, "Vymera").c_str(), price);
    const AnsiString text = Text(0, 0);
    EXPECT_EQ(text, SheetDoubleText(price, 0, true)) << price;
  }
  // "ab" and "ba" have the same length and the same byte sum, so only their order tells them
  // apart.
  for (const char* name : {"ab", "ba", "", "\x01", "A", "!!"}) {
    data.SetString(Path(0, "Nazev").c_str(), TKXString(name));
    EXPECT_EQ(Text(0, 1), name);
  }
  // 0 and 256 agree in their lowest byte, and -1 and 1 differ only in sign.
  for (std::int32_t value : {0, 256, -1, 1}) {
    data.SetInt32(Path(0, "Pocet").c_str(), value);
    EXPECT_EQ(Text(0, 2), std::to_string(value));
  }
}

TEST_F(SheetModelTest, TakesAnUnchangedValueFromTheCache) {
  AddColumn(*sheet, "Nazev");
  Fill(1);
  int raised = 0;
  // The hook is raised when a text is computed, not when it is served from the cache, so its count
  // tells the two apart.
  sheet->OnCellSetText = [&](TGridCell*, int, int, const AnsiString&, AnsiString&) { ++raised; };
  EXPECT_EQ(Text(0, 0), "Prvek 0");
  EXPECT_EQ(Text(0, 0), "Prvek 0");
  EXPECT_EQ(raised, 1);
  // Another mode is another computation.
  Text(0, 0, glmEdit);
  EXPECT_EQ(raised, 2);
}

// The third field of an entry is shown when it is set, otherwise the second: 2 gives "druhá" and 1
// gives "jedna". A value without an entry shows the column's StaticText, or "Neuvedeno" if that is
// empty.
TEST_F(SheetModelTest, ShowsChoiceTextsWithTheirFallbacks) {
  TGridColumn* choice = AddColumn(*sheet, "Typ", gctSelection);
  Fill(1);
  static const SelItem table[] = {{1, "jedna", nullptr, 0}, {2, "dva", "druhá", 0}, {kSelItemEnd, nullptr, nullptr, 0}};
  int asked = 0;
  sheet->OnSelectionSetParams = [&](TSheetSender sender, int row, int col, const AnsiString& name, const SelItem*& items) {
    ++asked;
    EXPECT_TRUE(std::holds_alternative<TGridCell*>(sender));
    EXPECT_EQ(row, 0);
    EXPECT_EQ(col, 0);
    EXPECT_EQ(name, "Typ");
    items = table;
  };
  const struct {
    std::uint8_t value;
    const char* staticText;
    const char* text;
  } cases[] = {{1, "", "jedna"}, {2, "", "druhá"}, {7, "", "Neuvedeno"}, {7, "nic", "nic"}};
  for (const auto& c : cases) {
    record->SetByte(Path(0, "Typ").c_str(), c.value);
    choice->StaticText = c.staticText;
    // The last two cases both store 7 and differ only in StaticText, which would not refresh a
    // cached text.
    sheet->LineAt(0)->Cell(0)->InvalidateCache();
    EXPECT_EQ(Text(0, 0), c.text) << int(c.value);
    EXPECT_TRUE(sheet->LineAt(0)->Cell(0)->SingleLine);
  }
  // Four computed texts ask for the choices four times, once each.
  EXPECT_EQ(asked, 4);
}

// The value stays while the frame's choices come, change and go: the cell shows the entry
// the value names in the choices of the moment, never a text worked out from older ones.
TEST_F(SheetModelTest, AChoiceTextFollowsTheChoicesWhileTheValueStays) {
  // The stored byte is 1 throughout and the cell is never invalidated, so a cache keyed on the
  // value alone would fail here. A null table and a table without entry 1 both lead to
  // "Neuvedeno".
  AddColumn(*sheet, "Typ", gctSelection);
  Fill(1);
  record->SetByte(Path(0, "Typ").c_str(), 1);
  static const SelItem first[] = {{1, "č.p. 1234", nullptr, 0}, {kSelItemEnd, nullptr, nullptr, 0}};
  static const SelItem renamed[] = {{1, "č.p. 1235", nullptr, 0}, {kSelItemEnd, nullptr, nullptr, 0}};
  static const SelItem other[] = {{2, "č.p. 77", nullptr, 0}, {kSelItemEnd, nullptr, nullptr, 0}};
  const SelItem* offered = nullptr;
  sheet->OnSelectionSetParams = [&](TSheetSender, int, int, const AnsiString&, const SelItem*& items) {
    items = offered;
  };
  const struct {
    const SelItem* choices;
    const char* text;
  } steps[] = {{nullptr, "Neuvedeno"}, {first, "č.p. 1234"}, {first, "č.p. 1234"}, {renamed, "č.p. 1235"},
               {other, "Neuvedeno"}, {first, "č.p. 1234"}};
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    offered = steps[i].choices;
    EXPECT_EQ(Text(0, 0), steps[i].text) << "step " << i;
  }
}

TEST_F(SheetModelTest, ShowsTheExpressionResultThroughThePattern) {
  TGridColumn* result = AddColumn(*sheet, "Vyraz", gctExprResult);
  AddColumn(*sheet, "Vyraz", gctAuto, 300);
  Fill(1);
  const struct {
    const char* expression;
    const char* pattern;
    const char* text;
  } cases[] = {{"2*3.005", "= % m2", "= 6.01 m2"}, {"2*", "= % m2", "= ??? m2"}, {"1+1", "", "2.00"},
               {"1+1", "bez procenta", ""}};
  for (const auto& c : cases) {
    record->SetExpression(Path(0, "Vyraz").c_str(), TKXExpression(c.expression));
    result->StaticText = c.pattern;
    sheet->LineAt(0)->Cell(0)->InvalidateCache();
    EXPECT_EQ(Text(0, 0), c.text) << c.expression << " " << c.pattern;
  }
  // The expression itself is a multi-line text.
  EXPECT_EQ(Text(0, 1), "1+1");
  EXPECT_TRUE(sheet->LineAt(0)->Cell(1)->MultiLine);
}

TEST_F(SheetModelTest, ButtonCellsShowTheImageTheirByteNames) {
  TGridColumn* button = AddColumn(*sheet, "Ikona", gctButton);
  button->StaticText = "Otevřít";
  Fill(1);
  record->SetByte(Path(0, "Ikona").c_str(), 3);
  TGridCell* cell = sheet->LineAt(0)->Cell(0);
  // This call comes first because it fills the image index and the text checked below, besides
  // returning the height.
  EXPECT_EQ(cell->SetTextComputeMinHeight(glmView), sheet->Sizes().buttonHeight + 2);
  EXPECT_EQ(cell->ImageIndex, 3);
  EXPECT_EQ(cell->Text, "Otevřít");
  EXPECT_EQ(Text(0, 0, glmEdit), "");
}

// A custom text belongs to one cell and takes precedence over the column's StaticText, which the
// other lines go on showing.
TEST_F(SheetModelTest, KeepsACustomTextOnColumnsWithoutAnItem) {
  TGridColumn* column = AddColumn(*sheet, "");
  column->StaticText = "pevný";
  Fill(2);
  EXPECT_EQ(Text(0, 0), "pevný");
  sheet->LineAt(1)->Cell(0)->SetCustomText("vlastní");
  EXPECT_EQ(Text(1, 0), "vlastní");
  EXPECT_EQ(Text(0, 0), "pevný");
}

// Setting a style writes the individual switches, and reading it compares them with the presets.
// One switch out of line gives svsNone, and putting it back brings the preset back.
TEST_F(SheetModelTest, DerivesThePresetFromTheLookSwitches) {
  EXPECT_EQ(sheet->GetVisualStyle(), svsTable);
  sheet->SetVisualStyle(svsGrid);
  EXPECT_FALSE(sheet->GetShowHeader());
  EXPECT_FALSE(sheet->GetShowBorder());
  EXPECT_TRUE(sheet->GetShowExtraLine());
  EXPECT_EQ(sheet->GetExtraLineStyle(), TSheetExtraLineStyle::elsGrid);
  sheet->SetShowHeader(true);
  EXPECT_EQ(sheet->GetVisualStyle(), svsNone);
  sheet->SetVisualStyle(svsTable);
  EXPECT_TRUE(sheet->GetShowGridLines());
  sheet->SetShowBorder(false);
  EXPECT_EQ(sheet->GetVisualStyle(), svsNone);
  sheet->SetShowBorder(true);
  EXPECT_EQ(sheet->GetVisualStyle(), svsTable);
}

TEST_F(SheetModelTest, ShowsTheExtraLineAsAGridOnlyWhileTheListIsEmptyWhenAskedTo) {
  AddColumn(*sheet, "Nazev");
  sheet->SetExtraLineStyle(TSheetExtraLineStyle::elsFirstGrid);
  EXPECT_TRUE(sheet->ExtraLineAsGrid());
  Fill(1);
  EXPECT_FALSE(sheet->ExtraLineAsGrid());
  // The automatic style follows the default in Globals at the time of the question, so changing
  // the default takes effect without touching the sheet.
  sheet->SetExtraLineStyle(TSheetExtraLineStyle::elsAutomatic);
  Globals->DefaultExtraLineStyle = TSheetExtraLineStyle::elsGrid;
  EXPECT_TRUE(sheet->ExtraLineAsGrid());
  Globals->DefaultExtraLineStyle = TSheetExtraLineStyle::elsTable;
  EXPECT_FALSE(sheet->ExtraLineAsGrid());
}

TEST_F(SheetModelTest, AsksForTheMenuBreakCountOnce) {
  EXPECT_EQ(sheet->GetSelMenuBreakCount(), 20);
  int asked = 0;
  for (auto [answer, expected] : {std::pair{0, 20}, {-3, 20}, {7, 7}}) {
    TSheetModel other;
    // The init-capture gives the lambda its own copy of the answer, since C++17 lambdas cannot
    // capture a structured binding directly.
    other.OnSelMenuBreakCount = [&, answer = answer](TSheetModel*, int& count) {
      ++asked;
      count = answer;
    };
    EXPECT_EQ(other.GetSelMenuBreakCount(), expected);
    other.GetSelMenuBreakCount();
  }
  // Three models were each asked twice, yet the hook ran three times, so the count is remembered
  // per model, even when the answer was 0 or -3 and 20 took its place.
  EXPECT_EQ(asked, 3);
}

// A left edge is the sum of the widths before it: after the first column grows to 120, the third
// starts at 120 + 60 = 180.
TEST_F(SheetModelTest, ColumnsLayOutByTheirWidthsAndCopyTheirDefinition) {
  TGridColumn* a = AddColumn(*sheet, "Nazev", gctAuto, 100);
  TGridColumn* b = AddColumn(*sheet, "Vymera", gctEdit, 60);
  TGridColumn* c = AddColumn(*sheet, "Pocet", gctEdit, 40);
  a->SetWidth(120);
  EXPECT_EQ(b->GetLeft(), 120);
  EXPECT_EQ(c->GetLeft(), 180);
  EXPECT_EQ(sheet->Columns.GetItem(3), nullptr);
  EXPECT_EQ(sheet->Columns.GetItem(-1), nullptr);

  b->AllowedNaN = true;
  b->DblDecimalPlaces = 3;
  TSheetModel copy;
  // Assign carries the reference and the decimal places over but leaves AllowedNaN at false, and
  // the new columns belong to the receiving sheet.
  copy.Columns.Assign(sheet->Columns);
  ASSERT_EQ(copy.GetColCnt(), 3);
  EXPECT_EQ(copy.Columns[1]->GetReference(), "Vymera");
  EXPECT_EQ(copy.Columns[1]->DblDecimalPlaces, 3);
  EXPECT_FALSE(copy.Columns[1]->AllowedNaN);
  EXPECT_EQ(copy.Columns[1]->Sheet(), &copy);
}

// Clipboard records.

AnsiString RecordOf(TKXDataClassObject& element) { return WriteSheetRecord(element); }

TEST_F(SheetModelTest, AcceptsOnlyWholeRecordsOfTheElementClass) {
  TKXDataClassObject element(&sheetRowClass);
  element.SetString("Nazev", TKXString("Sklep"));
  element.SetDouble("Vymera", 12.5);
  const AnsiString good = RecordOf(element);
  TKXDataClassObject other(&sheetOtherClass);
  const AnsiString foreign = RecordOf(other);

  AnsiString message;
  auto read = ReadSheetRecord(good, &sheetRowClass, message);
  ASSERT_TRUE(read);
  EXPECT_EQ(AnsiString(read->GetString("Nazev")), "Sklep");
  EXPECT_TRUE(message.empty());
  // The clipboard may hand over more than was written: zeros after the record.
  EXPECT_TRUE(ReadSheetRecord(good + std::string(64, '\0'), &sheetRowClass, message));

  // The views point into the two record strings, which must outlive them. Among the refused are a
  // record of another class, one cut in half, an empty one and one that starts a byte late.
  const std::string_view refused[] = {foreign, std::string_view(good).substr(0, good.size() / 2), "", "\x05\x00\x00\x00zzz",
                                      std::string_view(good).substr(1)};
  for (std::string_view bytes : refused) {
    EXPECT_FALSE(ReadSheetRecord(bytes, &sheetRowClass, message)) << bytes.size();
    EXPECT_EQ(message, BadSheetRecordMessage());
  }
  EXPECT_FALSE(ReadSheetRecord(good, nullptr, message));
}

}  // namespace
