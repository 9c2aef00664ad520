#pragma once

class TKXReview;

// The check before an appraisal leaves for its bank: the appraisal's consistency check, its
// errors shown (the output stops), its warnings put to the user, who may go on. True when the
// output may go on.
bool CheckAppraisalBeforeOutput(TKXReview& appraisal);
