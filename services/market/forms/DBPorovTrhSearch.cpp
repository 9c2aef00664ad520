/*
 * Runs two windows around the same search panel, one for picking results and one for maintaining
 * the database. LayOutDpnWindow builds both, and each constructor then finds its buttons by object
 * name and connects them. Opening a card loads the record from the store by its "NemovitostId" and
 * hands it to ShowDpnCard; once a card was stored, the panel searches again so that the list
 * follows the database. The picking window marks the checked results and reports through its modal
 * result, 1 for taken and 2 for cancelled.
 */
#include "services/market/forms/DBPorovTrhSearch.h"

#include "core/data/KXDataClassObject.h"
#include "core/data/KXList.h"
#include "appraisal/document/comparables/ComparablesDatabaseClasses.h"
#include "services/market/forms/DBPorovTrhDetail.h"
#include "services/market/forms/DpnSearchPanel.h"
#include "services/market/store/DataModuleDPN.h"
#include "services/market/store/ProvDB.h"
#include "platform/rtl/system/Exception.h"
#include "platform/rtl/system/MessageBox.h"
#include "platform/rtl/text/Cp1250Literal.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QString WindowUi(const char* utf8) { return QString::fromUtf8(utf8); }

// The window's layout: the panel over the row of buttons; returns the panel.
TDpnSearchPanel* LayOutDpnWindow(TKXForm& window, std::initializer_list<std::pair<const char*, const char*>> buttons) {
  auto* layout = new QVBoxLayout(&window);
  // Serves as the criteria when a window has no data object. It is static, so it outlives the
  // panels that are given it, and such windows share the one object.
  static TKXDataClassObject nothing(&DC_DPN_SEARCH);
  TKXDataObject* criteria = window.GetDataObject() ? window.GetDataObject() : &nothing;
  auto* panel = new TDpnSearchPanel(*criteria, &window);
  layout->addWidget(panel, 1);
  auto* row = new QHBoxLayout;
  row->addStretch();
  for (const auto& [name, caption] : buttons) {
    auto* button = new QPushButton(WindowUi(caption), &window);
    // The Button methods look the buttons up by this name, and a name missing here gives them
    // null.
    button->setObjectName(name);
    row->addWidget(button);
  }
  layout->addLayout(row);
  window.resize(900, 640);
  return panel;
}

void WarnDpn(const AnsiString& text) { ShowMessageBox(text, "Upozornění programu Taxaro"_cp, MB_OK | MB_ICONWARNING); }

}  // namespace

bool ShowStoredDpnCard(const TKXDataObject& result, int mode, QWidget* owner) {
  TDataModuleDPN* module = DataModuleDPN();
  if (!module) return false;
  std::unique_ptr<TKXDataClassObject> card;
  try {
    // The search result supplies only the id; the card itself is read afresh, so the form starts
    // from the record as stored now. The const_cast serves just to read the id.
    card = module->Store().LoadDetail(const_cast<TKXDataObject&>(result).GetDword("NemovitostId"));
  } catch (const Exception& error) {
    WarnDpn(error.Message());
    return false;
  }
  // No card means that the record is gone, for example deleted since the search.
  if (!card) {
    WarnDpn("Záznam v databázi porovnatelných nemovitostí již není."_cp);
    return false;
  }
  return ShowDpnCard(*card, mode, owner);
}

TFDBPorovTrhSearch::TFDBPorovTrhSearch(QWidget* owner) : TKXForm(owner) {
  setObjectName("FDBPorovTrhSearch");
  setWindowTitle(WindowUi("Databáze porovnatelných nemovitostí - hledání"));
  panel_ = LayOutDpnWindow(*this, {{"KartaButton", "Karta"},
                                   {"PrevzitButton", "Převzít označené"},
                                   {"ZrusitButton", "Zrušit"}});
  connect(Button("KartaButton"), &QPushButton::clicked, this, [this] { KartaClick(); });
  connect(Button("PrevzitButton"), &QPushButton::clicked, this, [this] { PrevzitClick(); });
  connect(Button("ZrusitButton"), &QPushButton::clicked, this, [this] { ZrusitClick(); });
  Loaded();
}

QPushButton* TFDBPorovTrhSearch::Button(const char* name) const { return findChild<QPushButton*>(name); }

void TFDBPorovTrhSearch::KartaClick() {
  TKXDataObject* current = panel_->Current();
  // Mode 2 saves as mode 1 does in the other window: both update the stored record.
  if (current && ShowStoredDpnCard(*current, 2, this)) panel_->Search();
}

void TFDBPorovTrhSearch::PrevzitClick() {
  // The marks are set before CompleteMarked is called. Without a module or a data object the marks
  // are all that is done.
  for (TKXDataObject* result : panel_->Checked())
    if (result) result->SetBool("Vyber", true);
  if (TDataModuleDPN* module = DataModuleDPN(); module && GetDataObject()) {
    try {
      module->CompleteMarked(*GetDataObject());
    } catch (const Exception& error) {
      WarnDpn(error.Message());
    }
  }
  // Also reached when the completion failed: the user has been told, and the marks stay set.
  SetModalResult(1);
  close();
}

void TFDBPorovTrhSearch::ZrusitClick() {
  SetModalResult(2);
  close();
}

TFDBPorovEdit::TFDBPorovEdit(QWidget* owner) : TKXForm(owner) {
  setObjectName("FDBPorovEdit");
  setWindowTitle(WindowUi("Databáze porovnatelných nemovitostí"));
  panel_ = LayOutDpnWindow(*this, {{"NovyButton", "Nový záznam"},
                                   {"KartaButton", "Karta"},
                                   {"SmazatButton", "Smazat"},
                                   {"ZavritButton", "Zavřít"}});
  connect(Button("NovyButton"), &QPushButton::clicked, this, [this] { NovyClick(); });
  connect(Button("KartaButton"), &QPushButton::clicked, this, [this] { KartaClick(); });
  connect(Button("SmazatButton"), &QPushButton::clicked, this, [this] { SmazatClick(); });
  connect(Button("ZavritButton"), &QPushButton::clicked, this, [this] { close(); });
  Loaded();
}

QPushButton* TFDBPorovEdit::Button(const char* name) const { return findChild<QPushButton*>(name); }

void TFDBPorovEdit::NovyClick() {
  // A local object is enough for the new card, because ShowDpnCard returns only after its window
  // is done.
  TKXDataClassObject card(&DC_DPN_ITEM);
  if (ShowDpnCard(card, 0, this)) panel_->Search();
}

void TFDBPorovEdit::KartaClick() {
  TKXDataObject* current = panel_->Current();
  if (current && ShowStoredDpnCard(*current, 1, this)) panel_->Search();
}

void TFDBPorovEdit::SmazatClick() {
  const std::vector<TKXDataObject*> checked = panel_->Checked();
  TDataModuleDPN* module = DataModuleDPN();
  if (checked.empty() || !module) return;
  if (ShowMessageBox("Opravdu chcete smazat vybrané záznamy z databáze?"_cp, "Dotaz"_cp,
                     MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  try {
    // The ids are copied out first, so that the deletions no longer depend on the panel's result
    // objects.
    std::vector<std::uint32_t> ids;
    for (TKXDataObject* result : checked)
      if (result) ids.push_back(result->GetDword("NemovitostId"));
    // An exception ends the loop. With ids 5, 7 and 9 and a failure at 7, the call for 5 is
    // already done and 9 is not tried.
    for (std::uint32_t id : ids) module->Store().Delete(id);
  } catch (const Exception& error) {
    WarnDpn(error.Message());
  }
  // Placed after the try block so that the list is renewed even when only some of the records were
  // deleted.
  panel_->Search();
}
