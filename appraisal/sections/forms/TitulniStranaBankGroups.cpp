/*
 * Builds the groups of bank-specific fields on the title page and files each under its
 * TitleBankFields value in bankGroups_. A row goes into the group opened last, so the order of the
 * calls decides where it lands. Several groups edit the same data items, above all "Ucel uveru",
 * which some offer as one choice and others as separate ticks. The groups are just created here,
 * not shown or hidden; rows and captions needed later are kept in members.
 */
#include "TitulniStranaFrame.h"

#include "FormRows.h"

#include "appraisal/sections/title/TitleLayout.h"
#include "framework/controls/choices/KXGroupBox.h"
#include "framework/controls/choices/KXSelection.h"
#include "framework/controls/edits/KXCheckBox.h"
#include "framework/controls/edits/KXStringEdit.h"
#include "framework/controls/labels/KXLabel.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <QFontMetrics>

#include <algorithm>

namespace {

constexpr int kBankCaptionWidth = 232;
constexpr int kBankRowsWidth = 620;

// The purposes of the credit of the banks that take one of them.
constexpr std::initializer_list<std::pair<int, const char*>> kCreditPurposeHs = {
    {1, "koupě"_cp}, {2, "výstavba"_cp}, {4, "změna stavby"_cp}, {8, "rekonstrukce"},
    {16, "refinancování"_cp}, {32, "leasing"}, {64, "jiné"_cp}};
// The numbers have no common meaning across these lists: 32 is "other" here but leasing in the
// list above, where "other" is 64. A stored purpose can be read just with the list it was chosen
// from.
constexpr std::initializer_list<std::pair<int, const char*>> kCreditPurposeCkom = {
    {1, "koupě"_cp}, {2, "výstavba"_cp}, {4, "změna stavby"_cp}, {8, "rekonstrukce"},
    {16, "refinancování"_cp}, {32, "jiné"_cp}};
// Leasing takes 16 here, which means refinancing in the two lists above.
constexpr std::initializer_list<std::pair<int, const char*>> kCreditPurposeOberbank = {
    {1, "koupě"_cp}, {2, "výstavba"_cp}, {4, "změna stavby"_cp}, {8, "rekonstrukce"}, {16, "leasing"}, {32, "jiné"_cp}};
// The banks that tick their purposes bit by bit.
constexpr std::initializer_list<const char*> kCreditPurposeBits = {
    "koupě"_cp, "výstavba"_cp, "změna stavby"_cp, "rekonstrukce", "refinancování"_cp, "jiné"_cp};

// The prefix keeps the edits' names apart, as in "KXStringEditHsTitul" and "KXStringEditObTitul".
// The data references don't depend on it, so both groups that call this edit the same contact.
void TitleContactRows(TFormRows& rows, const char* prefix) {
  rows.Text((AnsiString(prefix) + "Titul").c_str(), "HS Kontakt.Titul pred", "Titul:", 120);
  rows.Text((AnsiString(prefix) + "Jmeno").c_str(), "HS Kontakt.Jmeno", "Jméno:"_cp);
  rows.Text((AnsiString(prefix) + "Prijmeni").c_str(), "HS Kontakt.Prijmeni", "Příjmení:"_cp);
  rows.Text((AnsiString(prefix) + "Telefon").c_str(), "HS Kontakt.Telefon", "Telefon:", 200);
  rows.Text((AnsiString(prefix) + "Email").c_str(), "HS Kontakt.Email", "E-mail:");
}

}  // namespace

void TFTitulniStranaFrame::BuildBankGroups() {
  TFormRows rows(kBankCaptionWidth, kBankRowsWidth);
  // Returns the slot itself, so that the group can be assigned to it. The values count from 1:
  // value 1 is slot 0. A value of 0 would wrap round to a huge index, at which at() throws.
  auto bankGroup = [this](TitleBankFields fields) -> QWidget*& { return bankGroups_.at(std::size_t(fields) - 1); };

  bankGroup(TitleBankFields::ContactAndPurpose) = rows.Group(this, "HsContactGroup");
  // The caption is kept in a member, unlike most headings here, so that it can be reached after
  // building.
  contactCaption_ = rows.Heading("HsContactHeading", kTitleContactCaption);
  TitleContactRows(rows, "KXStringEditHs");
  rows.Radio("KXGroupBoxHsUcel", "Ucel uveru", "Účel úvěru:"_cp, kCreditPurposeHs, 3);

  bankGroup(TitleBankFields::MortgageFiling) = rows.Group(this, "MortgageBankGroup");
  rows.Heading("HbHeading", "Údaje pro odeslání ocenění"_cp);
  inex_ = rows.Check("KXCheckBox4", "HB INEX", "INEX");
  // CurrentRow() gives the row added last, so it must be read before the next row is made; the
  // same goes for the two rows kept below.
  inexRow_ = rows.CurrentRow();
  rows.Text("KXStringEdit39", "HB ID Workflow", "Identifikátor zakázky:"_cp, 200);
  workflowRow_ = rows.CurrentRow();
  // Found by type inside the row, so this relies on the caption being the TKXLabel that the search
  // meets first.
  workflowCaption_ = workflowRow_->findChild<TKXLabel*>();
  TKXSelection* branch = rows.Choice("HBPobockaSelection", "HB Pobocka", "Příslušná pobočka ČSOB Hypoteční banky:"_cp);
  branch->IntType = TKXSelection::itBookCode;
  branch->ResetData4Unknown = false;
  branchRow_ = rows.CurrentRow();
  rows.Text("KXStringEdit34", "HB Email", "E-mail pro příjem kopie ocenění:"_cp);
  // The note is in the page's own font, the desktop's, which may be taller than a heading's.
  TKXLabel* emailNote =
      rows.Heading("HbEmailNote", "(pokud je zapotřebí zadat více emailových adres oddělte je středníkem)"_cp);
  emailNote->setFont(font());
  // The taller of the heading's height and the new font's line is used: with a line spacing of 22
  // and a heading 20 high, the note gets 26.
  const int noteHeight = std::max(emailNote->height(), emailNote->fontMetrics().lineSpacing() + 4);
  emailNote->resize(emailNote->width(), noteHeight);
  QWidget* noteRow = rows.CurrentRow();
  // Qt clips a child to its parent, so the row must grow with the note. A note at y 2 and 26 high
  // needs a row of at least 30.
  noteRow->resize(noteRow->width(), std::max(noteRow->height(), emailNote->y() + noteHeight + 2));
  rows.Heading("HbAgentHeading", "Obchodní zástupce"_cp);
  rows.Text("KXStringEditHbTitul", "HB Obchodni zastupce.Titul pred", "Titul:", 120);
  rows.Text("KXStringEditHbJmeno", "HB Obchodni zastupce.Jmeno", "Jméno:"_cp);
  rows.Text("KXStringEditHbPrijmeni", "HB Obchodni zastupce.Prijmeni", "Příjmení:"_cp);
  rows.Text("KXStringEditHbSpolecnost", "HB Obchodni zastupce.Spolecnost", "Společnost:"_cp);
  rows.Heading("UsageHeading", "Použít v ocenění:"_cp);
  // The heading's row goes in first, so that it can be handled together with the boxes below it.
  // The row of usage_[i] is therefore usageRows_[i + 1].
  usageRows_.push_back(rows.CurrentRow());
  // The order fixes the index in usage_ and the number in the object name: the first entry is
  // usage_[0] and "KXCheckBoxUse0". "SS" marks the current state and "BS" the future one, in pairs
  // for each method.
  const std::pair<const char*, const char*> usage[] = {
      {"IsVynosovaMetodaSS", "Výnosovou metodu pro stávající stav"_cp},
      {"IsVynosovaMetodaBS", "Výnosovou metodu pro budoucí stav"_cp},
      {"IsPorovnavaciMetodaSS", "Porovnávací metodu pro stávající stav"_cp},
      {"IsPorovnavaciMetodaBS", "Porovnávací metodu pro budoucí stav"_cp},
      {"IsPrehledJednotekSS", "Přehled jednotek pro stávající stav"_cp},
      {"IsPrehledJednotekBS", "Přehled jednotek pro budoucí stav"_cp}};
  for (std::size_t i = 0; i < std::size(usage); ++i) {
    usage_[i] = rows.Check(("KXCheckBoxUse" + std::to_string(i)).c_str(), usage[i].first, usage[i].second);
    usageRows_.push_back(rows.CurrentRow());
  }

  bankGroup(TitleBankFields::PurposeAndValueCategory) = rows.Group(this, "CkomGroup");
  // Edits the same item as the radio group of the contact group, but with its own list, in which
  // 32 stands for "other".
  rows.Radio("KXGroupBoxCkomUcel", "Ucel uveru", "Účel úvěru:"_cp, kCreditPurposeCkom, 3);
  TKXSelection* category = rows.Choice("CKOMKategorieHodnotySelection", "CKOM Kategorie hodnoty",
                                       "Kategorie hodnoty:", 360);
  category->IntType = TKXSelection::itDWord;

  bankGroup(TitleBankFields::PurposeBits) = rows.Group(this, "ZEvidGroup");
  // Here the purposes are ticked one by one, so several can apply, while the radio groups on the
  // same item take one.
  rows.Bits("KXCheckZEvidUcel", "Ucel uveru", "Účel úvěru:"_cp, kCreditPurposeBits);

  bankGroup(TitleBankFields::ContractAndPurposeBits) = rows.Group(this, "BhGroup");
  rows.Text("KXStringEditBhSmlouva", "BH Cislo smlouvy", "Číslo úvěrové smlouvy / žádosti:"_cp, 200);
  // The object names differ from those of the group above, but the item is the same, so a purpose
  // ticked there counts here too.
  rows.Bits("KXCheckBhUcel", "Ucel uveru", "Účel úvěru:"_cp, kCreditPurposeBits);

  bankGroup(TitleBankFields::BranchChoice) = rows.Group(this, "MaxBankGroup");
  rows.Choice("ZAZIPobockaSelection", "LB Pobocka", "Pobočka:"_cp)->IntType = TKXSelection::itDWord;

  bankGroup(TitleBankFields::BranchAndOrderingParty) = rows.Group(this, "RbGroup");
  rows.Text("KXStringEditRbPobocka", "RB Pobocka", "Pobočka:"_cp);
  TKXSelection* rbOrdering = rows.Choice("KXSelection4", "RB Objednatel code", "Objednatel:", 160);
  rbOrdering->IntType = TKXSelection::itDWord;

  bankGroup(TitleBankFields::PreapplicationNumber) = rows.Group(this, "CmssGroup");
  rows.Text("KXStringEdit45", "CMSS Cislo uveru", "Číslo (ID) předžádosti:"_cp, 160);
  rows.Heading("CmssHeading", "Údaje pro odeslání ocenění"_cp);

  bankGroup(TitleBankFields::BankerContact) = rows.Group(this, "OberbankGroup");
  rows.Heading("OberbankHeading", "Kontaktní údaje bankéře/bankéřky"_cp);
  // Shows the contact stored under "HS Kontakt", the same data as in the first group, under other
  // object names.
  TitleContactRows(rows, "KXStringEditOb");
  rows.Radio("KXGroupBoxObUcel", "Ucel uveru", "Účel úvěru:"_cp, kCreditPurposeOberbank, 3);
  rows.Text("KXStringEditObPobocka", "OB Pobocka", "Pobočka:"_cp);
  rows.Text("KXStringEditObKlient", "OB Cislo klienta", "Číslo klienta:"_cp, 200);

  bankGroup(TitleBankFields::PurposeBitsAndCreditKind) = rows.Group(this, "EquaGroup");
  rows.Bits("KXCheckEquaUcel", "Ucel uveru", "Účel úvěru:"_cp, kCreditPurposeBits);
  // A choice apart from the purposes above, in an item of its own: 1 for a mortgage credit, 2 for
  // another one.
  rows.Radio("KXGroupBoxEquaTyp", "Typ uveru", "Ocenění pro potřeby:"_cp,
             {{1, "Hypotečního úvěru"_cp}, {2, "Nehypotečního úvěru"_cp}});

  bankGroup(TitleBankFields::SpecialistAndPurposeBits) = rows.Group(this, "AirBankGroup");
  rows.Text("KXStringEditAirSpecialista", "Hypotecni specialista", "Hypoteční specialista:"_cp);
  rows.Bits("KXCheckAirUcel", "Ucel uveru", "Účel úvěru:"_cp, kCreditPurposeBits);

  // The purpose is free text here and has its own item, so it leaves the number in "Ucel uveru"
  // untouched.
  bankGroup(TitleBankFields::TypedPurpose) = rows.Group(this, "UserDefinedGroup");
  rows.Text("KXStringEditUdefUcel", "uDef ucel uveru", "Účel úvěru:"_cp);
}
