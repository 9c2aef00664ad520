#pragma once

#include "program/options/OptionsFrame.h"

#include <cstdint>

class TKXCheckBox;
class TKXLabel;
class TKXPanel;
class TKXSelection;
class TKXStringEdit;
class TPageLayout;
struct TBankOptions;

// The "Nastavení bank" page: for each bank group the appraiser's personal number, the
// signing certificate and the group's own settings (group "Banky").
class TFBankyOptionsFrame : public TOptionsFrame {
  Q_OBJECT

 public:
  TFBankyOptionsFrame(QWidget* owner, QWidget* container);

  void Reloaded() override;
  // Shows the panels and edits that the stored roles open.
  void ApplyRoles();
  // Chooses a certificate for the bank group; a cancelled chooser changes nothing.
  void ChooseCertificate(const char* bank, TKXStringEdit* field);
  void ClearCertificate(const char* bank, TKXStringEdit* field);
  void ChooseArchiveFolder(TKXStringEdit* edit);
  void KXSelection1ChangeData(std::int32_t value, bool fromLoaded);
  void KXSelection2ChangeData(bool fromLoaded);
  void KXCheckBox1ChangeData(bool value);
  void KXCheckBox2ChangeData(bool value, bool fromLoaded);

  // Two banks' numbers as the page's callers reach them; null without their
  // banks.
  TKXStringEdit* KXStringEdit17 = nullptr;
  TKXStringEdit* KXStringEdit12 = nullptr;
  // The rows of the banks that have them (TBankOptionsRows); null without such
  // a bank.
  TKXStringEdit* KXStringEdit5 = nullptr;  // the technician's bank's number
  TKXPanel* KXPanel1 = nullptr;            // the delivery archives
  TKXPanel* HBPanelInt = nullptr;
  TKXPanel* HBPanelAdmin = nullptr;
  TKXSelection* KXSelection1 = nullptr;
  TKXSelection* KXSelection2 = nullptr;
  TKXLabel* ExternalAppraiserCaption = nullptr;
  TKXLabel* TestServiceCaption = nullptr;
  TKXStringEdit* KXStringEdit21 = nullptr;
  TKXCheckBox* KXCheckBox2 = nullptr;

 private:
  void RoleCheck(TPageLayout& page, const char* name, const char* item, const char* caption);
  void Relayout();
  void BankRows(TPageLayout& page, TKXPanel& bank, const TBankOptions& options, TKXStringEdit* number);
  void DeliveryArchiveRows(TPageLayout& page, TKXPanel& bank, const char* key);
  void TechnicianIdentityRows(TPageLayout& page, TKXPanel& bank, const char* key, TKXStringEdit* number);
};
