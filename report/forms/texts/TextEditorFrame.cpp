/*
 * Runs a chapter editor: the constructor builds the text control and its rulers and routes the
 * control's callbacks into the frame's methods. Once a data object is there, Loaded fills a never
 * edited item from the shared text stack ZasobnikTextu, which may be null, and then merges the
 * fields. The automatic fill and the user's restore command both end in TakeDefaultText. A freshly
 * loaded text has its page setup reset and then overlaid with the options. The context menu is
 * built into menu_, run, and its chosen item carried out on the control.
 */
#include "TextEditorFrame.h"

#include "ChapterMailMerge.h"
#include "EditorPopupItems.h"
#include "RichTextMenuTarget.h"

#include "appraisal/sections/forms/AppraisalWindowServices.h"
#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/menus/KXPopupMenu.h"
#include "core/data/KXDataClass.h"
#include "core/data/KXDataObject.h"
#include "core/errors/KXExceptionReport.h"
#include "appraisal/document/options/OptionGroups.h"
#include "framework/editor/KXRichText.h"
#include "framework/editor/WPRuler.h"
#include "platform/rtl/files/Stream.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/speller/Speller.h"
#include "platform/wp/RtfStorage.h"
#include "platform/wp/model/WPTextHeader.h"
#include "platform/wp/text/WPRichText.h"
#include "appraisal/review/model/Posudek.h"
#include "report/texts/TextStack.h"

#include <QGridLayout>
#include <QPointer>

#include <cmath>

namespace {

// An inch has 1440 twips and 2.54 cm, which gives about 566.93 twips per centimetre.
constexpr double kChapterTwipsPerCm = 1440 / 2.54;

// Rounds to the nearest twip: 2.5 cm gives 1417.3 and so 1417. A value that is not finite cannot
// be rounded to an integer and becomes 1440, a margin of one inch.
std::int32_t ChapterMarginTwips(TKXDataObject& page, const char* name) {
  const double centimetres = page.GetDouble(name);
  return std::isfinite(centimetres) ? std::int32_t(std::lround(centimetres * kChapterTwipsPerCm)) : 1440;
}

// Any value other than 0 and 2, unknown ones included, gives the page-gap layout.
TWPLayoutMode LayoutOfPageFormat(std::uint8_t format) {
  if (format == 0) return wplayNormal;
  if (format == 2) return wplayFullLayout;
  return wplayPageGap;
}

}  // namespace

std::function<void(TKXRichText* editor)> TFTextEditorFrame::DetachEditorCommands;

TFTextEditorFrame::TFTextEditorFrame(QWidget* owner)
    : TKXFrame(owner),
      WPRuler1(new TWPRuler(Qt::Horizontal, this)),
      KXRichText1(new TKXRichText(this)),
      WPVertRuler1(new TWPRuler(Qt::Vertical, this)),
      menu_(CurrentSpeller()) {
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(WPRuler1, 0, 0, 1, 2);
  layout->addWidget(WPVertRuler1, 1, 0);
  layout->addWidget(KXRichText1, 1, 1);
  KXRichText1->setObjectName("KXRichText1");
  KXRichText1->Align = alClient;
  KXRichText1->UseGlobalDefaultFont = false;
  KXRichText1->SetDefaultFont("Arial", 9);
  KXRichText1->SetViewOptions(ViewBit(wpShowGridlines) | ViewBit(wpShowInvisibleText));
  KXRichText1->TextLoadFormat = "AUTO";
  KXRichText1->TextSaveFormat = "AUTO";
  WPRuler1->SetRichText(KXRichText1);
  WPVertRuler1->MarginsDraggable = true;
  KXRichText1->OnSetLayoutMode = [this](TKXRichText*) { KXRichText1SetLayoutMode(); };
  KXRichText1->OnChangeData = [this](TKXRichText*, TWPRtfStorage* value, bool fromLoaded) {
    KXRichText1ChangeData(value, fromLoaded);
  };
  KXRichText1->OnAfterCompleteWord = [this](TKXRichText*, char& key) { KXRichText1AfterCompleteWordEvent(key); };
  KXRichText1->OnPopupMenu = [this](TKXRichText*, QPoint globalPos) { ShowPopup(globalPos); };
  KXRichText1->OnMailMergeGetText = [this](TKXRichText* sender, const AnsiString& name,
                                           TWPMMInsertTextContents& contents) {
    MailMergeGetText(sender, name, contents);
  };
  KXRichText1->SetLayoutMode(wplayFullLayout);
  // Called directly so that the vertical ruler matches the layout from the start, whether or not
  // the line above raised the callback.
  KXRichText1SetLayoutMode();
}

// The control is a child widget, deleted only by the base destructor after this body, so the hook
// still gets a live editor.
TFTextEditorFrame::~TFTextEditorFrame() {
  if (DetachEditorCommands) DetachEditorCommands(KXRichText1);
}

// The default text is tried once per frame. While there is neither a data object nor an extra one,
// the mark stays false, so a later call or the next showEvent tries again.
void TFTextEditorFrame::Loaded() {
  TKXFrame::Loaded();
  // Asking the control for its data loads the frame again: the mark goes first.
  if (defaultTextTaken_ || (!GetDataObject() && !GetExtraDataObject())) return;
  defaultTextTaken_ = true;
  LoadDefaultText(*KXRichText1);
  // Comes after the default text, so that the fields in that text are merged too.
  KXRichText1->MergeAndScroll();
}

void TFTextEditorFrame::showEvent(QShowEvent* event) {
  if (!defaultTextTaken_) Loaded();
  TKXFrame::showEvent(event);
}

void TFTextEditorFrame::SetFocus() {
  if (KXRichText1->CanFocus()) KXRichText1->SetFocus();
}

// ---- default text

void TFTextEditorFrame::LoadDefaultText(TKXRichText& text) {
  const std::uint16_t context = text.GetContext();
  if (context == 0 || !ZasobnikTextu) return;
  TMemoryStream* source = ZasobnikTextu->FindDefaultText(context);
  TKXDataObject* data = text.DataObject();
  if (!source || !data || text.Reference.empty()) return;
  // This test protects the user's text: an item without the default mark is left alone.
  // RestoreDefaultText skips it and asks the user instead.
  if (!data->IsDefault(text.Reference.c_str())) return;
  TakeDefaultText(text, *source);
}

void TFTextEditorFrame::TakeDefaultText(TKXRichText& text, TStream& source) {
  TKXDataObject* data = text.DataObject();
  if (!data || text.Reference.empty()) return;
  const char* path = text.Reference.c_str();
  std::uint8_t requested = dtRichText;
  // Clears only the default bit and keeps the item's other flags. From then on the item counts as
  // edited, and a later load does not fill it again.
  if (std::uint8_t* flag = data->GetFlagData(path, requested, TKXDataObject::kNoIndex))
    *flag &= std::uint8_t(~kItemFlagDefault);
  TWPRtfStorage* storage = data->GetRichText(path);
  if (!storage) return;
  // The stream belongs to the text stack and is read again for other editors, so it is rewound
  // before the reading and after it.
  source.SetPosition(0);
  TWPRichText model;
  model.LoadFromStream(source);
  source.SetPosition(0);
  // The storage takes RTF, so the stream is first loaded into a model, which then gives its text
  // as RTF.
  storage->GetRtfText()->SetRtf(model.GetRtfText());
  // The storage was changed behind the control's back; this makes the control read the item again.
  text.GetData();
}

void TFTextEditorFrame::RestoreDefaultText() {
  const std::uint16_t context = KXRichText1->GetContext();
  // Looked up before the question, so the user is not asked when the context has no default text.
  TMemoryStream* source = context != 0 && ZasobnikTextu ? ZasobnikTextu->FindDefaultText(context) : nullptr;
  if (!source) return;
  if (ShowMessageBox("Chcete stávající text nahradit přednastaveným textem?"_cp, "Dotaz", MB_YESNO | MB_ICONQUESTION) !=
      IDYES)
    return;
  TakeDefaultText(*KXRichText1, *source);
  KXRichText1->ChangeData(false);
}

// ---- menu

std::unique_ptr<TKXPopupMenu> TFTextEditorFrame::KXPopupMenu1Popup() {
  const std::uint16_t context = KXRichText1->GetContext();
  const bool offersDefault = context != 0 && ZasobnikTextu && ZasobnikTextu->FindDefaultText(context);
  const TRichTextMenuTarget target(*KXRichText1);
  try {
    menu_.KXPopupMenu1Popup(target, offersDefault);
  } catch (const Exception& error) {
    ShowExceptionMessage(error);
  }
  auto popup = MakeEditorPopupMenu(menu_.Items());
  popup->Loaded();
  return popup;
}

void TFTextEditorFrame::ShowPopup(QPoint globalPos) {
  // The menu runs its own event loop, in which the frame can be destroyed. The guard then turns
  // null, and menu_ must not be touched any more.
  const QPointer<TFTextEditorFrame> guard(this);
  const std::unique_ptr<TKXPopupMenu> popup = KXPopupMenu1Popup();
  if (popup->isEmpty()) return;
  const QAction* chosen = popup->exec(globalPos);
  if (!chosen || !guard) return;
  // The action belongs to the popup, which therefore has to live until the action has been matched
  // to its menu item.
  if (const std::optional<TEditorMenuItem> item = EditorMenuItemOf(menu_.Items(), *chosen)) MenuItemClick(*item);
}

void TFTextEditorFrame::MenuItemClick(const TEditorMenuItem& item) {
  TRichTextMenuTarget target(*KXRichText1);
  // Stays false when the command throws, so a failed command never goes on to replace the text.
  bool restore = false;
  try {
    restore = menu_.MenuItemClick(target, item);
  } catch (const Exception& error) {
    ShowExceptionMessage(error);
  }
  if (restore) RestoreDefaultText();
}

// ---- shortcuts

void TFTextEditorFrame::KXRichText1AfterCompleteWordEvent(char& key) {
  // With a shortcut "abc", typing "abc+" removes "abc" and inserts the stored text, and the "+"
  // does not appear. When no shortcut matches, the key is left as it is and gets typed. The word
  // goes first, so that the text lands in its place.
  if (key != kShortcutExpansionChar || !ZasobnikTextu) return;
  TMemoryStream* text = ZasobnikTextu->FindByShortcut(KXRichText1->GetContext(), KXRichText1->GetCPWord());
  if (!text) return;
  TRichTextMenuTarget(*KXRichText1).ReplaceCPWord("");
  text->SetPosition(0);
  KXRichText1->InsertFromStream(*text);
  text->SetPosition(0);
  key = 0;
  KXRichText1->update();
}

// ---- page format

void TFTextEditorFrame::ApplyPageFormat() {
  TKXDataObject* page = OptionGroup(ogPage);
  // Without page options the margins stay as they are, which after a load means the 1440 set by
  // KXRichText1ChangeData.
  if (page) {
    TWPPageSetup& setup = KXRichText1->PageSetup();
    setup.LeftMargin = ChapterMarginTwips(*page, "Stranka LO");
    setup.RightMargin = ChapterMarginTwips(*page, "Stranka PO");
    setup.TopMargin = ChapterMarginTwips(*page, "Stranka HO");
    setup.BottomMargin = ChapterMarginTwips(*page, "Stranka DO");
  }
  TKXDataObject* program = OptionGroup(ogProgram);
  // Missing program options count as format 2, the full layout.
  KXRichText1->SetLayoutMode(LayoutOfPageFormat(program ? program->GetByte("Format stranky") : 2));
  KXRichText1->ApplyLayoutToView();
  WPRuler1->update();
  WPVertRuler1->update();
}

void TFTextEditorFrame::KXRichText1ChangeData(TWPRtfStorage*, bool fromLoaded) {
  // Only a load resets the page; a change made by editing keeps the current setup.
  if (!fromLoaded) return;
  TWPPageSetup& setup = KXRichText1->PageSetup();
  setup.PageSize = wp_DinA4;
  setup.PageWidth = TWPPageSetup{}.PageWidth;
  setup.PageHeight = TWPPageSetup{}.PageHeight;
  // These are fallbacks of one inch. They have to be set before ApplyPageFormat, or they would
  // overwrite the margins from the options.
  setup.LeftMargin = setup.RightMargin = setup.TopMargin = setup.BottomMargin = 1440;
  ApplyPageFormat();
}

void TFTextEditorFrame::KXRichText1SetLayoutMode() {
  const bool full = KXRichText1->LayoutMode() == wplayFullLayout;
  // Outside the full layout the ruler is unbound as well as hidden, so it no longer follows the
  // control.
  WPVertRuler1->SetRichText(full ? KXRichText1 : nullptr);
  WPVertRuler1->setVisible(full);
}

// ---- preview

void TFTextEditorFrame::SetPreviewMode(bool preview) {
  KXRichText1->SetReadOnly(preview);
  TWPViewOptions options = KXRichText1->ViewOptions();
  const TWPViewOptions shownInEditing = ViewBit(wpShowGridlines) | ViewBit(wpShowInvisibleText);
  // Only these two bits depend on the mode; the control's other view options are carried over,
  // except for the four cleared below in both modes.
  options = preview ? options & ~shownInEditing : options | shownInEditing;
  options &= ~(ViewBit(wpShowCR) | ViewBit(wpShowFF) | ViewBit(wpShowNL) | ViewBit(wpShowSPC));
  KXRichText1->SetViewOptions(options);
  KXRichText1->update();
}

// ---- merge fields

void TFTextEditorFrame::MailMergeGetText(TKXRichText*, const AnsiString& fieldName, TWPMMInsertTextContents& contents) {
  // The sources are gathered anew for each field, so a merge uses the options and data of that
  // moment. Without a review around the frame, the lexicon and the template function stay unset.
  TChapterMergeSources sources;
  sources.data = GetDataObject();
  sources.appraiser = OptionGroup(ogUser);
  TKXReview* review = FindDocumentContext(this);
  if (review) {
    sources.lexikon = &review->Lexikon();
    sources.processTemplate = [review](const char* name) {
      TKXDataObject* print = OptionGroup(ogPrint);
      // Without print options the template is processed with profile 0.
      return AppraisalWindowServices().ProcessTemplate(name, review->GetRootData(), print ? print->GetInt32("Profil") : 0);
    };
  }
  ChapterMergeFieldText(sources, fieldName, contents);
}
