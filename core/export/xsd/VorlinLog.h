#pragma once

#include "platform/rtl/text/AnsiString.h"

#include <map>
#include <string>
#include <vector>

// The errors and warnings of one export, as the user reads them: each complaint under the page
// of the program where its item is entered. A path is a field part, "|", and the section (the
// page); field parts of nested elements are joined by ":".
namespace XSD {

struct Element;

class VorlinLog {
 public:
  struct VorlinElement {
    std::string path;
    std::string message;
  };
  // Section to line text. std::string orders keys byte by byte as unsigned bytes (code page
  // 1250), a prefix before the longer text; equal keys keep their order of insertion.
  using HlaskyKontajner = std::multimap<std::string, std::string>;

  VorlinLog() = default;
  VorlinLog(const VorlinLog&) = delete;
  VorlinLog& operator=(const VorlinLog&) = delete;
  ~VorlinLog() { ClearLog(); }

  void Add(const std::string& path, const std::string& message);
  void Add(const std::string& path);
  // Files a copy of the other log's entries as a group under the path: the complaints about
  // the items of an optional element left out.
  void Add(const std::string& path, const VorlinLog& group);
  // Files every entry of the other log as a group of its own, under its own path: a warnings
  // log prints its groups alone, and entries added to it directly would go unseen.
  void AddEachAsGroup(const VorlinLog& entries);

  // Entries, not counting groups.
  int StorageSize() const { return int(m_entries.size()); }
  void ClearLog();

  // A log with groups prints its groups only; otherwise its entries, sorted by section.
  void GenerateOutput(AnsiString& out) const;
  void CreateHlaskyKontajner(HlaskyKontajner& container) const;
  void _ProceedHlaskyKontajner(const HlaskyKontajner& container, AnsiString& out) const;
  void _GenerateWarningsOutput(AnsiString& out) const;
  int _RecopyHlaskyKontajner(HlaskyKontajner& target, const HlaskyKontajner& source) const;
  // True when the log holds exactly one entry and its path is the given one.
  bool _HasWarningPath(const std::string& path) const;

 private:
  std::vector<VorlinElement> m_entries;
  std::multimap<std::string, VorlinLog*> m_groups;
};

// Splits a label or path at its last "|": true with the parts before and after it; without a
// "|", false with the whole text in `first` and `second` untouched; a null text touches neither.
bool ExtractHlaska(const char* text, AnsiString& first, AnsiString& second);

// Clears the value slot of every record of a tree held in writable storage, children and
// attributes first. For trees whose records all hold record arrays (no choice by value).
void ResetValues(Element* records);

}  // namespace XSD
