#pragma once

#include <cstdint>

class TKXDataObject;
struct BookCodeItem;

// The rules of the "Banky" group (the bank options of the dialog's copy): which panels the
// roles open, and how the mortgage bank's ("HB") personal number follows the technician or
// external appraiser the user sends for.

struct BankPanels {
  bool hbInternal;
  bool hbAdmin;
  bool bhInternal;
  bool externalAppraiser;
  bool testServiceAddress;
};
BankPanels BankPanelsOf(TKXDataObject& banky);

// The code of a list's row, counted from 0; null past its end.
const char* BookCodeRowAt(const BookCodeItem* table, std::int32_t row);

// The user chose a technician (the row of the list): an internal appraiser, or an
// administrator who does not send for an external appraiser, takes the technician's code as
// the "HB" personal number. True when the personal number changed.
bool TakeTechnicianIdentity(TKXDataObject& banky, const BookCodeItem* technicians, std::int32_t row);
// The user chose an external appraiser: his number becomes the "HB" personal number.
void TakeExternalAppraiserIdentity(TKXDataObject& banky);
// "Povolit změnu identity" changed: on, the personal number is the external appraiser's;
// off, an internal appraiser or administrator gets the stored technician's code back.
void FollowIdentitySwitch(TKXDataObject& banky, const BookCodeItem* technicians);
