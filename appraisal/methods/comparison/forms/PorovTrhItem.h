#pragma once

#include "framework/controls/KXForm.h"

#include <QPointer>

#include <cstdint>
#include <functional>

class TKXButton;
class TKXDoubleEdit;
class TKXImage;
class TKXLabel;
class TKXList;
class TKXMemo;
class TKXReview;
class TKXRichText;
class TKXScrollBox;
class TKXSelection;
class TKXSheet;
class TKXStringEdit;
struct ComparableWindowLayout;
struct TBankComparison;

// What the comparison frame gives the comparable window: the frame itself (the window closes
// when it goes), its comparison rules and its recomputation of the method.
struct TPorovTrhItemFrame {
  QWidget* frame = nullptr;
  const TBankComparison* rules = nullptr;
  std::function<void()> recalculate;
};

// "Zadání porovnatelné nemovitosti": one comparable of the market comparison (the form's data
// object) with its areas, price, coefficients and justification. It steps through the
// comparables list it is given and recomputes the method through its frame when it closes.
class TFPorovTrhItem : public TKXForm {
  Q_OBJECT

 public:
  // The comparable must have been handed over by SetNextFormData.
  explicit TFPorovTrhItem(QWidget* owner = nullptr);
  ~TFPorovTrhItem() override;

  void SetComparables(TKXList* comparables) { comparables_ = comparables; }
  TKXList* Comparables() const { return comparables_; }
  // The subject code and the flag are the caller's; the window reads the appraisal's own.
  void Setup(std::uint16_t subjectCode, std::uint8_t kind, TPorovTrhItemFrame frame, int flag, bool previous);
  // Closes without recomputing the method: the comparable or its frame is going.
  void CloseDetached();
  // Gives the name field the focus once the pending events of showing the window are done.
  void FocusName();
  TKXDataObject* Comparable() const { return GetDataObject(); }

  void FormResize();
  void FormClose();
  void KCDoubleEditChangeData(double value, bool fromLoaded);
  void KXDoubleEdit4ChangeData(double value, bool fromLoaded);
  void KXDoubleEdit1ChangeData(double value, bool fromLoaded);
  void KXDoubleEdit7ChangeData(double value, bool fromLoaded);
  void KXDoubleEdit3ChangeData(double value, bool fromLoaded);
  void KXStringEdit1ChangeData(bool fromLoaded);
  void KXStringEdit2ChangeData(const char* value, bool fromLoaded);
  void KXStringEdit4ChangeData(const char* value, bool fromLoaded);
  void KXStringEdit5ChangeData(const char* value, bool fromLoaded);
  void KXRichText3ChangeData(bool fromLoaded);
  void KXSheet1DataChanged();
  void KXButton1Click();
  void KXButton2Click();
  void KXButton3Click();
  void DetailButtonClick();
  void NextButtonClick();
  void PrevButtonClick();
  void PrevNemClick();

  std::uint8_t ComparisonKind() const { return kind_; }
  std::int16_t Methodology() const { return methodology_; }
  bool HasPreviousMarker() const { return previous_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildHeader(QWidget* content);
  void BuildProperty(QWidget* content);
  void BuildCoefficients(QWidget* content);
  void BuildButtons(QWidget* content);
  void BindHandlers();
  // The appraisal of the frame's window (or of this one); null without one.
  TKXReview* Review() const;
  // The appraisal's codes; zero without an appraisal.
  void ReadAppraisalCodes();
  void ApplyLayout(const ComparableWindowLayout& layout);
  // Stacks the visible property panels and places the coefficient part below them.
  void Arrange();
  int ShownPosition() const;
  void EnableStepping(int position);
  void RebindTo(TKXDataObject* comparable);
  // Shows the unit prices of the price and area in the disabled fields, which store them.
  // False when the area is no usable divisor.
  bool ShowUnitPrices(double price, double area);
  void CopyIntoValuo(const char* item, const char* value);

  TKXList* comparables_ = nullptr;
  QPointer<QWidget> frame_;
  const TBankComparison* rules_ = nullptr;
  std::function<void()> recalculate_;
  std::uint8_t kind_ = 0;
  std::uint16_t subject_ = 0;
  std::int16_t methodology_ = 0;
  bool previous_ = false;
  bool detached_ = false;
  // Arranging resizes the sheet, whose resizing arranges the window.
  bool arranging_ = false;

  TKXScrollBox* scrollBox_ = nullptr;
  QWidget* content_ = nullptr;
  TKXStringEdit* name_ = nullptr;
  TKXStringEdit* location_ = nullptr;
  TKXRichText* description_ = nullptr;
  TKXImage* photo_ = nullptr;
  QWidget* propertyPanel_ = nullptr;
  QWidget* layoutPanel_ = nullptr;
  QWidget* floorPanel_ = nullptr;
  QWidget* volumePanel_ = nullptr;
  QWidget* areaPanel_ = nullptr;
  QWidget* energyPanel_ = nullptr;
  QWidget* pricePanel_ = nullptr;
  QWidget* unitPricePanel_ = nullptr;
  TKXStringEdit* layout_ = nullptr;
  TKXStringEdit* buildingType_ = nullptr;
  TKXDoubleEdit* volume_ = nullptr;
  TKXDoubleEdit* land_ = nullptr;
  TKXDoubleEdit* area_ = nullptr;
  TKXLabel* areaLabel_ = nullptr;
  TKXDoubleEdit* unitPrice_ = nullptr;
  TKXDoubleEdit* adjustedPrice_ = nullptr;
  TKXLabel* unitPriceUnit_ = nullptr;
  TKXLabel* adjustedPriceUnit_ = nullptr;
  TKXDoubleEdit* price_ = nullptr;
  TKXSelection* energy_ = nullptr;
  TKXLabel* sheetCaption_ = nullptr;
  TKXSheet* sheet_ = nullptr;
  TKXMemo* coefficientNote_ = nullptr;
  TKXMemo* sizeNote_ = nullptr;
  TKXLabel* totalLabel_ = nullptr;
  TKXDoubleEdit* total_ = nullptr;
  TKXLabel* justificationLabel_ = nullptr;
  TKXRichText* justification_ = nullptr;
  TKXButton* justify_ = nullptr;
  TKXButton* takeOver_ = nullptr;
  TKXButton* detail_ = nullptr;
  TKXButton* card_ = nullptr;
  TKXButton* prev_ = nullptr;
  TKXButton* prev2_ = nullptr;
  TKXButton* next_ = nullptr;
  TKXButton* next2_ = nullptr;
  TKXButton* save_ = nullptr;
  TKXButton* save2_ = nullptr;
};

// What the program's main window does for the comparable windows: it places a new window in
// its work space as a child window of the form that holds the frame, and shows the printable
// card of a comparable, the template filled by its report engine over the appraisal and the
// record, as a document to look at. Until it installs them a window shows on its own and the
// card shows nothing.
struct PorovTrhItemServices {
  std::function<void(TKXForm* window, TKXForm* frameForm)> place;
  std::function<void(const char* templateName, TKXDataObject& record, TKXReview& review)> showCard;
};

void SetPorovTrhItemServices(PorovTrhItemServices services);
const PorovTrhItemServices& GetPorovTrhItemServices();

// Opens the window of the comparable at the row of the list, prepared for the frame's subject
// code and comparison kind, or brings forward the window already open on that comparable. With
// a caption the window reads the comparable's name, " - porovnatelná nemovitá věc - řádek " and
// the row counted from 1. Null when the row lies outside the list.
TFPorovTrhItem* OpenPorovTrhItem(TKXList* comparables, int row, std::uint16_t subjectCode, std::uint8_t kind,
                                 TPorovTrhItemFrame frame, bool withCaption);

// Close, without recomputing, the comparable window that shows the comparable, or every one
// that steps through the list: to be called before the comparable or the list is freed.
void ClosePorovTrhItemOf(const TKXDataObject* comparable);
void ClosePorovTrhItemsOfList(const TKXList* comparables);
