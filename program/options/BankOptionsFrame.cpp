/*
 * Builds the bank options page from the bank descriptions and keeps its panels in step with the
 * roles the user states. The constructor makes a panel for each bank that names one, then loads
 * the values and applies the roles. Later changes come in through the controls' callbacks, which
 * update the frame's data object, let the affected field read its item again, and lay the panels
 * out anew when rows appear or disappear. Heights are computed from the visible children, so a
 * change of visibility has to be followed by Relayout.
 */
#include "program/options/BankOptionsFrame.h"

#include "program/options/BankIdentity.h"
#include "program/options/OptionsServices.h"
#include "program/options/PageLayout.h"
#include "framework/controls/buttons/KXButton.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXDoubleEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/image/KXImage.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXPanel.h"
#include "core/data/KXDataObject.h"
#include "appraisal/document/methodology/BankOptionsOrder.h"
#include "appraisal/document/options/OptionGroups.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kBankPageWidth = 640;
// The print size of a signature with the stamp.
constexpr int kSignatureWidthCm = 8;
constexpr int kSignatureHeightCm = 4;
// Its box shows it beside the picture's buttons, as high as their column.
constexpr int kSignatureBoxWidth = 320;

// Path("HB", "IsInterni") gives "HB.IsInterni". The callers pass c_str() of the temporary, which
// is valid only until the end of the full expression, so it must not be kept in a pointer.
std::string Path(const char* bank, const char* item) { return std::string(bank) + "." + item; }

// A signature with the stamp is kept as JPEG under a name of that type, at the resolution of
// the stored photographs.
void ConvertSignatureToJpeg(TPicture& picture, AnsiString& name) {
  picture.Kind = TPictureKind::pkJpeg;
  // Only the last extension is replaced: "podpis.v2.png" becomes "podpis.v2.jpg", and a name
  // without a dot just gets ".jpg" added.
  const std::size_t dot = name.rfind('.');
  name = (dot == AnsiString::npos ? name : name.substr(0, dot)) + ".jpg";
}

// The item's name repeats the bank's key: for "HB" the picture is stored under "HB.HB podpis".
TKXImage* SignaturePicture(TPageLayout& page, const char* name, const char* bank) {
  TKXImage* picture = page.Picture(name, Path(bank, (std::string(bank) + " podpis").c_str()).c_str(),
                                   "Podpis, razítko:"_cp, kSignatureBoxWidth, 0);
  // Read once, when the page is built; a later change of the program's DPI does not reach this
  // picture.
  picture->ResolutionDPI = OptionGroup(ogProgram)->GetWord("DPI");
  picture->PictureWidth = kSignatureWidthCm;
  picture->PictureHeight = kSignatureHeightCm;
  picture->OnConvert = [](TPicture& converted, AnsiString& newName, TKXImage*) {
    ConvertSignatureToJpeg(converted, newName);
  };
  return picture;
}

TKXPanel* BankPanel(TPageLayout& page, QWidget* parent, const char* name, const char* caption) {
  TKXPanel* panel = page.Panel(parent, name, 0);
  panel->SetBevelOuter(bvLowered);
  page.Section(caption);
  return panel;
}

// The banks give the appraiser his numbers; no registration service of ours knows them, so the
// appraiser types them here (the bank deliveries refuse to go without them).
TKXStringEdit* PersonalNumber(TPageLayout& page, const char* name, const char* bank, const char* caption) {
  return page.Text(name, Path(bank, "Osobni cislo").c_str(), caption, 200);
}

}  // namespace

TFBankyOptionsFrame::TFBankyOptionsFrame(QWidget* owner, QWidget* container)
    : TOptionsFrame(owner, container, "FBankyOptionsFrame1", "Banky") {
  TPageLayout page(this, 300, kBankPageWidth);
  // Used only while the constructor runs, so it may hold the page by reference. The click handlers
  // live longer and therefore copy what they need, but of the bank's key they copy only the
  // pointer, so the key's text must outlive the frame.
  auto certificate = [this, &page](const char* bank, const char* field, const char* choose, const char* clear) {
    TKXStringEdit* edit = page.Text(field, Path(bank, "Nazev certifikatu").c_str(),
                                    "Digitální certifikát pro podpis odhadu:"_cp, 240);
    edit->SetReadOnly(true);
    page.ButtonBeside(choose, "...", 30)->OnClick = [this, bank, edit](TKXWinControl*) { ChooseCertificate(bank, edit); };
    TKXButton* clearButton = page.ButtonBeside(clear, "X", 30);
    // Moved right by the first button's width of 30 and a gap of 6, so that the two buttons do not
    // overlap.
    clearButton->move(clearButton->x() + 36, clearButton->y());
    clearButton->OnClick = [this, bank, edit](TKXWinControl*) { ClearCertificate(bank, edit); };
    return edit;
  };

  for (const TBankDescription* bank : BanksByOptionsRank(&TBankOptions::pageRank)) {
    const TBankOptions& options = bank->options;
    // A bank without a panel name has no place on this page.
    if (!options.panelName) continue;
    TKXPanel* panel = BankPanel(page, this, options.panelName, options.caption);
    TKXStringEdit* number = PersonalNumber(page, options.numberEdit, options.key, options.numberCaption);
    // The three names are the field, its choose button and its clear button; a null first name
    // means that the bank has no certificate row.
    if (options.certificate[0])
      certificate(options.key, options.certificate[0], options.certificate[1], options.certificate[2]);
    if (options.signature) SignaturePicture(page, options.signature, options.key);
    if (options.internalRole)
      RoleCheck(page, options.internalRole, Path(options.key, "IsInterni").c_str(), "Interní odhadce banky"_cp);
    BankRows(page, *panel, options, number);
  }
  // The rows were made from descriptions, so these fields are found by their object names. They
  // are null when no bank in the registry has such a row.
  KXStringEdit17 = findChild<TKXStringEdit*>("KXStringEdit17");
  KXStringEdit12 = findChild<TKXStringEdit*>("KXStringEdit12");
  // The height of 10 is provisional; ApplyRoles ends in Relayout, which sets the one the panels
  // need.
  resize(kBankPageWidth + 16, 10);
  Loaded();
  ApplyRoles();
}

// The rows that only some banks' panels have; the panel ends below them.
void TFBankyOptionsFrame::BankRows(TPageLayout& page, TKXPanel& bank, const TBankOptions& options,
                                   TKXStringEdit* number) {
  const char* key = options.key;
  // These two kinds have inner panels and fit them themselves, so they return before the FitPanel
  // at the end.
  if (options.rows == TBankOptionsRows::DeliveryArchives) return DeliveryArchiveRows(page, bank, key);
  if (options.rows == TBankOptionsRows::TechnicianIdentity) return TechnicianIdentityRows(page, bank, key, number);
  if (options.rows == TBankOptionsRows::FilingServiceAddress)
    page.Text("KXStringEdit13", Path(key, "Adresa webove sluzby").c_str(), "Adresa webové služby ePodatelny:"_cp, 300);
  if (options.rows == TBankOptionsRows::EuroRate) {
    page.Double("KXDoubleEdit1", Path(key, "Kurz").c_str(), "Kurz eura:", 2, 100);
    page.Text("KXStringEdit18", Path(key, "Kurz ke dni").c_str(), "Kč/€ ke dni:"_cp, 100);
  }
  page.FitPanel(&bank);
}

// Shown to the bank's internal appraiser only.
void TFBankyOptionsFrame::DeliveryArchiveRows(TPageLayout& page, TKXPanel& bank, const char* key) {
  // Taken before the outer panel is fitted, so that the inner panel starts right below the rows
  // already placed.
  const int top = page.Y();
  page.FitPanel(&bank);
  KXPanel1 = page.Panel(&bank, "KXPanel1", top);
  page.Text("KXStringEdit7", Path(key, "Zpracovatel CTP").c_str(), "Zpracovatel CTP:", 200)->SetReadOnly(true);
  // Each row holds the edit's name, the item, the caption and the button's name.
  const char* const archives[][4] = {
      {"KXStringEdit8", "PDF archiv", "Adresář pro ukládání doručených POS a PDF souborů:"_cp, "KXButton1"},
      {"KXStringEdit9", "POS archiv", "Adresář pro ukládání doručených XML a PDF souborů:"_cp, "KXButton2"},
  };
  for (const auto& archive : archives) {
    TKXStringEdit* edit = page.Text(archive[0], Path(key, archive[1]).c_str(), archive[2], 240);
    page.ButtonBeside(archive[3], "Výběr adresáře"_cp)->OnClick = [this, edit](TKXWinControl*) { ChooseArchiveFolder(edit); };
  }
  page.FitPanel(KXPanel1);
}

// The internal appraiser's rows and the administrator's, each shown by its role.
void TFBankyOptionsFrame::TechnicianIdentityRows(TPageLayout& page, TKXPanel& bank, const char* key,
                                                 TKXStringEdit* number) {
  RoleCheck(page, "HBAdminCheck", Path(key, "IsAdmin").c_str(), "Správce odhadců banky"_cp);
  // Kept so that the identity handlers can make the field read the number again after they change
  // it.
  KXStringEdit5 = number;
  const int top = page.Y();
  page.FitPanel(&bank);
  HBPanelInt = page.Panel(&bank, "HBPanelInt", top);
  KXSelection1 = page.Choice("KXSelection1", Path(key, "Technik banky").c_str(), "Technik banky:", nullptr, 240);
  // Stored as the technician's code, not as a row; FollowIdentitySwitch looks the row up again
  // from that code.
  KXSelection1->IntType = TKXSelection::itBookCode;
  KXSelection1->OnSetParams = [](TKXSelection* sender) { sender->SetSpecParams(BankTechnicians()); };
  KXSelection1->OnChangeData = [this](TKXSelection*, std::int32_t value, bool fromLoaded) {
    KXSelection1ChangeData(value, fromLoaded);
  };
  TKXCheckBox* testService = page.Check("KXCheckBox1", Path(key, "IsTestovaciPodatelna").c_str(),
                                        "Používat pro odesílání testovací iPodatelnu"_cp);
  testService->OnChangeData = [this](TKXCheckBox*, bool value, bool) { KXCheckBox1ChangeData(value); };
  KXStringEdit21 = page.Text("KXStringEdit21", Path(key, "Adresa webove sluzby").c_str(),
                             "Adresa webové služby testovací iPodatelny:"_cp, 300);
  // Must be taken before the next row is added, since LastCaption gives the caption of the latest
  // row only.
  TestServiceCaption = page.LastCaption();
  page.FitPanel(HBPanelInt);
  // The position 0 is provisional: Relayout puts this panel below the internal appraiser's panel,
  // or in its place when that one is hidden.
  HBPanelAdmin = page.Panel(&bank, "HBPanelAdmin", 0);
  KXCheckBox2 = page.Check("KXCheckBox2", Path(key, "AllowedChangeIdentity").c_str(),
                           "Povolit změnu identity (umožnit odeslání odhadu za externího odhadce)"_cp);
  KXCheckBox2->OnChangeData = [this](TKXCheckBox*, bool value, bool fromLoaded) { KXCheckBox2ChangeData(value, fromLoaded); };
  KXSelection2 =
      page.Choice("KXSelection2", Path(key, "Allowed component").c_str(), "Externí odhadce:"_cp, nullptr, 240);
  // Stored as a number, because the identity rules read this item with GetDword.
  KXSelection2->IntType = TKXSelection::itDWord;
  KXSelection2->OnSetParams = [](TKXSelection* sender) { sender->SetParams(ExternalAppraisers()); };
  KXSelection2->OnChangeData = [this](TKXSelection*, std::int32_t, bool fromLoaded) { KXSelection2ChangeData(fromLoaded); };
  ExternalAppraiserCaption = page.LastCaption();
  page.FitPanel(HBPanelAdmin);
}

// The banks' roles come from no registration of ours: the appraiser states his here, and the
// panels follow at once.
void TFBankyOptionsFrame::RoleCheck(TPageLayout& page, const char* name, const char* item, const char* caption) {
  // Values arriving from a load are skipped, since the constructor and Reloaded apply all the
  // roles together once the load is done.
  page.Check(name, item, caption)->OnChangeData = [this](TKXCheckBox*, bool, bool fromLoaded) {
    if (!fromLoaded) ApplyRoles();
  };
}

void TFBankyOptionsFrame::ApplyRoles() {
  TKXDataObject* data = GetDataObject();
  if (!data) return;
  const BankPanels roles = BankPanelsOf(*data);
  // A registry without the banks these rows belong to shows none of them.
  if (KXPanel1) KXPanel1->setVisible(roles.bhInternal);
  // One test covers both panels and their rows, because TechnicianIdentityRows makes them
  // together.
  if (HBPanelInt) {
    HBPanelInt->setVisible(roles.hbInternal);
    HBPanelAdmin->setVisible(roles.hbAdmin);
    ShowAll({ExternalAppraiserCaption, KXSelection2}, roles.externalAppraiser);
    ShowAll({TestServiceCaption, KXStringEdit21}, roles.testServiceAddress);
  }
  Relayout();
}

// Works from the inside out: inner panels get their height from their visible children, each bank
// panel from its rows and inner panels, and the frame from the bank panels. With rows ending at 47
// and one inner panel 60 high, the inner panel goes to y 47 and the bank panel becomes 109 high.
void TFBankyOptionsFrame::Relayout() {
  // The inner panels of a bank follow its first rows; each bank panel then ends below them.
  for (auto* bank : findChildren<TKXPanel*>(QString(), Qt::FindDirectChildrenOnly)) {
    int bottom = 0;
    // A signature picture is a panel of its own kind, placed as a row.
    auto inner = bank->findChildren<TKXPanel*>(QString(), Qt::FindDirectChildrenOnly);
    // TKXImage derives from TKXPanel, so the search finds pictures too. Left in the list, a
    // signature would be moved and resized like a role's panel.
    inner.removeIf([](TKXPanel* panel) { return qobject_cast<TKXImage*>(panel) != nullptr; });
    for (QObject* child : bank->children()) {
      auto* widget = qobject_cast<QWidget*>(child);
      // Compared as widgets: most children are no panels at all.
      const bool isInner = std::any_of(inner.begin(), inner.end(), [widget](TKXPanel* panel) { return panel == widget; });
      // isHidden tells whether the widget itself was hidden. isVisible would be false for every
      // child while the page is not yet on screen, and all the panels would collapse.
      if (!widget || widget->isHidden() || isInner) continue;
      // QRect's bottom is y + height - 1, so a row at 20 with a height of 22 ends at 41 and asks
      // for 47.
      bottom = std::max(bottom, widget->geometry().bottom() + 6);
    }
    for (TKXPanel* panel : inner) {
      // A hidden panel takes no room, so the next one moves up into its place.
      if (panel->isHidden()) continue;
      int end = 0;
      for (QObject* child : panel->children())
        if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isHidden())
          end = std::max(end, widget->geometry().bottom() + 6);
      panel->setGeometry(2, bottom, bank->width() - 4, end);
      bottom += end;
    }
    bank->resize(bank->width(), bottom + 2);
  }
  // Bank panels are stacked in the order they were created. Two of heights 100 and 50 land at 4
  // and 110, and the frame becomes 166 high.
  int y = 4;
  for (auto* bank : findChildren<TKXPanel*>(QString(), Qt::FindDirectChildrenOnly)) {
    bank->move(bank->x(), y);
    y += bank->height() + 6;
  }
  resize(width(), y);
}

void TFBankyOptionsFrame::ChooseCertificate(const char* bank, TKXStringEdit* field) {
  const PickedCertificate picked = PickSigningCertificate(this);
  // An empty subject means that nothing was picked; the stored certificate stays.
  if (picked.subject.empty()) return;
  GetDataObject()->SetString(Path(bank, "Nazev certifikatu").c_str(), picked.subject);
  GetDataObject()->SetString(Path(bank, "Miniatura certifikatu").c_str(), picked.thumbprint);
  // The items were written straight to the data object, so the read-only field has to fetch its
  // text again.
  field->GetData();
}

// Name and thumbprint are emptied together, so that no thumbprint stays behind for a certificate
// no longer named.
void TFBankyOptionsFrame::ClearCertificate(const char* bank, TKXStringEdit* field) {
  GetDataObject()->SetString(Path(bank, "Nazev certifikatu").c_str(), "");
  GetDataObject()->SetString(Path(bank, "Miniatura certifikatu").c_str(), "");
  field->GetData();
}

void TFBankyOptionsFrame::ChooseArchiveFolder(TKXStringEdit* edit) {
  TKXDataObject* data = GetDataObject();
  // The edit's Reference is its item's path, which lets one handler serve both archives; the
  // stored folder is passed to the dialog. Without a result the item stays unchanged.
  const std::optional<AnsiString> folder = ChooseOptionsFolder(this, AnsiString(data->GetString(edit->Reference.c_str())));
  if (!folder) return;
  data->SetString(edit->Reference.c_str(), *folder);
  edit->GetData();
}

void TFBankyOptionsFrame::KXSelection1ChangeData(std::int32_t value, bool fromLoaded) {
  // Without this test the restart message would come up whenever the page loads its values.
  if (fromLoaded || !GetDataObject()) return;
  ShowMessageBox("Po změně identity technika je nutné program restartovat."_cp, "Informace", MB_OK | MB_ICONINFORMATION);
  // The value is used as the row in the technicians' list, counted from 0. The field is read again
  // only when the number was really replaced.
  if (TakeTechnicianIdentity(*GetDataObject(), BankTechnicians(), value)) KXStringEdit5->GetData();
}

void TFBankyOptionsFrame::KXSelection2ChangeData(bool fromLoaded) {
  if (fromLoaded || !GetDataObject()) return;
  TakeExternalAppraiserIdentity(*GetDataObject());
  KXStringEdit5->GetData();
}

// Runs for loaded values too, which is harmless to the data: it only shows or hides the address
// row.
void TFBankyOptionsFrame::KXCheckBox1ChangeData(bool value) {
  ShowAll({TestServiceCaption, KXStringEdit21}, value);
  Relayout();
}

void TFBankyOptionsFrame::KXCheckBox2ChangeData(bool value, bool) {
  ShowAll({ExternalAppraiserCaption, KXSelection2}, value);
  if (GetDataObject()) {
    // The rule reads the switch from the data object, not from the value passed in, so the item
    // must already be stored when this handler runs. It also runs for loaded values.
    FollowIdentitySwitch(*GetDataObject(), BankTechnicians());
    KXStringEdit5->GetData();
  }
  Relayout();
}

void TFBankyOptionsFrame::Reloaded() {
  // The base class goes first, so that the roles are applied after its part of the reload.
  TOptionsFrame::Reloaded();
  ApplyRoles();
}
