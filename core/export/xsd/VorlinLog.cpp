/*
 * Collects complaints as path and message pairs and prints them sorted by section. ExtractHlaska
 * splits each path, and a multimap keyed by section does the sorting. Groups are separate logs
 * owned through raw pointers in m_groups; once there is one, the log's own entries are no longer
 * printed. ResetValues stands apart and works on element records.
 */
#include "core/export/xsd/VorlinLog.h"

#include "core/export/XSDElement.h"

#include <cstring>

namespace XSD {

void VorlinLog::Add(const std::string& path, const std::string& message) { m_entries.push_back({path, message}); }

void VorlinLog::Add(const std::string& path) { m_entries.push_back({path, std::string()}); }

// Only the entries are copied, not the other log's own groups. Groups filed under equal paths are
// all kept, and each copy lives until ClearLog deletes it.
void VorlinLog::Add(const std::string& path, const VorlinLog& group) {
  auto* copy = new VorlinLog;
  copy->m_entries = group.m_entries;
  m_groups.emplace(path, copy);
}

void VorlinLog::AddEachAsGroup(const VorlinLog& entries) {
  for (const VorlinElement& entry : entries.m_entries) {
    VorlinLog single;
    single.Add(entry.path, entry.message);
    // The single entry has the group's own path, so _HasWarningPath holds and the line prints
    // without an element frame.
    Add(entry.path, single);
  }
}

void VorlinLog::ClearLog() {
  m_entries.clear();
  for (auto& [path, group] : m_groups) delete group;
  m_groups.clear();
}

void VorlinLog::GenerateOutput(AnsiString& out) const {
  out.clear();
  if (!m_groups.empty()) {
    _GenerateWarningsOutput(out);
    return;
  }
  HlaskyKontajner container;
  CreateHlaskyKontajner(container);
  _ProceedHlaskyKontajner(container, out);
}

void VorlinLog::CreateHlaskyKontajner(HlaskyKontajner& container) const {
  container.clear();
  for (const VorlinElement& entry : m_entries) {
    AnsiString field;
    AnsiString section;
    ExtractHlaska(entry.path.c_str(), field, section);
    // The path "a:b|P" with the message "x" gives section "P" and the line "a:b - x".
    container.emplace(section, entry.message.empty() ? field : field + " - " + entry.message);
  }
}

void VorlinLog::_ProceedHlaskyKontajner(const HlaskyKontajner& container, AnsiString& out) const {
  // Entries without a section sort first and equal this empty start, so they print with no
  // heading.
  std::string previous;
  for (const auto& [section, line] : container) {
    if (section != previous) {
      out += "***" + section + "***\n";
      previous = section;
    }
    out += "  #" + line + "\n";
  }
}

void VorlinLog::_GenerateWarningsOutput(AnsiString& out) const {
  HlaskyKontajner groupLines;
  HlaskyKontajner singleLines;
  for (const auto& [path, group] : m_groups) {
    // The call empties groupLines first, so no lines carry over from the previous group.
    group->CreateHlaskyKontajner(groupLines);
    if (group->_HasWarningPath(path)) {
      _RecopyHlaskyKontajner(singleLines, groupLines);
      continue;
    }
    AnsiString field;
    AnsiString section;
    ExtractHlaska(path.c_str(), field, section);
    out += " \n----Element " + field + " ------\n";
    _ProceedHlaskyKontajner(groupLines, out);
    out += "----------------\n \n";
  }
  // Printed last and together, so that single lines of one section share a heading even when they
  // come from different groups.
  _ProceedHlaskyKontajner(singleLines, out);
}

int VorlinLog::_RecopyHlaskyKontajner(HlaskyKontajner& target, const HlaskyKontajner& source) const {
  int copied = 0;
  for (const auto& line : source) {
    target.insert(line);
    ++copied;
  }
  return copied;
}

bool VorlinLog::_HasWarningPath(const std::string& path) const {
  return m_entries.size() == 1 && m_entries.front().path == path;
}

bool ExtractHlaska(const char* text, AnsiString& first, AnsiString& second) {
  if (!text) return false;
  const char* bar = std::strrchr(text, '|');
  if (!bar) {
    first = text;
    return false;
  }
  // For example, "a|b|c" gives "a|b" and "c".
  first.assign(text, bar);
  second = bar + 1;
  return true;
}

void ResetValues(Element* records) {
  if (!records) return;
  for (Element* record = records; record->name; ++record) {
    if (record->attributes) ResetValues(const_cast<Element*>(static_cast<const Element*>(record->attributes)));
    if (record->content) ResetValues(const_cast<Element*>(static_cast<const Element*>(record->content)));
    record->value = nullptr;
  }
}

}  // namespace XSD
