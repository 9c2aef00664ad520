/*
 * Builds the frames of photo and text pages. A photo page comes from the installed maker, or from
 * a plain grid of picture panels when there is no maker or it answers null. Each grid panel is
 * bound to a file item through its Reference, "Soubor" and a number, and PagePicturePanels finds
 * the panels of a page again by that text alone. Both frame constructors make their children first
 * and call Loaded() last.
 */
#include "report/forms/attachments/AttachmentPageFrames.h"

#include "report/attachments/AttachmentPages.h"

#include "framework/controls/image/KXImage.h"
#include "appraisal/document/options/OptionGroups.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "framework/editor/ChapterEditor.h"

#include <QResizeEvent>

#include <utility>

namespace {

constexpr int kPhotoPlaceWidth = 330;
constexpr int kPhotoPlaceHeight = 250;
constexpr int kPhotoPlaceGap = 8;
// The print width of a picture of a two-column page, and of the page's one picture, in cm.
constexpr int kPhotoPrintColumn = 8;
constexpr int kPhotoPrintWhole = 17;

TPhotoPageMaker& InstalledPhotoPageMaker() {
  static TPhotoPageMaker maker;
  return maker;
}

// Without program options, or with an empty or zero "DPI" item, pictures get 150 dpi.
int PhotoPageDpi() {
  TKXDataObject* program = OptionGroup(ogProgram);
  const std::uint16_t dpi = program ? program->GetWord("DPI") : kEmptyWord;
  return is_NaN(dpi) || dpi == 0 ? 150 : dpi;
}

}  // namespace

TPhotoPageMaker SetPhotoPageMaker(TPhotoPageMaker maker) {
  return std::exchange(InstalledPhotoPageMaker(), std::move(maker));
}

QWidget* MakePhotoPage(std::uint8_t kind, QWidget* owner) {
  // A kind without pictures is refused before the maker is asked, so a maker never sees one.
  if (PagePictureCount(kind) == 0) return nullptr;
  if (InstalledPhotoPageMaker()) {
    if (QWidget* page = InstalledPhotoPageMaker()(kind, owner)) return page;
  }
  return new TFAttachmentPhotoPage(kind, owner);
}

// The digit gives the index whatever order the panels are found in: if "Soubor3" comes first, the
// list grows to three entries with null at 0 and 1. Of two panels with the same reference the
// later one found stays.
std::vector<TKXImage*> PagePicturePanels(QWidget* page) {
  std::vector<TKXImage*> panels;
  if (!page) return panels;
  for (TKXImage* panel : page->findChildren<TKXImage*>()) {
    const AnsiString& reference = panel->Reference;
    if (reference.rfind("Soubor", 0) != 0 || reference.size() != 7) continue;
    // A character below '1' gives a negative difference that becomes a huge unsigned value, so the
    // one upper bound refuses it as well.
    const std::size_t place = std::size_t(reference[6] - '1');
    if (place >= 8) continue;
    if (panels.size() <= place) panels.resize(place + 1, nullptr);
    panels[place] = panel;
  }
  return panels;
}

TFAttachmentPhotoPage::TFAttachmentPhotoPage(std::uint8_t kind, QWidget* owner) : TKXFrame(owner) {
  const int pictures = PagePictureCount(kind);
  const int columns = pictures == 1 ? 1 : 2;
  const int width = columns == 1 ? 2 * kPhotoPlaceWidth + kPhotoPlaceGap : kPhotoPlaceWidth;
  for (int i = 0; i < pictures; ++i) {
    auto* panel = new TKXImage(this);
    panel->setObjectName(QString("KXImage%1").arg(i + 1));
    panel->Reference = "Soubor" + std::to_string(i + 1);
    panel->ResolutionDPI = PhotoPageDpi();
    panel->PictureWidth = columns == 1 ? kPhotoPrintWhole : kPhotoPrintColumn;
    // Whole centimetres: a column picture is 8 by 6, the single one 17 by 12, as 51 / 4 is cut
    // off.
    panel->PictureHeight = columns == 1 ? kPhotoPrintWhole * 3 / 4 : kPhotoPrintColumn * 3 / 4;
    panel->setGeometry(kPhotoPlaceGap + (i % columns) * (kPhotoPlaceWidth + kPhotoPlaceGap),
                       kPhotoPlaceGap + (i / columns) * (kPhotoPlaceHeight + kPhotoPlaceGap), width,
                       columns == 1 ? 2 * kPhotoPlaceHeight : kPhotoPlaceHeight);
  }
  // Rounded up, so three pictures in two columns take two rows.
  const int rows = (pictures + columns - 1) / columns;
  resize(2 * (kPhotoPlaceWidth + kPhotoPlaceGap) + kPhotoPlaceGap,
         kPhotoPlaceGap + rows * (kPhotoPlaceHeight + kPhotoPlaceGap) + (columns == 1 ? kPhotoPlaceHeight : 0));
  Loaded();
}

TFAttachmentTextPage::TFAttachmentTextPage(QWidget* owner) : TKXFrame(owner) {
  resize(700, 500);
  editor_ = MakeChapterEditor(this, this, "Text", 0);
  Loaded();
}

void TFAttachmentTextPage::resizeEvent(QResizeEvent* event) {
  TKXFrame::resizeEvent(event);
  // editor_ is null until the constructor has made the editor, hence the test.
  if (editor_) editor_->setGeometry(rect());
}
