/*
 * Checks XML held in memory with libxml2: whether it parses, whether it fits a schema, and which
 * texts an XPath expression finds. The public functions share ReadDocument and parse their input
 * anew on each call, keeping nothing between calls. Error messages reach a caller's string through
 * CollectProblem, and the libxml2 objects are held by smart pointers that free them on every
 * return path.
 */
#include "XmlSchemaCheck.h"

#include <libxml/parser.h>
#include <libxml/xmlschemas.h>
#include <libxml/xpath.h>

#include <memory>

namespace {

// The context is the std::string given when the callback was registered, which must outlive the
// registration. Messages are appended without a separator, as libxml2 normally ends them with a
// line break.
void CollectProblem(void* context, xmlErrorPtr error) {
  if (!context || !error || !error->message) return;
  *static_cast<std::string*>(context) += error->message;
}

// libxml2 objects must go back to the library's own free functions, so each type gets a deleter
// for unique_ptr.
struct DocumentFree {
  void operator()(xmlDoc* document) const { xmlFreeDoc(document); }
};
struct SchemaParserFree {
  void operator()(xmlSchemaParserCtxt* parser) const { xmlSchemaFreeParserCtxt(parser); }
};
struct SchemaFree {
  void operator()(xmlSchema* schema) const { xmlSchemaFree(schema); }
};
struct ValidatorFree {
  void operator()(xmlSchemaValidCtxt* validator) const { xmlSchemaFreeValidCtxt(validator); }
};

struct XPathContextFree {
  void operator()(xmlXPathContext* context) const { xmlXPathFreeContext(context); }
};
// Frees the result and its node list; nodes found in a document still belong to that document.
struct XPathObjectFree {
  void operator()(xmlXPathObject* object) const { xmlXPathFreeObject(object); }
};

using Document = std::unique_ptr<xmlDoc, DocumentFree>;

Document ReadDocument(const std::string& text, std::string& problems) {
  // This handler is not tied to one document, so it is cleared right after parsing; otherwise
  // libxml2 would keep a pointer to a string that may be gone.
  xmlSetStructuredErrorFunc(&problems, CollectProblem);
  // Text that is not well formed gives a null document, and XML_PARSE_NONET keeps the parser from
  // fetching anything over the network.
  Document document(xmlReadMemory(text.data(), int(text.size()), "document.xml", nullptr, XML_PARSE_NONET));
  xmlSetStructuredErrorFunc(nullptr, nullptr);
  return document;
}

}  // namespace

bool ParsesAsXml(const std::string& document) {
  std::string problems;
  return ReadDocument(document, problems) != nullptr;
}

// False can mean a schema that does not compile, a document that does not parse or one that breaks
// the schema; the collected messages tell these apart, in that order of steps.
bool ValidatesAgainstSchema(const std::string& document, const std::string& schema, std::string* problems) {
  std::string collected;
  std::unique_ptr<xmlSchemaParserCtxt, SchemaParserFree> parser(
      xmlSchemaNewMemParserCtxt(schema.data(), int(schema.size())));
  if (!parser) return false;
  xmlSchemaSetParserStructuredErrors(parser.get(), CollectProblem, &collected);
  std::unique_ptr<xmlSchema, SchemaFree> parsed(xmlSchemaParse(parser.get()));
  bool valid = false;
  if (parsed) {
    Document read = ReadDocument(document, collected);
    if (read) {
      std::unique_ptr<xmlSchemaValidCtxt, ValidatorFree> validator(xmlSchemaNewValidCtxt(parsed.get()));
      xmlSchemaSetValidStructuredErrors(validator.get(), CollectProblem, &collected);
      // Zero alone means valid: libxml2 returns a positive code for a violation and -1 for an
      // internal error.
      valid = xmlSchemaValidateDoc(validator.get(), read.get()) == 0;
    }
  }
  if (problems) *problems = collected;
  return valid;
}

// A document that does not parse, a faulty expression and one that yields a number or string
// instead of nodes all give an empty list. No namespace prefixes are registered, so an expression
// must use local-name() rather than a prefix such as ns2.
std::vector<std::string> XPathTexts(const std::string& document, const std::string& expression) {
  std::vector<std::string> texts;
  std::string problems;
  Document read = ReadDocument(document, problems);
  if (!read) return texts;
  std::unique_ptr<xmlXPathContext, XPathContextFree> context(xmlXPathNewContext(read.get()));
  std::unique_ptr<xmlXPathObject, XPathObjectFree> found(
      xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(expression.c_str()), context.get()));
  if (!found || !found->nodesetval) return texts;
  for (int i = 0; i < found->nodesetval->nodeNr; ++i) {
    // Returns a newly allocated string with the text of the node and its descendants, so it is
    // freed here after copying. A null becomes an empty text, which keeps one entry per node.
    xmlChar* text = xmlNodeGetContent(found->nodesetval->nodeTab[i]);
    texts.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    xmlFree(text);
  }
  return texts;
}
