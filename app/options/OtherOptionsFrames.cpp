/*
 * Builds options pages in their constructors, each handing its object name and data path to
 * TOptionsFrame. The browser and methodology pages lay out their controls with TPageLayout and end
 * with Finish. The group page has no controls, so it sets its own size and calls Loaded itself.
 */
#include "app/options/OtherOptionsFrames.h"

#include "app/options/PageLayout.h"
#include "controls/edits/KXCheckBox.h"
#include "controls/edits/KXStringEdit.h"
#include "platform/rtl/text/Cp1250Literal.h"

TFBrowserOptionsFrame::TFBrowserOptionsFrame(QWidget* owner, QWidget* container)
    : TOptionsFrame(owner, container, "FBrowserOptionsFrame1", "Browser") {
  TPageLayout page(this, 260, 600);
  page.Check("KXCheckBox1", "Nacitat nazvy", "Načítat názvy katastrálních území a obcí"_cp);
  // Each row holds the name and data reference of the user name edit, the same pair for the
  // password edit, and last the section caption. The loop reads them by position, so a new account
  // needs all five in this order.
  const char* const accounts[][5] = {
      {"KXStringEdit1", "KN Username", "KXStringEdit2", "KN Password", "Nahlížení do katastru nemovitostí"_cp},
      {"KXStringEdit3", "WSDP Username", "KXStringEdit4", "WSDP Password", "Dálkový přístup ke katastru (WSDP)"_cp},
      {"KXStringEdit5", "Valuo Username", "KXStringEdit6", "Valuo Password", "Valuo"},
  };
  for (const auto& account : accounts) {
    page.Section(account[4]);
    page.Text(account[0], account[1], "Uživatelské jméno:"_cp, 240);
    page.Text(account[2], account[3], "Heslo:", 240)->SetMaskPassword(true);
  }
  page.Section("MyFluvio");
  page.Text("KXStringEdit7", "MyFluvio APIKey", "Přístupový klíč:"_cp, 300)->SetMaskPassword(true);
  page.Section("České stavební standardy - online cenové ukazatele"_cp);
  page.Text("KXStringEdit8", "Cenove ukazatele server", "Adresa serveru:"_cp, 300);
  // Finish takes the height from the layout's current position, so it must follow the last
  // control.
  Finish(page, 620);
}

TFMetodikyOptionsFrame::TFMetodikyOptionsFrame(QWidget* owner, QWidget* container)
    : TOptionsFrame(owner, container, "FMetodikyOptionsFrame1", "User metodiky") {
  TPageLayout page(this, 200, 600);
  page.Section("Uživatelsky definovaná metodika"_cp);
  // Both edits refer to the same entry, #0, so the page edits a single methodology.
  page.Text("KXStringEdit1", "Metodiky.#0.Nazev", "Název banky:"_cp, 320);
  page.Text("KXStringEdit2", "Metodiky.#0.Email", "E-mail:", 320);
  Finish(page, 620);
}

TFGroupOptionsFrame::TFGroupOptionsFrame(QWidget* owner, QWidget* container, const char* name, const char* dataPath)
    : TOptionsFrame(owner, container, name, dataPath) {
  // With no layout to take a height from, the size is fixed; Loaded is still called, as Finish
  // would do.
  resize(600, 40);
  Loaded();
}
