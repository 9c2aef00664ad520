#pragma once

#include <cstdint>

class TKXDataObject;

// What the protocol's computations need of the appraisal and of the editor besides the
// protocol record itself.
struct ProtocolContext {
  // "Druh odhadu": 0 and 1 an appraisal, 2 and 3 a standalone protocol.
  std::uint8_t appraisalKind = 0;
  // "Titulni strana.Metodika" (its low 16 bits).
  std::int16_t methodology = 0;
  // The state class of "Titulni strana.Typ stavby": 1, 2 or 3.
  std::uint8_t buildingClass = 1;
  // Only the constructions that are carried out ("Realizace") count towards the main
  // building's completion.
  bool realisationMode = false;

  bool IsStandalone() const { return appraisalKind == 2 || appraisalKind == 3; }
};

// Realisation mode is on for the methodologies 31 and 32 with a separate future state.
bool IsRealisationMode(std::int16_t methodology, std::uint8_t buildingClass);

// The context from the appraisal's root record.
ProtocolContext ProtocolContextOf(TKXDataObject& root);
