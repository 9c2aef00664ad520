#pragma once

// A building valued by the cost method ("DC VECNA THU") in a window of an appraisal whose root
// holds the cost assessment's ways of stating construction and demolition costs, for the tests
// of the frames of its construction elements.

#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataItemRows.h"
#include "core/data/KXList.h"
#include "appraisal/document/common/AppraisalCodes.h"
#include "appraisal/document/cost/CostMethodRecords.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/methods/cost/elements/ConstructionRows.h"
#include "appraisal/review/model/Posudek.h"
#include "tests/appraisal/sections/forms/ReviewFormTesting.h"
#include "tests/support/DataClassTesting.h"
#include "Shots.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <memory>
#include <string>

namespace vecnarows {

inline TKXDataClass costsClass;
inline DataItem costsItems[] = {
    kxrows::Saved("Typ konstrukce", dtByte),
    kxrows::Saved("Typ bourani", dtByte),
    kxrows::EndOfTable(),
};
inline TKXDataClass rootClass;
inline DataItem rootItems[] = {
    kxrows::Saved("Posouzeni nakladu", dtDataObject, &costsClass),
    kxrows::EndOfTable(),
};

inline TKXMReview* Methodology() {
  static TKXMReview* methodology = [] {
    DeclareStandIn(costsClass, "DC_VECNA_ROWS_TEST_COSTS", costsItems);
    DeclareStandIn(rootClass, "DC_VECNA_ROWS_TEST_ROOT", rootItems);
    // The registry owns it.
    auto* made = new TKXMReview(9147, "REV_T_VECNA_ROWS", "VecnaRows", "Zkusebni metodika", nullptr);
    made->SetDataClasses(&rootClass, nullptr);
    return made;
  }();
  return methodology;
}

constexpr std::int32_t kFamilyHouse = 34;

// The title-page codes of a family house in the given building state.
inline AppraisalCodes Codes(std::uint8_t stateClass) {
  AppraisalCodes codes{};
  codes.methodology = 1;
  codes.methodologyGroup = 1;
  codes.propertyType = 11;
  codes.propertyGroup = 1;
  codes.subject = 2001;
  codes.stateClass = stateClass;
  return codes;
}

struct Building {
  Building() : review(std::make_unique<TKXReview>(Methodology())), method(&DC_VECNA_THU) {
    if (!Costs()) review->GetRootData().CreateDataObject("Posouzeni nakladu", TKXDataObject::kNoIndex);
    method.SetDword("Typ", kFamilyHouse);
    const std::uint32_t kind = *ChooseElementKind(1, kFamilyHouse, 0, 0);
    UpdateConstructionRows(&method, kind, ElementTableOf(kind, kFamilyHouse, {}));
  }
  TKXDataObject* Costs() { return review->GetRootData().GetDataObject("Posouzeni nakladu"); }
  std::unique_ptr<reviewformtest::TReviewForm> Window() {
    auto window = std::make_unique<reviewformtest::TReviewForm>(review.get(), &method);
    window->resize(1060, 720);
    return window;
  }
  TKXList* Elements() { return ElementRows(&method); }
  TKXList* Analytic() { return AnalyticRows(&method); }

  std::unique_ptr<TKXReview> review;
  TKXDataClassObject method;
};

inline TKXDataObject& Row(TKXList* rows, int position) {
  return *static_cast<TKXDataObject*>(rows->GetItem(std::uint16_t(position))->GetInternalData());
}

inline std::string CellText(TKXSheet& sheet, int col, int row) {
  TGridLine* line = sheet.GetLine(row);
  TGridCell* cell = line ? line->Cell(col) : nullptr;
  return cell ? std::string(cell->Text.c_str()) : std::string("<none>");
}

// Types the text into the sheet's cell and moves down a line, as the user stores a cell;
// false when the cell takes no editor.
inline bool TypeIntoCell(TKXSheet& sheet, int col, int row, const char* text) {
  if (!sheet.FocusOnColRow(col, row)) return false;
  QApplication::processEvents();
  QWidget* editor = QApplication::focusWidget();
  if (!editor) return false;
  QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(editor, text);
  QTest::keyClick(editor, Qt::Key_Down);
  QApplication::processEvents();
  return true;
}

// Takes a picture of the widget for a look (Shots.h).
inline void SavePicture(QWidget& widget, const char* name) {
  QApplication::processEvents();
  SaveShot(widget.grab(), QString("taxaro_") + name + ".png");
}

}  // namespace vecnarows
