/*
 * Turns a code into its group: 108 gives 10, -1 gives 429496729.
 */
#include "appraisal/document/methodology/MethodologyGroup.h"

std::uint32_t MethodologyGroup(std::int16_t code) {
  return static_cast<std::uint32_t>(static_cast<std::int32_t>(code)) / 10;
}
