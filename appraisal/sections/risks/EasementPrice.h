#pragma once

class TKXDataObject;

// The unit price of a land row after the easement on it (DC_VECNA_BREMENA): the price, kept in
// "Vychozi cena", less the yearly benefit ("Uzitek", to hundredths) times the term, 10 years or
// "Doba" of at most 5 when the easement runs for a number of years ("Druh doba" 1), all to
// hundredths. An easement that does not apply ("IsBremeno" clear) leaves the price as it is; a
// burden beyond the price leaves nothing (0), never a negative price; an empty benefit gives an
// empty (NaN) price. Without a record the price comes back as it is.
double ApplyEasementToPrice(TKXDataObject* easement, double price);
