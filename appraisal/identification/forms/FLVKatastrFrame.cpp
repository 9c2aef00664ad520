/*
 * Edits a title deed's number and its place: region, district, municipality and cadastral area,
 * offered from the lexicon bound to the appraisal. Picking an upper level refills the list below
 * and takes its first entry, whose handler does the same one level further, until
 * KXSelection4ChangeData writes the area's names and figures. A typed area code works the other
 * way: SetAreaFromLexicon derives the levels above it and rebuilds their lists. Both ways share
 * tables_ and the frame's record, and a user's change ends in CopyAreaData, which passes the place
 * on. Handlers told that data is loading skip most of this, so opening a page does not rewrite the
 * place.
 */
#include "appraisal/identification/forms/FLVKatastrFrame.h"

#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXPanel.h"
#include "core/data/KXDataObject.h"
#include "core/text/Validators.h"
#include "framework/document/KXConfig.h"
#include "appraisal/identification/deeds/LexiconFill.h"
#include "appraisal/identification/records/TitleDeedDefaults.h"
#include "platform/lexicon/LexikonWrapper.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"

#include <utility>

namespace {

// Long lists of municipalities and areas are broken into columns of this many entries.
constexpr int kKatastrMenuColumn = 25;

constexpr int kKatastrMargin = 6;
constexpr int kKatastrCaption = 130;
constexpr int kKatastrChoiceWidth = 280;
constexpr int kKatastrCodeCaption = 130;
constexpr int kKatastrCodeWidth = 110;
constexpr int kKatastrGap = 16;
// The right-hand column starts at 6 + 130 + 280 + 16 = 432, and the frame is 432 + 130 + 110 + 6 =
// 678 wide.
constexpr int kKatastrCodeColumn = kKatastrMargin + kKatastrCaption + kKatastrChoiceWidth + kKatastrGap;
constexpr int kKatastrWidth = kKatastrCodeColumn + kKatastrCodeCaption + kKatastrCodeWidth + kKatastrMargin;

// One row is a control's height and a gap of 6.
int KatastrRow() { return DefaultControlHeight + 6; }

TKXPanel* KatastrPanel(QWidget* parent, const char* name) {
  auto* panel = new TKXPanel(parent);
  panel->setObjectName(name);
  panel->SetBevelOuter(bvNone);
  return panel;
}

// The caption is named after its control, so "KXSelection1" gets "KXSelection1Caption". It is 4
// pixels narrower than the room reserved, which keeps the text off the control.
void KatastrCaption(QWidget* parent, const char* name, const char* text, int x, int y, int width) {
  auto* label = new TKXLabel(parent);
  label->setObjectName(QString::fromLatin1(name) + "Caption");
  label->SetText(text);
  label->setGeometry(x, y, width - 4, DefaultControlHeight);
}

// Creates a caption and its control as a pair and ties the control to a field of the record by its
// reference. The control begins where the caption's room ends: at x 6 with a caption of 130 it
// stands at 136.
template <typename Control>
Control* KatastrControl(QWidget* parent, const char* name, const char* reference, const char* caption, int x, int y,
                        int captionWidth, int width) {
  KatastrCaption(parent, name, caption, x, y, captionWidth);
  auto* control = new Control(parent);
  control->setObjectName(name);
  control->Reference = reference;
  control->setGeometry(x + captionWidth, y, width, DefaultControlHeight);
  return control;
}

// A code or figure of the location in the right-hand column.
template <typename Control>
Control* KatastrCode(QWidget* parent, const char* name, const char* reference, const char* caption, int y) {
  return KatastrControl<Control>(parent, name, reference, caption, kKatastrCodeColumn, y, kKatastrCodeCaption,
                                 kKatastrCodeWidth);
}

// The type must match the width of the field in the record: the region and district are bytes, the
// municipality and area double words. A code missing from the list is left in the record instead
// of being reset, which lets a place the lexicon does not know survive the opening of the page.
TKXSelection* KatastrChoice(QWidget* parent, const char* name, const char* reference, const char* caption, int y,
                            TKXSelection::eSelectionIntType type, int breakCount) {
  auto* choice = KatastrControl<TKXSelection>(parent, name, reference, caption, kKatastrMargin, y, kKatastrCaption,
                                              kKatastrChoiceWidth);
  choice->IntType = type;
  choice->AutoWidth = false;
  choice->ResetData4Unknown = false;
  choice->MenuBreakCount = breakCount;
  return choice;
}

// Two pixels taller than an edit; in the deed row it is placed one pixel higher, so that both
// share a centre line.
TKXButton* KatastrButton(QWidget* parent, const char* name, const char* caption, int x, int y, int width) {
  auto* button = new TKXButton(parent);
  button->setObjectName(name);
  button->SetCaption(caption);
  button->setGeometry(x, y, width, DefaultControlHeight + 2);
  return button;
}

}  // namespace

// The panels nest: 1 holds 2, which holds the deed row (3) above the location (4). The build
// methods size the inner two, and the outer ones are then measured from them, so the sizing runs
// from the inside out. Handlers are connected before Loaded, so that loading already reaches them.
TFLVKatastrFrame::TFLVKatastrFrame(QWidget* owner) : TKXFrame(owner) {
  setObjectName("FLVKatastrFrame");
  KXPanel1 = KatastrPanel(this, "KXPanel1");
  KXPanel2 = KatastrPanel(KXPanel1, "KXPanel2");
  KXPanel3 = KatastrPanel(KXPanel2, "KXPanel3");
  KXPanel4 = KatastrPanel(KXPanel2, "KXPanel4");
  BuildDeedRow();
  BuildLocation();

  const int width = KXPanel4->width();
  KXPanel3->move(0, 0);
  KXPanel4->move(0, KXPanel3->height());
  KXPanel2->setGeometry(0, 0, width, KXPanel3->height() + KXPanel4->height());
  KXPanel1->setGeometry(0, 0, width, KXPanel2->height());
  resize(KXPanel1->size());

  ConnectHandlers();
  Loaded();
}

void TFLVKatastrFrame::BuildDeedRow() {
  KXStringEdit1 = KatastrControl<TKXStringEdit>(KXPanel3, "KXStringEdit1", "Nazev", "Číslo LV:"_cp, kKatastrMargin, 6,
                                                kKatastrCaption, 100);
  // Between the number and the map button, clear of both.
  constexpr int viewerLeft = kKatastrMargin + kKatastrCaption + 104;
  // The number's edit ends at 236 and this button starts at 240. Its width is 432 - 6 - 240 = 186,
  // so it ends at 426, 6 pixels short of the map button.
  KXButton3 = KatastrButton(KXPanel3, "KXButton3", "Vložit LV z nahlížení do KN"_cp, viewerLeft, 5,
                            kKatastrCodeColumn - kKatastrMargin - viewerLeft);
  KXButton3->setVisible(false);
  KXButton2 = KatastrButton(KXPanel3, "KXButton2", "Zobrazit katastrální mapu"_cp, kKatastrCodeColumn, 5,
                            kKatastrCodeCaption + kKatastrCodeWidth);
  KXPanel3->resize(kKatastrWidth, KatastrRow() + 8);
}

void TFLVKatastrFrame::BuildLocation() {
  // Each choice shares its row with its code on the right. The running y finally sets the panel's
  // height, from which the constructor sizes the frame, so a new row needs no other change.
  const int row = KatastrRow();
  int y = 4;
  KXSelection1 = KatastrChoice(KXPanel4, "KXSelection1", "Kraj", "Kraj:", y, TKXSelection::itByte, 0);
  KXStringEdit3 = KatastrCode<TKXStringEdit>(KXPanel4, "KXStringEdit3", "Kraj code", "Kód kraje:"_cp, y);
  y += row;
  KXSelection2 = KatastrChoice(KXPanel4, "KXSelection2", "Okres", "Okres:", y, TKXSelection::itByte, 0);
  KXStringEdit4 = KatastrCode<TKXStringEdit>(KXPanel4, "KXStringEdit4", "Okres code", "Kód okresu:"_cp, y);
  y += row;
  KXSelection3 =
      KatastrChoice(KXPanel4, "KXSelection3", "Obec", "Obec:", y, TKXSelection::itDWord, kKatastrMenuColumn);
  KXIntEdit1 = KatastrCode<TKXIntEdit>(KXPanel4, "KXIntEdit1", "Obec code", "Kód obce:"_cp, y);
  y += row;
  KXSelection4 = KatastrChoice(KXPanel4, "KXSelection4", "KU", "Katastrální území:"_cp, y, TKXSelection::itDWord,
                               kKatastrMenuColumn);
  KXIntEdit2 = KatastrCode<TKXIntEdit>(KXPanel4, "KXIntEdit2", "KU code", "Kód kú:"_cp, y);
  y += row;
  KXStringEdit2 = KatastrControl<TKXStringEdit>(KXPanel4, "KXStringEdit2", "Ulice", "Ulice:", kKatastrMargin, y,
                                                kKatastrCaption, 180);
  // Fits beside the street on the same row: the street ends at 316, this caption starts at 326 and
  // the edit runs from 362 to 416, level with the right edge of the choices above.
  KXStringEdit5 = KatastrControl<TKXStringEdit>(KXPanel4, "KXStringEdit5", "Cislo orientacni", "č.o:"_cp,
                                                kKatastrMargin + kKatastrCaption + 190, y, 36, 54);
  KXIntEdit3 = KatastrCode<TKXIntEdit>(KXPanel4, "KXIntEdit3", "Pocet obyvatel", "Počet obyvatel:"_cp, y);
  y += row;
  KXStringEdit7 = KatastrControl<TKXStringEdit>(KXPanel4, "KXStringEdit7", "PSC", "PSČ:"_cp, kKatastrMargin, y,
                                                kKatastrCaption, 80);
  KXStringEdit6 = KatastrCode<TKXStringEdit>(KXPanel4, "KXStringEdit6", "Demograficky vyvoj txt",
                                             "Demografický vývoj:"_cp, y);
  y += row;
  KXButton1 = KatastrButton(KXPanel4, "KXButton1", "Přidat LV z nahlížení do KN"_cp, kKatastrMargin + kKatastrCaption,
                            y, 200);
  KXButton1->setVisible(false);
  KXButton4 = KatastrButton(KXPanel4, "KXButton4", "Zobrazit katastrální mapu"_cp, kKatastrCodeColumn, y,
                            kKatastrCodeCaption + kKatastrCodeWidth);
  y += row;

  // A place the lexicon does not know (an extract's) keeps its names beside its codes: the
  // choices show them rather than "Neuvedeno".
  const std::pair<TKXSelection*, const char*> names[] = {
      {KXSelection1, "Kraj TXT"}, {KXSelection2, "Okres TXT"}, {KXSelection3, "Obec TXT"}, {KXSelection4, "KU TXT"}};
  for (const auto& [choice, name] : names) choice->UnlistedNameReference = name;
  for (TKXIntEdit* edit : {KXIntEdit1, KXIntEdit2, KXIntEdit3}) edit->IntType = itDWord;
  // The population may be unknown, so its edit accepts an empty figure.
  KXIntEdit3->allowedNaN = true;
  // These are display only, filled from the lexicon. The area's code is left out on purpose:
  // typing it is the second way to choose the place.
  for (QWidget* shown : std::initializer_list<QWidget*>{KXStringEdit3, KXStringEdit4, KXIntEdit1, KXIntEdit3,
                                                        KXStringEdit6})
    shown->setEnabled(false);
  KXPanel4->resize(kKatastrWidth, y + 4);
}

void TFLVKatastrFrame::ConnectHandlers() {
  KXStringEdit1->OnChangeData = [this](TKXStringEdit* s, const char* v, bool l) { KXStringEdit1ChangeData(s, v, l); };
  KXStringEdit1->OnValidate = [this](TKXStringEdit* s, const char* v, TKXString& m, bool& r) {
    KXStringEdit1Validate(s, v, m, r);
  };
  KXSelection1->OnSetParams = [this](TKXSelection* s) { KXSelection1SetParams(s); };
  KXSelection2->OnSetParams = [this](TKXSelection* s) { KXSelection2SetParams(s); };
  KXSelection3->OnSetParams = [this](TKXSelection* s) { KXSelection3SetParams(s); };
  KXSelection4->OnSetParams = [this](TKXSelection* s) { KXSelection4SetParams(s); };
  // A list is read from the lexicon each time it opens: data loaded into the program while the
  // page stands open are offered at once.
  for (TKXSelection* choice : {KXSelection1, KXSelection2, KXSelection3, KXSelection4}) choice->AlwaysSetParams = true;
  // Choosing the place again, at any level or by typing its area's code, takes the figures of
  // the day, even where it is the place already chosen.
  for (TKXSelection* choice : {KXSelection1, KXSelection2, KXSelection3, KXSelection4}) choice->AlwaysChange = true;
  KXIntEdit2->AlwaysChange = true;
  for (const AreaLevel level : {alRegion, alDistrict, alMunicipality, alArea}) {
    // Runs before the choice changes. Picking the value already shown would otherwise start the
    // cascade and move the deed to the first area below that level. If RetakeChosenPlace handles
    // the pick, the ordinary change is refused; if it cannot, the pick goes on as any other.
    ChoiceOf(level)->OnCanChange = [this, level](TKXSelection* choice, std::int32_t value, bool& canChange) {
      if (value == choice->GetCurrentValue() && RetakeChosenPlace(level)) canChange = false;
    };
  }
  KXSelection1->OnChangeData = [this](TKXSelection* s, std::int32_t v, bool l) { KXSelection1ChangeData(s, v, l); };
  KXSelection2->OnChangeData = [this](TKXSelection* s, std::int32_t v, bool l) { KXSelection2ChangeData(s, v, l); };
  KXSelection3->OnChangeData = [this](TKXSelection* s, std::int32_t v, bool l) { KXSelection3ChangeData(s, v, l); };
  KXSelection4->OnChangeData = [this](TKXSelection* s, std::int32_t v, bool l) { KXSelection4ChangeData(s, v, l); };
  KXIntEdit2->OnChangeData = [this](TKXIntEdit* s, std::int32_t v, bool l) { KXIntEdit2ChangeData(s, v, l); };
  KXIntEdit2->OnValidate = [this](TKXIntEdit* s, std::int32_t v, TKXString& m, bool& r) {
    KXIntEdit2Validate(s, v, m, r);
  };
  // Street, house number and postcode share one handler, since the sole consequence of typing them
  // is that the address is passed on.
  KXStringEdit2->OnChangeData = [this](TKXStringEdit* s, const char* v, bool l) { KXStringEdit2ChangeData(s, v, l); };
  KXStringEdit5->OnChangeData = [this](TKXStringEdit* s, const char* v, bool l) { KXStringEdit2ChangeData(s, v, l); };
  // The postcode typed belongs to the address as the street does: the deeds take it with it.
  KXStringEdit7->OnChangeData = [this](TKXStringEdit* s, const char* v, bool l) { KXStringEdit2ChangeData(s, v, l); };
}

// Null when the frame has no document context or its lexicon is not bound; callers must test for
// it and then leave the place alone.
TCOMILexikonT* TFLVKatastrFrame::FrameLexicon() {
  TKXReview* appraisal = FindDocumentContext(this);
  if (!appraisal || !appraisal->Lexikon().IsBound()) return nullptr;
  return &appraisal->Lexikon();
}

TKXSelection* TFLVKatastrFrame::ChoiceOf(AreaLevel level) const {
  // Indexed by AreaLevel, so the order here, in the text tables and in tables_ must follow the
  // enumeration from region to area.
  static constexpr std::array<TKXSelection* TFLVKatastrFrame::*, 4> kChoices = {
      &TFLVKatastrFrame::KXSelection1, &TFLVKatastrFrame::KXSelection2, &TFLVKatastrFrame::KXSelection3,
      &TFLVKatastrFrame::KXSelection4};
  return this->*kChoices[level];
}

// Sets the text for an empty list along with the rows, replacing whatever reason LexiconForLevel
// left there earlier. tables_ keeps the rows alive, and KXSelection2ChangeData reads the
// district's name from them.
void TFLVKatastrFrame::GiveTable(AreaLevel level, AreaChoiceTable table) {
  static constexpr std::array<const char*, 4> kNothingKnown = {
      "Lexikon obcí neobsahuje žádný kraj."_cp, "Lexikon obcí neobsahuje okresy zvoleného kraje."_cp,
      "Lexikon obcí neobsahuje obce zvoleného okresu."_cp,
      "Lexikon obcí neobsahuje katastrální území zvolené obce."_cp};
  TKXSelection* choice = ChoiceOf(level);
  choice->EmptyListText = kNothingKnown[level];
  // The choice takes the new rows before the old ones go.
  choice->SetParams(table.Items());
  tables_[level] = std::move(table);
}

// Without a lexicon, or before the level above is chosen, the list stays empty and its menu says why.
TCOMILexikonT* TFLVKatastrFrame::LexiconForLevel(AreaLevel level, bool upperChosen) {
  static constexpr std::array<const char*, 4> kChooseAbove = {"", "Nejprve zvolte kraj."_cp,
                                                              "Nejprve zvolte kraj a okres."_cp,
                                                              "Nejprve zvolte obec."_cp};
  // A missing lexicon is reported before a missing upper level, as choosing one would not help
  // without it. In either case null tells the caller to give no table.
  TCOMILexikonT* lexikon = FrameLexicon();
  if (!lexikon) {
    ChoiceOf(level)->EmptyListText = "Lexikon obcí není k dispozici."_cp;
    return nullptr;
  }
  // Having no record counts like having no upper level. The rows are taken away as well, so that
  // those of an earlier region or municipality are not offered.
  if (!upperChosen || !GetDataObject()) {
    ChoiceOf(level)->EmptyListText = kChooseAbove[level];
    ChoiceOf(level)->SetParams(nullptr);
    return nullptr;
  }
  return lexikon;
}

// A level the lexicon lists nothing for leaves no place of an earlier choice below the levels
// chosen: the record lies in the chosen region or district, in no municipality or area, and
// keeps no code, name or figure of the place it was in before.
void TFLVKatastrFrame::TakeFirstOrForget(AreaLevel level) {
  TKXSelection* choice = ChoiceOf(level);
  const std::int32_t first = choice->GetFirstId();
  // Either value means that the list has no entry. Otherwise SetFirst selects the first one as a
  // user's change, and the handler of that level carries the cascade on.
  if (first != -1 && std::uint32_t(first) != kSelItemEnd) {
    choice->SetFirst(false);
    return;
  }
  TKXDataObject* record = GetDataObject();
  TCOMILexikonT* lexikon = FrameLexicon();
  if (!record || !lexikon) return;
  // Everything above the empty level stays chosen. For an empty municipality list the level is 2,
  // so the record keeps region and district (1), and the loop below empties just the area list.
  // The list of the level itself was already replaced by the caller.
  WritePlaceWithoutArea(*lexikon, *record, ChosenDownTo(level - 1));
  for (int below = level + 1; below <= alArea; ++below) ChoiceOf(AreaLevel(below))->SetParams(nullptr);
  for (TKXWinControl* control : std::initializer_list<TKXWinControl*>{
           KXSelection2, KXSelection3, KXSelection4, KXStringEdit3, KXStringEdit4, KXIntEdit1, KXIntEdit2, KXIntEdit3,
           KXStringEdit6, KXStringEdit7})
    control->GetData();
  // The cascade stops here and does not reach KXSelection4ChangeData, which would have passed the
  // place on.
  CopyAreaData();
}

// A region, district, municipality or area picked again where the record's area lies: the place
// stays as chosen, rather than the first area below the level, and takes the figures of the day as
// its area's code typed again does. The place is the same, so what the cadastre verified of the
// deeds stays verified. A record without such an area chooses the level as any other.
bool TFLVKatastrFrame::RetakeChosenPlace(AreaLevel level) {
  TKXDataObject* record = GetDataObject();
  TCOMILexikonT* lexikon = FrameLexicon();
  // Picking the area again asks for the same agreement as picking its municipality: the record's
  // area has to lie within the levels above it. For the other levels the record need only agree
  // down to the level picked.
  const ChosenDownTo within = level == alArea ? ChosenDownTo::municipality : ChosenDownTo(level);
  if (!record || !lexikon || !RecordAreaLiesInItsLevels(*lexikon, *record, within)) return false;
  const DWORD area = record->GetDword("KU");
  // Rewrites the levels and lists from the area, then runs the area's handler as for a user's
  // change, so that the figures are taken anew and passed on.
  SetAreaFromLexicon(FindDocumentContext(this), *record, area);
  KXSelection4ChangeData(KXSelection4, std::int32_t(area), false);
  // The caller refuses the change to the choice, which therefore does not announce it; the hook
  // tells the program that the data changed.
  CallHook(Globals->OnDataChanged, KXSelection4);
  return true;
}

void TFLVKatastrFrame::KXSelection1SetParams(TKXSelection*) {
  // Regions have nothing above them, so the upper level counts as chosen.
  if (TCOMILexikonT* lexikon = LexiconForLevel(alRegion, true))
    GiveTable(alRegion, AreaChoiceTable::Regions(*lexikon));
}

void TFLVKatastrFrame::KXSelection2SetParams(TKXSelection*) {
  TKXDataObject* record = GetDataObject();
  // Zero stands for no region chosen, and a missing record is treated the same way.
  const BYTE kraj = record ? record->GetByte("Kraj") : 0;
  if (TCOMILexikonT* lexikon = LexiconForLevel(alDistrict, kraj != 0))
    GiveTable(alDistrict, AreaChoiceTable::Districts(*lexikon, kraj));
}

void TFLVKatastrFrame::KXSelection3SetParams(TKXSelection*) {
  TKXDataObject* record = GetDataObject();
  const BYTE kraj = record ? record->GetByte("Kraj") : 0;
  // A region other than zero implies that there is a record, so reading the district from it below
  // is sound.
  if (TCOMILexikonT* lexikon = LexiconForLevel(alMunicipality, kraj != 0))
    GiveTable(alMunicipality, AreaChoiceTable::Municipalities(*lexikon, kraj, record->GetByte("Okres")));
}

void TFLVKatastrFrame::KXSelection4SetParams(TKXSelection*) {
  TKXDataObject* record = GetDataObject();
  const DWORD obec = record ? record->GetDword("Obec") : 0;
  if (TCOMILexikonT* lexikon = LexiconForLevel(alArea, obec != 0))
    GiveTable(alArea, AreaChoiceTable::CadastralAreas(*lexikon, obec, true));
}

// Starts the cascade at the top: the districts of the new region are listed and the first one is
// taken, or the lower levels are forgotten.
void TFLVKatastrFrame::KXSelection1ChangeData(TKXSelection*, std::int32_t value, bool fromLoaded) {
  TKXDataObject* record = GetDataObject();
  TCOMILexikonT* lexikon = FrameLexicon();
  if (fromLoaded || !record || !lexikon) return;
  GiveTable(alDistrict, AreaChoiceTable::Districts(*lexikon, BYTE(value)));
  TakeFirstOrForget(alDistrict);
  // Written after the cascade, so that the code is that of the picked region whichever way the
  // lower levels went.
  record->SetString("Kraj code", KrajCode(BYTE(value)));
  KXStringEdit3->GetData();
}

void TFLVKatastrFrame::KXSelection2ChangeData(TKXSelection*, std::int32_t value, bool fromLoaded) {
  TKXDataObject* record = GetDataObject();
  TCOMILexikonT* lexikon = FrameLexicon();
  if (fromLoaded || !record || !lexikon) return;
  // The name comes from the district table given last. On a cascade from the region that is the
  // new region's table, because GiveTable ran before the first entry was taken. A value not in the
  // table gives an empty name.
  const char* name = tables_[alDistrict].TextOf(value);
  record->SetString("Okres TXT", name ? name : "");
  GiveTable(alMunicipality, AreaChoiceTable::Municipalities(*lexikon, record->GetByte("Kraj"), BYTE(value)));
  TakeFirstOrForget(alMunicipality);
}

void TFLVKatastrFrame::KXSelection3ChangeData(TKXSelection*, std::int32_t value, bool fromLoaded) {
  TKXDataObject* record = GetDataObject();
  TCOMILexikonT* lexikon = FrameLexicon();
  if (fromLoaded || !record || !lexikon) return;
  // Compares the old municipality code with the new one, so it must run before the next line
  // overwrites the old code.
  ForgetPostcodeOnMove(*record, record->GetDword("Obec code"), DWORD(value));
  record->SetDword("Obec code", DWORD(value));
  KXIntEdit1->GetData();
  GiveTable(alArea, AreaChoiceTable::CadastralAreas(*lexikon, DWORD(value), false));
  TakeFirstOrForget(alArea);
}

// All ways of choosing an area end here: the cascade, a direct pick, a place picked again and a
// typed code, the last two by calling it directly. While loading, it still writes the code and
// names but goes no further.
void TFLVKatastrFrame::KXSelection4ChangeData(TKXSelection*, std::int32_t value, bool fromLoaded) {
  TKXDataObject* record = GetDataObject();
  if (value == -1 || !record) return;
  record->SetDword("KU code", DWORD(value));
  KXIntEdit2->GetData();
  TCOMILexikonT* lexikon = FrameLexicon();
  // Without a lexicon, or for an area it does not know, the code is written and the figures stay
  // as they were; nothing is passed on.
  if (!lexikon || !WriteChosenAreaNames(*lexikon, *record, DWORD(value))) return;
  // The population and its trend are those of the day the place was chosen, which the report
  // prints too: opening the appraisal on a later day, when the lexicon counts differently, shows
  // them as they were. Choosing the place again takes the figures of the new day.
  if (fromLoaded) return;
  WriteChosenAreaDetails(*lexikon, *record);
  // WriteChosenAreaDetails writes to the record, so the controls showing those fields are read
  // again before the place is passed on.
  for (TKXWinControl* control : std::initializer_list<TKXWinControl*>{KXIntEdit3, KXStringEdit6, KXStringEdit3,
                                                                      KXStringEdit4, KXIntEdit1, KXStringEdit7})
    control->GetData();
  CopyAreaData();
}

void TFLVKatastrFrame::KXIntEdit2ChangeData(TKXIntEdit*, std::int32_t value, bool fromLoaded) {
  TKXDataObject* record = GetDataObject();
  TCOMILexikonT* lexikon = FrameLexicon();
  // Both 0 and -1 stand for no code entered; the place then stays as it is.
  if (value == 0 || value == -1 || !record || !lexikon) return;
  // SelectKU moves the lexicon to the area, and get_ValidData tells whether it was found. This
  // applies to the check in KXIntEdit2Validate too.
  lexikon->SelectKU(DWORD(value));
  if (!lexikon->get_ValidData()) {
    // The placeholder area a new record starts in was typed by nobody: a lexicon that lacks it
    // is no news for the user opening the page.
    if (!fromLoaded || DWORD(value) != titledeed::kPlaceholderCadastralArea)
      ShowMessageBox(lexikon->get_ErrorMessage(), "Upozornění"_cp, MB_OK | MB_ICONINFORMATION);
    return;
  }
  // Done while loading as well, so that the lists match the stored area. The figures of the day
  // are taken only for a code the user typed.
  SetAreaFromLexicon(FindDocumentContext(this), *record, DWORD(value));
  // Relies on the call above having read KXSelection4 again: its current value is by now the typed
  // area, not the previous one.
  if (!fromLoaded) KXSelection4ChangeData(KXSelection4, KXSelection4->GetCurrentValue(), false);
}

void TFLVKatastrFrame::KXIntEdit2Validate(TKXIntEdit*, std::int32_t value, TKXString& message, bool& result) {
  TCOMILexikonT* lexikon = FrameLexicon();
  // An empty code is accepted, and so is any code when there is no lexicon to check it against.
  if (value == 0 || value == -1 || !lexikon) return;
  lexikon->SelectKU(DWORD(value));
  if (lexikon->get_ValidData()) return;
  message = TKXString(lexikon->get_ErrorMessage());
  result = false;
}

void TFLVKatastrFrame::KXStringEdit1Validate(TKXStringEdit*, const char* value, TKXString& message, bool& result) {
  TKXString reason;
  // On refusal the reason says what is wrong with the number; it is put on a line of its own below
  // the general message.
  if (ValidateNonZeroString(value, reason)) return;
  message = TKXString(AnsiString("Chybně zadané číslo listu vlastnictví. \r\n"_cp) + reason.c_str());
  result = false;
}

void TFLVKatastrFrame::KXStringEdit1ChangeData(TKXStringEdit*, const char*, bool fromLoaded) {
  if (!fromLoaded) CopyAreaData();
}

void TFLVKatastrFrame::KXStringEdit2ChangeData(TKXStringEdit*, const char*, bool fromLoaded) {
  if (!fromLoaded) CopyAreaData();
}

// Fills the levels above an area from its code alone. WriteAreaLevels writes them to the target
// and returns them, and the three dependent lists are built from what it returned. The controls
// read the frame's own record, which both callers here pass as the target.
void TFLVKatastrFrame::SetAreaFromLexicon(TKXReview* appraisal, TKXDataObject& target, DWORD kodKU) {
  if (!appraisal || !appraisal->Lexikon().IsBound()) return;
  TCOMILexikonT& lexikon = appraisal->Lexikon();
  const AreaLevels levels = WriteAreaLevels(lexikon, target, kodKU);
  GiveTable(alDistrict, AreaChoiceTable::Districts(lexikon, levels.kraj));
  GiveTable(alMunicipality, AreaChoiceTable::Municipalities(lexikon, levels.kraj, levels.okres));
  GiveTable(alArea, AreaChoiceTable::CadastralAreas(lexikon, levels.obec, false));
  // Read after the new lists are in place, so that a choice finds its value among the rows.
  for (TKXWinControl* control : std::initializer_list<TKXWinControl*>{
           KXSelection1, KXSelection2, KXSelection3, KXSelection4, KXStringEdit3, KXStringEdit4, KXIntEdit1})
    control->GetData();
}

// Brings lists and controls in line with a record whose place was set elsewhere. It takes the
// levels as the record holds them and writes nothing to it itself. The region list is not rebuilt,
// since it depends on the lexicon alone.
void TFLVKatastrFrame::RefreshSelections(TKXReview* appraisal, TKXDataObject& record) {
  if (!appraisal || !appraisal->Lexikon().IsBound()) return;
  TCOMILexikonT& lexikon = appraisal->Lexikon();
  const BYTE kraj = record.GetByte("Kraj");
  GiveTable(alDistrict, AreaChoiceTable::Districts(lexikon, kraj));
  GiveTable(alMunicipality, AreaChoiceTable::Municipalities(lexikon, kraj, record.GetByte("Okres")));
  GiveTable(alArea, AreaChoiceTable::CadastralAreas(lexikon, record.GetDword("Obec"), false));
  for (TKXWinControl* control : std::initializer_list<TKXWinControl*>{KXSelection1, KXSelection2, KXSelection3,
                                                                      KXSelection4, KXStringEdit3, KXStringEdit4,
                                                                      KXIntEdit1, KXIntEdit2})
    control->GetData();
}

void TFLVKatastrFrame::CopyAreaData() {
  // The leading :: picks the free function, as the plain name would find this method. Without a
  // record there is nothing to pass on.
  if (TKXDataObject* record = GetDataObject()) ::CopyAreaData(*record, IdentRecord, EditsOneDeed);
}
