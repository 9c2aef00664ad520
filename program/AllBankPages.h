#pragma once

class TKXMReview;

// Appends the general methodology's twenty-four pages in the order the appraisal window shows
// them.
void AddAllBankPages(TKXMReview& methodology);
