/*
 * Keeps one importer callback for the whole program and translates its answer into the three
 * outcomes.
 */
#include "TextStackImport.h"

namespace {

TextStackImporter& Importer() {
  static TextStackImporter importer;
  return importer;
}

}  // namespace

// Returns the previous importer so the caller can restore it; an empty one makes imports answer
// NotRunning.
TextStackImporter SetTextStackImporter(TextStackImporter importer) {
  TextStackImporter previous = std::move(Importer());
  Importer() = std::move(importer);
  return previous;
}

TTextStackImport ImportTextStackFile(const AnsiString& path) {
  if (!Importer()) return TTextStackImport::NotRunning;
  return Importer()(path) ? TTextStackImport::Imported : TTextStackImport::Failed;
}
