// Appraisals as the appraisal harness reads them, exported as the appraisal XML into memory.
// An appraisal of the general bank methodology, which every bank's export follows, is exported
// in the version that the input's length chooses, in UTF-8 or (odd length) Windows-1250; every
// document the exporter writes must validate against the schema of its version's tree.
#include "FuzzInput.h"
#include "FuzzMethodology.h"

#include "program/AllBankReview.h"
#include "core/data/KXDataClassObject.h"
#include "core/export/KXXSDExporter.h"
#include "core/export/XSDElement.h"
#include "core/export/xsd/SchemaOfTree.h"
#include "platform/rtl/files/Stream.h"
#include "appraisal/review/model/Posudek.h"
#include "services/xmlexport/appraisal/AppraisalExportClasses.h"
#include "services/xmlexport/appraisal/AppraisalXsdVersions.h"
#include "services/xmlexport/appraisal/ExportAppraisalXml.h"

#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

#include <memory>
#include <string>

namespace appraisalxmlexportfuzz {

void IgnoreSchemaProblem(void*, xmlErrorPtr) {}

// The parsed schema of a version's tree, made at its first use and kept for the run.
xmlSchema* SchemaOfVersion(const AppraisalXsdVersionInfo& info) {
  static xmlSchema* schemas[32] = {};
  xmlSchema*& schema = schemas[static_cast<std::size_t>(info.version)];
  if (schema) return schema;
  const std::string text = XSD::WriteSchemaOfTree(AppraisalXsdRoot(info.version));
  xmlSchemaParserCtxt* parser = xmlSchemaNewMemParserCtxt(text.data(), int(text.size()));
  xmlSchemaSetParserStructuredErrors(parser, IgnoreSchemaProblem, nullptr);
  schema = xmlSchemaParse(parser);
  xmlSchemaFreeParserCtxt(parser);
  if (!schema) Broken("the schema of a version's tree does not parse");
  return schema;
}

bool ValidatesAgainst(const std::string& document, xmlSchema* schema) {
  xmlSetStructuredErrorFunc(nullptr, IgnoreSchemaProblem);
  xmlDoc* read = xmlReadMemory(document.data(), int(document.size()), "odhad.xml", nullptr, XML_PARSE_NONET);
  xmlSetStructuredErrorFunc(nullptr, nullptr);
  if (!read) return false;
  xmlSchemaValidCtxt* validator = xmlSchemaNewValidCtxt(schema);
  xmlSchemaSetValidStructuredErrors(validator, IgnoreSchemaProblem, nullptr);
  const bool valid = xmlSchemaValidateDoc(validator, read) == 0;
  xmlSchemaFreeValidCtxt(validator);
  xmlFreeDoc(read);
  return valid;
}

// The document written into memory; empty when the exporter refused the export object.
std::string WrittenDocument(const XSD::Element* tree, TKXDataClassObject& target, XSD::Encoding_t encoding) {
  TKXXSDExporter exporter;
  exporter.OnEditOccurance = [](TKXXSDExporter*, const XSD::Element*, TKXDataObject*) { return int(XSD::occOmitted); };
  exporter.XMLFormat = encoding;
  if (!exporter.ExportToXml(tree, &target, false)) return std::string();
  TMemoryStream* stream = nullptr;
  if (!exporter.GenerateMemoryStream(stream)) return std::string();
  const std::unique_ptr<TMemoryStream> owned(stream);
  return std::string(static_cast<const char*>(stream->Memory()), std::size_t(stream->GetSize()));
}

TAXARO_FUZZ_ENTRY(appraisal_xml) {
  fuzzmethodology::FuzzMethodology();
  static TKXMReview* const bank = BuildAllBankReview();
  TMemoryStream stream;
  Fill(stream, BytesOf(data, size));
  TKXReview review;
  try {
    review.Read(&stream);
  } catch (const Exception&) {
    return 0;
  }
  if (review.GetMethodology() != bank) return 0;
  const auto versions = AppraisalXsdVersions();
  const AppraisalXsdVersionInfo& info = versions[size % versions.size()];
  TKXDataClassObject target(&DC_XML_ODHAD);
  const XSD::Element* tree = FillAppraisalExport(&review, TKXString(info.text), target);
  if (!tree) return 0;
  const std::string document = WrittenDocument(tree, target, size % 2 ? XSD::WCP1250 : XSD::UTF8);
  if (!document.empty() && !ValidatesAgainst(document, SchemaOfVersion(info)))
    Broken("a written appraisal XML breaks the schema of its version");
  return 0;
}

}  // namespace appraisalxmlexportfuzz
