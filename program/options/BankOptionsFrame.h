#pragma once

#include "program/options/OptionsFrame.h"

#include <cstdint>

class TKXCheckBox;
class TKXImage;
class TKXLabel;
class TKXPanel;
class TKXSelection;
class TKXStringEdit;
class TPageLayout;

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

  TKXStringEdit* KXStringEdit17;  // "HS"
  TKXStringEdit* KXStringEdit5;   // "HB"
  TKXStringEdit* KXStringEdit12;  // "CMSS"
  TKXStringEdit* KXStringEdit10;  // "HB" certificate
  TKXPanel* KXPanel1;             // "BH" internal
  TKXPanel* HBPanelInt;
  TKXPanel* HBPanelAdmin;
  TKXSelection* KXSelection1;
  TKXSelection* KXSelection2;
  TKXLabel* ExternalAppraiserCaption;
  TKXLabel* TestServiceCaption;
  TKXStringEdit* KXStringEdit21;
  TKXCheckBox* KXCheckBox2;
  // The signatures with the stamp of "RB" and "Creditas", stored as JPEG.
  TKXImage* KXImage1 = nullptr;
  TKXImage* KXImage2 = nullptr;

 private:
  void RoleCheck(TPageLayout& page, const char* name, const char* item, const char* caption);
  void Relayout();
};
