#pragma once

class TKXDataObject;

// The comparables of a unit type ("Jednotky" of a type of "Typy nebytu" or "Typy garazi") and
// the type's average adjusted price "UJC".

// A comparable's price per m² ("JC"; for a garage its whole price), its total coefficient
// "KC" and its adjusted price "UJC". Empty values count as 0.
void RecomputeTypeComparable(TKXDataObject& comparable, bool garage);

// The type's "UJC": the sum of the filled adjusted prices over the number of comparables, the
// ones without a price included; 0 without comparables.
void RecomputeTypeAverage(TKXDataObject& type);
