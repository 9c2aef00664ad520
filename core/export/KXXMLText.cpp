/*
 * Makes code page 1250 text fit to stand in an XML document as content, attribute value, name or
 * system identifier. The text functions go byte by byte and return a new string still in code page
 * 1250, so callers encode the result afterwards, not before.
 */
#include "core/export/KXXMLText.h"

#include "platform/rtl/text/Cp1250.h"

namespace kxxml {

namespace {

bool InRange(char16_t c, char16_t low, char16_t high) { return c >= low && c <= high; }

// NameStartChar of XML 1.0 fifth edition within the BMP, without ":".
bool IsNameStart(char16_t c) {
  return InRange(c, u'A', u'Z') || InRange(c, u'a', u'z') || c == u'_' || InRange(c, 0xC0, 0xD6) ||
         InRange(c, 0xD8, 0xF6) || InRange(c, 0xF8, 0x2FF) || InRange(c, 0x370, 0x37D) ||
         InRange(c, 0x37F, 0x1FFF) || InRange(c, 0x200C, 0x200D) || InRange(c, 0x2070, 0x218F) ||
         InRange(c, 0x2C00, 0x2FEF) || InRange(c, 0x3001, 0xD7FF) || InRange(c, 0xF900, 0xFDCF) ||
         InRange(c, 0xFDF0, 0xFFFD);
}

bool IsNameChar(char16_t c) {
  return IsNameStart(c) || c == u'-' || c == u'.' || InRange(c, u'0', u'9') || c == 0xB7 ||
         InRange(c, 0x300, 0x36F) || InRange(c, 0x203F, 0x2040);
}

char16_t Unicode(char byte) { return cp1250::ToUnicode(static_cast<unsigned char>(byte)); }

const char* Entity(char c) {
  switch (c) {
    case '<':
      return "&lt;";
    case '>':
      return "&gt;";
    case '&':
      return "&amp;";
    case '\'':
      return "&apos;";
    case '"':
      return "&quot;";
    default:
      // Null tells EscapeText to copy the character as it is.
      return nullptr;
  }
}

}  // namespace

bool IsForbiddenByte(unsigned char byte) {
  if (byte < 0x20) return byte != '\t' && byte != '\n' && byte != '\r';
  return byte == 0x81 || byte == 0x83 || byte == 0x88 || byte == 0x90 || byte == 0x98;
}

std::string EscapeText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (IsForbiddenByte(static_cast<unsigned char>(c))) continue;
    if (const char* entity = Entity(c))
      out += entity;
    else
      out += c;
  }
  return out;
}

std::string EscapeAttribute(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // Character references are added after EscapeText; the other way round, the ampersand of "&#9;"
  // would itself be escaped.
  for (char c : EscapeText(text)) {
    if (c == '\t')
      out += "&#9;";
    else if (c == '\n')
      out += "&#10;";
    else if (c == '\r')
      out += "&#13;";
    else
      out += c;
  }
  return out;
}

std::string ValidName(std::string_view name) {
  std::string out;
  for (char c : name) out += IsNameChar(Unicode(c)) ? c : '_';
  // A digit is a name character but cannot start a name, so it is kept behind an underscore: "1.
  // cena" becomes "1._cena" and then "_1._cena".
  if (out.empty() || !IsNameStart(Unicode(out.front()))) out.insert(out.begin(), '_');
  return out;
}

std::string SystemLiteral(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (IsForbiddenByte(static_cast<unsigned char>(c))) continue;
    // Ampersands stay as they are, because XML does not recognise references in a system
    // identifier.
    if (c == '"')
      out += "%22";
    else
      out += c;
  }
  return out;
}

}  // namespace kxxml
