/*
 * Builds a form of check boxes bound to a data record: the current state, the future state and the
 * surroundings. One builder makes the rows of both states, whose data items differ just by a
 * suffix. The constructor creates all rows at once; SetupPropertyStateFrame later shows or hides
 * them for the subject and calls Relayout, which closes the gaps. Several boxes share one number
 * as its bits, so the exclusive groups and the copy button change the record itself and then have
 * the boxes fetch their state again.
 */
#include "appraisal/sections/forms/StavNemovitostiFrame.h"

#include "appraisal/sections/findings/PropertyStateRules.h"
#include "appraisal/sections/forms/FormRows.h"
#include "appraisal/sections/forms/PPTHEdit.h"
#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/labels/KXLabel.h"
#include "core/data/KXDataObject.h"
#include "framework/document/KXConfig.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

namespace {

constexpr int kStateCaptionWidth = 110;
constexpr int kStateWidth = 760;
// The surroundings' captions are longer.
constexpr int kSurroundingsCaptionWidth = 270;
// StateBoxes starts its boxes at 6 + 110 = 116; behind the wider caption they have to move by 270
// - 110 = 160, to 276.
constexpr int kSurroundingsShift = kSurroundingsCaptionWidth - kStateCaptionWidth;

// Indexed by state and appended to the item's name: "Druh vyuziti" holds the current state, "Druh
// vyuziti BS" the future one.
constexpr const char* kStateSuffix[2] = {"", " BS"};

// Boxes in one line, each as wide as its caption needs.
std::vector<TKXCheckBox*> StateBoxes(QWidget* row, const char* name, const AnsiString& reference, eCheckIntType type,
                                     std::initializer_list<std::pair<int, const char*>> boxes, int top = 0) {
  std::vector<TKXCheckBox*> made;
  int left = 6 + kStateCaptionWidth;
  for (const auto& [bit, caption] : boxes) {
    auto* box = new TKXCheckBox(row);
    // The bit keeps the names apart within a row, as in "LongUtility0" and "LongUtility10". Both
    // states use the same box names; just the row's name tells them apart.
    box->setObjectName(QString::fromLatin1(name) + QString::number(bit));
    box->Reference = reference;
    box->IntType = type;
    box->BitNr = bit;
    box->TextAlignment = taRight;
    box->SetText(caption);
    // A lone "/" gets a fixed 34 pixels. Other captions get their text width plus 24 for the box:
    // a text of 60 makes 84, and the next box starts 86 further right.
    const int width = caption[0] == '/' && caption[1] == 0 ? 34
                                                           : QFontMetrics(box->font()).horizontalAdvance(AnsiToQString(caption)) + 24;
    box->setGeometry(left, top, width, DefaultControlHeight);
    left += width + 2;
    made.push_back(box);
  }
  return made;
}

}  // namespace

TFStavNemovitostiFrame::TFStavNemovitostiFrame(QWidget* owner) : TKXFrame(owner) {
  setObjectName("FStavNemovitostiFrame");
  // The height of 10 is provisional; Relayout sets the real one at the end of the constructor.
  resize(kStateWidth + 12, 10);
  TFormRows rows(kStateCaptionWidth, kStateWidth);
  current_ = rows.Group(this, "CurrentState");
  CurrentHeading = rows.Heading("CurrentHeading", "Současný stav"_cp);
  BuildState(0, current_);
  FutureBlock = rows.Group(this, "FutureState");
  rows.Heading("FutureHeading", "Budoucí stav"_cp);
  // The button joins the heading's row, so it has to be made before BuildState adds further rows
  // to the block.
  CopyButton = new TKXButton(rows.CurrentRow());
  CopyButton->setObjectName("CopyButton");
  CopyButton->SetCaption("Převzít ze současného stavu"_cp);
  CopyButton->setGeometry(6 + kStateCaptionWidth, 0, 220, DefaultControlHeight);
  CopyButton->OnClick = [this](TKXWinControl*) { CopyCurrentState(); };
  HelpIcon = new TKXButton(rows.CurrentRow());
  HelpIcon->setObjectName("HelpIcon");
  HelpIcon->SetCaption("?");
  HelpIcon->setToolTip(AnsiToQString("Podmínky platnosti tržní hodnoty"_cp));
  // QRect::right() is x + width - 1, so the icon starts at 116 + 220 - 1 + 8 = 343.
  HelpIcon->setGeometry(CopyButton->geometry().right() + 8, 0, DefaultControlHeight, DefaultControlHeight);
  HelpIcon->OnClick = [this](TKXWinControl*) {
    if (TKXReview* appraisal = FindDocumentContext(this)) ShowLawTextFile(appraisal, "help004.rtf", "Inženýrské sítě"_cp);
  };
  BuildState(1, FutureBlock);
  BuildSurroundings();
  // Relayout goes through all three groups, so it must come after the surroundings are built.
  Relayout();
}

// Fills States[state] and its rows under the parent, which it returns. The short and the long
// utilities row edit the same item, "Druh pripojky", and are shown or hidden separately. Land use
// and utilities allow several ticks; the use allows one, through MakeExclusive.
QWidget* TFStavNemovitostiFrame::BuildState(int state, QWidget* parent) {
  StateRows& s = States[state];
  const AnsiString suffix = kStateSuffix[state];
  auto row = [&](const char* name, const char* caption) {
    QWidget* made = new QWidget(parent);
    // Rows of the future state get an "F", as in "UseRow" and "UseRowF".
    made->setObjectName(QString::fromLatin1(name) + (state ? "F" : ""));
    made->resize(kStateWidth + 12, DefaultControlHeight + 3);
    auto* label = new TKXLabel(made);
    label->SetText(caption);
    label->setGeometry(6, 0, kStateCaptionWidth - 4, DefaultControlHeight);
    return made;
  };
  s.landUse = row("LandUseRow", "Využití pozemků:"_cp);
  s.landUseBoxes = StateBoxes(s.landUse, "LandUse", "Vyuziti pozemku" + suffix, eCheckIntType::itByte,
                              {{0, "RD"}, {1, "byty"}, {2, "rekreační objekt"_cp}, {3, "výstavba individuální garáže"_cp}, {4, "jiné"_cp}});
  s.use = row("UseRow", "Využití:"_cp);
  s.useBoxes = StateBoxes(s.use, "Use", "Druh vyuziti" + suffix, eCheckIntType::itByte,
                          {{0, "bydlení"_cp}, {1, "pronájem"_cp}, {2, "podnikání"_cp}, {3, "bydl. a podnik"},
                           {4, "částečně obsazen"_cp}, {5, "volný objekt"_cp}});
  // The joined name is a temporary; MakeExclusive copies it before this statement ends, so the
  // handlers don't hold a dangling pointer.
  MakeExclusive(s.useBoxes, ("Druh vyuziti" + suffix).c_str(), kUseBits);
  s.shortUtilities = row("ShortUtilitiesRow", "Ing. sítě:"_cp);
  s.shortUtilityBoxes = StateBoxes(s.shortUtilities, "ShortUtility", "Druh pripojky" + suffix, eCheckIntType::itDword,
                                   {{0, "voda"}, {1, "kanalizace"}, {2, "plyn"}, {3, "elektro"}, {4, "telefon / dat. síť"_cp},
                                    {5, "zpevněný příjezd"_cp}});
  s.longUtilities = row("LongUtilitiesRow", "Ing. sítě:"_cp);
  // Twice the height, as this row holds two lines of boxes.
  s.longUtilities->resize(s.longUtilities->width(), 2 * (DefaultControlHeight + 3));
  // Each "/" box comes before the box of its utility and has that one's bit plus 10: 10 and 0 for
  // water, 13 and 3 for electricity. Bits above 7 don't fit a byte, hence the double word.
  s.longUtilityBoxes = StateBoxes(s.longUtilities, "LongUtility", "Druh pripojky" + suffix, eCheckIntType::itDword,
                                  {{10, "/"}, {0, "voda"}, {11, "/"}, {1, "kanalizace"}, {12, "/"}, {2, "plyn"}, {13, "/"}, {3, "elektro"}});
  const std::vector<TKXCheckBox*> rest =
      StateBoxes(s.longUtilities, "LongUtility", "Druh pripojky" + suffix, eCheckIntType::itDword,
                 {{4, "telefon / dat. síť"_cp}, {5, "zpevněná komunikace"_cp}}, DefaultControlHeight + 3);
  // The second line joins the same vector, so that RefreshFuture reaches its boxes too.
  s.longUtilityBoxes.insert(s.longUtilityBoxes.end(), rest.begin(), rest.end());
  auto* note = new TKXLabel(s.longUtilities);
  note->SetText("(veřejná / vlastní)"_cp);
  note->setGeometry(rest.back()->geometry().right() + 12, DefaultControlHeight + 3, 150, DefaultControlHeight);
  return parent;
}

// The surroundings are stored once, without a state suffix, and so hold for both states.
void TFStavNemovitostiFrame::BuildSurroundings() {
  TFormRows rows(kSurroundingsCaptionWidth, kStateWidth);
  surroundings_ = rows.Group(this, "Surroundings");
  Position = rows.Choice("Position", "Poloha v obci", "Poloha v obci:"_cp, 320);
  Position->IntType = TKXSelection::itDWord;
  Position->EnableFullText = true;
  Position->SetParams(PositionInMunicipalityItems);
  rows.Row("SurroundingsRow", "Okolí:"_cp);
  SurroundingsBoxes = StateBoxes(rows.CurrentRow(), "Surroundings", "Druh polohy", eCheckIntType::itByte,
                                 {{2, "bytová zóna"_cp}, {3, "průmyslová zóna"_cp}, {4, "nákupní zóna"_cp}, {5, "ostatní"_cp}});
  for (TKXCheckBox* box : SurroundingsBoxes) box->move(box->x() + kSurroundingsShift, box->y());
  MakeExclusive(SurroundingsBoxes, "Druh polohy", kSurroundingsBits);
  rows.Row("PublicTransportRow", "Dopravní dostupnost (do 10 minut pěšky)"_cp);
  TransportBoxes = StateBoxes(rows.CurrentRow(), "Transport", "Druh dopravy", eCheckIntType::itByte,
                              {{0, "MHD"}, {1, "železnice"_cp}, {2, "autobus"}});
  rows.Row("CarTransportRow", "Dopravní dostupnost (do 10 minut autem)"_cp);
  // Bits 3 and 4 of the same byte whose bits 0 to 2 are in the row for walking distance; a new box
  // here needs a bit that neither row uses.
  const std::vector<TKXCheckBox*> car = StateBoxes(rows.CurrentRow(), "Transport", "Druh dopravy", eCheckIntType::itByte,
                                                   {{3, "dálnice/silnice I. tř"_cp}, {4, "silnice II., III. tř."_cp}});
  // Joined before the shift below, so that the boxes of both rows move.
  TransportBoxes.insert(TransportBoxes.end(), car.begin(), car.end());
  for (TKXCheckBox* box : TransportBoxes) box->move(box->x() + kSurroundingsShift, box->y());
}

// Lets the boxes of one byte item exclude each other. Each handler holds its own copy of the
// vector and the path, so boxes added to the caller's vector later take no part.
void TFStavNemovitostiFrame::MakeExclusive(const std::vector<TKXCheckBox*>& boxes, const char* item, std::uint8_t mask) {
  const AnsiString path = item;
  for (TKXCheckBox* box : boxes) {
    const int bit = box->BitNr;
    box->OnChangeData = [this, boxes, path, mask, bit](TKXCheckBox*, bool checked, bool fromLoaded) {
      TKXDataObject* data = GetDataObject();
      // A change that comes from loading must not be written back, and without a record there is
      // nothing to write to.
      if (fromLoaded || !data) return;
      data->SetByte(path.c_str(), ExclusiveBits(data->GetByte(path.c_str()), mask, bit, checked));
      // The record now holds the result for the whole group, so all its boxes, the changed one
      // included, take their state from there.
      for (TKXCheckBox* other : boxes) other->GetData();
    };
  }
}

void TFStavNemovitostiFrame::CopyCurrentState() {
  // Without a record yet, Loaded() gets the chance to provide one; the next line tests again, as
  // it may still be missing.
  if (!GetDataObject()) Loaded();
  if (TKXDataObject* data = GetDataObject()) CopyCurrentStateToFuture(*data);
  RefreshFuture();
}

// Rereads just the future state, since copying leaves the current one as it is. Boxes in hidden
// rows are included.
void TFStavNemovitostiFrame::RefreshFuture() {
  const StateRows& future = States[1];
  for (const auto* boxes : {&future.landUseBoxes, &future.useBoxes, &future.shortUtilityBoxes, &future.longUtilityBoxes})
    for (TKXCheckBox* box : *boxes) box->GetData();
}

void TFStavNemovitostiFrame::Relayout() {
  // The rows inside the groups are stacked first, because the loop below relies on the groups'
  // heights.
  StackRows(current_);
  StackRows(FutureBlock);
  StackRows(surroundings_);
  int y = 0;
  for (QWidget* group : {current_, FutureBlock, surroundings_}) {
    // Qt's isVisible() would not do here: it is false for all children while the frame itself is
    // not shown, as during the constructor. With heights of 100 and 60 and the future block
    // hidden, the surroundings land at 104 and the frame becomes 168 high.
    if (IsHiddenByRule(group)) continue;
    group->move(0, y);
    y += group->height() + 4;
  }
  resize(width(), y);
}

void SetupPropertyStateFrame(TFStavNemovitostiFrame& frame, std::uint16_t subject, bool showFutureState) {
  const TPropertyStateRows rows = LayOutPropertyState(subject, showFutureState);
  frame.FutureBlock->setVisible(rows.futureState);
  // The heading of the current state appears just together with the future block, when there are
  // two states to tell apart.
  frame.CurrentHeading->setVisible(rows.futureState);
  // Both states get the same rows, even while the future block is hidden, so the two always match.
  for (TFStavNemovitostiFrame::StateRows& state : frame.States) {
    state.landUse->setVisible(rows.landUse);
    state.use->setVisible(rows.use);
    state.shortUtilities->setVisible(rows.shortUtilities);
    state.longUtilities->setVisible(rows.longUtilities);
  }
  frame.Relayout();
}
