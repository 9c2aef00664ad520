// Replies of the registry's REST interface for a unit: the share in the common parts is read
// only with both numbers of at least 1.
#include "FuzzInput.h"

#include "services/cadastre/KnRestApi.h"

namespace knrestreplyfuzz {

TAXARO_FUZZ_ENTRY(kn_rest_reply) {
  const std::optional<TKnUnitShare> share = ReadUnitShareReply(std::string(BytesOf(data, size)));
  if (share && (share->numerator < 1 || share->denominator < 1 || share->numerator > 0x7fffffffu ||
                share->denominator > 0x7fffffffu))
    Broken("a share outside 1 .. 2^31 - 1");
  return 0;
}

}  // namespace knrestreplyfuzz
