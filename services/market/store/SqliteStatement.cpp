/*
 * Wraps SQLite's C calls so that a prepared statement and a transaction are released by their
 * destructors and errors become EKXException. A statement is prepared in its constructor, bound,
 * stepped row by row and read by column; Reset prepares it for another round. A transaction begins
 * in its constructor and is rolled back by its destructor unless Commit succeeded.
 */
#include "services/market/store/SqliteStatement.h"

#include "core/errors/KXException.h"

#include <sqlite3.h>

namespace {

[[noreturn]] void RaiseSqlite(sqlite3* db) { throw EKXException(sqlite3_errmsg(db)); }

}  // namespace

TSqliteStatement::TSqliteStatement(sqlite3* db, std::string_view sql) : db_(db) {
  // When preparing fails SQLite leaves the handle null, so throwing here, where no destructor will
  // run, leaks nothing.
  if (sqlite3_prepare_v2(db, sql.data(), int(sql.size()), &statement_, nullptr) != SQLITE_OK) RaiseSqlite(db);
}

TSqliteStatement::~TSqliteStatement() { sqlite3_finalize(statement_); }

void TSqliteStatement::Fail() const { RaiseSqlite(db_); }

void TSqliteStatement::Bind(int index, std::int64_t value) {
  if (sqlite3_bind_int64(statement_, index, value) != SQLITE_OK) Fail();
}

void TSqliteStatement::Bind(int index, double value) {
  if (sqlite3_bind_double(statement_, index, value) != SQLITE_OK) Fail();
}

void TSqliteStatement::Bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer may go before the
  // statement is stepped.
  if (sqlite3_bind_text(statement_, index, text.data(), int(text.size()), SQLITE_TRANSIENT) != SQLITE_OK) Fail();
}

void TSqliteStatement::BindBlob(int index, const void* bytes, std::size_t size) {
  // A null pointer would bind NULL; the non-null stand-by address keeps an empty blob a blob of
  // zero bytes.
  if (sqlite3_bind_blob64(statement_, index, size ? bytes : "", size, SQLITE_TRANSIENT) != SQLITE_OK) Fail();
}

void TSqliteStatement::BindNull(int index) {
  if (sqlite3_bind_null(statement_, index) != SQLITE_OK) Fail();
}

bool TSqliteStatement::Step() {
  const int result = sqlite3_step(statement_);
  if (result == SQLITE_ROW) return true;
  if (result == SQLITE_DONE) return false;
  Fail();
}

void TSqliteStatement::Run() {
  while (Step()) {
  }
}

void TSqliteStatement::Reset() {
  // The result repeats the error of the last step, which Step has already raised. Resetting keeps
  // the bindings, hence the separate clearing.
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
}

std::int64_t TSqliteStatement::Integer(int column) const { return sqlite3_column_int64(statement_, column); }

double TSqliteStatement::Real(int column) const { return sqlite3_column_double(statement_, column); }

AnsiString TSqliteStatement::Text(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  // The length is asked after the text, because fetching the text may convert the column and
  // change its byte count.
  return text ? AnsiString(text, std::size_t(sqlite3_column_bytes(statement_, column))) : AnsiString();
}

const void* TSqliteStatement::Blob(int column) const { return sqlite3_column_blob(statement_, column); }

std::size_t TSqliteStatement::Bytes(int column) const { return std::size_t(sqlite3_column_bytes(statement_, column)); }

bool TSqliteStatement::IsNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }

void SqliteExec(sqlite3* db, const char* sql) {
  if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) RaiseSqlite(db);
}

// IMMEDIATE takes the write lock now, so a competing writer shows up here and not halfway through
// the changes.
TSqliteTransaction::TSqliteTransaction(sqlite3* db) : db_(db) { SqliteExec(db, "BEGIN IMMEDIATE"); }

TSqliteTransaction::~TSqliteTransaction() {
  // The result is ignored on purpose of the destructor's rule: it must not throw, least of all
  // while another exception unwinds.
  if (open_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

void TSqliteTransaction::Commit() {
  SqliteExec(db_, "COMMIT");
  // Reached only after COMMIT succeeded; if it throws, the destructor still rolls back.
  open_ = false;
}
