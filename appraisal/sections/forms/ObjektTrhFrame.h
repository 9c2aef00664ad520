#pragma once

#include "framework/controls/KXCustomFrame.h"
#include "framework/controls/panels/KXScrollBox.h"

#include "appraisal/document/methodology/MethodologyRegistry.h"

#include <QPointer>

#include <cstdint>

class TFHeaderFrame;
class TKXMethod;
class TKXSelection;

// The page of one valuation approach and state: the method header of the object that values
// the whole property in the approach's section, and below it the frame of the method's chosen
// variant, made anew whenever the variant changes. A variant without a frame leaves the header
// alone on the page.
class TFObjektTrhFrame : public TKXFrame {
  Q_OBJECT

 public:
  // The owner is the appraisal window, which holds the object's record for the next frame.
  explicit TFObjektTrhFrame(QWidget* owner);

  void VarSelectionChangeData(TKXSelection* sender, std::int32_t value, bool fromLoaded);

  TFHeaderFrame* Header() const { return header_; }
  QWidget* MethodFrame() const { return methodFrame_; }
  TKXMethod* CurrentMethod() const { return currentMethod_; }
  void SetCurrentMethod(TKXMethod* method) { currentMethod_ = method; }
  // Takes the room of the section the page lies on and follows it.
  void FitSection();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void LayOut();

  TFHeaderFrame* header_ = nullptr;
  TKXMethod* currentMethod_ = nullptr;
  QPointer<QWidget> methodFrame_;
  QPointer<TKXScrollBox> sectionBox_;
};

// The factories of the approach pages: the page of the approach and state, or its list of valued
// objects when the property is valued part by part there.
TWinControl* CreateCostCurrentPage(TForm* window, TWinControl* parent);
TWinControl* CreateCostFuturePage(TForm* window, TWinControl* parent);
TWinControl* CreateLandPage(TForm* window, TWinControl* parent);
TWinControl* CreateComparisonCurrentPage(TForm* window, TWinControl* parent);
TWinControl* CreateComparisonFuturePage(TForm* window, TWinControl* parent);
TWinControl* CreateYieldCurrentPage(TForm* window, TWinControl* parent);
TWinControl* CreateYieldFuturePage(TForm* window, TWinControl* parent);
