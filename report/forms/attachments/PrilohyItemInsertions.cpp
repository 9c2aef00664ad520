/*
 * Adds pages to the attachment shown in the window: blank pages of a kind, chosen documents,
 * pictures from files, pages of a PDF, maps and comparables. An insertion makes a tab, a page
 * object inside the attachment and a frame built from that page, and links tab and page in pages_.
 * The page has to exist before its frame, because the frame is made by the page's kind. Maps and
 * comparables come back through callbacks, which then add the page by the same steps. MarkUsed
 * follows once the insertion is through.
 */
#include "report/forms/attachments/PrilohyItem.h"

#include "report/forms/attachments/AttachmentPageFrames.h"
#include "report/forms/attachments/AttachmentServices.h"
#include "report/forms/attachments/DocumentPageFrame.h"

#include "appraisal/sections/forms/ExcelFrame.h"
#include "appraisal/sections/forms/RecapFileDialog.h"
#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/image/KXImage.h"
#include "framework/controls/panels/KXPageControl.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXDataObject.h"
#include "core/time/KXDateTime.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/image/PdfPages.h"
#include "platform/rtl/system/LocalLoop.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/system/MissingFeature.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "report/attachments/AttachmentPages.h"
#include "report/attachments/ComparablePages.h"
#include "report/attachments/MapPages.h"
#include "report/attachments/PdfPictures.h"

#include <QApplication>
#include <QScopedValueRollback>

#include <string>

namespace {

const char* const kItemCaption = "Podklady a přílohy"_cp;
const char* const kItemLoadingCaption = "Podklady a přílohy - probíhá načítání ..."_cp;
const char* const kComparablesCaption = "Vložit srovnávané nemovitosti"_cp;

// The window's caption and the hourglass while pages are added; both come back at the end.
class TItemLoading {
 public:
  explicit TItemLoading(QWidget& window) : window_(window) {
    window_.setWindowTitle(AnsiToQString(kItemLoadingCaption));
    // Qt keeps override cursors on a stack, so this push needs the one restore in the destructor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
  }
  // Runs on an early exit or an exception too. The title goes back to the fixed caption, not to
  // whatever stood there before.
  ~TItemLoading() {
    QApplication::restoreOverrideCursor();
    window_.setWindowTitle(AnsiToQString(kItemCaption));
  }
  // A copy would restore the cursor a second time and take away one that it did not set.
  TItemLoading(const TItemLoading&) = delete;
  TItemLoading& operator=(const TItemLoading&) = delete;

 private:
  QWidget& window_;
};

// Hands the window's comparable passes to it page by page.
class TItemComparables : public TComparablePageTarget {
 public:
  // The callback runs inside the comparable pass, so the target may live on the stack of the click
  // handler that starts the pass.
  explicit TItemComparables(std::function<void(const TComparablePage&)> add) : add_(std::move(add)) {}
  void AddComparablePage(const TComparablePage& page) override { add_(page); }
  void ComparableMessage(const char* text) override {
    ShowMessageBox(text, kComparablesCaption, MB_OK | MB_ICONINFORMATION);
  }

 private:
  std::function<void(const TComparablePage&)> add_;
};

// Gives 0 when the program options are not there; PdfPictureResolution turns the result into the
// resolution used.
std::uint16_t ProgramDpi() {
  TKXDataObject* program = OptionGroup(ogProgram);
  return program ? program->GetWord("DPI") : 0;
}

}  // namespace

// Has to be called before the new tab is added: with three tabs it gives "Strana 4", the number
// the new one will have.
AnsiString TFPrilohyItem::NextPageCaption() const {
  return "Strana " + std::to_string(KXPageControl1->count() + 1);
}

// The attachment is dereferenced untested here, so callers check it first. An empty caption stands
// for the kind's own, and a kind without a caption gives an empty tab title instead of a null
// string.
TKXDataObject& TFPrilohyItem::InsertPage(std::uint8_t kind, const AnsiString& caption) {
  const char* kindCaption = PageTabCaption(kind);
  TKXTabSheet* tab = KXPageControl1->AddPage(!caption.empty() ? caption : AnsiString(kindCaption ? kindCaption : ""));
  // Callers fetch the new tab back through currentWidget(), so it must be the active one when this
  // method returns.
  KXPageControl1->setCurrentWidget(tab);
  TKXDataObject& page = AppendPage(*Attachment(), kind);
  // The map holds bare pointers: an entry has to go when its tab or page goes, as
  // InsertDocumentPage does.
  pages_.insert(tab, &page);
  return page;
}

void TFPrilohyItem::ImageClick(std::uint8_t kind) {
  if (!Attachment()) return;
  TKXDataObject& page = InsertPage(kind);
  CreatePageFrame(static_cast<TKXTabSheet*>(KXPageControl1->currentWidget()), page);
  MarkUsed();
}

// Go by the kind passed and not by the handler's name: this one adds a scanned page, while
// Image11Click adds the text page.
void TFPrilohyItem::TextImageClick() { ImageClick(attachmentkind::kScanned); }

void TFPrilohyItem::Image11Click() { ImageClick(attachmentkind::kText); }

// The page is already part of the attachment while the user chooses. Success is read from the
// files counted in the page, so a kind without a frame ends in the same removal as a cancelled
// dialog.
void TFPrilohyItem::InsertDocumentPage(std::uint8_t kind, const std::function<void(QWidget*)>& chooseFile) {
  if (!Attachment()) return;
  TKXDataObject& page = InsertPage(kind);
  auto* tab = static_cast<TKXTabSheet*>(KXPageControl1->currentWidget());
  if (QWidget* frame = CreatePageFrame(tab, page)) chooseFile(frame);
  // A cancelled or refused choice leaves no empty document page behind.
  if (CountedPageFiles(page) > 0) {
    MarkUsed();
    return;
  }
  // The tab is the key of both maps, so its entries go before it is deleted. QTabWidget's
  // removeTab only takes the widget out of the control, hence the explicit delete; the page itself
  // leaves the attachment last.
  pages_.remove(tab);
  frames_.remove(tab);
  KXPageControl1->removeTab(KXPageControl1->indexOf(tab));
  delete tab;
  RemovePage(*Attachment(), page);
}

void TFPrilohyItem::KXButton1Click() {
  InsertDocumentPage(attachmentkind::kWord, [](QWidget* frame) {
    // A frame of another class gives null here, and then no file is asked for.
    if (auto* word = dynamic_cast<TFWordFrame*>(frame)) word->ChooseFile();
  });
}

void TFPrilohyItem::KXButton2Click() {
  InsertDocumentPage(attachmentkind::kExcel, [](QWidget* frame) {
    if (auto* excel = dynamic_cast<TFExcelFrame*>(frame)) TFExcelFrame::ChooseFile(excel);
  });
}

void TFPrilohyItem::KXButton3Click() {
  InsertDocumentPage(attachmentkind::kPdf, [](QWidget* frame) {
    if (auto* pdf = dynamic_cast<TFPDFFrame*>(frame)) pdf->ChooseFile();
  });
}

void TFPrilohyItem::ImageWizardClick() {
  const std::vector<AnsiString> files = ChoosePictureFiles();
  bool grouped = false;
  // The question needs at least two pictures; a single one goes the ungrouped way.
  if (files.size() > 1)
    grouped = ShowMessageBox("Bylo vybráno vícero fotografií.\nTy lze umístit buď všechny (po maximálně osmi) na "
                             "jednu stránku nebo\nkaždou fotografii samostatně na jednu stránku.\nMají se fotografie "
                             "hromadně umístit všechny na jednu stranu?"_cp,
                             "Dotaz na způsob zpracování vícero fotografií"_cp, MB_YESNO | MB_ICONQUESTION) == IDYES;
  if (!files.empty() && Attachment()) InsertPictures(files, grouped);
  MarkUsed();
}

void TFPrilohyItem::InsertPictures(const std::vector<AnsiString>& files, bool grouped) {
  const TItemLoading loading(*this);
  // A plan covers count files from index first: with first 8 and count 3, files 8, 9 and 10 go to
  // panels 0, 1 and 2. Pictures beyond the frame's panels are passed over.
  for (const TPicturePagePlan& plan : PlanPicturePages(int(files.size()), grouped)) {
    TKXDataObject& page = InsertPage(plan.kind, NextPageCaption());
    QWidget* frame =
        CreatePageFrame(static_cast<TKXTabSheet*>(KXPageControl1->currentWidget()), page, "FFotoLayoutFrame");
    const std::vector<TKXImage*> panels = PagePicturePanels(frame);
    for (int i = 0; i < plan.count; ++i)
      if (std::size_t(i) < panels.size() && panels[std::size_t(i)])
        panels[std::size_t(i)]->LoadFromFile(files[std::size_t(plan.first + i)]);
    ProcessEventsLocally();
  }
}

void TFPrilohyItem::Image12Click() {
  // Events are processed between the pages below, so another click could arrive in the middle of a
  // run; pdfBusy_ turns it away.
  if (pdfBusy_ || !Attachment()) return;
  // Clears the flag on each way out, the failed commit below included.
  const QScopedValueRollback<bool> busy(pdfBusy_, true);
  if (!CommitActiveEdit(this)) return;
  TRecapFileRequest request;
  request.Filter = "Dokument ve formátu PDF|*.pdf"_cp;
  const AnsiString path = RunRecapFileDialog(request);
  std::vector<int> chosen;
  // Stays alive until the loop ends, since the pictures are made from it one at a time.
  TPdfPages pages;
  if (!path.empty()) {
    if (pages.LoadFile(path))
      chosen = ChoosePdfPages(pages);
    else
      ShowMessageBox("Soubor se nepodařilo nahrát."_cp, "Chyba", MB_OK | MB_ICONERROR);
  }
  const int dpi = PdfPictureResolution(ProgramDpi());
  {
    // The block ends before MarkUsed, so the caption and the cursor are back by then.
    const TItemLoading loading(*this);
    bool first = true;
    for (int index : chosen) {
      const TPicture picture = PdfPagePicture(pages, index, dpi);
      // Skipped before a tab is made, so the numbering has no gap: with one tab open and the
      // second of three chosen pages empty, the new tabs are "Strana 2" and "Strana 3".
      if (picture.Empty()) continue;
      TKXTabSheet* tab = KXPageControl1->AddPage(NextPageCaption());
      // InsertPage would activate each tab in turn; here the view goes to the first new page and
      // stays there.
      if (first) KXPageControl1->setCurrentWidget(tab);
      first = false;
      TKXDataObject& page = AddPdfPicturePage(*Attachment(), picture);
      pages_.insert(tab, &page);
      CreatePageFrame(tab, page, "FFotoLayoutFrame");
      ProcessEventsLocally();
    }
  }
  MarkUsed();
}

void TFPrilohyItem::KMapaButtonClick() {
  TKXDataObject* deeds = TitleDeeds();
  TAttachmentServices& services = AttachmentServices();
  if (!services.MayUseCadastre()) return;
  const std::uint32_t area = deeds ? deeds->GetDword("KU") : 0;
  // The callback holds a bare pointer to the window and may run only while the window lives.
  const bool opened = services.OpenCadastralMapCopy(
      area, deeds, [this](const AnsiString& description, const AnsiString& secondText, TMemoryStream* picture) {
        ReceiveCadastralMapCopy(description, secondText, picture);
      });
  if (!opened) ShowMissingFeature();
}

void TFPrilohyItem::ReceiveCadastralMapCopy(const AnsiString& description, const AnsiString&, TMemoryStream* picture) {
  if (!Attachment()) return;
  // The page is made before the tab, so a null result leaves no tab without a page.
  TKXDataObject* page = AddCadastralMapCopyPage(*Attachment(), description, picture, Today());
  if (!page) return;
  TKXTabSheet* tab = KXPageControl1->AddPage(PageTabCaption(attachmentkind::kPhotoOne));
  KXPageControl1->setCurrentWidget(tab);
  pages_.insert(tab, page);
  CreatePageFrame(tab, *page);
  MarkUsed();
}

void TFPrilohyItem::OMapaButtonClick() {
  TKXDataObject* deeds = TitleDeeds();
  TKXDataClassObject request(&DC_GETMAP_DATA);
  TKXDataObject* mapOptions = OptionGroup(ogBrowser);
  // Without browser options the request goes out as it was constructed.
  if (mapOptions) FillMapRequest(request, deeds, *mapOptions);
  TAttachmentServices& services = AttachmentServices();
  if (!services.MayUseMaps()) return;
  const bool opened = services.OpenAreaMaps(
      request, deeds,
      [this](const AnsiString& first, const AnsiString& second, TMemoryStream* firstPicture,
             TMemoryStream* secondPicture) { ReceiveAreaMaps(first, second, firstPicture, secondPicture); });
  if (!opened) ShowMissingFeature();
}

void TFPrilohyItem::ReceiveAreaMaps(const AnsiString& firstDescription, const AnsiString& secondDescription,
                                    TMemoryStream* firstPicture, TMemoryStream* secondPicture) {
  if (!Attachment()) return;
  TKXDataObject* page = AddAreaMapPage(*Attachment(), firstDescription, secondDescription, firstPicture, secondPicture);
  if (!page) return;
  // The kind is read back from the page, because AddAreaMapPage is not told one.
  TKXTabSheet* tab = KXPageControl1->AddPage(PageTabCaption(page->GetByte("Druh podkladu")));
  KXPageControl1->setCurrentWidget(tab);
  pages_.insert(tab, page);
  CreatePageFrame(tab, *page);
  MarkUsed();
}

void TFPrilohyItem::AddComparablePage(const TComparablePage& card) {
  TKXDataObject& page = InsertPage(card.kind, card.tabCaption);
  // Filled before the frame is made, so that the frame is built on a complete page.
  FillComparablePage(page, card);
  CreatePageFrame(static_cast<TKXTabSheet*>(KXPageControl1->currentWidget()), page, card.frameBaseName);
}

void TFPrilohyItem::KXButton6Click() {
  if (!document_ || !Attachment()) return;
  TItemComparables target([this](const TComparablePage& card) { AddComparablePage(card); });
  // A pass that returns false leaves the use check boxes as they were.
  if (InsertValuoComparables(*document_, target)) MarkUsed();
}

void TFPrilohyItem::KXButton7Click() {
  if (!document_ || !Attachment()) return;
  TItemComparables target([this](const TComparablePage& card) { AddComparablePage(card); });
  if (InsertDpnComparables(*document_, target)) MarkUsed();
}
