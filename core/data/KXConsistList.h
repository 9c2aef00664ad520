#pragma once

#include "core/text/KXString.h"

#include <cstdint>
#include <vector>

// The kind of a finding of a check.
enum EKXConsistItemType : std::uint8_t {
  ciError = 0,
  ciWarning = 1,
  ciInfo = 2,
};

// One finding: its kind, the message for the user and what it concerns (as a rule the data
// path or item name of the offending value).
class TKXConsistItem {
 public:
  TKXConsistItem(EKXConsistItemType type, const TKXString& text, const TKXString& source,
                 std::uint32_t number = 0);
  TKXConsistItem(EKXConsistItemType type, const char* text, const char* source,
                 std::uint32_t number = 0);

  EKXConsistItemType GetType() const { return type_; }
  const TKXString& GetText() const { return text_; }
  const TKXString& GetSource() const { return source_; }
  std::uint32_t GetNumber() const { return number_; }

 private:
  EKXConsistItemType type_;
  TKXString text_;
  TKXString source_;
  std::uint32_t number_;
};

// The findings of one check, in the order they were added, duplicates kept. Errors stop an
// operation and warnings only inform; that policy belongs to the callers.
class TKXConsistList {
 public:
  TKXConsistList() = default;

  void AddError(AnsiText message, AnsiText source);
  void AddWarning(AnsiText message, AnsiText source);
  void AddItem(EKXConsistItemType type, AnsiText message, AnsiText source);

  bool IsError() const { return Holds(ciError); }
  bool IsWarning() const { return Holds(ciWarning); }
  bool IsEmpty() const { return items_.empty(); }
  std::uint32_t Count() const { return static_cast<std::uint32_t>(items_.size()); }
  // The index must be below Count().
  TKXConsistItem GetItem(std::uint32_t index) const { return items_[index]; }
  // Removes the items; the prefixes stay.
  void Clear() { items_.clear(); }

  // At most the first sixteen findings, each after its kind's prefix, one a line; after the
  // sixteenth "\n   ...   \n" follows.
  TKXString AsText() const;
  // Every finding; information items have no prefix here.
  TKXString AsTextFull() const;

  // Put in front of every message added.
  void SetPrefixM(const TKXString& prefix) { prefixM_ = prefix; }
  TKXString GetPrefixM() const { return prefixM_; }
  // Put in front of every source added.
  void SetPrefixr(const TKXString& prefix) { prefixr_ = prefix; }
  TKXString GetPrefixr() const { return prefixr_; }

 private:
  bool Holds(EKXConsistItemType type) const;

  TKXString prefixM_;
  TKXString prefixr_;
  std::vector<TKXConsistItem> items_;
};
