#pragma once

#include <memory>

class TKXReview;
class TMemoryStream;

// The property's identification that every SPZ file of an export ends with: the appraisal's
// title deeds reduced to the rows chosen for the identification, with the cadastre's codes,
// and a few values of the appraisal, written along the identification tree ("IdentKN.xsd")
// by the main window's exporter.

// The appraisal's and the protocol's documents differ in the total reproduction value and in
// the building types (the protocol knows the building with units under construction).
enum class TSpzIdentVariant { Appraisal, Protocol };

enum class TSpzIdentResult {
  Failed,      // the exporter's errors were shown under "Chyba"; the caller writes nothing
  NoDocument,  // the document could not be generated; the files go without it
  Document,
};

// The document into xml when the result is Document.
TSpzIdentResult BuildSpzIdentificationXml(TKXReview& appraisal, TSpzIdentVariant variant,
                                          std::unique_ptr<TMemoryStream>& xml);
