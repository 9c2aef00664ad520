/*
 * Keeps three code books in one process-wide holder and hands out their rows as plain arrays. Two
 * books are kept as loaded, while the third is cut down from the appraisers' book to its internal
 * technicians. The getters return null until LoadBankCodeBooks has filled the holder.
 */
#include "banks/BankCodeBooks.h"

#include "banks/BookCodeFile.h"
#include "core/system/KXFiles.h"

#include <memory>
#include <vector>

namespace {

struct TBankCodeBooks {
  std::unique_ptr<TBookCodeTable> branches;
  std::unique_ptr<TBookCodeTable> purchaseDocuments;
  std::unique_ptr<TBookCodeTable> technicians;
};

TBankCodeBooks& LoadedBankCodeBooks() {
  static TBankCodeBooks books;
  return books;
}

bool IsInternalTechnician(const BookCodeItem& row) {
  // The third text may be null, so it is tested before a string is built from it.
  const char* kind = row.extra[0];
  return kind && (AnsiString(kind) == "i" || AnsiString(kind) == "c");
}

// The technicians' rows of the appraisers' book, in its order, up to its end row.
std::unique_ptr<TBookCodeTable> InternalTechniciansOf(const TBookCodeTable* appraisers) {
  if (!appraisers) return nullptr;
  std::vector<BookCodeRow> technicians;
  // The array carries no length; the row with a null code ends it.
  for (const BookCodeItem* row = appraisers->Rows(); row->code; ++row) {
    if (!IsInternalTechnician(*row)) continue;
    technicians.push_back({std::int32_t(row->number), row->code, row->text ? row->text : "",
                           row->extra[0] ? row->extra[0] : "", row->extra[1] ? row->extra[1] : ""});
  }
  return std::make_unique<TBookCodeTable>(technicians);
}

const BookCodeItem* RowsOf(const std::unique_ptr<TBookCodeTable>& table) { return table ? table->Rows() : nullptr; }

}  // namespace

void LoadBankCodeBooks(const AnsiString& folder) {
  TBankCodeBooks& books = LoadedBankCodeBooks();
  // Assigning destroys the table loaded before, so row pointers obtained earlier must be fetched
  // again after a reload.
  books.branches = LoadBookCodes(folder + "BC_branch.dat", false);
  books.purchaseDocuments = LoadBookCodes(folder + "BC_kupni_cena_n.dat", false);
  // The full appraisers' book lives only until this statement ends; the filtered table must not
  // depend on it afterwards.
  books.technicians = InternalTechniciansOf(LoadBookCodes(folder + "BC_odhadce.dat", false).get());
}

AnsiString BankCodeBookFolder() { return AnsiString(GetExeDir().c_str()) + "BookCodes/"; }

const BookCodeItem* HbBranchCodes() { return RowsOf(LoadedBankCodeBooks().branches); }
const BookCodeItem* PurchaseDocumentCodes() { return RowsOf(LoadedBankCodeBooks().purchaseDocuments); }
const BookCodeItem* InternalTechnicianCodes() { return RowsOf(LoadedBankCodeBooks().technicians); }
