/*
 * Builds the address form of the appraised property and helps to fill in its postal code and town.
 * The code can come from three places: a change of the town's name, a cadastral area picked in the
 * lexicon, or a notice from another frame. All three end in EnterPostalCode. The first two then
 * notify the other frames with code 0, while the notice handler reacts only to code 1 and sends
 * nothing on, so address frames do not trigger each other in circles. The lexicon belongs to the
 * review found through the document context; without a review the handlers do nothing.
 */
#include "AdresaFrame.h"

#include "AppraisalWindowServices.h"

#include "appraisal/sections/title/TownLookup.h"
#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/edits/EnteredText.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "core/data/KXDataObject.h"
#include "framework/document/KXConfig.h"
#include "platform/lexicon/LexikonWrapper.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "appraisal/review/model/Posudek.h"

#include <QFont>

namespace {

constexpr int kAddressLeft = 6;
constexpr int kAddressCaption = 150;

TKXStringEdit* AdresaEdit(QWidget* parent, const char* name, const char* reference, const char* caption, int x,
                           int y, int captionWidth, int width) {
  // The label and the edit are children of the parent widget, which deletes them. The label is 4
  // pixels narrower than its column, leaving a gap before the edit.
  auto* label = new TKXLabel(parent);
  label->setObjectName(QString::fromLatin1(name) + "Caption");
  label->SetText(caption);
  label->setGeometry(x, y, captionWidth - 4, DefaultControlHeight);
  auto* edit = new TKXStringEdit(parent);
  edit->setObjectName(name);
  // The path of the item in the data record; LexButtonClick uses the town's path to write the
  // name.
  edit->Reference = reference;
  edit->setGeometry(x + captionWidth, y, width, DefaultControlHeight);
  return edit;
}

// A null pointer means that there is no neighbour on that side.
void AdresaNeighbours(TKXStringEdit* edit, QWidget* left, QWidget* right, QWidget* up, QWidget* down) {
  edit->aaLeft = left;
  edit->aaRight = right;
  edit->aaUp = up;
  edit->aaDown = down;
}

}  // namespace

TFAdresaFrame::TFAdresaFrame(QWidget* owner) : TKXFrame(owner) {
  setObjectName("FAdresaFrame");
  const int row = DefaultControlHeight + 4;
  auto* heading = new TKXLabel(this);
  heading->setObjectName("AdresaLabel");
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  heading->SetText("Adresa nemovité věci:"_cp);
  heading->setGeometry(kAddressLeft, 4, 200, DefaultControlHeight);
  lexicon_ = new TKXButton(this);
  lexicon_->setObjectName("LexButton");
  lexicon_->SetCaption("Lexikon měst a obcí"_cp);
  lexicon_->setGeometry(kAddressLeft + kAddressCaption + 272, 2, 160, DefaultControlHeight + 2);
  auto* byOrdering = new TKXButton(this);
  byOrdering->setObjectName("PodleObjednateleButton");
  byOrdering->SetCaption("Podle objednatele");
  byOrdering->setGeometry(kAddressLeft + kAddressCaption + 130, 2, 150, DefaultControlHeight + 2);
  byOrdering->setVisible(false);

  // The three rows of edits start below the heading, one row height apart; all later positions are
  // derived from y1.
  const int y1 = 8 + row;
  TKXStringEdit* name =
      AdresaEdit(this, "KXStringEdit1", "Nemovitost.Nazev", "Název nemovité věci:"_cp, kAddressLeft, y1,
                  kAddressCaption, 432);
  TKXStringEdit* street = AdresaEdit(this, "KXStringEdit2", "Nemovitost.Ulice", "Ulice:", kAddressLeft, y1 + row,
                                      kAddressCaption, 180);
  TKXStringEdit* houseNumber = AdresaEdit(this, "KXStringEdit3", "Nemovitost.CP", "č. p.:"_cp,
                                           kAddressLeft + kAddressCaption + 186, y1 + row, 40, 60);
  TKXStringEdit* orientation = AdresaEdit(this, "KXStringEdit4", "Nemovitost.CO", "č. o.:"_cp,
                                           kAddressLeft + kAddressCaption + 292, y1 + row, 40, 100);
  town_ = AdresaEdit(this, "KXStringEdit5", "Nemovitost.Mesto", "Obec:", kAddressLeft, y1 + 2 * row, kAddressCaption,
                      180);
  postalCode_ = AdresaEdit(this, "KXStringEdit6", "Nemovitost.PSC", "PSČ:"_cp, kAddressLeft + kAddressCaption + 186,
                            y1 + 2 * row, 40, 70);
  // Linked only now, because all six edits must exist. The links are not symmetric: all three
  // fields of the middle row lead up to the name, but the name leads down to the street.
  AdresaNeighbours(name, nullptr, nullptr, nullptr, street);
  AdresaNeighbours(street, nullptr, houseNumber, name, town_);
  AdresaNeighbours(houseNumber, street, orientation, name, postalCode_);
  AdresaNeighbours(orientation, houseNumber, nullptr, name, postalCode_);
  AdresaNeighbours(town_, nullptr, postalCode_, street, nullptr);
  AdresaNeighbours(postalCode_, town_, nullptr, houseNumber, nullptr);
  // The width is 6 + 150 + 440 = 596, which leaves 8 pixels beside the name edit ending at 588.
  resize(kAddressLeft + kAddressCaption + 440, y1 + 3 * row + 4);

  town_->OnChangeData = [this](TKXStringEdit* s, const char* t, bool l) { KXStringEdit5ChangeData(s, t, l); };
  // The cast holds because this handler is attached only to the lexicon button.
  lexicon_->OnClick = [this](TKXWinControl* s) { LexButtonClick(static_cast<TKXButton*>(s)); };
  Loaded();
}

void TFAdresaFrame::EnterPostalCode(const AnsiString& code) { EnterTextAsTyped(*postalCode_, code); }

void TFAdresaFrame::KXStringEdit5ChangeData(TKXStringEdit*, const char* text, bool fromLoaded) {
  TKXReview* review = FindDocumentContext(this);
  // A text that comes from loading is not a new choice by the user; looking it up could replace
  // the postal code already stored.
  if (fromLoaded || !review) return;
  // The window for choosing among several municipalities is passed in as a callback, so it opens
  // only if the lookup asks for it. Without a result the old code stays. With one it is replaced
  // even if filled in, since the town has changed.
  const std::optional<AnsiString> code =
      TownPostalCode(review->Lexikon(), text, [](const std::vector<LexikonObecRecord>& records) {
        return AppraisalWindowServices().ChooseMunicipality(records);
      });
  if (!code) return;
  EnterPostalCode(*code);
  NotifyOtherFrames(GetOwner(), this, 0, 0);
}

void TFAdresaFrame::LexButtonClick(TKXButton*) {
  TKXReview* review = FindDocumentContext(this);
  if (!review || !review->Lexikon().IsBound()) return;
  TCOMILexikonT& lexikon = review->Lexikon();
  const DWORD area = AppraisalWindowServices().ChooseCadastralArea(lexikon);
  // Zero means that no area was chosen.
  if (area == 0) return;
  // Selecting the area moves the shared lexicon to it; the postal code and the town's name below
  // are read from that selection, so this has to come first and prove valid.
  lexikon.SelectKU(area);
  if (!lexikon.get_ValidData()) return;
  // The code and the town are each filled in only if empty, so typed values survive a pick from
  // the lexicon.
  if (postalCode_->GetText().empty())
    if (const std::optional<AnsiString> code = SelectedPostalCode(lexikon)) EnterPostalCode(*code);
  if (TKXDataObject* data = GetDataObject(); data && town_->GetText().empty()) {
    // The name goes into the record under the edit's own path, and the edit then takes it up from
    // there.
    data->SetString(town_->Reference.c_str(), lexikon.get_NazevObce());
    town_->GetData();
  }
  // Sent even if both fields were already filled in, because the lexicon's selection has changed.
  NotifyOtherFrames(GetOwner(), this, 0, 0);
}

void TFAdresaFrame::NotifyFrame(TKXCustomFrame* sender, int code, int value) {
  TKXFrame::NotifyFrame(sender, code, value);
  // Code 1 fills in an empty postal code from whatever the lexicon has selected at that moment;
  // nothing is selected here, so the sender must have done it before.
  if (code != 1 || !postalCode_->GetText().empty()) return;
  TKXReview* review = FindDocumentContext(this);
  if (!review) return;
  if (const std::optional<AnsiString> postal = SelectedPostalCode(review->Lexikon())) EnterPostalCode(*postal);
}
