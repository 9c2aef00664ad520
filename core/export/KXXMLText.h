#pragma once

#include <string>
#include <string_view>

// The rules that keep exported XML well-formed, on code page 1250 text.
namespace kxxml {

// Bytes that cannot appear in an XML 1.0 document: the C0 controls other than tab, LF and CR,
// and the five bytes that code page 1250 leaves unassigned (no decoder of windows-1250 accepts
// them). Texts drop them.
bool IsForbiddenByte(unsigned char byte);

// Element content: & < > ' " as entity references, forbidden bytes dropped.
std::string EscapeText(std::string_view text);
// The same for a value between double quotes; tab, LF and CR become character references so
// that the parser's attribute normalisation keeps them.
std::string EscapeAttribute(std::string_view text);

// A name that XML 1.0 (fifth edition) and XML Schema accept as an element name without
// namespace: every character that is not a name character (colons included) becomes "_", a
// name that does not start with a letter or "_" gets "_" before it, and an empty name is "_".
std::string ValidName(std::string_view name);

// A system identifier between double quotes: a double quote becomes %22 (the identifier is a
// URI), forbidden bytes are dropped.
std::string SystemLiteral(std::string_view text);

}  // namespace kxxml
