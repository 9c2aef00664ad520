#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <cstdint>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

// One prepared statement of the comparables store. Every value reaches SQL as a bound
// parameter; a failure of SQLite raises EKXException with SQLite's own text.
class TSqliteStatement {
 public:
  TSqliteStatement(sqlite3* db, std::string_view sql);
  ~TSqliteStatement();
  TSqliteStatement(const TSqliteStatement&) = delete;
  TSqliteStatement& operator=(const TSqliteStatement&) = delete;

  // Parameters count from 1, as in SQLite.
  void Bind(int index, std::int64_t value);
  void Bind(int index, double value);
  void Bind(int index, std::string_view text);
  void BindBlob(int index, const void* bytes, std::size_t size);
  void BindNull(int index);

  // True while a row is there; false when the statement is done.
  bool Step();
  // Steps a statement that returns no rows.
  void Run();
  // Makes the statement ready to run again with new values.
  void Reset();

  std::int64_t Integer(int column) const;
  double Real(int column) const;
  AnsiString Text(int column) const;
  const void* Blob(int column) const;
  std::size_t Bytes(int column) const;
  bool IsNull(int column) const;

 private:
  [[noreturn]] void Fail() const;

  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
};

// Runs SQL without parameters (schema statements and pragmas of our own text).
void SqliteExec(sqlite3* db, const char* sql);

// The transaction every write of the store runs in: committed by Commit, rolled back when it
// ends otherwise.
class TSqliteTransaction {
 public:
  explicit TSqliteTransaction(sqlite3* db);
  ~TSqliteTransaction();
  TSqliteTransaction(const TSqliteTransaction&) = delete;
  TSqliteTransaction& operator=(const TSqliteTransaction&) = delete;
  void Commit();

 private:
  sqlite3* db_;
  bool open_ = true;
};
