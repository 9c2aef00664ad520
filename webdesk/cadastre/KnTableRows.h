#pragma once

#include <QString>

#include <memory>

class TipwJSON;

// The rows a table script of the cadastre pages answered: an array of objects, read by the
// paths "/json/[" + row + "]/" + key with rows counted from 1. The answer is outside input: at
// most kKnRowLimit rows are taken and every text is cut to kKnTextLimit characters.
inline constexpr int kKnRowLimit = 20000;
inline constexpr int kKnTextLimit = 4000;

class TKnTableRows {
 public:
  // Parses the script's answer; an answer that is no JSON array gives no rows.
  explicit TKnTableRows(const QString& answer);
  ~TKnTableRows();
  TKnTableRows(const TKnTableRows&) = delete;
  TKnTableRows& operator=(const TKnTableRows&) = delete;

  // Whether the answer was an array (of any length).
  bool IsList() const { return list_; }
  int Count() const { return count_; }
  bool Has(int row, const char* key) const;
  // The member's text with one enclosing double quote removed at each end (escapes stay as
  // the answer wrote them); empty when the member is missing.
  QString Text(int row, const char* key) const;
  // The member as a whole number; 0 when it is none.
  int Number(int row, const char* key) const;
  // The number of elements of the member's array (a row's parcel links).
  int SubCount(int row, const char* key) const;
  // A member of the member's element `sub` (counted from 1).
  QString SubText(int row, const char* key, int sub, const char* subKey) const;

 private:
  QString TextAt(const QString& path) const;

  std::unique_ptr<TipwJSON> json_;
  bool list_ = false;
  int count_ = 0;
};

// A text read from a page as a whole number, as the readers convert areas and codes; 0 when
// it is none.
int KnWholeNumber(const QString& text);
