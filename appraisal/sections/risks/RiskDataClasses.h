#pragma once

#include "core/data/KXDataClass.h"

// The records that carry the appraisal's risks to the outputs: one risk of the supervision XML
// ("RizikoId", "Riziko"), one line of a report's risk list, and the risks section of a report,
// built for one report run with a list of lines per category.
extern TKXDataClass DC_RIZIKO_XML;
extern TKXDataClass DC_RIZIKA_LIST;
extern TKXDataClass DC_RIZIKA_V;

// Declares and registers the three classes in the order above; a further call does nothing.
void RegisterRiskDataClasses();
