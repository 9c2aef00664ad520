#pragma once

#include "program/options/OptionsFrame.h"

class TKXCheckBox;
class TKXHyperLink;
class TKXLabel;
class TKXPanel;
class TKXSelection;
class TKXStringEdit;

// The "Komunikace" page: the proxy server, the communication log and how e-mail is sent
// (group "Komunikace"). Both passwords are shown masked; the keyring keeps them.
class TFKomunikaceOptionsFrame : public TOptionsFrame {
  Q_OBJECT

 public:
  TFKomunikaceOptionsFrame(QWidget* owner, QWidget* container);

  void Reloaded() override;
  // Shows the panels that the group's values call for and places them under one another.
  void ShowPanels();
  // A provider was chosen (also while loading): the preset fills the server settings.
  void KXSelection4ChangeData(bool fromLoaded);
  void KXSelection5ChangeData(std::int32_t value);
  void KXStringEdit2ChangeData(const char* value, bool fromLoaded);
  void KXStringEdit5ChangeData(const char* value, bool fromLoaded);
  // "zobrazit heslo": shows the SMTP password in the clear while it is ticked.
  void KXCheckBox2Click(bool show);

  TKXPanel* KXPanel1;
  TKXPanel* KXPanel9;
  TKXPanel* KXPanel10;
  TKXPanel* KXPanel2;
  TKXPanel* KXPanel15;
  TKXPanel* KXPanel3;
  TKXPanel* KXPanel6;
  TKXSelection* KXSelection2;
  TKXLabel* ProxySchemeCaption;
  TKXStringEdit* KXStringEdit9;
  TKXLabel* ProxyUserCaption;
  TKXStringEdit* KXStringEdit8;
  TKXLabel* ProxyPasswordCaption;
  TKXStringEdit* KXStringEdit2;
  TKXLabel* KXLabel19;
  TKXLabel* KXLabel22;
  TKXLabel* KXLabel23;
  TKXHyperLink* KXHyperLink1;
  TKXLabel* PortHint;
  TKXStringEdit* KXStringEdit4;
  TKXLabel* UserNameCaption;
  TKXStringEdit* KXStringEdit5;
  TKXCheckBox* KXCheckBox2;
};
