#pragma once

class TKXMethod;
struct TStatusSummary;

// The status-bar summary while an object's valuation window is active: the figures the
// object's method reports when it is computed.

// Computes the method and makes the figures it reports the requested members and their
// values (unit price, quantity, area, wear, readiness, price, yields, costs, profit, rate);
// the shown set is left to the next fit. A method that reports nothing requests nothing.
void SummariseObjectMethod(TStatusSummary& summary, TKXMethod& method);

// Where the object links its methods, every other method of the object takes over the values
// of this one that fit its own data, so that an edit in one method reaches the others.
void ShareValuesWithLinkedMethods(TKXMethod& method);
