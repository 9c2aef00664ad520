/*
 * Builds and runs the two-part header over a method frame: a title panel, and below it a row of
 * controls bound to the data by their Reference keys. Method() supplies the method that the
 * handlers work on, and the item tables, row layout and used flag follow from it. A choice of
 * method or variant goes through a replaceable OnMethodChange or OnVariantChange to the default
 * handler, which updates the method state and then lays the row out again. The tables handed to
 * the selections live in member vectors, because their entries hold raw text pointers that must
 * outlast the handler that filled them.
 */
#include "appraisal/methods/cost/forms/HeaderFrame.h"

#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXPanel.h"
#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "appraisal/document/methodology/MethodologyRegistry.h"
#include "appraisal/document/methodology/PropertyTypeRules.h"
#include "framework/document/KXConfig.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "appraisal/review/model/Posudek.h"
#include "appraisal/review/model/PosudekMethod.h"
#include "appraisal/review/model/PosudekObject.h"
#include "appraisal/review/model/PendingValuation.h"

#include <QFont>
#include <QFontMetrics>

#include <algorithm>

namespace {

constexpr int kHeaderTitleHeight = 26;
constexpr int kHeaderBodyHeight = 64;
constexpr int kHeaderWidth = 860;
// Where "Použít v ocenění" stands while the name is shown: after the longest row.
constexpr int kHeaderUsedLeft = 700;
// A selection's box keeps room for its arrow beside the text.
constexpr int kHeaderChoiceArrowRoom = 36;

TKXLabel* HeaderLabel(QWidget* parent, const char* name, const char* text, int x, int width) {
  auto* label = new TKXLabel(parent);
  label->setObjectName(name);
  label->SetText(text);
  label->SetTransparent(true);
  label->setGeometry(x, 4, width, DefaultControlHeight);
  return label;
}

TKXSelection* HeaderSelection(QWidget* parent, const char* name, const char* reference,
                              TKXSelection::eSelectionIntType type, int x, int width) {
  auto* choice = new TKXSelection(parent);
  choice->setObjectName(name);
  choice->Reference = reference;
  choice->IntType = type;
  choice->AutoWidth = false;
  choice->setGeometry(x, 2, width, DefaultControlHeight);
  return choice;
}

// Uses isHidden, the widget's own flag. isVisible would also be false while the parent window is
// not on screen, so a layout made before the first show would lose the controls.
HeaderPlace PlaceOf(const QWidget* widget) {
  return HeaderPlace{widget->x(), widget->y(), widget->width(), widget->height(), !widget->isHidden()};
}

// The height in the place is ignored and the widget keeps its own; a layout can move, widen, show
// or hide a control but not make it taller.
void PlaceWidget(QWidget* widget, const HeaderPlace& place) {
  widget->setGeometry(place.left, place.top, place.width, widget->height());
  widget->setVisible(place.visible);
}

// Closes a selection table. The loops here stop at kSelItemEnd rather than at a count, so a table
// without this entry would be read past its end.
SelItem HeaderEnd() { return SelItem{kSelItemEnd, nullptr, nullptr, kSelItemNoImage}; }

}  // namespace

// The handlers are assigned before Loaded(), so a change raised from there already finds them.
// Layout comes last, when the controls exist and the method has been looked for.
TFHeaderFrame::TFHeaderFrame(QWidget* owner) : TKXFrame(owner), method_(TakePendingMethod()) {
  setObjectName("FHeaderFrame");
  BuildControls();
  OnVariantChange = [this](TKXSelection* s, std::int32_t v, bool l) { VarSelectionChangeData(s, v, l); };
  OnMethodChange = [this](TKXSelection* s, std::int32_t v, bool l) { MetSelectionChangeData(s, v, l); };
  Loaded();
  ArrangeControls();
}

TFHeaderFrame::~TFHeaderFrame() = default;

void TFHeaderFrame::BuildControls() {
  titlePanel_ = new TKXPanel(this);
  titlePanel_->setObjectName("TitlePanel");
  titlePanel_->SetBevelOuter(bvNone);
  titlePanel_->setGeometry(0, 0, kHeaderWidth, kHeaderTitleHeight);
  title_ = HeaderLabel(titlePanel_, "TitleLabel", "Porovnávací metoda - současný stav"_cp, 8, 600);
  QFont bold = title_->font();
  bold.setBold(true);
  bold.setPointSize(bold.pointSize() + 2);
  title_->setFont(bold);

  body_ = new QWidget(this);
  body_->setObjectName("HeaderBody");
  body_->setGeometry(0, kHeaderTitleHeight, kHeaderWidth, kHeaderBodyHeight);
  nameLabel_ = HeaderLabel(body_, "NameLabel", "Název:"_cp, 8, 52);
  nameEdit_ = new TKXStringEdit(body_);
  nameEdit_->setObjectName("NameEdit");
  nameEdit_->Reference = "Name";
  nameEdit_->setGeometry(70, 2, 420, DefaultControlHeight);
  partLabel_ = HeaderLabel(body_, "LVLabel", "Část/LV:"_cp, 510, 58);
  // The part is stored as a double word because its value is the part's own id; method and variant
  // are stored as words because they are positions in a list.
  partChoice_ = HeaderSelection(body_, "LVSelection", "Part index", TKXSelection::itDWord, 578, 220);
  methodLabel_ = HeaderLabel(body_, "MetLabel", "Metoda:", 8, 52);
  methodChoice_ = HeaderSelection(body_, "MetSelection", "Method index", TKXSelection::itWord, 70, 230);
  // The variant's label and selection start at x 0 as a placeholder; ArrangeControls lays out the
  // row afterwards.
  variantLabel_ = HeaderLabel(body_, "VarLabel", "Varianta:", 0, 58);
  variantChoice_ = HeaderSelection(body_, "VarSelection", "Variant index", TKXSelection::itWord, 0, 220);
  used_ = new TKXCheckBox(body_);
  used_->setObjectName("UsedCheckBox");
  used_->Reference = "Is used";
  used_->SetText("Použít v ocenění"_cp);
  used_->setGeometry(kHeaderUsedLeft, 2, 140, DefaultControlHeight);
  used_->hide();
  resize(kHeaderWidth, kHeaderTitleHeight + kHeaderBodyHeight);

  // The lambdas look up OnMethodChange and OnVariantChange when a change arrives, not now, so a
  // window that holds the header can replace them later. An empty handler means the change is
  // ignored.
  methodChoice_->OnSetParams = [this](TKXSelection* s) { MetSelectionSetParams(s); };
  methodChoice_->OnChangeData = [this](TKXSelection* s, std::int32_t v, bool l) {
    if (OnMethodChange) OnMethodChange(s, v, l);
  };
  variantChoice_->OnSetParams = [this](TKXSelection* s) { VarSelectionSetParams(s); };
  variantChoice_->OnChangeData = [this](TKXSelection* s, std::int32_t v, bool l) {
    if (OnVariantChange) OnVariantChange(s, v, l);
  };
  partChoice_->OnSetParams = [this](TKXSelection* s) { LVSelectionSetParams(s); };
  used_->OnChangeData = [this](TKXCheckBox* s, bool v, bool l) { UsedCheckBoxChangeData(s, v, l); };
}

// Asks for the pending method again on each call until there is one, then keeps it until
// MetSelectionChangeData replaces it. The result can still be null, so callers check it.
TKXMethod* TFHeaderFrame::Method() {
  if (!method_) method_ = TakePendingMethod();
  return method_;
}

// The panel's visibility and showName_ are set before ArrangeControls, which reads both. A null
// caption leaves the old title text in the hidden panel.
void TFHeaderFrame::SetCaption(const char* caption, bool future, bool showName) {
  showName_ = showName;
  future_ = future;
  titlePanel_->setVisible(caption != nullptr);
  if (caption) {
    AnsiString text = caption;
    TKXReview* review = Method() ? Method()->GetDocument() : FindDocumentContext(this);
    // The state is added just for building state class 3: "Porovnávací metoda" with future false
    // becomes "Porovnávací metoda - stávající stav". Without a review the caption stays as given.
    if (review && BuildingStateClass(review->GetRootData().GetDword("Titulni strana.Typ stavby")) == 3)
      text += future ? " - budoucí stav"_cp : " - stávající stav"_cp;
    title_->SetText(text);
  }
  ArrangeControls();
}

HeaderControls TFHeaderFrame::Places() const {
  // The places are matched by position and all have the same type, so this order must follow the
  // members of HeaderControls. A swapped pair would still compile and exchange two controls.
  return HeaderControls{PlaceOf(nameLabel_),     PlaceOf(nameEdit_),   PlaceOf(methodLabel_),
                        PlaceOf(methodChoice_),  PlaceOf(variantLabel_), PlaceOf(variantChoice_),
                        PlaceOf(partLabel_),     PlaceOf(partChoice_), PlaceOf(used_)};
}

void TFHeaderFrame::Apply(const HeaderControls& places) {
  PlaceWidget(nameLabel_, places.nameLabel);
  PlaceWidget(nameEdit_, places.nameEdit);
  PlaceWidget(methodLabel_, places.methodLabel);
  PlaceWidget(methodChoice_, places.methodChoice);
  PlaceWidget(variantLabel_, places.variantLabel);
  PlaceWidget(variantChoice_, places.variantChoice);
  PlaceWidget(partLabel_, places.partLabel);
  PlaceWidget(partChoice_, places.partChoice);
  PlaceWidget(used_, places.used);
}

// Gathers what the layout depends on, lets ArrangeHeaderRow change the places, then applies them.
// It starts from where the controls stand now, so a place the layout leaves alone keeps its value
// from the previous call. It must run again whenever the method, variant, title or name display
// changes.
void TFHeaderFrame::ArrangeControls() {
  TKXMethod* method = Method();
  TKXReview* review = method ? method->GetDocument() : FindDocumentContext(this);
  HeaderState state;
  state.showName = showName_;
  state.hasMethod = method != nullptr;
  state.methodCount = method && method->GetObject() ? method->GetObject()->MethodCount() : 0;
  state.partsDivided = review && review->GetRootData().GetByte("Titulni strana.Druh casti") != 0;
  state.alwaysUsed = method && method->GetDescriptor() && method->GetDescriptor()->alwaysTakesPart;
  state.variantToChoose = method && HasVariantToChoose();
  // The text is measured only when there is a variant to choose; otherwise the width passed on is
  // 0.
  state.variantTextWidth = state.variantToChoose ? VariantTextWidth() : 0;
  HeaderControls places = Places();
  ArrangeHeaderRow(places, state);
  Apply(places);
  // A method that always takes part gets its box ticked here. Other methods keep the state the box
  // already has.
  if (state.hasMethod && state.alwaysUsed) used_->SetChecked(true);
  // The body closes up when the title is hidden: with the title, 26 high, it starts at y 26 and
  // the frame is 90 high; without it, at y 0 and 64 high.
  body_->move(0, titlePanel_->isHidden() ? 0 : titlePanel_->height());
  resize(width(), body_->y() + kHeaderBodyHeight);
}

void TFHeaderFrame::MetSelectionSetParams(TKXSelection* sender) {
  methodItems_.clear();
  TKXMethod* method = Method();
  TKXObject* object = method ? method->GetObject() : nullptr;
  for (std::uint16_t i = 0; object && i < object->MethodCount(); ++i) {
    TKXMethodDesc* descriptor = object->GetMethod(i)->GetDescriptor();
    // The id is the method's position in the object, which MetSelectionChangeData passes back to
    // GetMethod. A method without a descriptor still gets a row, with empty text, so it can be
    // chosen.
    methodItems_.push_back(SelItem{i, descriptor ? descriptor->caption : "", nullptr, kSelItemNoImage});
  }
  methodItems_.push_back(HeaderEnd());
  sender->SetParams(methodItems_.data());
}

// method_ is switched first because VariantPosition and VariantTable start from it. The new
// method's variant index is then stored before the selection is refreshed; refreshing earlier
// would show the index left by the previous method. A negative value changes nothing, and a
// position with no method keeps the current one.
void TFHeaderFrame::MetSelectionChangeData(TKXSelection*, std::int32_t value, bool) {
  TKXMethod* method = Method();
  TKXObject* object = method ? method->GetObject() : nullptr;
  if (!object || value < 0) return;
  if (TKXMethod* chosen = object->GetMethod(std::uint16_t(value))) method_ = chosen;
  if (TKXDataObject* data = GetDataObject()) data->SetWord("Variant index", std::uint16_t(VariantPosition(method_)));
  variantChoice_->UpdateParams();
  variantChoice_->GetData();
  ArrangeControls();
}

// A descriptor's own table is returned as it is, without the check for disabled variants.
// Otherwise the table is rebuilt in variantItems_, which the next call refills. With no descriptor
// it holds just the end entry.
const SelItem* TFHeaderFrame::VariantTable() {
  TKXMethod* method = Method();
  TKXMethodDesc* descriptor = method ? method->GetDescriptor() : nullptr;
  if (descriptor && descriptor->VariantItems()) return descriptor->VariantItems();
  variantItems_.clear();
  TKXReview* review = method ? method->GetDocument() : nullptr;
  for (std::size_t i = 0; descriptor && i < descriptor->variants.size(); ++i) {
    const TKXMVariant* variant = descriptor->variants[i];
    if (review && review->IsVariantDisabled(variant, descriptor->method)) continue;
    // A slot that names no caption of its own offers the variant's.
    const char* caption = i < descriptor->captions.size() ? descriptor->captions[i] : nullptr;
    if (!caption) caption = variant->caption;
    // The id is the place in the descriptor, not the row in the list. With variants 0, 1 and 2 and
    // variant 1 disabled, the ids are 0 and 2, and choosing the second row gives 2, which
    // VarSelectionChangeData uses directly as an index.
    variantItems_.push_back(SelItem{std::uint32_t(i), caption, nullptr, kSelItemNoImage});
  }
  variantItems_.push_back(HeaderEnd());
  return variantItems_.data();
}

// Compares pointers, so the method must hold the very variant object listed in its descriptor. No
// match gives 0, the same answer as for the first variant.
std::int32_t TFHeaderFrame::VariantPosition(TKXMethod* method) const {
  TKXMethodDesc* descriptor = method ? method->GetDescriptor() : nullptr;
  for (std::size_t i = 0; descriptor && i < descriptor->variants.size(); ++i)
    if (descriptor->variants[i] == method->GetVariant()) return std::int32_t(i);
  return 0;
}

// A single offered variant already counts as a choice; only a missing or empty table does not.
bool TFHeaderFrame::HasVariantToChoose() {
  const SelItem* table = VariantTable();
  return table && table[0].id != kSelItemEnd;
}

// Measures with the selection's own font and adds room for the arrow: a widest caption of 150
// pixels gives 186. If no entry has a text with width, the result is 0, without the arrow room.
int TFHeaderFrame::VariantTextWidth() {
  const QFontMetrics metrics(variantChoice_->font());
  int widest = 0;
  for (const SelItem* item = VariantTable(); item && item->id != kSelItemEnd; ++item)
    if (item->text) widest = std::max(widest, metrics.horizontalAdvance(AnsiToQString(item->text)));
  return widest ? widest + kHeaderChoiceArrowRoom : 0;
}

void TFHeaderFrame::VarSelectionSetParams(TKXSelection* sender) { sender->SetParams(VariantTable()); }

void TFHeaderFrame::VarSelectionChangeData(TKXSelection* sender, std::int32_t value, bool fromLoaded) {
  // A value arriving from loading is not a user's choice, so it must not set the method's variant.
  if (fromLoaded) return;
  TKXMethod* method = Method();
  TKXMethodDesc* descriptor = method ? method->GetDescriptor() : nullptr;
  if (!descriptor) return;
  TKXDataObject* data = GetDataObject();
  // An empty index is replaced by 0 in the data and the selection reads it back; value is set to
  // match, so the first variant is also the one given to the method below.
  if (data && is_NaN(data->GetWord("Variant index"))) {
    data->SetWord("Variant index", 0);
    sender->GetData();
    value = 0;
  }
  // The sign is tested before the cast, since a negative value would turn into a huge index. A
  // value outside the range leaves the variant as it was, but the row is still laid out.
  if (value >= 0 && std::size_t(value) < descriptor->variants.size()) method->SetVariant(descriptor->variants[value]);
  ArrangeControls();
}

void TFHeaderFrame::LVSelectionSetParams(TKXSelection* sender) {
  partTexts_.clear();
  partItems_.clear();
  TKXMethod* method = Method();
  TKXReview* review = method ? method->GetDocument() : FindDocumentContext(this);
  TKXList* parts = review ? review->GetRootData().GetList("Titulni strana.Casti") : nullptr;
  const std::uint16_t count = parts ? parts->GetCount() : 0;
  // The entries below keep c_str() pointers into these strings. Reserving for the full count stops
  // push_back from moving the strings while the table is being filled.
  partTexts_.reserve(count);
  for (std::uint16_t i = 0; i < count; ++i) {
    auto* part = dynamic_cast<TKXDataObject*>(parts->GetItem(i));
    if (!part) continue;
    partTexts_.push_back(part->GetString("Nazev casti").c_str());
    // The id is the part's own number from the data, so the stored choice does not depend on the
    // part's position in the list. List items that are not data objects are skipped.
    partItems_.push_back(SelItem{part->GetDword("Id casti"), partTexts_.back().c_str(), nullptr, kSelItemNoImage});
  }
  // The choice for all parts is added even when there are no parts. Two parts give four entries:
  // the parts, this one and the end.
  partItems_.push_back(SelItem{kAllParts, "Pro všechny části"_cp, nullptr, kSelItemNoImage});
  partItems_.push_back(HeaderEnd());
  sender->SetParams(partItems_.data());
}

// The entries go before the strings, as they point into them.
void TFHeaderFrame::LVSelectionEraseData(TKXSelection*) {
  partItems_.clear();
  partTexts_.clear();
}

// The flag saying whether the change came from loading is ignored, so a loaded value reaches the
// method just as a click does.
void TFHeaderFrame::UsedCheckBoxChangeData(TKXCheckBox*, bool value, bool) {
  if (TKXMethod* method = Method()) method->SetTakesPart(value);
}
