#pragma once

#include <cstdint>
#include <memory>

class TDataStack;
struct SelItem;
class TKXDataObject;

// The building society's supervisions ask for its loan and value the property at its usual price
// rather than as a pledge.
bool IsBuildingSocietySupervision(std::uint16_t methodology);

// The purposes of the assessment ("Ucel posouzeni") in the order the supervision page lists them.
const SelItem* BhSupervisionPurposes();

// The report data of a BH supervision (DC_SUPERVIZE_BH_V) from its input "SupervizeBH": the
// flags by purpose, the heading and the client's name. The input gets its computed texts too:
// the purpose's text, the appraiser ("Vypracoval") and the creditworthiness letter.
std::unique_ptr<TKXDataObject> BuildSupervisionData(TKXDataObject& supervision);

// The report function "BHSupervizeFce": the data of the "SupervizeBH" the stack holds; null
// without one.
TKXDataObject* BhSupervisionReportData(TDataStack& stack);
