/*
 * Sets up a sheet whose rows are the conditions of a list, and wires the handlers that keep them
 * up to date. The handlers that need a condition look it up by row through the sheet's data object
 * and Reference, and do nothing if there is none. Choosing a kind refills the condition, and the
 * "Detail" button shows it and then stores "IsOk" anew. The image handler turns that flag into one
 * of two painted marks.
 */
#include "appraisal/sections/forms/SuitabilitySheet.h"

#include "appraisal/sections/forms/VhodnostiZastavy.h"
#include "appraisal/sections/recap/SuitabilityConditions.h"
#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/images/KXImageList.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "core/errors/KXExceptionReport.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/records/ReviewRecords.h"

#include <QPainter>
#include <QPixmap>

namespace {

// These are positions in SuitabilityImages and must follow the order in which the pictures are
// added there; position 0 is an empty icon.
constexpr int kSuitabilityMissingImage = 1;
constexpr int kSuitabilityOkImage = 2;

QIcon SuitabilityMark(const QColor& colour, bool ok) {
  QPixmap picture(16, 16);
  // A new QPixmap has undefined contents, so it is cleared before the disc and the white tick or
  // cross are painted.
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(colour);
  painter.setPen(Qt::NoPen);
  painter.drawEllipse(1, 1, 14, 14);
  painter.setPen(QPen(Qt::white, 2));
  if (ok) {
    painter.drawPolyline(QPolygon({{4, 8}, {7, 11}, {12, 5}}));
  } else {
    painter.drawLine(5, 5, 11, 11);
    painter.drawLine(11, 5, 5, 11);
  }
  return QIcon(picture);
}

TKXList* SuitabilityList(TKXSheet& sheet) {
  TKXDataObject* data = sheet.SheetDataObject();
  return data ? data->GetList(sheet.Reference.c_str()) : nullptr;
}

TKXDataObject* SuitabilityConditionAt(TKXSheet& sheet, int row) {
  TKXList* list = SuitabilityList(sheet);
  // The range is tested before the cast to 16 bits, which would turn row -1 into 65535. An item of
  // another type also yields null, through the dynamic_cast.
  if (!list || row < 0 || row >= list->GetCount()) return nullptr;
  return dynamic_cast<TKXDataObject*>(list->GetItem(std::uint16_t(row)));
}

void RenumberSuitabilitySheet(TKXSheet& sheet) {
  if (TKXList* list = SuitabilityList(sheet)) RenumberSuitabilityConditions(*list);
  sheet.Refresh();
}

// Name and data reference start out the same; columns without data of their own have the reference
// cleared afterwards.
void AddSuitabilityColumn(TKXSheet& sheet, const char* name, const char* caption, TGridColumnType type, int width) {
  TGridColumn* column = sheet.Columns.Add();
  column->Name = name;
  column->SetCaption(caption);
  column->SetReference(name);
  column->SetColumnType(type);
  column->SetWidth(width);
}

}  // namespace

const TCustomImageList& SuitabilityImages() {
  // Built at the first call and then shared, so the marks are painted once.
  static const TCustomImageList images = [] {
    TCustomImageList list;
    list.Add(QIcon());
    list.Add(SuitabilityMark(QColor(0xC6, 0x28, 0x28), false));
    list.Add(SuitabilityMark(QColor(0x2E, 0x7D, 0x32), true));
    return list;
  }();
  return images;
}

void FillSuitabilityConditionReporting(TKXReview& appraisal, TKXDataObject& condition, unsigned kind) {
  try {
    FillSuitabilityCondition(appraisal, condition, std::uint8_t(kind));
  } catch (const Exception& fault) {
    ShowExceptionMessage(fault);
  }
}

void SetUpSuitabilitySheet(TKXSheet& sheet) {
  AddSuitabilityColumn(sheet, "Zastava", "č."_cp, gctStatic, 30);
  AddSuitabilityColumn(sheet, "Druh podminky", "Druh podminky", gctSelection, 220);
  AddSuitabilityColumn(sheet, "Detail", "Detail", gctButton, 90);
  // The columns are reached by position, 2 for "Detail" and 3 for "IsOk", so a column added before
  // them shifts these numbers.
  sheet.Columns[2]->StaticText = "Zobrazit";
  sheet.Columns[2]->SetReference("");
  AddSuitabilityColumn(sheet, "IsOk", "OK", gctImage, 40);
  sheet.Columns[3]->SetReference("");
  // The flag is worked out from the condition, not ticked by the user; its picture comes from
  // OnCellSetImage.
  sheet.Columns[3]->Enabled = false;

  sheet.OnSelectionSetParams = [](TSheetSender, int, int, const AnsiString& column, const SelItem*& params) {
    if (column == "Druh podminky") params = SuitabilityKindItems;
  };
  // Changes just the text shown for a condition without a kind; the record stays empty. The
  // handlers refer to the sheet that holds them, so it must not be replaced by a copy.
  sheet.OnCellSetText = [&sheet](TGridCell*, int row, int, const AnsiString& column, AnsiString& text) {
    if (column != "Druh podminky") return;
    if (TKXDataObject* condition = SuitabilityConditionAt(sheet, row);
        condition && condition->GetDword("Druh podminky") == kEmptyDword)
      text = kSuitabilityNoKindText;
  };
  // Adding or removing a line shifts the ones after it, so the whole list is renumbered.
  sheet.OnLineInserted = [&sheet](TSheetModel*, TKXDataObject*, TKXDataObject*, int) { RenumberSuitabilitySheet(sheet); };
  sheet.OnLineDeleted = [&sheet](TSheetModel*, int, TKXDataObject*) { RenumberSuitabilitySheet(sheet); };
  sheet.OnDataChanged = [&sheet](TSheetModel*, int row, int, const AnsiString& column) {
    // Other columns must not get past this test, or changing them would fill the condition again.
    if (column != "Druh podminky") return;
    TKXDataObject* condition = SuitabilityConditionAt(sheet, row);
    TKXReview* appraisal = FindDocumentContext(&sheet);
    if (!condition || !appraisal) return;
    FillSuitabilityConditionReporting(*appraisal, *condition, condition->GetDword("Druh podminky"));
    sheet.Refresh();
  };
  sheet.OnCellSetImage = [&sheet](TSheetSender, int row, int, const AnsiString& column, QImage& image) {
    if (column != "IsOk") return;
    TKXDataObject* condition = SuitabilityConditionAt(sheet, row);
    if (!condition) return;
    const TCustomImageList& images = SuitabilityImages();
    const int index = condition->GetBool("IsOk") ? kSuitabilityOkImage : kSuitabilityMissingImage;
    image = images.GetIcon(index).pixmap(images.Width, images.Height).toImage();
  };
  sheet.OnButtonClick = [&sheet](TSheetModel*, int row, int, const AnsiString& column) {
    if (column != "Detail") return;
    TKXDataObject* condition = SuitabilityConditionAt(sheet, row);
    if (!condition) return;
    ShowSuitabilityCondition(FindDocumentContext(&sheet), *condition);
    // The image handler reads just the stored flag, so it has to be set before the refresh for the
    // mark to change.
    condition->SetBool("IsOk", SuitabilityConditionIsOk(*condition));
    sheet.Refresh();
  };
}
