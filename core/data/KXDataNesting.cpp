/*
 * Keeps one nesting count per thread; a refused level is never counted, so neither a raise nor
 * Exceeded() unbalances it.
 */
#include "core/data/KXDataNesting.h"

#include "core/errors/KXException.h"
#include "platform/rtl/text/Cp1250Literal.h"

namespace {

thread_local int depth = 0;

}  // namespace

DataNesting::DataNesting(bool raise) {
  if (depth >= kMaxDepth) {
    if (raise) throw EKXException("Datové záznamy jsou vnořeny příliš hluboko"_cp);
    exceeded_ = true;
    return;
  }
  ++depth;
}

DataNesting::~DataNesting() {
  if (!exceeded_) --depth;
}
