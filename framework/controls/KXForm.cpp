#include "KXForm.h"

#include "KXCustomFrame.h"
#include "KXDocumentContext.h"
#include "KXWinControl.h"
#include "WindowPlacement.h"

#include "framework/document/KXAppStatus.h"
#include "framework/document/KXConfig.h"
#include "framework/document/KXDocument.h"
#include "platform/rtl/system/LocalLoop.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

TKXDataObject* nextFormData = nullptr;
TKXDataObject* nextFormExtraData = nullptr;

int MulDiv(int value, int numerator, int denominator) {
  return int((std::int64_t(value) * numerator + denominator / 2) / denominator);
}

void ScaleWidget(QWidget* widget, int numerator, int denominator) {
  const QRect r = widget->geometry();
  widget->setGeometry(MulDiv(r.left(), numerator, denominator), MulDiv(r.top(), numerator, denominator),
                      MulDiv(r.width(), numerator, denominator), MulDiv(r.height(), numerator, denominator));
  QFont font = widget->font();
  if (font.pixelSize() > 0) {
    font.setPixelSize(std::max(1, MulDiv(font.pixelSize(), numerator, denominator)));
  } else {
    font.setPointSizeF(font.pointSizeF() * numerator / denominator);
  }
  widget->setFont(font);
}

bool ShowsDocument(const TKXForm* form) {
  return KXLBasedApplication && KXLBasedApplication->DocumentOfWindow(form);
}

// The focus leaves the form's controls while their records still live: a control stores its
// entry when it loses the focus (the rich text whatever takes it), and would otherwise do so
// when the closed window is hidden, into the record its document took with it.
void TakeFocusFromClosingForm(QWidget* form) {
  QWidget* focus = QApplication::focusWidget();
  if (focus && (focus == form || form->isAncestorOf(focus))) focus->clearFocus();
}

}  // namespace

void SetNextFormData(TKXDataObject* data, TKXDataObject* extraData) {
  nextFormData = data;
  nextFormExtraData = extraData;
}

TKXForm::TKXForm(QWidget* owner) : QWidget(owner, Qt::Window) {
  Tag = tagForm;
  parentForm_ = QApplication::activeWindow();
  // A dialog opens centred on the window it was opened from, never at the screen's corner.
  OpenOverOwner(*this);
  if (nextFormData) {
    dataObject_ = nextFormData;
    extraDataObject_ = nextFormExtraData;
    nextFormData = nextFormExtraData = nullptr;
  }
}

// A form deleted by its owner, or made on the stack, never passes through its close event: it
// leaves the application's lists here, so that no list keeps the address of a dead window. Its
// controls lose the focus first, while the document that unregistering deletes still lives.
TKXForm::~TKXForm() {
  if (unregistered_ || !KXLBasedApplication) return;
  TakeFocusFromClosingForm(this);
  KXLBasedApplication->DeleteWnd(this);
}

void TKXForm::Loaded() {
  const int percentage = Globals->ScalePercentage;
  if (percentage != 100) ScaleBy(percentage, 100);
  if (AutoScroll && !(windowFlags() & Qt::SubWindow)) FitToScreen();
  LoadOwnedControls(this);
}

void LoadOwnedControls(QWidget* owner) {
  for (QObject* child : owner->children()) {
    if (dynamic_cast<TKXCustomFrame*>(child)) continue;
    if (auto* control = dynamic_cast<TKXWinControl*>(child)) {
      control->Loaded();
    } else if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow()) {
      LoadOwnedControls(widget);
    }
  }
}

void TKXForm::ScaleBy(int numerator, int denominator) { ScaleControlBy(this, numerator, denominator); }

void ScaleControlBy(QWidget* control, int numerator, int denominator) {
  for (QWidget* child : control->findChildren<QWidget*>()) {
    if (!child->isWindow()) ScaleWidget(child, numerator, denominator);
  }
  control->resize(MulDiv(control->width(), numerator, denominator), MulDiv(control->height(), numerator, denominator));
}

// The size already holds the scale, so the form is only shrunk to nine tenths of the screen.
void TKXForm::FitToScreen() {
  const QScreen* display = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!display) return;
  const QSize available = display->geometry().size();
  const int h = height();
  const int w = width();
  const double fh = double(available.height()) / h * 0.9;
  const double fw = double(available.width()) / w * 0.9;
  const double f = std::min(1.0, std::min(fh, fw));
  resize(int(w * f), int(h * f));
}

void TKXForm::SetFrameData(QWidget* container, TKXDataObject* data, TKXDataObject* extraData) {
  frameContainer_ = container;
  nextFrameData_ = data;
  nextFrameExtraData_ = extraData;
}

TKXDataObject* TKXForm::TakeFrameData() { return std::exchange(nextFrameData_, nullptr); }

TKXDataObject* TKXForm::TakeFrameExtraData() { return std::exchange(nextFrameExtraData_, nullptr); }

void TKXForm::SetDataObjects(TKXDataObject* data, TKXDataObject* extraData) {
  dataObject_ = data;
  extraDataObject_ = extraData;
  PassDataDown(this, data, extraData);
}

void PassDataDown(QWidget* owner, TKXDataObject* data, TKXDataObject* extraData) {
  for (QObject* child : owner->children()) {
    if (auto* frame = dynamic_cast<TKXCustomFrame*>(child); frame && frame->Tag == tagFrame) {
      frame->TakeData(data, extraData);
      PassDataDown(frame, frame->GetDataObject(), frame->GetExtraDataObject());
    } else if (auto* control = dynamic_cast<TKXWinControl*>(child)) {
      if (control->ControlFunction != cfGridPattern) control->GetData();
    } else if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow()) {
      PassDataDown(widget, data, extraData);
    }
  }
}

void TKXForm::SetModalResult(int result) {
  modalResult_ = result;
  UnregisterWindow();
}

bool TKXForm::CloseQuery() {
  if (KXLBasedApplication) {
    for (int i = KXLBasedApplication->GetNumChildWnd4Parent(this) - 1; i >= 0; --i) {
      TKXForm* child = KXLBasedApplication->GetChildWindow4Parent(this, i);
      if (child && !child->CloseQuery()) return false;
    }
  }
  bool canClose = true;
  if (OnCloseQuery) OnCloseQuery(this, canClose);
  return canClose;
}

void TKXForm::CloseIfAllowed() {
  if (!StoreEntryBeforeClosing() || !CloseQuery()) return;
  OnCloseQuery = nullptr;
  close();
}

void TKXForm::CloseAsAccepted() {
  if (StorePendingEntry(this)) CloseIfAllowed();
}

// What the user typed into a document's window goes into the document before the close
// questions ask whether it has unsaved work, on every way out. An entry its control refuses
// keeps the window open for the user to correct it.
bool TKXForm::StoreEntryBeforeClosing() { return !ShowsDocument(this) || StorePendingEntry(this); }

void TKXForm::closeEvent(QCloseEvent* event) {
  if (!StoreEntryBeforeClosing() || !CloseQuery()) {
    event->ignore();
    return;
  }
  TCloseAction action = caFree;
  if (OnClose) OnClose(this, action);
  switch (action) {
    case caNone:
      event->ignore();
      return;
    case caMinimize:
      event->ignore();
      showMinimized();
      return;
    case caHide:
      event->accept();
      return;
    case caFree:
      event->accept();
      UnregisterWindow();
      deleteLater();
      return;
  }
}

void TKXForm::CloseChildWindows() {
  std::vector<TKXForm*> children;
  for (int i = 0; i < KXLBasedApplication->GetNumChildWnd4Parent(this); ++i) {
    children.push_back(KXLBasedApplication->GetChildWindow4Parent(this, i));
  }
  std::for_each(children.rbegin(), children.rend(), [](TKXForm* child) { child->close(); });
}

void TKXForm::UnregisterWindow() {
  if (!KXLBasedApplication || unregistered_) return;
  unregistered_ = true;
  CloseChildWindows();
  ProcessEventsLocally();
  TakeFocusFromClosingForm(this);
  KXLBasedApplication->DeleteWnd(this);
  CallHook(Globals->OnWindowChanged, this);
}

void TKXForm::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Activate();
}

void TKXForm::Activate() {
  unregistered_ = false;
  if (KXLBasedApplication) {
    if (isModal()) KXLBasedApplication->InsertModalWnd(this, KXLBasedApplication->GetActiveWindow());
    KXLBasedApplication->ChangeActiveWnd(this);
  }
  CallHook(Globals->OnWindowChanged, this);
  CallHook(Globals->OnDataChanged, this);
}
