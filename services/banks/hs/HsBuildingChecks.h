#pragma once

class TKXConsistList;
class TKXReview;
struct TCheckContext;

// The HS check's rules of the cost valuation of each building of the current state and, for a
// reconstruction, of the future state: heating, technical state and energy certificate (of a
// complex), and the building's energy data.
void CheckHsBuildings(TKXReview& review, const TCheckContext& context, TKXConsistList& list);
