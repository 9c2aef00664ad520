/*
 * Gives the title page's dates, numbers, towns, purposes, branches, parts and photos their
 * behaviour. One binding method attaches lambdas that pass control events on to the handlers after
 * it, so the controls must already be built. A handler judges typed text, supplies a choice list,
 * or writes to the title record and has the affected edits read it again. The change handlers that
 * write stop when the value comes from loading, so filling the page does not trigger those writes.
 * The two heads of the page edit shared items of one record, which is why some handlers treat two
 * edits as one.
 */
#include "TitulniStranaFrame.h"

#include "AppraisalWindowServices.h"

#include "appraisal/sections/title/TitleLayout.h"
#include "appraisal/sections/title/TitleChecks.h"
#include "appraisal/sections/title/TitlePresets.h"
#include "appraisal/sections/title/TitleSections.h"
#include "appraisal/sections/title/TownLookup.h"
#include "appraisal/sections/title/IdentifierChecks.h"
#include "framework/controls/KXDataObjectLookup.h"
#include "framework/controls/KXDocumentContext.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/EnteredText.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/image/KXImage.h"
#include "framework/controls/image/PictureMatrix.h"
#include "framework/controls/sheet/KXSheet.h"
#include "core/data/KXDataObject.h"
#include "core/text/Validators.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/image/PictureWriter.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"
#include "appraisal/review/model/Posudek.h"

#include <QMenu>

namespace {

// The numbers are matched again in KXSelection4ChangeData, which stores the same two words as
// text; a new row here needs a branch there.
constexpr SelItem kTitleRbOrdering[] = {PlainSelItem(1, "Klient"), PlainSelItem(2, "Banka"), kSelItemEndRow};

// The value categories of the ČKOM group.
constexpr SelItem kTitleCkomCategories[] = {
    PlainSelItem(0, "Tržní hodnota (obvyklá cena)"_cp),
    {kSelItemGroupStart, "Netržní hodnota"_cp, nullptr, kSelItemNoImage},
    PlainSelItem(1, "Hodnota současného využití (value in use)"_cp),
    PlainSelItem(8, "Hodnota budoucího využití"_cp),
    PlainSelItem(9, "Hodnota alternativního využití"_cp),
    PlainSelItem(2, "Investiční hodnota (investment value)"_cp),
    PlainSelItem(3, "Pojistitelná hodnota (insurable value)"_cp),
    PlainSelItem(5, "Hodnota zbytkového materiálu (salvage value)"_cp),
    PlainSelItem(6, "Likvidační hodnota (liquidation value)"_cp),
    PlainSelItem(7, "Objektivizovaná hodnota"_cp),
    {kSelItemGroupEnd, nullptr, nullptr, kSelItemNoImage},
    kSelItemEndRow};

// The mortgage bank's branches come with its code lists, which the program does not ship:
// the choice offers none and keeps a stored branch.
constexpr BookCodeItem kTitleHbBranches[] = {{0, nullptr, nullptr, {nullptr, nullptr, nullptr}}};

// Adapts a plain text check to OnValidate: its return value becomes the result and its message is
// passed through. A null edit is skipped, so a lookup by name may come back empty here.
void TitleValidated(TKXStringEdit* edit, bool (*check)(const char*, TKXString&)) {
  if (!edit) return;
  edit->OnValidate = [check](TKXStringEdit*, const char* value, TKXString& message, bool& result) {
    result = check(value, message);
  };
}

}  // namespace

// Finds controls by object name or through members set by the Build methods. Except where
// TitleValidated is used, a name that finds nothing would be dereferenced as null, so renaming a
// control there means renaming it here too.
void TFTitulniStranaFrame::BindEditHandlers() {
  auto edit = [this](const char* name) { return findChild<TKXStringEdit*>(name); };
  for (const char* name : {"KXStringEdit3", "KXStringEdit5", "KXStringEdit6", "KXStringEdit15"})
    edit(name)->OnValidate = [this](TKXStringEdit* s, const char* t, TKXString& m, bool& r) {
      KXStringEditDatumValidate(s, t, m, r);
    };
  // Both heads have an edit for the preparation date, so both get the same check.
  for (TKXStringEdit* preparation : {datumVyhotoveni_, shortDatumVyhotoveni_})
    preparation->OnValidate = [this](TKXStringEdit* s, const char* t, TKXString& m, bool& r) {
      KXStringEdit7Validate(s, t, m, r);
    };
  datumProhlidky_->OnChangeData = [this](TKXStringEdit* s, const char* t, bool l) { KXStringEdit3ChangeData(s, t, l); };
  vyhotoveniDtto_->OnChangeData = [this](TKXCheckBox* s, bool v, bool l) { KXCheckBox2ChangeData(s, v, l); };
  zapocteniDtto_->OnChangeData = [this](TKXCheckBox* s, bool v, bool l) { KXCheckBox3ChangeData(s, v, l); };
  prevzetiDtto_->OnChangeData = [this](TKXCheckBox* s, bool v, bool l) { KXCheckBox1ChangeData(s, v, l); };
  cisloOdhadu_->OnValidate = [this](TKXStringEdit* s, const char* t, TKXString& m, bool& r) {
    KXStringEdit1Validate(s, t, m, r);
  };
  TitleValidated(edit("KXStringEditObjICO"), ValidateICO);
  TitleValidated(edit("KXStringEditObjDIC"), ValidateDIC);
  TitleValidated(edit("KXStringEdit34"), ValidateEmails);
  TitleValidated(edit("KXStringEdit39"), CheckOrderIdentifier);
  TitleValidated(edit("KXStringEdit45"), CheckPreApplicationNumber);

  // The numbers in the button names do not follow those of the edits, so the pairing has to be
  // spelled out: KXButton6, for instance, belongs to KXStringEdit3, the inspection date.
  const std::pair<const char*, TKXStringEdit*> calendars[] = {
      {"KXButton6", datumProhlidky_},          {"KXButton4", datumVyhotoveni_},
      {"KXButton5", datumZapocteni_},          {"KXButton3", datumPrevzeti_},
      {"KXButton13", edit("KXStringEdit15")}, {"KXButton14", shortDatumVyhotoveni_}};
  // The init capture copies the edit pointer into each lambda, so it stays valid after the loop
  // variable is gone.
  for (const auto& [name, field] : calendars)
    findChild<TKXButton*>(name)->OnClick = [target = field](TKXWinControl*) { AppraisalWindowServices().ShowCalendar(target); };

  purposeMenu_ = new QMenu(this);
  for (int i = 0; i < kTitlePurposeCount; ++i) {
    QAction* item = purposeMenu_->addAction(AnsiToQString(TitlePurpose(i)));
    // Object names count from 1 and purposes from 0: MenuItem1 writes purpose 0.
    item->setObjectName(QStringLiteral("MenuItem%1").arg(i + 1));
    connect(item, &QAction::triggered, this, [this, i] { WritePurpose(i); });
  }
  for (const char* name : {"KXButton7", "KXButton8"})
    findChild<TKXButton*>(name)->OnClick = [this](TKXWinControl* s) { KXButton7Click(static_cast<TKXButton*>(s)); };
  bankButton_->OnClick = [this](TKXWinControl* s) { KXButton2Click(static_cast<TKXButton*>(s)); };
  // Just the town edit is bound; the handler finds the matching postal-code edit again from its
  // sender.
  for (const auto& [town, postalCode] : townEdits_)
    town->OnChangeData = [this](TKXStringEdit* s, const char* t, bool l) { KXStringEdit19ChangeData(s, t, l); };

  auto* rbOrdering = findChild<TKXSelection*>("KXSelection4");
  rbOrdering->OnSetParams = [this](TKXSelection* s) { KXSelection4SetParams(s); };
  rbOrdering->OnChangeData = [this](TKXSelection* s, std::int32_t v, bool l) { KXSelection4ChangeData(s, v, l); };
  findChild<TKXSelection*>("HBPobockaSelection")->OnSetParams = [this](TKXSelection* s) {
    const auto codes = TitleLayoutFor(Methodology()).branchCodes;
    // Falls back to the empty list both when the layout has no branch function and when that
    // function returns null. The methodology is read at each request, so the list follows the
    // current one.
    const BookCodeItem* branches = codes ? codes() : nullptr;
    s->SetSpecParams(branches ? branches : kTitleHbBranches);
  };
  findChild<TKXSelection*>("ZAZIPobockaSelection")->OnSetParams = [this](TKXSelection* s) {
    ZAZIPobockaSelectionSetParams(s);
  };
  findChild<TKXSelection*>("CKOMKategorieHodnotySelection")->OnSetParams = [](TKXSelection* s) {
    s->SetParams(kTitleCkomCategories);
  };
  casti_->OnLineInserted = [this](TSheetModel* s, TKXDataObject* line, TKXDataObject* source, int position) {
    KXSheet1LineInserted(s, line, source, position);
  };
  // findChildren searches the whole widget tree below the frame at this moment; an image created
  // later would have neither handler.
  for (TKXImage* image : findChildren<TKXImage*>()) {
    image->OnConvert = [this](TPicture& p, AnsiString& n, TKXImage* s) { KXImageConvert(p, n, s); };
    image->OnGetPictureMatrix = [this](TKXImage* s, TPictureMatrix& m) { KXImageGetPictureMatrix(s, m); };
  }
}

void TFTitulniStranaFrame::KXStringEditDatumValidate(TKXStringEdit* sender, const char* text, TKXString& message,
                                                     bool& result) {
  // The check receives the stored date beside the typed one, so it can tell a new entry from the
  // value already held.
  result = CheckTitleDate(text, StoredText(sender), message);
}

void TFTitulniStranaFrame::KXStringEdit7Validate(TKXStringEdit* sender, const char* text, TKXString& message,
                                                 bool& result) {
  result = CheckPreparationDate(text, StoredText(sender), message);
}

TKXString TFTitulniStranaFrame::StoredText(TKXStringEdit* edit) {
  TKXDataObject* data = GetOwnerDataObject(edit);
  // An edit without a record or without a reference yields an empty text instead of a failed
  // lookup.
  return data && !edit->Reference.empty() ? data->GetString(edit->Reference.c_str()) : TKXString();
}

void TFTitulniStranaFrame::KXStringEdit1Validate(TKXStringEdit*, const char* text, TKXString& message, bool& result) {
  result = CheckAppraisalNumber(Methodology(), text, message);
}

// The preparation date has a second edit in the short head on the same item, so rereading one
// without the other would leave the two heads showing different dates.
void TFTitulniStranaFrame::ReloadEdit(TKXStringEdit* edit) {
  edit->GetData();
  if (edit == datumVyhotoveni_) shortDatumVyhotoveni_->GetData();
}

// Carries a new inspection date over to the dates whose "dtto" box is ticked. With the boxes for
// preparation and takeover ticked and the third clear, two items are written and "Datum zapocteni"
// keeps its value.
void TFTitulniStranaFrame::KXStringEdit3ChangeData(TKXStringEdit*, const char* text, bool fromLoaded) {
  TKXDataObject* title = Title();
  if (fromLoaded || !title) return;
  const std::pair<TKXCheckBox*, TKXStringEdit*> followers[] = {
      {vyhotoveniDtto_, datumVyhotoveni_}, {zapocteniDtto_, datumZapocteni_}, {prevzetiDtto_, datumPrevzeti_}};
  for (const auto& [box, edit] : followers) {
    if (!box->GetChecked()) continue;
    // Uses the text handed to the handler, so the copy does not depend on whether the inspection
    // item itself has been written yet.
    title->SetString(edit->Reference.c_str(), text);
    ReloadEdit(edit);
  }
}

// Ticking a box copies the inspection date once and locks the edit; KXStringEdit3ChangeData keeps
// the copy up to date from then on. Clearing the box unlocks the edit and leaves the copied date
// in place.
void TFTitulniStranaFrame::CopyInspectionDate(TKXCheckBox*, TKXStringEdit* edit, bool value, bool fromLoaded) {
  TKXDataObject* title = Title();
  if (value && !fromLoaded && title) {
    title->SetString(edit->Reference.c_str(), title->GetString("Datum prohlidky"));
    ReloadEdit(edit);
  }
  // Stands outside the condition on purpose: a tick that comes from loading copies nothing but
  // must still lock the edit.
  edit->setEnabled(!value);
  if (edit == datumVyhotoveni_) shortDatumVyhotoveni_->setEnabled(!value);
}

void TFTitulniStranaFrame::KXCheckBox2ChangeData(TKXCheckBox* sender, bool value, bool fromLoaded) {
  CopyInspectionDate(sender, datumVyhotoveni_, value, fromLoaded);
}

void TFTitulniStranaFrame::KXCheckBox3ChangeData(TKXCheckBox* sender, bool value, bool fromLoaded) {
  CopyInspectionDate(sender, datumZapocteni_, value, fromLoaded);
}

void TFTitulniStranaFrame::KXCheckBox1ChangeData(TKXCheckBox* sender, bool value, bool fromLoaded) {
  CopyInspectionDate(sender, datumPrevzeti_, value, fromLoaded);
}

void TFTitulniStranaFrame::KXButton7Click(TKXButton* sender) {
  // Opens the menu at the button's top right corner. popup returns at once, so the chosen purpose
  // arrives later through the action's triggered signal.
  purposeMenu_->popup(sender->mapToGlobal(QPoint(sender->width(), 0)));
}

void TFTitulniStranaFrame::WritePurpose(int index) {
  // Both edits hold "Ucel oceneni"; a stand-alone protocol works with the short head, so the text
  // is entered in that head's edit.
  EnterTextAsTyped(*(IsStandAloneProtocol(AppraisalKind()) ? shortUcel_ : ucel_), TitlePurpose(index));
}

void TFTitulniStranaFrame::MenuItem1Click() { WritePurpose(0); }
void TFTitulniStranaFrame::MenuItem2Click() { WritePurpose(1); }
void TFTitulniStranaFrame::MenuItem3Click() { WritePurpose(2); }

// Fills the ordering client from the bank's preset. The question appears only if the preset would
// replace entries, and any answer but Yes leaves the record as it was; No is the default button.
void TFTitulniStranaFrame::KXButton2Click(TKXButton*) {
  TKXDataObject* title = Title();
  if (!title) return;
  const std::uint32_t detail = title->GetDword("MetodikaDetail");
  if (BankPresetReplacesEntries(*title, Methodology(), detail) &&
      ShowMessageBox("Objednatel je již vyplněn. Chcete jeho údaje nahradit údaji banky?"_cp, "Dotaz programu Taxaro",
                     MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
    return;
  // When no preset is applied, the edits are not reread and the appraisal is not marked changed.
  if (!ApplyBankPreset(*title, Methodology(), detail)) return;
  // The preset was written into the record behind the edits, so each has to fetch its new value.
  for (TKXStringEdit* edit : orderingEdits_) edit->GetData();
  MarkChanged(true);
}

// Looks up the postal code for a town the user entered and puts it in the edit paired with that
// town. A sender outside townEdits_ is ignored.
void TFTitulniStranaFrame::KXStringEdit19ChangeData(TKXStringEdit* sender, const char* text, bool fromLoaded) {
  TKXReview* review = Review();
  if (fromLoaded || !review) return;
  TKXStringEdit* postalCode = nullptr;
  for (const auto& [town, code] : townEdits_)
    if (town == sender) postalCode = code;
  if (!postalCode) return;
  const std::optional<AnsiString> code =
      TownPostalCodeKeepingSelection(review->Lexikon(), text, [](const std::vector<LexikonObecRecord>& records) {
        return AppraisalWindowServices().ChooseMunicipality(records);
      });
  // Without a result the postal code already entered stays.
  if (code) EnterTextAsTyped(*postalCode, *code);
}

void TFTitulniStranaFrame::KXSelection4SetParams(TKXSelection* sender) { sender->SetParams(kTitleRbOrdering); }

void TFTitulniStranaFrame::ZAZIPobockaSelectionSetParams(TKXSelection* sender) {
  const auto items = TitleLayoutFor(Methodology()).branchItems;
  // The frame owns the array and the selection gets a bare pointer to it. reset frees the previous
  // array, so SetParams must follow directly. The layout's function has to return memory from
  // new[], because the unique_ptr releases it with delete[]; without such a function the list is
  // just the end row.
  branchItems_.reset(items ? items() : new SelItem[1]{kSelItemEndRow});
  sender->SetParams(branchItems_.get());
}

void TFTitulniStranaFrame::KXSelection4ChangeData(TKXSelection*, std::int32_t value, bool fromLoaded) {
  TKXDataObject* title = Title();
  if (fromLoaded || !title) return;
  // Keeps the wording beside the number: 1 stores "Klient", 2 stores "Banka", and another value
  // leaves the text unchanged.
  if (value == 1) title->SetString("RB Objednatel txt", "Klient");
  if (value == 2) title->SetString("RB Objednatel txt", "Banka");
}

// Numbers a newly inserted part. Despite its name, "Last cast Id" holds the next number to give
// out: at 5 the line gets 5 and the counter becomes 6. The source line is not consulted, so a line
// made from another one gets its own number as well.
void TFTitulniStranaFrame::KXSheet1LineInserted(TSheetModel*, TKXDataObject* line, TKXDataObject*, int) {
  TKXDataObject* title = Title();
  if (!title || !line) return;
  const std::uint32_t id = title->GetDword("Last cast Id");
  line->SetDword("Id casti", id);
  title->SetDword("Last cast Id", id + 1);
}

void TFTitulniStranaFrame::KXImageConvert(TPicture& picture, AnsiString&, TKXImage*) {
  // Replaces the picture in place; the name that comes with it is left alone.
  picture = ToJpegPicture(picture);
}

void TFTitulniStranaFrame::KXImageGetPictureMatrix(TKXImage*, TPictureMatrix& matrix) {
  // Sets just the resolution, read from the program options at each request, so a changed option
  // applies to the next picture without binding again.
  matrix.Resolution = OptionGroup(ogProgram)->GetWord("DPI");
}
