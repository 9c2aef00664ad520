#pragma once

#include "framework/controls/KXCustomFrame.h"

#include "core/classes/KXBasic.h"
#include "appraisal/methods/cost/objects/HeaderRow.h"

#include <cstdint>
#include <functional>
#include <vector>

class TKXCheckBox;
class TKXLabel;
class TKXMethod;
class TKXPanel;
class TKXSelection;
class TKXStringEdit;

// The method header of a valued object: its name, part or title deed, method, variant and
// whether the method counts in the valuation, above the title of the method frame. It takes
// the pending method when it is made, and again in every handler while it has none.
class TFHeaderFrame : public TKXFrame {
  Q_OBJECT

 public:
  using SelectionHandler = std::function<void(TKXSelection* sender, std::int32_t value, bool fromLoaded)>;

  explicit TFHeaderFrame(QWidget* owner);
  ~TFHeaderFrame() override;

  // The title shows the caption, with the state of the building for a current state with a
  // separate future state; without a caption the title is hidden.
  void SetCaption(const char* caption, bool future, bool showName);
  void ArrangeControls();

  void MetSelectionSetParams(TKXSelection* sender);
  void MetSelectionChangeData(TKXSelection* sender, std::int32_t value, bool fromLoaded);
  void VarSelectionSetParams(TKXSelection* sender);
  void VarSelectionChangeData(TKXSelection* sender, std::int32_t value, bool fromLoaded);
  void LVSelectionSetParams(TKXSelection* sender);
  void LVSelectionEraseData(TKXSelection* sender);
  void UsedCheckBoxChangeData(TKXCheckBox* sender, bool value, bool fromLoaded);

  TKXMethod* Method();

  // Where the selections' changes go: the header's own handlers unless the window that holds
  // the header takes them.
  SelectionHandler OnVariantChange;
  SelectionHandler OnMethodChange;

  TKXLabel* TitleLabel() const { return title_; }
  TKXPanel* TitlePanel() const { return titlePanel_; }
  TKXLabel* MethodLabel() const { return methodLabel_; }
  TKXSelection* MethodChoice() const { return methodChoice_; }
  TKXLabel* VariantLabel() const { return variantLabel_; }
  TKXSelection* VariantChoice() const { return variantChoice_; }
  TKXLabel* PartLabel() const { return partLabel_; }
  TKXSelection* PartChoice() const { return partChoice_; }
  TKXCheckBox* UsedCheck() const { return used_; }
  TKXStringEdit* NameEdit() const { return nameEdit_; }
  TKXLabel* NameLabel() const { return nameLabel_; }

 private:
  void BuildControls();
  HeaderControls Places() const;
  void Apply(const HeaderControls& places);
  // The variants the selection offers: the descriptor's own table, or its variants that the
  // appraisal does not disable (id: the variant's place in the descriptor).
  const SelItem* VariantTable();
  // The place of the method's variant among the descriptor's variants.
  std::int32_t VariantPosition(TKXMethod* method) const;
  bool HasVariantToChoose();
  // The width the selection needs for its longest variant caption.
  int VariantTextWidth();

  TKXMethod* method_ = nullptr;
  bool showName_ = true;
  bool future_ = false;
  std::vector<SelItem> methodItems_;
  std::vector<SelItem> variantItems_;
  std::vector<AnsiString> partTexts_;
  std::vector<SelItem> partItems_;
  TKXPanel* titlePanel_ = nullptr;
  TKXLabel* title_ = nullptr;
  QWidget* body_ = nullptr;
  TKXLabel* nameLabel_ = nullptr;
  TKXStringEdit* nameEdit_ = nullptr;
  TKXLabel* methodLabel_ = nullptr;
  TKXSelection* methodChoice_ = nullptr;
  TKXLabel* variantLabel_ = nullptr;
  TKXSelection* variantChoice_ = nullptr;
  TKXLabel* partLabel_ = nullptr;
  TKXSelection* partChoice_ = nullptr;
  TKXCheckBox* used_ = nullptr;
};
