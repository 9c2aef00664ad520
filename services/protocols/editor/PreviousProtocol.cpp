/*
 * Fills a protocol from the one before it in the appraisal's list, then sets its starting values
 * from the appraisal. The copy must come first, because it replaces the whole record and would
 * undo the fresh values. The second step also runs when there is no predecessor.
 */
#include "services/protocols/editor/PreviousProtocol.h"

#include "core/data/KXDataObject.h"
#include "core/data/KXEmptyValues.h"
#include "core/data/KXList.h"
#include "services/protocols/compute/ProtocolAppraisal.h"

namespace {

// The protocol before this one in the appraisal's list, or null for the first or an unlisted one.
TKXDataObject* PredecessorOf(TKXDataObject& protocol, TKXDataObject& root) {
  // The search compares addresses, so the protocol must be the very object held by the list, not a
  // copy. It starts at 1 because the first entry has nothing before it; a missing list counts as
  // empty.
  TKXList* protocols = root.GetList("Protokoly");
  const std::uint16_t count = protocols ? protocols->GetCount() : 0;
  for (std::uint16_t i = 1; i < count; ++i)
    if (protocols->GetItem(i)->GetInternalData() == &protocol)
      return static_cast<TKXDataObject*>(protocols->GetItem(std::uint16_t(i - 1))->GetInternalData());
  return nullptr;
}

void RefreshStartingValues(TKXDataObject& protocol, TKXDataObject& root) {
  const std::uint8_t kind = root.GetByte("Posouzeni nakladu.Typ konstrukce");
  // For other kinds the items below keep what the record already holds, copied or its own.
  if (kind != 0 && kind != 1 && kind != 5) return;
  const double land = root.GetDouble("Rekapitulace.Vecna poz BS");
  for (const char* item : {"Obvykla cena pozemku", "Obvykla cena pozemku B", "Obvykla cena S"})
    protocol.SetDouble(item, land);
  protocol.SetDouble("RC stavby", ProtocolFutureReproductionCost(root));
  // Only kind 0 takes the other costs from the appraisal; kinds 1 and 5 get zero, which overwrites
  // a copied amount.
  protocol.SetDouble("RC ostatni", kind == 0 ? root.GetDouble("Posouzeni nakladu.Naklady ostatni") : 0.0);
  protocol.SetDouble("Bouraci prace", 0.0);
  protocol.SetDouble("VRoz stavby", root.GetDouble("Posouzeni nakladu.Rozestavenost stavba"));
  protocol.SetDouble("VRoz ostatni", root.GetDouble("Posouzeni nakladu.Rozestavenost ostatni"));
}

}  // namespace

bool CopyPreviousProtocol(TKXDataObject& protocol, TKXDataObject& root) {
  TKXDataObject* previous = PredecessorOf(protocol, root);
  if (previous) {
    protocol.Assign(previous);
    // Only attachments that came with the copy are dropped; without a predecessor the protocol
    // keeps its own.
    if (TKXList* attachments = protocol.GetList("Prilohy.Podklady")) attachments->Clear(true);
  }
  RefreshStartingValues(protocol, root);
  return previous != nullptr;
}
