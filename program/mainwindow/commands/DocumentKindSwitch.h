#pragma once

#include <cstdint>
#include <optional>

// The document kind "Druh odhadu" of an appraisal's root record: bit 0 external, bit 1
// stand-alone inspection protocol (0 internal appraisal, 1 external appraisal, 2 internal
// protocol, 3 external protocol). Texts are code page 1250.

// The switch between an appraisal and a stand-alone protocol: the question, the kind on Yes and
// the confirmation after it.
struct KindSwitch {
  const char* Question;
  std::uint8_t OnYes;
  const char* Confirmation;
};

// None for a kind outside 0 to 3.
std::optional<KindSwitch> ProtocolSwitchOf(std::uint8_t kind);

// The switch between internal and external. It turns the external bit only, so that a
// stand-alone protocol stays one.
struct VersionSwitch {
  const char* Question;
  std::uint8_t OnYes;
  // Whether Yes makes the appraisal internal.
  bool ToInternal;
};

VersionSwitch InternalExternalSwitchOf(std::uint8_t kind);
// The confirmation that names the state the kind stands for.
const char* VersionConfirmationOf(std::uint8_t kind);
