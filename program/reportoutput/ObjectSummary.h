#pragma once

class TKXDataClassObject;
class TKXMethod;
struct TStatusSummary;

// The status-bar summary of one valued object: the figures its method reports when it is
// computed, used alike by the main window while the object's window is active and by the
// object report.

// Makes the figures of a computed method's detail record the requested members and their
// values (unit price, quantity, area, wear, readiness, price, yields, costs, profit, rate);
// the shown set is left to the next fit. A detail that is no method detail requests nothing.
void SummariseMethodDetail(TStatusSummary& summary, TKXDataClassObject& detail);

// Computes the method and summarises the detail record it reports.
void SummariseObjectMethod(TStatusSummary& summary, TKXMethod& method);
