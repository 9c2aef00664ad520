#pragma once

class TKXMReview;

// The general bank methodology "REV_ALL_BANK" that every appraisal follows, whatever bank it is
// made for: its records, its thirteen sections with their methods and variants, and its
// twenty-four pages. Built at the first call, in the program's registry; later calls answer
// the same methodology while that registry holds it.
TKXMReview* BuildAllBankReview();
