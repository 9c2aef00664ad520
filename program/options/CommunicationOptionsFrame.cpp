/*
 * Builds the communication page as a stack of panels and shows just those that the current values
 * call for. The constructor creates the controls and their change handlers, then loads the values
 * and calls ShowPanels. ShowPanels asks CommunicationPanelsOf what is to be seen, sets visibility
 * and texts, restacks the panels and fits the page's height. Choosing a mail program or a provider
 * first rewrites the stored settings through ApplyMailProvider, then rereads the affected edits,
 * and only then refreshes the panels.
 */
#include "program/options/CommunicationOptionsFrame.h"

#include "program/options/CommunicationPanels.h"
#include "program/options/MailProviders.h"
#include "program/options/PageLayout.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXIntEdit.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXHyperLink.h"
#include "framework/controls/labels/KXLabel.h"
#include "framework/controls/panels/KXPanel.h"
#include "core/data/KXDataObject.h"
#include "framework/document/KXConfig.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <vector>

namespace {

// Numbering starts at 1, and CommunicationPanelsOf tests for 1, the row without authentication, to
// leave out the proxy's user name and password.
const SelItem kProxySchemes[] = {PlainSelItem(1, "Žádné (None)"_cp), PlainSelItem(2, "Základní (Basic)"_cp),
                                 PlainSelItem(3, "Zabezpečené (Digest)"_cp),
                                 PlainSelItem(4, "Integrované ověřování Windows (NTLM)"_cp), kSelItemEndRow};
const SelItem kLogLevels[] = {PlainSelItem(0, "Žádné logování"_cp), PlainSelItem(1, "Základní logování"_cp),
                              PlainSelItem(2, "Rozšířené logování"_cp), PlainSelItem(3, "Podrobné logování"_cp), kSelItemEndRow};
// The numbers are the values kept under "EmailOptions", not row positions, so they need not follow
// one another.
const SelItem kMailPrograms[] = {
    PlainSelItem(2, "výchozí emailový program ve Vašem počítači (Outlook, Thunderbird,...)"_cp),
    PlainSelItem(8, "interního emailového klienta (pro odesílání přes Seznam, Centrum, Google,...)"_cp), kSelItemEndRow};
const SelItem kSecurity[] = {PlainSelItem(0, "bez zabezpečení"_cp), PlainSelItem(1, "zabezpečení SSL protokolem"_cp),
                             PlainSelItem(2, "zabezpečení TLS/STARTTLS protokolem"_cp), kSelItemEndRow};

// The providers by their mail domains, then the own server.
const SelItem* ProviderChoices() {
  // The choice is given a bare pointer to the rows, so the vector has to outlive the page. Being
  // static, it is filled on the first call and shared by later pages; the end row is needed
  // because no length goes with the pointer.
  static const std::vector<SelItem> choices = [] {
    std::vector<SelItem> rows;
    for (const MailProvider& provider : MailProviders()) rows.push_back(PlainSelItem(provider.value, provider.domain));
    rows.push_back(PlainSelItem(kOwnMailServer, "jiný e-mailový server"_cp));
    rows.push_back(kSelItemEndRow);
    return rows;
  }();
  return choices.data();
}

}  // namespace

TFKomunikaceOptionsFrame::TFKomunikaceOptionsFrame(QWidget* owner, QWidget* container)
    : TOptionsFrame(owner, container, "FKomunikaceOptionsFrame1", "Komunikace") {
  TPageLayout page(this, 260, 800);
  // One handler serves the check boxes that only change what is visible. It ignores the reported
  // value because ShowPanels reads the group afresh.
  auto refresh = [this](TKXCheckBox*, bool, bool) { ShowPanels(); };

  // The heading has a panel of its own so that StackVisible can place it with the others. It has
  // no member; ShowPanels finds it by its object name. The height of 10 is provisional until
  // FitPanel.
  auto* heading = new TKXPanel(this);
  heading->SetBevelOuter(bvNone);
  heading->setObjectName("KXPanelHeading");
  heading->setGeometry(0, 0, 816, 10);
  page.StartOn(heading, 2);
  page.Section("Elektronická komunikace"_cp);
  page.FitPanel(heading);

  KXPanel10 = page.Panel(this, "KXPanel10", 0);
  page.Check("KXCheckBox5", "Use WinInet", "Použít pro internetovou komunikaci knihovnu WinInet"_cp)->OnChangeData = refresh;
  TKXSelection* log = page.Choice("KXSelection1", "Log level", "Úroveň logování komunikace:"_cp, kLogLevels, 200);
  log->IntType = TKXSelection::itDWord;
  page.Check("KXCheckBox7", "Use WinAPI", "Použít pro internetovou komunikaci Windows API"_cp);
  page.FitPanel(KXPanel10);

  KXPanel1 = page.Panel(this, "KXPanel1", 0);
  page.Check("KXCheckBox3", "Use Proxy", "Používat Proxy server"_cp)->OnChangeData = refresh;
  page.FitPanel(KXPanel1);

  KXPanel9 = page.Panel(this, "KXPanel9", 0);
  page.Text("KXStringEdit6", "Proxy server", "Adresa Proxy serveru:"_cp, 260);
  page.Int("KXIntEdit2", "Proxy port", "Port:")->IntType = itWord;
  page.Check("KXCheckBox4", "Proxy pouzit auth", "Proxy server vyžaduje ověření přístupu"_cp)->OnChangeData = refresh;
  KXSelection2 = page.Choice("KXSelection2", "Proxy auth schema", "Ověřování uživatele:"_cp, kProxySchemes, 260);
  KXSelection2->IntType = TKXSelection::itDWord;
  KXSelection2->OnChangeData = [this](TKXSelection*, std::int32_t, bool) { ShowPanels(); };
  ProxySchemeCaption = page.LastCaption();
  KXStringEdit9 = page.Text("KXStringEdit9", "Proxy uzivatelske jmeno", "Uživatelské jméno:"_cp, 200);
  ProxyUserCaption = page.LastCaption();
  KXStringEdit8 = page.Text("KXStringEdit8", "Proxy heslo", "Heslo:", 200);
  KXStringEdit8->SetMaskPassword(true);
  ProxyPasswordCaption = page.LastCaption();
  page.FitPanel(KXPanel9);

  KXPanel2 = page.Panel(this, "KXPanel2", 0);
  page.Section("E-mailová pošta"_cp);
  TKXSelection* program = page.Choice("KXSelection3", "EmailOptions", "Pro odesílání e-mailové pošty používat:"_cp,
                                      kMailPrograms, 540);
  program->IntType = TKXSelection::itDWord;
  // The mail program shares the provider's handler, so switching it also applies the preset and
  // rereads the server edits before the panels change.
  program->OnChangeData = [this](TKXSelection*, std::int32_t, bool fromLoaded) { KXSelection4ChangeData(fromLoaded); };
  page.FitPanel(KXPanel2);

  KXPanel15 = page.Panel(this, "KXPanel15", 0);
  KXStringEdit2 = page.Text("KXStringEdit2", "Odesilatel email short", "Vaše adresa elektronické pošty:"_cp, 180);
  KXStringEdit2->OnChangeData = [this](TKXStringEdit*, const char* value, bool fromLoaded) {
    KXStringEdit2ChangeData(value, fromLoaded);
  };
  // The text given here is provisional, as ShowPanels puts in the chosen provider's domain or a
  // sample address. The width of 200 leaves room for those longer texts.
  KXLabel19 = page.Suffix("KXLabel19", "@seznam.cz");
  KXLabel19->resize(200, KXLabel19->height());
  page.Text("KXStringEdit1", "Odesilatel jmeno", "Zobrazované jméno odesílatele:"_cp, 260);
  TKXSelection* domain = page.Choice("KXSelection4", "SMTP domain", "Doménové jméno mého poštovního serveru:"_cp,
                                     ProviderChoices(), 200);
  domain->IntType = TKXSelection::itDWord;
  domain->OnChangeData = [this](TKXSelection*, std::int32_t, bool fromLoaded) { KXSelection4ChangeData(fromLoaded); };
  page.Check("KXCheckBox6", "SendMe", "Kopie zprávy do mé e-mailové schránky"_cp);
  // Both hint lines start empty and are filled by ShowPanels for a provider that has a manual.
  // They also mark where the panel is cut off when there are no hints.
  KXLabel22 = page.Caption("KXLabel22", "");
  KXLabel23 = page.Caption("KXLabel23", "");
  KXHyperLink1 = new TKXHyperLink(KXPanel15);
  KXHyperLink1->setObjectName("KXHyperLink1");
  KXHyperLink1->SetCaption("manuál jak nastavit Váš účet"_cp);
  KXHyperLink1->setGeometry(KXLabel23->x() + 160, KXLabel23->y(), 220, DefaultControlHeight);
  page.FitPanel(KXPanel15);

  KXPanel3 = page.Panel(this, "KXPanel3", 0);
  page.Section("Server odchozí pošty (SMTP)"_cp);
  page.Text("KXStringEdit3", "SMTP server", "Adresa:", 260);
  page.Int("KXIntEdit1", "SMTP port", "Port:")->IntType = itWord;
  PortHint = page.Suffix("PortHint", "(obvykle port 465)");
  TKXSelection* security = page.Choice("KXSelection5", "SMTP zabezpeceni", "Zabezpečení:"_cp, kSecurity, 260);
  security->IntType = TKXSelection::itDWord;
  security->OnChangeData = [this](TKXSelection*, std::int32_t value, bool) { KXSelection5ChangeData(value); };
  page.Check("KXCheckBox1", "SMTP pouzit auth", "Server vyžaduje ověření přístupu"_cp)->OnChangeData = refresh;
  page.FitPanel(KXPanel3);

  KXPanel6 = page.Panel(this, "KXPanel6", 0);
  KXStringEdit4 = page.Text("KXStringEdit4", "SMTP uzivatelske jmeno", "Uživatelské jméno:"_cp, 260);
  UserNameCaption = page.LastCaption();
  KXStringEdit5 = page.Text("KXStringEdit5", "SMTP heslo", "Heslo k e-mailové schránce:"_cp, 200);
  KXStringEdit5->SetMaskPassword(true);
  KXStringEdit5->OnChangeData = [this](TKXStringEdit*, const char* value, bool fromLoaded) {
    KXStringEdit5ChangeData(value, fromLoaded);
  };
  // This box is made by hand and has no Reference: it changes only how the password is displayed
  // and is not an option to be stored.
  KXCheckBox2 = new TKXCheckBox(KXPanel6);
  KXCheckBox2->setObjectName("KXCheckBox2");
  KXCheckBox2->SetText("zobrazit heslo");
  KXCheckBox2->setGeometry(KXStringEdit5->geometry().right() + 10, KXStringEdit5->y(), 140, DefaultControlHeight);
  KXCheckBox2->OnCheckChanged = [this](TKXCheckBox* box) { KXCheckBox2Click(box->GetChecked()); };
  page.FitPanel(KXPanel6);

  resize(816, 10);
  // Loading comes after the last control is made. Change handlers also run while loading and lead
  // to ShowPanels, which uses nearly all the member pointers and checks only the data object; the
  // header gives these pointers no initial value.
  Loaded();
  ShowPanels();
}

void TFKomunikaceOptionsFrame::ShowPanels() {
  TKXDataObject* data = GetDataObject();
  if (!data) return;
  const CommunicationPanels panels = CommunicationPanelsOf(*data);
  KXPanel1->setVisible(panels.proxySwitch);
  KXPanel9->setVisible(panels.proxyDetails);
  ShowAll({ProxySchemeCaption, KXSelection2}, panels.proxyScheme);
  ShowAll({ProxyUserCaption, KXStringEdit9, ProxyPasswordCaption, KXStringEdit8}, panels.proxyCredentials);
  KXPanel15->setVisible(panels.sender);
  KXPanel3->setVisible(panels.smtpServer);
  KXPanel6->setVisible(panels.account);
  ShowAll({UserNameCaption, KXStringEdit4}, panels.accountUserName);
  const std::uint32_t domain = data->GetDword("SMTP domain");
  // The result may be null, for instance for the own server. It is used below only under
  // providerHints, which CommunicationPanelsOf sets only after the same lookup has found a
  // provider with a manual.
  const MailProvider* provider = FindMailProvider(domain);
  ShowAll({KXLabel22, KXLabel23, KXHyperLink1}, panels.providerHints);
  // The hints are the lowest rows of the panel, so without them it ends where the first hint line
  // would begin; with them it reaches 8 pixels below the link.
  KXPanel15->resize(KXPanel15->width(), panels.providerHints ? KXHyperLink1->geometry().bottom() + 8 : KXLabel22->y());
  if (panels.providerHints) {
    KXLabel22->SetText(provider->hintLine1);
    KXLabel23->SetText(provider->hintLine2);
    KXHyperLink1->SetUrl(provider->manual);
  }
  QFont font = KXLabel19->font();
  // Italics mark the sample address shown for an own server; with a provider the label is the real
  // ending of the user's address.
  font.setItalic(domain == kOwnMailServer);
  KXLabel19->setFont(font);
  KXLabel19->SetText(domain == kOwnMailServer ? AnsiString("(např. jmeno@domena.cz)"_cp) : ProviderDomainText(domain));
  PortHint->SetText(SmtpPortHint(data->GetDword("SMTP zabezpeceni")));
  StackVisible({findChild<QWidget*>("KXPanelHeading"), KXPanel10, KXPanel1, KXPanel9, KXPanel2, KXPanel15, KXPanel3,
                KXPanel6},
               0, 0);
  int bottom = 0;
  // isHidden() is asked instead of isVisible() because a Qt child is not visible until its parent
  // is shown, and this runs in the constructor too. The lowest panel sets the height: one at y 300
  // that is 100 high has bottom() 399, so the page becomes 407 high.
  for (QWidget* panel : {KXPanel10, KXPanel1, KXPanel9, KXPanel2, KXPanel15, KXPanel3, KXPanel6})
    if (!panel->isHidden()) bottom = std::max(bottom, panel->geometry().bottom());
  resize(width(), bottom + 8);
}

void TFKomunikaceOptionsFrame::KXSelection4ChangeData(bool) {
  TKXDataObject* data = GetDataObject();
  if (!data) return;
  // The preset goes into the data first, since the steps below only read it back. The load flag is
  // ignored, so this happens on loading too.
  ApplyMailProvider(*data);
  // Which item holds the address depends on the values just set, so the edit is pointed at the
  // right one before it is read again.
  KXStringEdit2->Reference = SenderAddressItem(*data);
  KXStringEdit2->GetData();
  for (auto* control : KXPanel3->findChildren<TKXWinControl*>()) control->GetData();
  // The user name lies on KXPanel6, outside the panel searched above, so it is read again
  // separately.
  KXStringEdit4->GetData();
  ShowPanels();
}

// The kind of security decides only the port hint and no panel, so a full ShowPanels is not
// needed.
void TFKomunikaceOptionsFrame::KXSelection5ChangeData(std::int32_t value) { PortHint->SetText(SmtpPortHint(std::uint32_t(value))); }

void TFKomunikaceOptionsFrame::KXStringEdit2ChangeData(const char* value, bool fromLoaded) {
  TKXDataObject* data = GetDataObject();
  // A value arriving from loading is already stored; taking it as typed would write the settings
  // again while they are being read.
  if (fromLoaded || !data) return;
  TakeSenderAddress(*data, value);
  // TakeSenderAddress gets the whole group, not just the address, so both the address and the
  // account's user name are read back to show what it left there.
  KXStringEdit2->GetData();
  KXStringEdit4->GetData();
}

void TFKomunikaceOptionsFrame::KXStringEdit5ChangeData(const char* value, bool fromLoaded) {
  if (fromLoaded || !GetDataObject()) return;
  // The edit itself is bound to "SMTP heslo"; a change by the user is put under this second item
  // as well, a loaded value is not.
  GetDataObject()->SetString("SMTP heslo MASK", value);
}

void TFKomunikaceOptionsFrame::KXCheckBox2Click(bool show) { KXStringEdit5->SetMaskPassword(!show); }

void TFKomunikaceOptionsFrame::Reloaded() {
  TOptionsFrame::Reloaded();
  ShowPanels();
}
