#include "TextEditorFrames.h"

#include "TextEditorFrame.h"

#include "framework/controls/KXCustomFrame.h"
#include "framework/controls/KXDataObjectLookup.h"
#include "framework/controls/KXForm.h"
#include "framework/controls/KXWidgetHandles.h"
#include "core/data/KXDataObject.h"
#include "framework/editor/ChapterEditor.h"
#include "framework/editor/KXRichText.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QPointer>
#include <QTimer>

namespace {

bool OwnerHoldsData(QWidget* owner) {
  if (auto* frame = dynamic_cast<TKXCustomFrame*>(owner)) return frame->GetDataObject() || frame->GetExtraDataObject();
  return ::GetDataObject(owner) || ::GetExtraDataObject(owner);
}

}  // namespace

TFTextEditorFrame* MakeTextEditorFrame(QWidget* owner, QWidget* parent, const char* dataPath,
                                       std::optional<std::uint16_t> context) {
  auto* frame = new TFTextEditorFrame(owner);
  frame->setParent(parent);
  frame->KXRichText1->Reference = dataPath;
  if (context)
    frame->KXRichText1->OnGetContext = [key = *context](TKXRichText*, std::uint16_t& value) { value = key; };
  frame->ApplyPageFormat();
  // A section frame makes its editors before it takes its data, and loads its own controls
  // but not the frames inside them: such a frame loads once the owner is done. The owner is
  // only asked what it holds: asking it for its data would load it in the middle of its own
  // construction.
  if (OwnerHoldsData(owner)) frame->Loaded();
  else QTimer::singleShot(0, frame, [frame] { frame->Loaded(); });
  return frame;
}

namespace {

// Keeps a chapter page's frame over the whole visible area of the appraisal window's section:
// the area of the scroll box it lies in, or its parent.
class TChapterPageFitter : public QObject {
 public:
  TChapterPageFitter(QWidget* frame, QWidget* area) : QObject(frame), frame_(frame), area_(area) {
    area_->installEventFilter(this);
    Fit();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == area_ && event->type() == QEvent::Resize) Fit();
    return false;
  }

 private:
  void Fit() {
    if (area_) frame_->resize(area_->size());
  }

  QWidget* frame_;
  QPointer<QWidget> area_;
};

QWidget* ChapterPageArea(QWidget* parent) {
  for (QWidget* up = parent; up; up = up->parentWidget())
    if (auto* scroller = qobject_cast<QAbstractScrollArea*>(up->parentWidget()); scroller && scroller->viewport() == up)
      return up;
  return parent;
}

TWinControl* CreateChapterPageFrame(TForm* window, TWinControl* parent, const char* dataPath, std::uint16_t context) {
  QWidget* owner = FormOf(window);
  TFTextEditorFrame* frame = MakeTextEditorFrame(owner, WidgetOf(parent), dataPath, context);
  // It fills the section: a scroll box gives it no scrolling range.
  frame->Align = alClient;
  if (QWidget* area = ChapterPageArea(WidgetOf(parent))) new TChapterPageFitter(frame, area);
  return WinControlHandle(frame);
}

}  // namespace

TWinControl* CreateMethodsTextFrame(TForm* window, TWinControl* parent) {
  return CreateChapterPageFrame(window, parent, "Metody oceneni", 910);
}

TWinControl* CreateMarketAnalysisTextFrame(TForm* window, TWinControl* parent) {
  return CreateChapterPageFrame(window, parent, "Analyza trhu", 911);
}

TFTextEditorFrame* CreatePlainTextFrame(QWidget* owner, QWidget* parent) {
  return MakeTextEditorFrame(owner, parent, "Text", std::nullopt);
}

void InstallChapterEditorFrames() {
  InstallChapterEditorMaker([](QWidget* owner, QWidget* parent, const char* dataPath, std::uint16_t context) -> QWidget* {
    return MakeTextEditorFrame(owner, parent, dataPath, context == 0 ? std::nullopt : std::optional(context));
  });
}
