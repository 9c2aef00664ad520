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
#include "appraisal/document/options/OptionGroups.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int kBankPageWidth = 640;
// The print size of a signature with the stamp.
constexpr int kSignatureWidthCm = 8;
constexpr int kSignatureHeightCm = 4;

std::string Path(const char* bank, const char* item) { return std::string(bank) + "." + item; }

// A signature with the stamp is kept as JPEG under a name of that type, at the resolution of
// the stored photographs.
void ConvertSignatureToJpeg(TPicture& picture, AnsiString& name) {
  picture.Kind = TPictureKind::pkJpeg;
  const std::size_t dot = name.rfind('.');
  name = (dot == AnsiString::npos ? name : name.substr(0, dot)) + ".jpg";
}

TKXImage* SignaturePicture(TPageLayout& page, const char* name, const char* bank) {
  TKXImage* picture = page.Picture(name, Path(bank, (std::string(bank) + " podpis").c_str()).c_str(),
                                   "Podpis, razítko:"_cp, 240, 120);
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
  std::vector<QWidget*> panels;
  auto certificate = [this, &page](const char* bank, const char* field, const char* choose, const char* clear) {
    TKXStringEdit* edit = page.Text(field, Path(bank, "Nazev certifikatu").c_str(),
                                    "Digitální certifikát pro podpis odhadu:"_cp, 240);
    edit->SetReadOnly(true);
    page.ButtonBeside(choose, "...", 30)->OnClick = [this, bank, edit](TKXWinControl*) { ChooseCertificate(bank, edit); };
    TKXButton* clearButton = page.ButtonBeside(clear, "X", 30);
    clearButton->move(clearButton->x() + 36, clearButton->y());
    clearButton->OnClick = [this, bank, edit](TKXWinControl*) { ClearCertificate(bank, edit); };
    return edit;
  };

  panels.push_back(BankPanel(page, this, "HSPanel", "Skupina Horácké spořitelny"_cp));
  KXStringEdit17 = PersonalNumber(page, "KXStringEdit17", "HS", "Osobní číslo odhadce:"_cp);
  RoleCheck(page, "HSInternalCheck", "HS.IsInterni", "Interní odhadce banky"_cp);
  page.FitPanel(panels.back());

  panels.push_back(BankPanel(page, this, "zEvidPanel", "zEvid"));
  PersonalNumber(page, "KXStringEdit1", "zEvid", "Osobní číslo:"_cp);
  certificate("zEvid", "KXStringEdit23", "KXButton7", "KXButton12");
  page.FitPanel(panels.back());

  panels.push_back(BankPanel(page, this, "ZAZIPanel", "Max banka"));
  PersonalNumber(page, "KXStringEdit2", "ZAZI", "Osobní číslo:"_cp);
  page.FitPanel(panels.back());

  TKXPanel* bh = BankPanel(page, this, "BHPanel", "Skupina Brandhof");
  panels.push_back(bh);
  PersonalNumber(page, "KXStringEdit3", "BH", "Osobní číslo:"_cp);
  certificate("BH", "KXStringEdit22", "KXButton6", "KXButton11");
  RoleCheck(page, "BHInternalCheck", "BH.IsInterni", "Interní odhadce banky"_cp);
  const int bhTop = page.Y();
  page.FitPanel(bh);
  KXPanel1 = page.Panel(bh, "KXPanel1", bhTop);
  page.Text("KXStringEdit7", "BH.Zpracovatel CTP", "Zpracovatel CTP:", 200)->SetReadOnly(true);
  const char* const archives[][4] = {
      {"KXStringEdit8", "BH.PDF archiv", "Adresář pro ukládání doručených POS a PDF souborů:"_cp, "KXButton1"},
      {"KXStringEdit9", "BH.POS archiv", "Adresář pro ukládání doručených XML a PDF souborů:"_cp, "KXButton2"},
  };
  for (const auto& archive : archives) {
    TKXStringEdit* edit = page.Text(archive[0], archive[1], archive[2], 240);
    page.ButtonBeside(archive[3], "Výběr adresáře"_cp)->OnClick = [this, edit](TKXWinControl*) { ChooseArchiveFolder(edit); };
  }
  page.FitPanel(KXPanel1);

  panels.push_back(BankPanel(page, this, "RBPanel", "Skupina Raiffeisen bank"));
  PersonalNumber(page, "KXStringEdit4", "RB", "Osobní číslo:"_cp);
  KXImage1 = SignaturePicture(page, "KXImage1", "RB");
  page.FitPanel(panels.back());

  TKXPanel* hb = BankPanel(page, this, "HBPanel", "Skupina ČSOB Hypoteční banka a ČSOB"_cp);
  panels.push_back(hb);
  KXStringEdit5 = PersonalNumber(page, "KXStringEdit5", "HB", "Identifikátor odhadce:"_cp);
  KXStringEdit10 = certificate("HB", "KXStringEdit10", "KXButton5", "KXButton9");
  RoleCheck(page, "HBInternalCheck", "HB.IsInterni", "Interní odhadce banky"_cp);
  RoleCheck(page, "HBAdminCheck", "HB.IsAdmin", "Správce odhadců banky"_cp);
  const int hbTop = page.Y();
  page.FitPanel(hb);
  HBPanelInt = page.Panel(hb, "HBPanelInt", hbTop);
  KXSelection1 = page.Choice("KXSelection1", "HB.Technik banky", "Technik banky:", nullptr, 240);
  KXSelection1->IntType = TKXSelection::itBookCode;
  KXSelection1->OnSetParams = [](TKXSelection* sender) { sender->SetSpecParams(BankTechnicians()); };
  KXSelection1->OnChangeData = [this](TKXSelection*, std::int32_t value, bool fromLoaded) {
    KXSelection1ChangeData(value, fromLoaded);
  };
  TKXCheckBox* testService = page.Check("KXCheckBox1", "HB.IsTestovaciPodatelna",
                                        "Používat pro odesílání testovací iPodatelnu"_cp);
  testService->OnChangeData = [this](TKXCheckBox*, bool value, bool) { KXCheckBox1ChangeData(value); };
  KXStringEdit21 = page.Text("KXStringEdit21", "HB.Adresa webove sluzby",
                             "Adresa webové služby testovací iPodatelny:"_cp, 300);
  TestServiceCaption = page.LastCaption();
  page.FitPanel(HBPanelInt);
  HBPanelAdmin = page.Panel(hb, "HBPanelAdmin", 0);
  KXCheckBox2 = page.Check("KXCheckBox2", "HB.AllowedChangeIdentity",
                           "Povolit změnu identity (umožnit odeslání odhadu za externího odhadce)"_cp);
  KXCheckBox2->OnChangeData = [this](TKXCheckBox*, bool value, bool fromLoaded) { KXCheckBox2ChangeData(value, fromLoaded); };
  KXSelection2 = page.Choice("KXSelection2", "HB.Allowed component", "Externí odhadce:"_cp, nullptr, 240);
  KXSelection2->IntType = TKXSelection::itDWord;
  KXSelection2->OnSetParams = [](TKXSelection* sender) { sender->SetParams(ExternalAppraisers()); };
  KXSelection2->OnChangeData = [this](TKXSelection*, std::int32_t, bool fromLoaded) { KXSelection2ChangeData(fromLoaded); };
  ExternalAppraiserCaption = page.LastCaption();
  page.FitPanel(HBPanelAdmin);

  panels.push_back(BankPanel(page, this, "GEPanel", "Skupina MONETA Money Bank"));
  PersonalNumber(page, "KXStringEdit11", "GE", "Osobní číslo:"_cp);
  certificate("GE", "KXStringEdit15", "KXButton3", "KXButton8");
  page.FitPanel(panels.back());

  panels.push_back(BankPanel(page, this, "CMSSPanel", "ČSOB stavební spořitelna"_cp));
  KXStringEdit12 = PersonalNumber(page, "KXStringEdit12", "CMSS", "Osobní číslo:"_cp);
  certificate("CMSS", "KXStringEdit14", "KXButton4", "KXButton10");
  page.Text("KXStringEdit13", "CMSS.Adresa webove sluzby", "Adresa webové služby ePodatelny:"_cp, 300);
  page.FitPanel(panels.back());

  const char* const simple[][4] = {
      {"CKOMPanel", "Česká komora odhadců majetku"_cp, "KXStringEdit6", "CKOM"},
      {"OberbankPanel", "Oberbank AG", "KXStringEdit16", "Oberbank"},
      {"EquabankPanel", "Equabank", "KXStringEdit19", "Equabank"},
      {"PartnersPanel", "Partners Banka", "KXStringEdit20", "Partners"},
      {"AirbankPanel", "Air Bank", "KXStringEdit24", "Airbank"},
      {"CreditasPanel", "Banka CREDITAS", "KXStringEdit25", "Creditas"},
      {"NewMed2Panel", "NewMed2", "KXStringEdit26", "NewMed2"},
      {"ArtesaPanel", "Artesa", "KXStringEdit27", "Artesa"},
      {"InvestownPanel", "Investown", "KXStringEdit28", "Investown"},
  };
  for (const auto& bank : simple) {
    panels.push_back(BankPanel(page, this, bank[0], bank[1]));
    const bool ownNumber = bank[3] == std::string("NewMed2") || bank[3] == std::string("Artesa") ||
                           bank[3] == std::string("Investown");
    PersonalNumber(page, bank[2], bank[3], ownNumber ? "Osobní číslo odhadce:"_cp : "Osobní číslo:"_cp);
    if (bank[3] == std::string("Creditas")) KXImage2 = SignaturePicture(page, "KXImage2", "Creditas");
    if (bank[3] == std::string("Oberbank")) {
      page.Double("KXDoubleEdit1", "Oberbank.Kurz", "Kurz eura:", 2, 100);
      page.Text("KXStringEdit18", "Oberbank.Kurz ke dni", "Kč/€ ke dni:"_cp, 100);
    }
    page.FitPanel(panels.back());
  }
  resize(kBankPageWidth + 16, 10);
  Loaded();
  ApplyRoles();
}

// The banks' roles come from no registration of ours: the appraiser states his here, and the
// panels follow at once.
void TFBankyOptionsFrame::RoleCheck(TPageLayout& page, const char* name, const char* item, const char* caption) {
  page.Check(name, item, caption)->OnChangeData = [this](TKXCheckBox*, bool, bool fromLoaded) {
    if (!fromLoaded) ApplyRoles();
  };
}

void TFBankyOptionsFrame::ApplyRoles() {
  TKXDataObject* data = GetDataObject();
  if (!data) return;
  const BankPanels roles = BankPanelsOf(*data);
  HBPanelInt->setVisible(roles.hbInternal);
  HBPanelAdmin->setVisible(roles.hbAdmin);
  KXPanel1->setVisible(roles.bhInternal);
  ShowAll({ExternalAppraiserCaption, KXSelection2}, roles.externalAppraiser);
  ShowAll({TestServiceCaption, KXStringEdit21}, roles.testServiceAddress);
  Relayout();
}

void TFBankyOptionsFrame::Relayout() {
  // The inner panels of a bank follow its first rows; each bank panel then ends below them.
  for (auto* bank : findChildren<TKXPanel*>(QString(), Qt::FindDirectChildrenOnly)) {
    int bottom = 0;
    // A signature picture is a panel of its own kind, placed as a row.
    auto inner = bank->findChildren<TKXPanel*>(QString(), Qt::FindDirectChildrenOnly);
    inner.removeIf([](TKXPanel* panel) { return qobject_cast<TKXImage*>(panel) != nullptr; });
    for (QObject* child : bank->children()) {
      auto* widget = qobject_cast<QWidget*>(child);
      // Compared as widgets: most children are no panels at all.
      const bool isInner = std::any_of(inner.begin(), inner.end(), [widget](TKXPanel* panel) { return panel == widget; });
      if (!widget || widget->isHidden() || isInner) continue;
      bottom = std::max(bottom, widget->geometry().bottom() + 6);
    }
    for (TKXPanel* panel : inner) {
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
  int y = 4;
  for (auto* bank : findChildren<TKXPanel*>(QString(), Qt::FindDirectChildrenOnly)) {
    bank->move(bank->x(), y);
    y += bank->height() + 6;
  }
  resize(width(), y);
}

void TFBankyOptionsFrame::ChooseCertificate(const char* bank, TKXStringEdit* field) {
  const PickedCertificate picked = PickSigningCertificate(this);
  if (picked.subject.empty()) return;
  GetDataObject()->SetString(Path(bank, "Nazev certifikatu").c_str(), picked.subject);
  GetDataObject()->SetString(Path(bank, "Miniatura certifikatu").c_str(), picked.thumbprint);
  field->GetData();
}

void TFBankyOptionsFrame::ClearCertificate(const char* bank, TKXStringEdit* field) {
  GetDataObject()->SetString(Path(bank, "Nazev certifikatu").c_str(), "");
  GetDataObject()->SetString(Path(bank, "Miniatura certifikatu").c_str(), "");
  field->GetData();
}

void TFBankyOptionsFrame::ChooseArchiveFolder(TKXStringEdit* edit) {
  TKXDataObject* data = GetDataObject();
  const std::optional<AnsiString> folder = ChooseOptionsFolder(this, AnsiString(data->GetString(edit->Reference.c_str())));
  if (!folder) return;
  data->SetString(edit->Reference.c_str(), *folder);
  edit->GetData();
}

void TFBankyOptionsFrame::KXSelection1ChangeData(std::int32_t value, bool fromLoaded) {
  if (fromLoaded || !GetDataObject()) return;
  ShowMessageBox("Po změně identity technika je nutné program restartovat."_cp, "Informace", MB_OK | MB_ICONINFORMATION);
  if (TakeTechnicianIdentity(*GetDataObject(), BankTechnicians(), value)) KXStringEdit5->GetData();
}

void TFBankyOptionsFrame::KXSelection2ChangeData(bool fromLoaded) {
  if (fromLoaded || !GetDataObject()) return;
  TakeExternalAppraiserIdentity(*GetDataObject());
  KXStringEdit5->GetData();
}

void TFBankyOptionsFrame::KXCheckBox1ChangeData(bool value) {
  ShowAll({TestServiceCaption, KXStringEdit21}, value);
  Relayout();
}

void TFBankyOptionsFrame::KXCheckBox2ChangeData(bool value, bool) {
  ShowAll({ExternalAppraiserCaption, KXSelection2}, value);
  if (GetDataObject()) {
    FollowIdentitySwitch(*GetDataObject(), BankTechnicians());
    KXStringEdit5->GetData();
  }
  Relayout();
}

void TFBankyOptionsFrame::Reloaded() {
  TOptionsFrame::Reloaded();
  ApplyRoles();
}
