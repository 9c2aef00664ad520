/*
 * Builds XML text in a memory buffer, converting each piece to the output encoding as it is
 * appended. XmlEscape filters code page 1250 bytes, so it has to run before Write: in UTF-8 a byte
 * such as 0x81 can be part of a valid character.
 */
#include "core/export/xsd/XmlFile.h"

#include "core/text/KXString.h"

namespace XSD {

Encoding_t OutputEncoding = UTF8;

void File::Write(const char* text) {
  TKXString piece(text ? text : "");
  if (OutputEncoding == UTF8) piece.ToUTF8();
  buffer.append(piece.c_str(), piece.Length());
}

// The tag stays open so that attributes can follow; the caller writes the closing ">".
void File::WriteStartTag(const char* name) {
  Write("<");
  Write(name);
}

void File::WriteEndTag(const char* name) {
  Write("</");
  Write(name);
  Write(">");
}

void File::NewLine() {
  Write("\r\n");
  // A negative indentation would turn into a huge unsigned count, hence the floor of zero.
  buffer.append(std::size_t(indentation > 0 ? indentation : 0), ' ');
}

// Two bytes are one indentation step, so this belongs right after a NewLine that wrote at least
// one step; elsewhere it removes other text.
void File::StepBack() { buffer.resize(buffer.size() >= 2 ? buffer.size() - 2 : 0); }

namespace {

bool IsDroppedXmlByte(unsigned char byte) {
  if (byte < 0x20) return byte != '\n' && byte != '\r';
  return byte == 0x81 || byte == 0x83 || byte == 0x88 || byte == 0x90 || byte == 0x98;
}

}  // namespace

std::string XmlEscape(const char* text) {
  std::string escaped;
  for (const char* at = text ? text : ""; *at; ++at) {
    const auto byte = static_cast<unsigned char>(*at);
    switch (byte) {
      case '"':
        escaped += "&quot;";
        break;
      case '&':
        escaped += "&amp;";
        break;
      case '\'':
        escaped += "&apos;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      default:
        if (!IsDroppedXmlByte(byte)) escaped += char(byte);
        break;
    }
  }
  return escaped;
}

}  // namespace XSD
