/*
 * Builds each load's result apart and swaps it in at the end, so holders of the earlier contents
 * keep them. An ELexikonFileError becomes loadError; other exceptions leave the old contents in
 * force.
 */
#include "LexikonSource.h"

#include <utility>

#include "LexikonFile.h"
#include "platform/rtl/text/Cp1250Literal.h"

LexikonSource::LexikonSource()
    : contents_(std::make_shared<const Contents>(Contents{nullptr, "Data nebyla načtena."_cp})) {}

bool LexikonSource::Load(const AnsiString& path) {
  auto loaded = std::make_shared<Contents>();
  try {
    loaded->data = std::make_shared<const LexikonData>(ReadLexikonFile(path));
  } catch (const ELexikonFileError& error) {
    loaded->loadError = error.Message();
  }
  contents_ = std::move(loaded);
  return contents_->data != nullptr;
}
