#pragma once

#include <cstdint>
#include <string>

// The XML text of an export, written piece by piece into memory in the chosen encoding.
namespace XSD {

// The output encoding.
enum Encoding_t : std::uint8_t { UTF8 = 0, WCP1250 = 1 };

// The encoding every File writes in; the exporter sets it from its format before it writes.
extern Encoding_t OutputEncoding;

// The document being written and the indentation of its next line.
class File {
 public:
  // Writes the text, converted to UTF-8 first when the output encoding is UTF8; code page 1250
  // bytes otherwise.
  void Write(const char* text);
  void WriteStartTag(const char* name);
  void WriteEndTag(const char* name);
  void Indent() { indentation += 2; }
  void Unindent() { indentation -= 2; }
  // A line end and the indentation of the line that follows.
  void NewLine();
  // Takes back the last two bytes: the indentation a closing tag does not need.
  void StepBack();

  const std::string& Buffer() const { return buffer; }

 private:
  std::string buffer;
  int indentation = 0;
};

// Element content and attribute values as XML text: the five markup characters as entities,
// control bytes other than CR and LF dropped, and so the bytes that code page 1250 leaves
// undefined (0x81, 0x83, 0x88, 0x90, 0x98), which no XML reader could decode.
std::string XmlEscape(const char* text);

}  // namespace XSD
