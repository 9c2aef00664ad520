#pragma once

#include <string>
#include <vector>

// Validates an XML document against an XML Schema, both given as text, with libxml2: no network,
// no entity substitution. False when the schema does not parse, the document does not parse or
// it breaks the schema; the reasons, one a line, go to `problems` when given.
bool ValidatesAgainstSchema(const std::string& document, const std::string& schema, std::string* problems = nullptr);
// True when the text is a well-formed XML document.
bool ParsesAsXml(const std::string& document);
// The text of every node the XPath expression selects in the document, in document order; none
// when the document does not parse or the expression selects nothing.
std::vector<std::string> XPathTexts(const std::string& document, const std::string& expression);
