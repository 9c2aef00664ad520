/*
 * Loads the bank's code books from a folder into one process-wide store and hands out their rows
 * as plain pointers. BuildProductList fills the store, then derives from the appraisers' book two
 * tables split by kind and a choice list of external appraisers grouped by initial. The lookups at
 * the end only read that store, so they give null or empty lists until it has run. A reload
 * replaces the tables, so rows must be fetched again after it.
 */
#include "services/banks/csob/mortgage/HbBookCodes.h"

#include "services/banks/BookCodeFile.h"
#include "core/system/KXFiles.h"
#include "core/text/KXString.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <vector>

// A name's position here is also the index of its table in THbBookCodes::books, so loading and
// lookup must both go through this array.
const char* const kHbBookFiles[kHbBookCount] = {
    "BC_branch.dat",       "BC_dostup_nem_a.dat", "BC_dostup_nem_p.dat", "BC_form_uziv.dat",
    "BC_konstrukce_n.dat", "BC_lvdr_pozemku.dat", "BC_lvzp_vyuziti.dat", "BC_okoli_nem.dat",
    "BC_orientace_b.dat",  "BC_ost_stav_nem.dat", "BC_poloha_nem.dat",   "BC_poz_veden.dat",
    "BC_rizika_nem.dat",   "BC_rpz.dat",          "BC_site_nem.dat",     "BC_tech_stav_n.dat",
    "BC_typ_budov.dat",    "BC_typ_byt.dat",      "BC_typ_oceneni.dat",  "BC_typ_parc1.dat",
    "BC_typ_parc2.dat",    "BC_typ_rekon1_n.dat", "BC_typ_rekon2_n.dat", "BC_typ_rekon3_n.dat",
    "BC_typ_uver_sup.dat", "BC_uvr_ucel.dat",     "BC_vytapeni_nem.dat", "BC_zp_urc_vymer.dat",
    "BC_kupni_cena_n.dat", "BC_odhadce.dat",      "BC_zapoc_plochy.dat", "BC_typ_nemz_con.dat",
    "BC_typ_nemd_con.dat",
};

namespace {

// Only the risk-purpose book starts with the row "NAN" / "neuvedeno".
constexpr const char* kHbBookWithNotStated = "BC_rpz.dat";

// The external appraisers' choice: the texts it points to live beside it.
struct TAppraiserChoices {
  // A deque leaves its existing elements in place when it grows at the end, so the c_str()
  // pointers held in rows stay valid while more texts are added.
  std::deque<AnsiString> texts;
  // Starts with the end row alone, so a reader that walks to the end row finds an empty list
  // before any load.
  std::vector<SelItem> rows{kSelItemEndRow};
};

struct THbBookCodes {
  std::array<std::unique_ptr<TBookCodeTable>, kHbBookCount> books;
  // Both derived tables start as empty objects rather than null, because their accessors
  // dereference them without a check.
  std::unique_ptr<TBookCodeTable> internalTechnicians = std::make_unique<TBookCodeTable>(std::vector<BookCodeRow>{});
  std::unique_ptr<TBookCodeTable> externalAppraisers = std::make_unique<TBookCodeTable>(std::vector<BookCodeRow>{});
  TAppraiserChoices externalChoices;
};

THbBookCodes& LoadedHbBookCodes() {
  static THbBookCodes codes;
  return codes;
}

AnsiString BookTextOf(const char* text) { return text ? AnsiString(text) : AnsiString(); }

// The appraisers' rows whose kind (third text) is one of the kinds, in book order.
std::vector<BookCodeRow> AppraisersOfKind(const BookCodeItem* book, std::initializer_list<const char*> kinds) {
  std::vector<BookCodeRow> rows;
  // The row with a null code ends the book; a null book gives an empty result.
  for (const BookCodeItem* row = book; row && row->code; ++row) {
    const char* kind = row->extra[0];
    bool wanted = false;
    for (const char* each : kinds) wanted = wanted || (kind && std::strcmp(kind, each) == 0);
    if (wanted)
      rows.push_back({std::int32_t(row->number), row->code, BookTextOf(row->text), BookTextOf(row->extra[0]), BookTextOf(row->extra[1])});
  }
  return rows;
}

// The initial A to Z of a name with its accents folded; 0 for any other first character.
char InitialOf(const AnsiString& name) {
  TKXString folded(name);
  folded.ToANSI();
  folded.ToUpper();
  const char first = AnsiString(folded).empty() ? '\0' : AnsiString(folded)[0];
  return first >= 'A' && first <= 'Z' ? first : '\0';
}

// Groups under each initial that has an appraiser: its header "X...", its appraisers in book
// order (the personal number as the identifier) and the group's end.
void BuildAppraiserChoices(const std::vector<BookCodeRow>& external, TAppraiserChoices& choices) {
  choices.texts.clear();
  choices.rows.clear();
  // One pass over the appraisers per letter sorts the groups but keeps book order inside each.
  // Initials N, B, N give "B...", one row, group end, "N...", two rows, group end. A name whose
  // initial folds to 0 matches no letter and appears only in ExternalAppraiserRows.
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    bool opened = false;
    for (const BookCodeRow& appraiser : external) {
      if (InitialOf(appraiser.name) != letter) continue;
      if (!opened) {
        choices.rows.push_back(
            PlainSelItem(kSelItemGroupStart, choices.texts.emplace_back(AnsiString(1, letter) + "...").c_str()));
        opened = true;
      }
      // Read as decimal, so "0123" becomes 123 and text without leading digits becomes 0.
      const auto id = std::uint32_t(std::strtoul(appraiser.codeText.c_str(), nullptr, 10));
      choices.rows.push_back(PlainSelItem(id, choices.texts.emplace_back(appraiser.name).c_str()));
    }
    if (opened) choices.rows.push_back(PlainSelItem(kSelItemGroupEnd, nullptr));
  }
  choices.rows.push_back(kSelItemEndRow);
}

const BookCodeItem* HbRowsOf(const std::unique_ptr<TBookCodeTable>& table) { return table ? table->Rows() : nullptr; }

}  // namespace

void BuildProductList(const AnsiString& folder) {
  // The books must be loaded first, since HbBookTable reads the appraisers from this same store.
  THbBookCodes& codes = LoadedHbBookCodes();
  for (std::size_t i = 0; i < kHbBookCount; ++i)
    codes.books[i] = LoadBookCodes(folder + kHbBookFiles[i], std::strcmp(kHbBookFiles[i], kHbBookWithNotStated) == 0);
  const BookCodeItem* appraisers = HbBookTable("BC_odhadce.dat");
  codes.internalTechnicians = std::make_unique<TBookCodeTable>(AppraisersOfKind(appraisers, {"i", "c"}));
  const std::vector<BookCodeRow> external = AppraisersOfKind(appraisers, {"e"});
  codes.externalAppraisers = std::make_unique<TBookCodeTable>(external);
  BuildAppraiserChoices(external, codes.externalChoices);
}

// The closing slash is needed because BuildProductList joins folder and file name directly.
AnsiString BankCodeBookFolder() { return AnsiString(GetExeDir().c_str()) + "BookCodes/"; }

// The name must match an entry of kHbBookFiles exactly, including case; an unknown name or a book
// not loaded gives nullptr.
const BookCodeItem* HbBookTable(const char* fileName) {
  for (std::size_t i = 0; i < kHbBookCount; ++i)
    if (std::strcmp(kHbBookFiles[i], fileName) == 0) return HbRowsOf(LoadedHbBookCodes().books[i]);
  return nullptr;
}

const BookCodeItem* HbBranchCodes() { return HbBookTable("BC_branch.dat"); }
const BookCodeItem* PurchaseDocumentCodes() { return HbBookTable("BC_kupni_cena_n.dat"); }
const BookCodeItem* InternalTechnicians() { return LoadedHbBookCodes().internalTechnicians->Rows(); }
const BookCodeItem* ExternalAppraiserRows() { return LoadedHbBookCodes().externalAppraisers->Rows(); }
const SelItem* ExternalAppraiserChoices() { return LoadedHbBookCodes().externalChoices.rows.data(); }
