/*
 * Keeps the page list "Soubory" of an attachment and the facts that depend on a page's kind. One
 * table answers the questions about captions, frames and picture numbers, while a separate switch
 * decides how many files count. Pages are appended, moved and removed directly in the attachment's
 * list, but its two totals are written only by CloseAttachment, so they can be out of date until
 * that runs. Planning a bulk insert touches no record: it only returns the kinds and ranges from
 * which pages can be made.
 */
#include "report/attachments/AttachmentPages.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXFile.h"
#include "core/data/KXList.h"
#include "appraisal/document/records/AttachmentRecords.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <algorithm>
#include <memory>

namespace {

struct PageKindRow {
  std::uint8_t kind;
  int pictures;
  const char* caption;
  const char* frame;
};

// Each kind has one row, as the lookup stops at the first match. The two three-picture kinds
// differ only in their frame, and the kDpn row holds the frame used when the comparable is not
// land; PageFrameBaseName swaps in the other one before looking here.
const PageKindRow kPageKindRows[] = {
    {attachmentkind::kPhotoOne, 1, "Fotodokumentace", "FFotoLayoutOneFrame"},
    {attachmentkind::kPhotoTwo, 2, "Fotodokumentace", "FFotoLayoutTwoFrame"},
    {attachmentkind::kPhotoThree, 3, "Fotodokumentace", "FFotoLayoutThreeFrame"},
    {attachmentkind::kPhotoThreeSecond, 3, "Fotodokumentace", "FFotoLayoutThree3Frame"},
    {attachmentkind::kPhotoFour, 4, "Fotodokumentace", "FFotoLayoutFourFrame"},
    {attachmentkind::kPhotoFive, 5, "Fotodokumentace", "FFotoLayoutFiveFrame"},
    {attachmentkind::kPhotoSix, 6, "Fotodokumentace", "FFotoLayoutSixFrame"},
    {attachmentkind::kPhotoEight, 8, "Fotodokumentace", "FFotoLayoutEightFrame"},
    {attachmentkind::kWord, 0, "Dokument Word", "FWordFrame"},
    {attachmentkind::kExcel, 0, "Dokument Excel", "FExcelFrame"},
    {attachmentkind::kPdf, 0, "Dokument PDF", "FPDFFrame"},
    {attachmentkind::kScanned, 1, "Dokument", "FFotoLayoutTextFrame"},
    {attachmentkind::kText, 0, "Dokument TXT", "FTextEditorFrame"},
    {attachmentkind::kValuo, 0, "Srovnávaná nemovitost"_cp, "FValuoLayoutFrame"},
    {attachmentkind::kDpn, 0, "Srovnávaná nemovitost"_cp, "FDPNemLayoutFrame"},
};

// Null for a kind without a row; the callers turn that into 0 pictures or a null text.
const PageKindRow* PageKindRowOf(std::uint8_t kind) {
  for (const PageKindRow& row : kPageKindRows)
    if (row.kind == kind) return &row;
  return nullptr;
}

// The highest numbered file a page of the kind counts besides "Soubor1".
int LastCountedFile(std::uint8_t kind) {
  // Not the same as the table's picture number: Word, Excel, PDF, text and Valuo pages hold 0
  // pictures there, yet their "Soubor1" counts here. kPhotoEight has no case of its own and takes
  // the default.
  switch (kind) {
    case attachmentkind::kPhotoOne:
    case attachmentkind::kWord:
    case attachmentkind::kExcel:
    case attachmentkind::kPdf:
    case attachmentkind::kScanned:
    case attachmentkind::kText:
    case attachmentkind::kValuo: return 1;
    case attachmentkind::kPhotoTwo: return 2;
    case attachmentkind::kPhotoThree:
    case attachmentkind::kPhotoThreeSecond: return 3;
    case attachmentkind::kPhotoFour: return 4;
    case attachmentkind::kPhotoFive: return 5;
    case attachmentkind::kPhotoSix: return 6;
    default: return 8;
  }
}

// An empty count is read as 0, since its marker value would otherwise be added into the
// attachment's sum.
std::uint32_t PageCountOf(TKXDataObject& page) {
  const std::uint32_t count = page.GetDword("Počet stran"_cp);
  return is_NaN(count) ? 0 : count;
}

// Needs at least 1 picture, because pictures - 1 is the index: 3 gives kKinds[2], the first
// three-picture layout. kPhotoThreeSecond is never picked here, and 7 or more give the
// eight-picture page.
std::uint8_t GroupedKind(int pictures) {
  static constexpr std::uint8_t kKinds[] = {attachmentkind::kPhotoOne, attachmentkind::kPhotoTwo, attachmentkind::kPhotoThree, attachmentkind::kPhotoFour, attachmentkind::kPhotoFive, attachmentkind::kPhotoSix};
  return pictures <= 6 ? kKinds[pictures - 1] : attachmentkind::kPhotoEight;
}

}  // namespace

int PagePictureCount(std::uint8_t kind) {
  const PageKindRow* row = PageKindRowOf(kind);
  return row ? row->pictures : 0;
}

bool IsDocumentPageKind(std::uint8_t kind) { return kind == attachmentkind::kWord || kind == attachmentkind::kExcel || kind == attachmentkind::kPdf; }

const char* PageTabCaption(std::uint8_t kind) {
  const PageKindRow* row = PageKindRowOf(kind);
  return row ? row->caption : nullptr;
}

const char* PageFrameBaseName(std::uint8_t kind, bool land) {
  if (kind == attachmentkind::kDpn && land) return "FDPNPozLayoutFrame";
  const PageKindRow* row = PageKindRowOf(kind);
  return row ? row->frame : nullptr;
}

// The cast is unchecked, so the list must hold data objects and nothing else.
TKXDataObject* RecordAt(const TKXList& list, std::uint16_t position) {
  TKXBasic* element = list.GetItem(position);
  return element ? static_cast<TKXDataObject*>(element->GetInternalData()) : nullptr;
}

TKXDataObject& AppendPage(TKXDataObject& attachment, std::uint8_t kind) {
  // A reference to the attachment's own pointer, so the list created on the next line is stored in
  // the attachment and not just in a local variable.
  TKXList*& pages = attachment.GetList("Soubory");
  if (!pages) pages = new TKXList();
  auto* page = new TKXDataClassObject(&DC_SOUBOR);
  page->SetByte("Druh podkladu", kind);
  pages->Insert(page);
  return *page;
}

std::uint32_t CountedPageFiles(TKXDataObject& page) {
  const int last = LastCountedFile(page.GetByte("Druh podkladu"));
  std::uint32_t count = 0;
  for (int i = 1; i <= last; ++i) {
    const TKXFile* file = page.GetFile(("Soubor" + std::to_string(i)).c_str());
    if (file && !file->IsEmpty()) ++count;
  }
  return count;
}

// Finds the page by address, not by content. Remove frees it, so the loop must end there and the
// caller's reference is dead afterwards.
void RemovePage(TKXDataObject& attachment, const TKXDataObject& page) {
  TKXList* pages = attachment.GetList("Soubory");
  for (std::uint16_t i = 0; pages && i < pages->GetCount(); ++i)
    if (RecordAt(*pages, i) == &page) {
      pages->Remove(pages->GetItem(i));
      return;
    }
}

// Removal comes first so that the totals leave those pages out: of pages counting 2, 3 and 4,
// taking out the last writes 5. The pointers in removedPages must not be used after this call.
void CloseAttachment(TKXDataObject& attachment, std::span<TKXDataObject* const> removedPages) {
  for (TKXDataObject* removed : removedPages)
    if (removed) RemovePage(attachment, *removed);
  TKXList* pages = attachment.GetList("Soubory");
  std::uint32_t pageCount = 0;
  std::uint32_t fileCount = 0;
  for (std::uint16_t i = 0; pages && i < pages->GetCount(); ++i)
    if (TKXDataObject* page = RecordAt(*pages, i)) {
      pageCount += PageCountOf(*page);
      fileCount += CountedPageFiles(*page);
    }
  attachment.SetDword("Počet stran"_cp, pageCount);
  attachment.SetDword("Počet souboru"_cp, fileCount);
}

bool MovePage(TKXDataObject& attachment, TKXDataObject& page, int position) {
  TKXList* pages = attachment.GetList("Soubory");
  if (!pages || position < 0 || position >= pages->GetCount()) return false;
  for (std::uint16_t i = 0; i < pages->GetCount(); ++i)
    if (RecordAt(*pages, i) == &page) {
      // Extract hands the element over without freeing it, unlike Remove. The position is the
      // final one, counted after the extraction: moving A to 2 in A, B, C leaves B, C and then
      // puts A at the end.
      TKXBasic* element = pages->Extract(i);
      pages->Insert(element, std::uint16_t(position));
      return true;
    }
  return false;
}

void MarkAsAttachment(TKXDataObject& attachment) {
  attachment.SetBool("Příloha"_cp, true);
  attachment.SetBool("IsPriloha", true);
  attachment.SetBool("Podatelna", true);
}

std::vector<TPicturePagePlan> PlanPicturePages(int pictures, bool grouped) {
  std::vector<TPicturePagePlan> plan;
  if (!grouped) {
    for (int i = 0; i < pictures; ++i) plan.push_back({attachmentkind::kPhotoOne, i, 1});
    return plan;
  }
  // Nineteen pictures give an eight-picture page from 0, another from 8 and a three-picture page
  // from 16. The loop runs only while pictures are left, so GroupedKind gets at least 1, and a
  // number of 0 or less yields an empty plan.
  for (int first = 0; first < pictures;) {
    const int left = pictures - first;
    const int taken = std::min(left, 8);
    plan.push_back({GroupedKind(left), first, taken});
    first += taken;
  }
  return plan;
}
