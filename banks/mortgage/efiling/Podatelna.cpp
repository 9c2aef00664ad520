/*
 * Builds the one client on first use and hands it ownership of its store.
 */
#include "banks/mortgage/efiling/Podatelna.h"

#include "core/data/KXDataObject.h"

TPodatelna::TPodatelna() = default;
// Defined here because the unique_ptr needs the complete TKXDataObject, which the header only
// declares.
TPodatelna::~TPodatelna() = default;

void TPodatelna::SetStore(std::unique_ptr<TKXDataObject> store) { store_ = std::move(store); }

TPodatelna& Podatelna() {
  static TPodatelna podatelna;
  return podatelna;
}
