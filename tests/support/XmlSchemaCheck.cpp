#include "XmlSchemaCheck.h"

#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

#include <memory>

namespace {

void CollectProblem(void* context, xmlErrorPtr error) {
  if (!context || !error || !error->message) return;
  *static_cast<std::string*>(context) += error->message;
}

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

using Document = std::unique_ptr<xmlDoc, DocumentFree>;

Document ReadDocument(const std::string& text, std::string& problems) {
  xmlSetStructuredErrorFunc(&problems, CollectProblem);
  Document document(xmlReadMemory(text.data(), int(text.size()), "document.xml", nullptr, XML_PARSE_NONET));
  xmlSetStructuredErrorFunc(nullptr, nullptr);
  return document;
}

}  // namespace

bool ParsesAsXml(const std::string& document) {
  std::string problems;
  return ReadDocument(document, problems) != nullptr;
}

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
      valid = xmlSchemaValidateDoc(validator.get(), read.get()) == 0;
    }
  }
  if (problems) *problems = collected;
  return valid;
}
