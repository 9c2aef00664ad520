/*
 * Builds the pages for the appraiser's identity, the save folders and the program's colours.
 * Constructors lay out controls bound to stored values by name, including numbered items such as
 * "ColorItem.#0". On the folder page two check boxes decide which rows are seen, and the folder
 * buttons share ChooseFolderFor, which stores the chosen path and refreshes the edit. On the
 * colour page one check box locks the swatches and fills them with the desktop's colours.
 */
#include "program/options/IdentityOptionsFrames.h"

#include "program/options/OptionsRichText.h"
#include "program/options/OptionsServices.h"
#include "program/options/PageLayout.h"
#include "program/options/UserFieldChecks.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXPanel.h"
#include "core/data/KXDataObject.h"
#include "core/text/Validators.h"
#include "appraisal/document/methodology/BankRegistry.h"
#include "appraisal/document/options/OptionColors.h"
#include "framework/editor/dialogs/KXColorPick.h"
#include "framework/document/KXConfig.h"
#include "platform/rtl/text/Cp1250Literal.h"
#include "platform/rtl/text/Cp1250Qt.h"

#include <QFontMetrics>

#include <algorithm>
#include <array>
#include <string>

namespace {

const SelItem kSexes[] = {
    {0, "Muž"_cp, nullptr, kSelItemNoImage},
    {1, "Žena"_cp, nullptr, kSelItemNoImage},
    {kSelItemEnd, "", nullptr, kSelItemNoImage},
};

// The save folders' rows as the registered banks name them; a row no bank names stays unnamed.
constexpr int kFolderNameWidth = 230;
constexpr int kFolderButtonLeft = 540;

std::array<const char*, TFAdresareOptionsFrame::kMultiSaveRows> MultiSaveNames() {
  // The array starts with empty strings, so a row that no bank names still gives the label a valid
  // pointer. If two banks name the same row, the one registered later wins; a row number beyond
  // the array is ignored.
  std::array<const char*, TFAdresareOptionsFrame::kMultiSaveRows> names;
  names.fill("");
  for (const TBankDescription* bank : RegisteredBanks())
    for (const TBankSaveFolder& folder : bank->options.saveFolders)
      if (folder.row < names.size()) names[folder.row] = folder.name;
  return names;
}

// The position in the table is the colour item's number: caption 0 stands beside the swatch bound
// to "ColorItem.#0". Too many captions do not compile, but a missing one would leave a null
// pointer at the end.
const char* const kColorCaptions[optioncolors::kColorItemCount] = {
    "Barva aktivní položky:"_cp,
    "Barva textu aktivní položky:"_cp,
    "Barva neaktivní položky:"_cp,
    "Barva textu neaktivní položky:"_cp,
    "Barva editované položky:"_cp,
    "Barva textu editované položky:"_cp,
    "Barva zakázané položky:"_cp,
    "Barva textu zakázané položky:"_cp,
    "Barva stisknutého tlačítka:"_cp,
    "Barva textu stisknutého tlačítka:"_cp,
    "Barva vybrané karty:"_cp,
    "Barva textu vybrané karty:"_cp,
};

// The plain check function is adapted to the edit's event: its return value becomes the result,
// and it may fill the message. The pointer is captured by value, as the handler outlives this
// call.
void Validated(TKXStringEdit* edit, bool (*check)(const char*, TKXString&)) {
  edit->OnValidate = [check](TKXStringEdit*, const char* value, TKXString& message, bool& result) {
    result = check(value, message);
  };
}

}  // namespace

TFUserOptionsFrame::TFUserOptionsFrame(QWidget* owner, QWidget* container)
    : TOptionsFrame(owner, container, "FUserOptionsFrame1", "User") {
  TPageLayout page(this, 150, 560);
  page.Section("Odhadce");
  page.Text("KXStringEdit13", "Znalec.Titul pred", "Titul:", 120);
  page.Text("KXStringEdit14", "Znalec.Jmeno", "Jméno:"_cp);
  page.Text("KXStringEdit15", "Znalec.Prijmeni", "Příjmení:"_cp);
  page.Text("KXStringEdit1", "Znalec.Titul za", "Titul:", 120);
  page.Text("KXStringEdit22", "Znalec.Spolecnost", "Společnost:"_cp);
  // The exports carry the appraiser's general number, which no registration of ours supplies.
  page.Text("OsCisloEdit", "Os cislo", "Osobní číslo:"_cp, 120);
  page.Text("KXStringEdit7", "Znalec.Ulice", "Ulice:");
  page.Text("KXStringEdit9", "Znalec.CP", "č. p.:"_cp, 90);
  page.Text("KXStringEdit10", "Znalec.CO", "č. o.:"_cp, 90);
  page.Text("KXStringEdit11", "Znalec.Mesto", "Město:"_cp);
  KXStringEdit12 = page.Text("KXStringEdit12", "Znalec.PSC", "PSČ:"_cp, 90);
  Validated(KXStringEdit12, ValidatePostalCode);
  page.Text("KXStringEdit16", "Město v 6 pádě"_cp, "Město v 6. pádě:"_cp);
  page.Choice("SexSelection", "Pohlaví"_cp, "Pohlaví:"_cp, kSexes, 120);
  page.Text("KXStringEdit2", "Telefon", "Telefonní číslo (pokud se má uvádět v posudku):"_cp);
  page.Text("KXStringEdit8", "e-mail", "E-mail:");
  KXStringEdit4 = page.Text("KXStringEdit4", "IC", "IČ:"_cp, 120);
  Validated(KXStringEdit4, ValidateICO);
  KXStringEdit5 = page.Text("KXStringEdit5", "DIC", "DIČ:"_cp, 120);
  Validated(KXStringEdit5, ValidateDIC);
  // "Vypracoval" has an edit but is not shown, so the position is kept here and restored after the
  // hidden row; the texts below follow the last visible row directly.
  const int bottom = page.Y();
  page.Text("KXStringEdit3", "Vypracoval", nullptr)->hide();
  page.Skip(bottom - page.Y());
  const char* const texts[][3] = {
      {"KXRichText4", "Zivnostensky list", "Koncesní listina"_cp},
      {"KXRichText1", "Znalecká doložka"_cp, "Znalecká doložka"_cp},
  };
  for (const auto& text : texts) {
    page.Caption((std::string(text[0]) + "Caption").c_str(), text[2]);
    auto* editor = new TOptionsRichText(this);
    editor->setObjectName(text[0]);
    editor->Reference = text[1];
    // The editor covers Y() - 4 to Y() + 66, and the step of 72 leaves 6 pixels before the next
    // caption.
    editor->setGeometry(8, page.Y() - 4, 560, 70);
    page.Skip(72);
  }
  Finish(page, 580);
}

TFAdresareOptionsFrame::TFAdresareOptionsFrame(QWidget* owner, QWidget* container)
    : TOptionsFrame(owner, container, "FAdresareOptionsFrame1", "Adresar") {
  TPageLayout page(this, 0, 640);
  KXPanel1 = page.Panel(this, "KXPanel1", 4);
  // Despite the item's name, a ticked box means one folder for all the methodologies;
  // KXCheckBox1ChangeData then shows the single folder and hides the table of folders.
  TKXCheckBox* multiSave = page.Check("KXCheckBox1", "Is multi save", "Posudky všech metodik ukládat do jednoho adresáře"_cp);
  SingleFolderCaption = page.Caption("KXLabel1", "Adresář pro ukládání odhadů:"_cp);
  KXStringEdit6 = page.Text("KXStringEdit6", "Adresar", nullptr, 500);
  KXButton2 = page.ButtonBeside("KXButton2", "Výběr adresáře"_cp);
  page.FitPanel(KXPanel1);

  KXPanel2 = page.Panel(this, "KXPanel2", 0);
  page.Caption("KXLabel2", "Adresáře pro ukládání odhadů:"_cp);
  const auto multiSaveNames = MultiSaveNames();
  // The rows are named by the banks' own folder names; the longest, in the labels' own font,
  // sets the names' column.
  const QFontMetrics metrics(TKXLabel().font());
  int nameWidth = kFolderNameWidth;
  for (const char* folderName : multiSaveNames)
    nameWidth = std::max(nameWidth, metrics.horizontalAdvance(AnsiToQString(folderName)) + 8);
  // The buttons stay at 540, so a wider name column is paid for by the edits. Names of up to 222
  // pixels keep the column at 230, which puts the edits at 244 with a width of 290; a name of 300
  // needs 308, which gives 322 and 212.
  const int editLeft = 8 + nameWidth + 6;
  for (int row = 0; row < kMultiSaveRows; ++row) {
    const std::string index = std::to_string(row);
    auto* name = new TKXLabel(KXPanel2);
    name->setObjectName(QString("KXGrid1Name%1").arg(row));
    name->SetText(multiSaveNames[std::size_t(row)]);
    name->setGeometry(8, page.Y(), nameWidth, DefaultControlHeight);
    TKXStringEdit* edit = new TKXStringEdit(KXPanel2);
    edit->setObjectName(QString("KXGrid1Folder%1").arg(row));
    // The row number is part of the item's name, so row 3 is bound to "Adresar multi save.#3" and
    // has to keep its position for the stored folder to stay with its bank.
    edit->Reference = ("Adresar multi save.#" + index).c_str();
    edit->setGeometry(editLeft, page.Y(), kFolderButtonLeft - 6 - editLeft, DefaultControlHeight);
    auto* button = new TKXButton(KXPanel2);
    button->setObjectName(QString("KXGrid1Button%1").arg(row));
    button->SetCaption("Výběr adresáře"_cp);
    button->setGeometry(kFolderButtonLeft, page.Y(), 108, DefaultControlHeight);
    // The edit is captured by value, so each button keeps its own row's edit after the loop has
    // moved on.
    button->OnClick = [this, edit](TKXWinControl*) { ChooseFolderFor(edit); };
    MultiSaveEdits[std::size_t(row)] = edit;
    MultiSaveButtons[std::size_t(row)] = button;
    page.Skip(DefaultControlHeight + 2);
  }
  page.FitPanel(KXPanel2);

  KXPanel3 = page.Panel(this, "KXPanel3", 0);
  const char* const folders[][4] = {
      {"KXStringEdit4", "Adresar open", "Adresář pro načítání odhadů:"_cp, "AddrPosButton"},
      {"KXStringEdit5", "Adresar URS", "Adresář pro data ÚRS:"_cp, "AddrUrsButton"},
      {"KXStringEdit2", "Adresar RTS", "Adresář pro data RTS:"_cp, "AddrRtsButton"},
  };
  for (const auto& folder : folders) {
    page.Caption((std::string(folder[0]) + "Caption").c_str(), folder[2]);
    // The caption was made as a row of its own above the edit, so none is passed here, and the
    // button then goes beside the edit.
    TKXStringEdit* edit = page.Text(folder[0], folder[1], nullptr, 500);
    page.ButtonBeside(folder[3], "Výběr adresáře"_cp)->OnClick = [this, edit](TKXWinControl*) { ChooseFolderFor(edit); };
  }
  TKXCheckBox* manual = page.Check("KXCheckBox2", "Is userdata manual",
                                   "Umožnit nastavení adresáře pro uživatelská data programu"_cp);
  UserDataWarning = page.Caption("KXLabel7",
                                 "!!! Toto nastavení je pouze pro zkušené uživatele. Neodborné nastavení může "
                                 "způsobit ztrátu uživatelských dat. !!!"_cp);
  UserDataWarning->setStyleSheet("color: #c00000;");
  UserDataCaption = page.Caption("KXLabel8", "Adresář pro uživatelská data:"_cp);
  KXStringEdit3 = page.Text("KXStringEdit3", "Adresar userdata", nullptr, 500);
  KXButton3 = page.ButtonBeside("KXButton3", "Výběr adresáře"_cp);
  page.FitPanel(KXPanel3);

  KXButton2->OnClick = [this](TKXWinControl*) { ChooseFolderFor(KXStringEdit6); };
  KXButton3->OnClick = [this](TKXWinControl*) { ChooseFolderFor(KXStringEdit3); };
  // The change handlers are attached once the three panels exist, because KXCheckBox1ChangeData
  // resizes and stacks them.
  multiSave->OnChangeData = [this](TKXCheckBox*, bool value, bool) { KXCheckBox1ChangeData(value); };
  manual->OnChangeData = [this](TKXCheckBox*, bool value, bool) { KXCheckBox2ChangeData(value); };
  // The height is provisional; KXCheckBox1ChangeData sets the real one from the stacked panels.
  resize(660, 10);
  Loaded();
}

void TFAdresareOptionsFrame::KXCheckBox1ChangeData(bool value) {
  ShowAll({SingleFolderCaption, KXStringEdit6, KXButton2}, value);
  // The single folder's caption and edit close the first panel. When they are hidden, the panel is
  // cut at the caption's top plus 6, so that the next panel moves up beneath the check box.
  KXPanel1->resize(KXPanel1->width(), (value ? KXStringEdit6->geometry().bottom() : SingleFolderCaption->y()) + 6);
  KXPanel2->setVisible(!value);
  // StackVisible passes over hidden panels and returns the height they take up, so the visibility
  // has to be settled before this call.
  resize(width(), StackVisible({KXPanel1, KXPanel2, KXPanel3}, 4));
}

void TFAdresareOptionsFrame::KXCheckBox2ChangeData(bool value) {
  // Only visibility changes here: the rows are the last on their panel, and their space stays
  // reserved, so nothing needs restacking.
  ShowAll({UserDataWarning, UserDataCaption, KXStringEdit3, KXButton3}, value);
}

void TFAdresareOptionsFrame::ChooseFolderFor(TKXStringEdit* edit) {
  TKXDataObject* data = GetDataObject();
  if (!data) return;
  // The edit's Reference tells which item is meant, so one method serves all the folder buttons.
  // The present folder is handed to the chooser, and an empty result, meaning no choice, leaves
  // both the data and the edit as they were.
  const std::optional<AnsiString> folder = ChooseOptionsFolder(this, AnsiString(data->GetString(edit->Reference.c_str())));
  if (!folder) return;
  data->SetString(edit->Reference.c_str(), *folder);
  edit->GetData();
}

TFColorOptionsFrame::TFColorOptionsFrame(QWidget* owner, QWidget* container)
    : TOptionsFrame(owner, container, "FColorOptionsFrame1", "Color") {
  TPageLayout page(this, 260, 400);
  KXCheckBox1 = page.Check("KXCheckBox1", "Take widows colors", "Přebírat nastavení barev z MS Windows"_cp);
  for (int k = 0; k < optioncolors::kColorItemCount; ++k) {
    page.Caption(QString("KXLabel%1").arg(k + 1).toLatin1().constData(), kColorCaptions[k]);
    // The caption has moved the layout on, so it is taken back to put the swatch on the same line.
    // The skip after the swatch is the exact opposite, and the row's net advance is the caption's
    // own.
    page.Skip(-(DefaultControlHeight + 6));
    auto* swatch = new TKXColorPick(this);
    swatch->setObjectName(QString("KXColorPick%1").arg(k + 1));
    // Items count from 0 while the object names count from 1: KXColorPick1 shows "ColorItem.#0".
    swatch->Reference = "ColorItem.#" + std::to_string(k);
    swatch->setGeometry(270, page.Y(), 80, DefaultControlHeight + 2);
    Swatches[std::size_t(k)] = swatch;
    page.Skip(DefaultControlHeight + 6);
  }
  // The handler goes through all the swatches, so it is attached only after the loop has created
  // them.
  KXCheckBox1->OnChangeData = [this](TKXCheckBox*, bool value, bool fromLoaded) { KXCheckBox1ChangeData(value, fromLoaded); };
  Finish(page, 420);
}

// The desktop's colours, taken, are not the user's to change.
void TFColorOptionsFrame::KXCheckBox1ChangeData(bool value, bool) {
  for (int k = 0; k < optioncolors::kColorItemCount; ++k) {
    TKXColorPick& pick = *Swatches[std::size_t(k)];
    pick.SetEditable(!value);
    // Without the desktop's colours the swatches are only unlocked; the colours they hold stay as
    // the starting point for the user's changes.
    if (!value) continue;
    const std::uint32_t bgr = optioncolors::SystemColor(optioncolors::ColorItemSystemColor(k));
    // The system colour has red in its lowest byte and blue in the third, the reverse of the usual
    // RGB notation. For 0x00FF8000 this gives red 0, green 128 and blue 255.
    pick.SetPickedColor(QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)));
  }
  ShowColors();
}

void TFColorOptionsFrame::ShowColors() {
  // Each swatch reads its own item again, so what is displayed follows the stored colours.
  for (TKXColorPick* pick : Swatches) pick->GetData();
}
