#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes small text stacks of the older program generation ("txr.gcl") for the tests and the
// fuzzing seeds: the program only reads them. Texts are given in code page 1250.
namespace legacy_stack {

inline void PutWord(std::string& out, std::uint16_t value) {
  out.push_back(char(value & 0xFF));
  out.push_back(char(value >> 8));
}

inline void PutDword(std::string& out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(char(value >> (8 * i)));
}

inline std::string Short(const std::string& text) { return std::string(1, char(text.size())) + text; }

struct Run {
  std::string text;
  bool hidden = false;
};

// One paragraph of rich-text records: its header, the ordinary runs and the last run.
inline std::string Paragraph(const std::vector<Run>& runs, const Run& last, std::uint8_t kind = 0) {
  std::string body;
  for (const Run& run : runs) {
    const std::uint32_t size = std::uint32_t(13 + run.text.size());
    PutDword(body, size);
    body.push_back(run.hidden ? 1 : 0);
    PutDword(body, 0);
    body += run.text;
    PutDword(body, size);
  }
  PutDword(body, 0xFFFFFFFF);
  body.push_back(last.hidden ? 1 : 0);
  PutDword(body, 0);
  body += last.text;
  std::string paragraph{'\x07', char(kind)};
  PutWord(paragraph, std::uint16_t(4 + body.size()));
  return paragraph + std::string(4, '\xFF') + body;
}

inline std::string Block(const std::string& type, const std::string& data) {
  std::string block = Short(type);
  PutDword(block, std::uint32_t(data.size()));
  return block + data;
}

// A plain text, whose block length the reader does not use.
inline std::string StringBlock(const std::string& text) {
  std::string block = Short("String_data");
  PutDword(block, 0x7FFFFFFF);
  PutWord(block, std::uint16_t(text.size()));
  return block + text;
}

struct Entry {
  std::string name;
  std::vector<std::string> blocks;
};

struct Section {
  std::string atom;  // as the header holds it
  std::vector<Entry> entries;
};

inline std::string NumericAtom(std::uint16_t atom) {
  std::string bytes(1, '\0');
  PutWord(bytes, atom);
  return bytes;
}

inline std::string NameAtom(const std::string& name, std::uint8_t capacity = 40) {
  return std::string(1, char(capacity)) + Short(name);
}

inline std::string Signature() { return std::string("Generalized Clipboard File", 26) + '\0'; }

// The file: the signature, the section headers, then the section bodies.
inline std::string File(const std::vector<Section>& sections) {
  std::string file = Signature();
  PutWord(file, 1);
  PutDword(file, 2);
  PutDword(file, std::uint32_t(sections.size()));
  std::vector<std::size_t> offsets;
  for (const Section& section : sections) {
    file += section.atom;
    offsets.push_back(file.size());
    PutDword(file, 0);
  }
  for (std::size_t s = 0; s < sections.size(); ++s) {
    const std::uint32_t body = std::uint32_t(file.size());
    for (int i = 0; i < 4; ++i) file[offsets[s] + std::size_t(i)] = char(body >> (8 * i));
    PutDword(file, 0);
    PutDword(file, std::uint32_t(sections[s].entries.size()));
    for (const Entry& entry : sections[s].entries) {
      file += Short(entry.name);
      PutWord(file, std::uint16_t(entry.blocks.size()));
      for (const std::string& block : entry.blocks) file += block;
    }
  }
  return file;
}

}  // namespace legacy_stack
