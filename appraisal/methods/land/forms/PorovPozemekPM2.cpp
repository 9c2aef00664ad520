/*
 * Runs the dialog that edits one comparable parcel: its price, area, unit price, description,
 * photo and eight coefficients with their reasons. Fields are tied to the record by their
 * Reference; a typed number goes to the comparable-parcel rules, and ReadDerived then brings the
 * computed results back to the screen. SetContext follows construction and supplies the main frame
 * and the previous parcel. The stepping buttons swap the record inside the same window. Pending
 * input is committed before the record is checked, left or copied, and closing makes the main
 * frame recompute its averages.
 */
#include "appraisal/methods/land/forms/PorovPozemekPM2.h"

#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/KXFormModal.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/image/KXImage.h"
#include "framework/controls/image/PictureMatrix.h"
#include "framework/controls/labels/KXLabel.h"
#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "core/time/KXDateTime.h"
#include "appraisal/document/options/OptionGroups.h"
#include "framework/editor/ChapterEditor.h"
#include "framework/editor/KXRichText.h"
#include "appraisal/document/comparables/ComparableServices.h"
#include "appraisal/document/comparables/ComparablesDatabaseClasses.h"
#include "appraisal/methods/comparison/forms/ComparableAppraisalOf.h"
#include "appraisal/methods/land/ComparableParcels.h"
#include "appraisal/methods/land/LandCard.h"
#include "appraisal/methods/land/forms/LandSheetRows.h"
#include "appraisal/methods/land/forms/PozemkyPMMainFrame.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "platform/rtl/text/FormatSettings.h"
#include "platform/rtl/text/NumberFormat.h"

#include <QFont>
#include <QGuiApplication>
#include <QScreen>

#include <string>

namespace {

// The text-stack context of the land valuation's texts.
constexpr std::uint16_t kParcelDialogTextContext = 205;
constexpr std::int32_t kParcelDialogInternalDpi = 2400;
constexpr int kParcelDialogMargin = 10;
constexpr int kParcelDialogWidth = 940;
constexpr int kParcelDialogCaption = 170;
constexpr int kParcelDialogRow = 28;
constexpr int kParcelDialogEditHeight = 22;

// One row of the coefficient table. The item is the record's field and also the ending of the
// control names: "KRC" gives KXLabelKRC, KXDoubleEditKRC and KXStringEditKRC, and its reason is
// stored under "KRC popis". A maximum of 0 means that no upper limit is set on the field.
struct ParcelDialogCoefficient {
  const char* item;
  const char* label;
  const char* labelHint;
  const char* fieldHint;
  double maximum;
};

// KRC alone has a maximum, 1. The ranges in the other hints are tooltips and set no limit: KMP
// advises 0,8 to 1,2, but MaxValue is left alone.
const ParcelDialogCoefficient kParcelDialogCoefficients[8] = {
    {"KRC", "KRC - redukce pramene ceny:",
     "Zahrnuje vliv situace na trhu s nemovitostmi, typu vlastnictví, věrohodnosti zdroje."_cp,
     "Rozpětí zpravidla 0,7 až 1,0"_cp, 1},
    {"KMP", "KMP - velikost pozemku:",
     "Zahrnuje vliv skutečnosti, že u pozemku s nižší výměrou je zpravidla o něco vzšší jednotková cena než u "
     "pozemku většího."_cp,
     "Rozpětí zpravidla 0,8 až 1,2"_cp, 0},
    {"KPP", "KPP - poloha pozemku:", "Zahrnuje vliv polohy konkrétního pozemku."_cp, "Rozpětí zpravidla 0,8 až 1,9"_cp,
     0},
    {"KDD", "KDD - dopravní dostupnost:"_cp, "Zahrnuje vliv přístupu k pozemku, možnosti parkování v blízkém okolí."_cp,
     "Rozpětí zpravidla 0,8 až 1,3"_cp, 0},
    {"KMZ", "KMZ - možnost zastavění pozemku:"_cp,
     "Zahrnuje vliv možnosti ev. vyššího využití pozemku v souladu s územně plánovací dokumnetací."_cp,
     "Rozpětí zpravidla 1,0 až 1,5"_cp, 0},
    {"KIV", "KIV - intenzita využití pozemku:"_cp,
     "Zahrnuje vliv stupně plošného zastavění pozemku, počtu podlaží objektu na pozemku."_cp,
     "Rozpětí zpravidla 0,5 až 1,5"_cp, 0},
    {"KVP", "KVP - vybavenost pozemku:",
     "Zahrnuje vliv inženýrských sítí přivedených na pozemek resp. k pozemku s možností napojení."_cp,
     "Rozpětí zpravidla 0,4 až 2,0"_cp, 0},
    {"KUV", "KUV - úvaha zpracovatele ocenění:"_cp,
     "Zahrnuje vliv věcných práv k nemovitostem, vztahu nemovitosti ke katastru, zajištění přístupu, dalšího "
     "subjektivního posouzení."_cp,
     "Rozpětí zpravidla 0,5 až 1,5"_cp, 0},
};

// A null name is for plain captions that no code looks up later.
TKXLabel* ParcelDialogLabel(QWidget* parent, const char* name, const char* text, int left, int top, int width,
                            bool bold = false) {
  auto* label = new TKXLabel(parent);
  if (name) label->setObjectName(name);
  label->SetText(text);
  if (bold) {
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
  }
  label->setGeometry(left, top, width, 18);
  return label;
}

template <class Edit>
Edit* ParcelDialogEdit(QWidget* parent, const char* name, const char* reference, int left, int top, int width) {
  auto* edit = new Edit(parent);
  edit->setObjectName(name);
  edit->Reference = reference;
  edit->setGeometry(left, top, width, kParcelDialogEditHeight);
  return edit;
}

// The field is 120 wide, so a unit label placed at left + 126 stands 6 pixels to its right.
TKXDoubleEdit* ParcelDialogNumber(QWidget* parent, const char* name, const char* reference, int left, int top,
                                  int decimals, bool emptyAllowed) {
  auto* edit = ParcelDialogEdit<TKXDoubleEdit>(parent, name, reference, left, top, 120);
  edit->DecimalPlaces = decimals;
  edit->DecimalPlacesFixed = true;
  edit->allowedNaN = emptyAllowed;
  return edit;
}

TKXButton* ParcelDialogButton(QWidget* parent, const char* name, const char* caption, int left, int top, int width) {
  auto* button = new TKXButton(parent);
  button->setObjectName(name);
  button->SetCaption(caption);
  button->setGeometry(left, top, width, 26);
  return button;
}

// Callers pass c_str() of the returned temporary, which is valid only until the end of that
// statement; the pointer must not be kept.
std::string ParcelDialogName(const char* prefix, const char* item) { return std::string(prefix) + item; }

}  // namespace

// The order matters: BuildLayout creates the controls that BindHandlers looks up by name, and both
// come before Loaded.
TFPorovPozemekPM2::TFPorovPozemekPM2(QWidget* owner) : TKXForm(owner) {
  setObjectName("FPorovPozemekPM2");
  BuildLayout();
  BindHandlers();
  Loaded();
  // Stepping stays off until SetContext or MoveTo has found the record's position in the list.
  for (const char* name : {"PrevButton", "NextButton"}) Button(name)->setEnabled(false);
  // Uses the size that BuildCoefficients set. With 1920 available pixels from 0 and a width of
  // 940, the left edge is 959 - 469 = 490.
  if (QScreen* screen = QGuiApplication::primaryScreen()) move(screen->availableGeometry().center() - rect().center());
}

TFPorovPozemekPM2::~TFPorovPozemekPM2() = default;

// These lookups give null when no child has that name and type, and callers use the result
// unchecked. Renaming a control in the layout therefore means changing its lookups too.
TKXButton* TFPorovPozemekPM2::Button(const char* name) const { return findChild<TKXButton*>(name); }
TKXDoubleEdit* TFPorovPozemekPM2::Edit(const char* name) const { return findChild<TKXDoubleEdit*>(name); }
TKXLabel* TFPorovPozemekPM2::Label(const char* name) const { return findChild<TKXLabel*>(name); }

void TFPorovPozemekPM2::BuildLayout() {
  const int m = kParcelDialogMargin;
  ParcelDialogButton(this, "PrevButton", "Předcházející položka"_cp, m, m, 170);
  ParcelDialogButton(this, "NextButton", "Následující položka"_cp, m + 176, m, 170);
  ParcelDialogButton(this, "AddToDPN", "Přidat srovnávací pozemek do databáze"_cp, m + 400, m, 300);
  ParcelDialogButton(this, "KXButton1", "OK", kParcelDialogWidth - m - 100, m, 100);

  const int field = m + kParcelDialogCaption;
  int top = 50;
  ParcelDialogLabel(this, nullptr, "Název / lokalita:"_cp, m, top + 3, kParcelDialogCaption);
  ParcelDialogEdit<TKXStringEdit>(this, "KXStringEdit1", "Nazev", field, top, 400);
  // Price, area and unit price get the rows at 78, 106 and 134. They may be left empty, and the
  // price is shown without decimals.
  const std::tuple<const char*, const char*, const char*, const char*, int> numbers[3] = {
      {"KXDoubleEdit2", "Realiz_cena", "Cena:", "Kč"_cp, 0},
      {"KXDoubleEdit3", "Vymera", "Výměra:"_cp, "m2", 2},
      {"KXDoubleEdit4", "Realiz_jedn_cena", "Jednotková cena:"_cp, "Kč/m2"_cp, 2}};
  for (const auto& [name, path, caption, unit, decimals] : numbers) {
    top += kParcelDialogRow;
    ParcelDialogLabel(this, nullptr, caption, m, top + 3, kParcelDialogCaption);
    ParcelDialogNumber(this, name, path, field, top, decimals, true);
    ParcelDialogLabel(this, nullptr, unit, field + 126, top + 3, 60);
  }
  top += kParcelDialogRow;
  ParcelDialogLabel(this, nullptr, "Koeficient Kc:", m, top + 3, kParcelDialogCaption);
  // This label and KXLabel11 below start empty; ReadDerived fills them by name.
  ParcelDialogLabel(this, "KXLabel24", "", field, top + 3, 120);
  top += kParcelDialogRow;
  ParcelDialogLabel(this, nullptr, "Upravená jednotková cena:"_cp, m, top + 3, kParcelDialogCaption);
  ParcelDialogLabel(this, "KXLabel11", "", field, top + 3, 120);
  ParcelDialogLabel(this, nullptr, "Kč/m2"_cp, field + 126, top + 3, 60);
  top += kParcelDialogRow;
  ParcelDialogLabel(this, nullptr, "Parcelní číslo:"_cp, m, top + 3, kParcelDialogCaption);
  ParcelDialogEdit<TKXStringEdit>(this, "KXStringEdit2", "PC", field, top, 200);
  top += kParcelDialogRow;
  ParcelDialogLabel(this, nullptr, "Zdroj:", m, top + 3, kParcelDialogCaption);
  ParcelDialogEdit<TKXStringEdit>(this, "KXStringEdit3", "Realitni portal", field, top, 400)->SetReadOnly(true);
  top += kParcelDialogRow + 4;
  ParcelDialogLabel(this, nullptr, "Popis pozemku, jeho zasíťování (zhodnocení kladů a záporů)"_cp, m, top, 500);
  QWidget* description = MakeChapterEditor(this, this, "Popis", kParcelDialogTextContext);
  description->setGeometry(m, top + 20, 580, 110);
  // The text control inside the editor may be missing, so it is named only when found.
  if (TKXRichText* text = ChapterEditorText(description)) text->setObjectName("KXRichText1");

  photo_ = new TKXImage(this);
  photo_->setObjectName("KXImage1");
  photo_->Reference = "Main foto";
  // With field at 180, the photo starts at 610 and is 320 wide, ending at 930, one margin from the
  // right edge.
  photo_->setGeometry(field + 430, 50, kParcelDialogWidth - field - 430 - m, 220);
  // Here top is 278, and the description editor runs from 298 to 408, so the coefficients start at
  // 418.
  BuildCoefficients(top + 140);
}

// Lays out everything below the description from one running top and finally sets the window's
// height. Starting at 418, the eight rows run from 442 to 650, the last editor ends at 832 and the
// window becomes 842 high. A further table row moves all that follows down by 26.
void TFPorovPozemekPM2::BuildCoefficients(int top) {
  const int m = kParcelDialogMargin;
  ParcelDialogLabel(this, nullptr,
                    "Koeficienty vyjadřující předpokládaný cenový vztah mezi srovnávacím a oceňovaným pozemkem"_cp, m,
                    top, 800, true);
  top += 24;
  constexpr int labelWidth = 240;
  for (const ParcelDialogCoefficient& coefficient : kParcelDialogCoefficients) {
    TKXLabel* label = ParcelDialogLabel(this, ParcelDialogName("KXLabel", coefficient.item).c_str(), coefficient.label,
                                        m, top + 3, labelWidth);
    label->setToolTip(AnsiToQString(coefficient.labelHint));
    auto* value = ParcelDialogEdit<TKXDoubleEdit>(this, ParcelDialogName("KXDoubleEdit", coefficient.item).c_str(),
                                                  coefficient.item, m + labelWidth, top, 70);
    value->DecimalPlaces = 2;
    value->DecimalPlacesFixed = true;
    value->allowedNaN = true;
    // Zero stands for no limit and must not reach MaxValue as a real maximum.
    if (coefficient.maximum > 0) value->MaxValue = coefficient.maximum;
    value->setToolTip(AnsiToQString(coefficient.fieldHint));
    const std::string reason = std::string(coefficient.item) + " popis";
    auto* text = ParcelDialogEdit<TKXStringEdit>(this, ParcelDialogName("KXStringEdit", coefficient.item).c_str(), "",
                                                 m + labelWidth + 80, top, kParcelDialogWidth - labelWidth - 80 - 2 * m);
    // The reference was passed empty above and is set here, because it is composed from the item's
    // name.
    text->Reference = reason.c_str();
    top += 26;
  }
  auto* note = ParcelDialogLabel(this, "KXLabelNote",
                                 "Jeví-li se v daném kritériu OCEŇOVANÝ pozemek cenově LEPŠÍ, je koeficient VĚTŠÍ než 1, "
                                 "jeví-li se HORŠÍ, je MENŠÍ než 1."_cp,
                                 m, top + 2, kParcelDialogWidth - 2 * m);
  note->setFixedHeight(18);
  top += 28;
  ParcelDialogButton(this, "PrevNem", "Převzít koeficienty z předchozí nemovitosti"_cp, m, top, 330);
  ParcelDialogButton(this, "PrevzitKoef", "Převzít zdůvodnění koeficientu Kc z popisu dílčích koeficientů"_cp, m + 340,
                     top, 460);
  top += 34;
  ParcelDialogLabel(this, nullptr, "Zdůvodnění koeficientu Kc:"_cp, m, top, 300);
  justificationEditor_ = MakeChapterEditor(this, this, "Zduvodneni KC", kParcelDialogTextContext);
  justificationEditor_->setGeometry(m, top + 20, kParcelDialogWidth - 2 * m, 100);
  // May be null; PrevzitKoefClick then does nothing.
  justification_ = ChapterEditorText(justificationEditor_);
  if (justification_) justification_->setObjectName("KXRichText2");
  resize(kParcelDialogWidth, top + 130);
}

void TFPorovPozemekPM2::BindHandlers() {
  Button("KXButton1")->OnClick = [this](TKXWinControl*) { KXButton1Click(); };
  Button("AddToDPN")->OnClick = [this](TKXWinControl*) { AddToDPNClick(); };
  Button("PrevButton")->OnClick = [this](TKXWinControl*) { PrevButtonClick(); };
  Button("NextButton")->OnClick = [this](TKXWinControl*) { NextButtonClick(); };
  Button("PrevNem")->OnClick = [this](TKXWinControl*) { PrevNemClick(); };
  Button("PrevzitKoef")->OnClick = [this](TKXWinControl*) { PrevzitKoefClick(); };
  // One handler serves the eight coefficients, since the computation takes the whole record and
  // does not need to know which field changed.
  for (const ParcelDialogCoefficient& coefficient : kParcelDialogCoefficients)
    Edit(ParcelDialogName("KXDoubleEdit", coefficient.item).c_str())->OnChangeData =
        [this](TKXDoubleEdit*, double, bool loaded) { KXDoubleEdit1ChangeData(loaded); };
  Edit("KXDoubleEdit2")->OnChangeData = [this](TKXDoubleEdit*, double, bool loaded) { KXDoubleEdit2ChangeData(loaded); };
  Edit("KXDoubleEdit3")->OnChangeData = [this](TKXDoubleEdit*, double, bool loaded) { KXDoubleEdit3ChangeData(loaded); };
  Edit("KXDoubleEdit4")->OnChangeData = [this](TKXDoubleEdit*, double, bool loaded) { KXDoubleEdit4ChangeData(loaded); };
  photo_->OnGetPictureMatrix = [](TKXImage*, TPictureMatrix& matrix) {
    TKXDataObject* bank = OptionGroup(ogBanky);
    TKXDataObject* program = OptionGroup(ogProgram);
    // The bank's internal setting wins over the program's DPI option. When it is off and the
    // program group is missing, the matrix keeps the resolution it came with.
    if (bank && bank->GetBool("BH.IsInterni"))
      matrix.Resolution = kParcelDialogInternalDpi;
    else if (program)
      matrix.Resolution = program->GetWord("DPI");
  };
  // The opener owns the dialog and frees it once it has read the modal result.
  OnClose = [this](TKXForm*, TCloseAction& action) {
    // This runs however the window is closed, so the averages are also brought up to date when the
    // user leaves without the OK button.
    FormClose();
    action = caHide;
  };
}

// Call this once the record is bound, because ReadDerived shows the totals of the current record.
// A null previous parcel disables taking over its coefficients; without a list the stepping
// buttons stay disabled as the constructor left them.
void TFPorovPozemekPM2::SetContext(TPozemkyPMMainFrame* frame, TKXDataObject* previous) {
  frame_ = frame;
  previous_ = previous;
  ReadDerived();
  if (list_) EnableStepping();
  Button("PrevNem")->setEnabled(previous_ != nullptr);
}

// Finds the record by identity, not by its contents, so two parcels with equal data are still told
// apart. Gives -1 without a list or when the record is not in it.
int TFPorovPozemekPM2::Position() const {
  for (int i = 0; list_ && i < list_->GetCount(); ++i)
    if (LandListRecord(list_, i) == Comparable()) return i;
  return -1;
}

// With three records, position 0 enables only the next button, 1 both and 2 only the previous one.
// Position -1 disables both, and the test for it comes before list_ is used.
void TFPorovPozemekPM2::EnableStepping() {
  const int position = Position();
  Button("PrevButton")->setEnabled(position > 0);
  Button("NextButton")->setEnabled(position >= 0 && position + 1 < list_->GetCount());
}

// Re-reads the fields and displays that the computations write. The total coefficient is a
// product of two-decimal factors and shows all four of its decimals.
void TFPorovPozemekPM2::ReadDerived() {
  for (const char* name : {"KXDoubleEdit2", "KXDoubleEdit3", "KXDoubleEdit4"}) Edit(name)->GetData();
  TKXDataObject* comparable = Comparable();
  // Without a record the two labels keep their last text.
  if (!comparable) return;
  Label("KXLabel24")->SetText(FloatToStrF(comparable->GetDouble("Kp"), ffFixed, 15, 4));
  // ffNumber groups the thousands of the price, while the coefficient above is shown with ffFixed
  // and no grouping.
  Label("KXLabel11")->SetText(FloatToStrF(comparable->GetDouble("Uprav_jedn_cena"), ffNumber, 15, 2));
}

void TFPorovPozemekPM2::KXDoubleEdit1ChangeData(bool fromLoaded) {
  // A value that was loaded rather than typed must not start a computation: ReadDerived itself
  // re-reads fields, and the results would be computed again from their own output.
  if (fromLoaded || !Comparable()) return;
  ComparableCoefficientChanged(*Comparable());
  ReadDerived();
}

void TFPorovPozemekPM2::KXDoubleEdit2ChangeData(bool fromLoaded) {
  if (fromLoaded || !Comparable()) return;
  ComparablePriceOrAreaChanged(*Comparable());
  ReadDerived();
}

// Price and area share one rule, so the area field goes through the price handler.
void TFPorovPozemekPM2::KXDoubleEdit3ChangeData(bool fromLoaded) { KXDoubleEdit2ChangeData(fromLoaded); }

void TFPorovPozemekPM2::KXDoubleEdit4ChangeData(bool fromLoaded) {
  if (fromLoaded || !Comparable()) return;
  // A typed unit price has a rule of its own, because here the unit price is the input.
  // ReadDerived then re-reads price, area and unit price together.
  ComparableUnitPriceTyped(*Comparable());
  ReadDerived();
}

// An empty message means that the parcel passed; without a record there is nothing to check and
// the answer is true.
bool TFPorovPozemekPM2::Validate() {
  const AnsiString message = Comparable() ? ValidateComparableParcel(*Comparable()) : AnsiString();
  if (message.empty()) return true;
  ShowMessageBox(message, "Chyba", MB_OK | MB_ICONERROR);
  return false;
}

void TFPorovPozemekPM2::KXButton1Click() {
  // The commit comes first so that the check sees the value still being typed. If either step
  // fails, the dialog stays open.
  if (!CommitActiveEdit(this) || !Validate()) return;
  // Set before close(), so that the result is in place when the closing handler runs.
  SetModalResult(1);
  close();
}

void TFPorovPozemekPM2::FormClose() {
  // Without this the averages would be computed without the value still being typed.
  CommitActiveEdit(this);
  if (frame_) frame_->RecomputeComparableAverages();
}

// Shows another record of the list in the same window. A position outside the list gives no record
// and changes nothing, and a refused edit keeps the current parcel on screen.
void TFPorovPozemekPM2::MoveTo(int position) {
  TKXDataObject* comparable = LandListRecord(list_, position);
  if (!comparable || !CommitActiveEdit(this)) return;
  // The commit above must come before this swap, since the typed value belongs to the parcel being
  // left. EnableStepping must come after it, since it looks up the position of the new record.
  SetDataObjects(comparable, nullptr);
  ReadDerived();
  const bool notFirst = position > 0;
  // The first parcel has no predecessor to take coefficients from.
  Button("PrevNem")->setEnabled(notFirst);
  EnableStepping();
}

void TFPorovPozemekPM2::NextButtonClick() {
  const int position = Position();
  if (!list_ || position < 0 || position + 1 >= list_->GetCount()) return;
  // The parcel being left becomes the previous one, which lets PrevNemClick work after a step
  // forward even if the dialog was opened without one.
  previous_ = Comparable();
  MoveTo(position + 1);
}

void TFPorovPozemekPM2::PrevButtonClick() {
  const int position = Position();
  if (!list_ || position <= 0) return;
  MoveTo(position - 1);
}

void TFPorovPozemekPM2::PrevNemClick() {
  // previous_ only decides whether the action is available; the takeover itself works from the
  // list and the current position.
  if (!previous_ || !list_) return;
  if (!TakeOverPreviousParcelCoefficients(list_, Position())) return;
  // The takeover writes to the record behind the fields, so the eight values and their reasons are
  // re-read before the totals are shown.
  for (const ParcelDialogCoefficient& coefficient : kParcelDialogCoefficients) {
    Edit(ParcelDialogName("KXDoubleEdit", coefficient.item).c_str())->GetData();
    findChild<TKXStringEdit*>(ParcelDialogName("KXStringEdit", coefficient.item).c_str())->GetData();
  }
  ReadDerived();
}

void TFPorovPozemekPM2::PrevzitKoefClick() {
  // The reasoning is composed from the record, so a coefficient or reason still being typed has to
  // be committed first.
  if (!justification_ || !Comparable() || !CommitActiveEdit(this)) return;
  justification_->InsertTextAtCP(ComparableParcelReasoning(*Comparable(), FormatSettings.DecimalSeparator));
  justification_->ChangeData(false);
}

void TFPorovPozemekPM2::AddToDPNClick() {
  TComparableServices* services = ComparableServicesWith(ComparableService::DatabaseCard);
  // Opened without a main frame, the dialog finds the appraisal through its own document context.
  TKXReview* review = frame_ ? frame_->Review() : FindDocumentContext(this);
  if (!services || !review || !Comparable() || !CommitActiveEdit(this)) return;
  // The card is a temporary copy that lives for this call: it is filled from the parcel and
  // edited, and then its values are taken back into the parcel.
  TKXDataClassObject card(&DC_DPN_ITEM);
  FillComparableParcelCard(card, *Comparable(), ComparableAppraisalOf(*review, false), Today());
  services->EditCard(card, 0);
  TakeBackComparableParcelCard(*Comparable(), card);
  // Binding the same record again refreshes the fields, because the card's values were written to
  // the record directly.
  SetDataObjects(Comparable(), nullptr);
  ReadDerived();
}
