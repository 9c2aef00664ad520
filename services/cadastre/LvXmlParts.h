#pragma once

#include "services/cadastre/LvXmlRun.h"

// The sections of one "TEXTY" block of the extract read into the deed.
namespace lvxml {

// "POZEMKY", "STAVBY", "PRAVA_STAVBY", "JEDNOTKY" (the deed's own units: those listed under a
// building or parcel stand on other deeds and are left out) and "F_BONITY".
void ReadProperties(TRun& run, Node texts);
// "JINA_PRAVA": the sections B1, C and D with each right's persons, properties and deeds.
void ReadRights(TRun& run, Node texts);
// "E_NABYVACI_TITULY" with each title's deed and acquirers.
void ReadTitles(TRun& run, Node texts);

}  // namespace lvxml
