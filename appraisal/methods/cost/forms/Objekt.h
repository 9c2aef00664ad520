#pragma once

#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/KXForm.h"
#include "framework/controls/KXValuedObjectWindow.h"

#include <cstdint>
#include <functional>

class TFHeaderFrame;
class TKXButton;
class TKXMethod;
class TKXObject;
class TKXPanel;
class TKXSelection;

// The window of one valued object: a side bar, the method header and below it the frame of
// the chosen method's variant. It takes the pending object when it is made; frames inside find
// the object's appraisal through it, and the object's valuation is made for its method.
class TFObjekt : public TKXForm, public TKXReviewWindow, public TKXValuedObjectWindow {
  Q_OBJECT

 public:
  // The object the next object window takes; taking it clears it.
  static void SetPendingObject(TKXObject* object);

  explicit TFObjekt(QWidget* owner = nullptr);
  ~TFObjekt() override;

  TKXReview* GetReview() const override;
  TKXMethod* GetMethod() const override { return method_; }

  void FHeaderFrame1VarSelectionChangeData(TKXSelection* sender, std::int32_t value, bool fromLoaded);
  void FHeaderFrame1MetSelectionChangeData(TKXSelection* sender, std::int32_t value, bool fromLoaded);
  void dxSideBar1ItemClick(int tag);
  void FormCloseQuery(bool& canClose);
  void FormClose();

  // Refreshes the overview line that shows the object; set by the code that opens the window.
  std::function<void()> RefreshOverviewLine;

  TKXObject* GetObject() const { return object_; }
  TFHeaderFrame* Header() const { return header_; }
  QWidget* MethodFrame() const { return frame_; }
  TKXButton* CloseButton() const { return closeButton_; }
  TKXButton* ValuateButton() const { return valuateButton_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildSideBar();
  // The side bar takes the window's height; the header and the method frame the rest.
  void LayOut();
  void MakeMethodFrame(bool fromLoaded);
  void NameMethodInHeader();

  TKXObject* object_ = nullptr;
  TKXMethod* method_ = nullptr;
  TFHeaderFrame* header_ = nullptr;
  QWidget* frame_ = nullptr;
  TKXPanel* sideBar_ = nullptr;
  TKXPanel* mainPanel_ = nullptr;
  TKXButton* closeButton_ = nullptr;
  TKXButton* valuateButton_ = nullptr;
  bool loading_ = true;
};
