#pragma once

// Registers the appraisal document's classes by name, so that streams re-create them:
// "TKXReview" (under "TKXDocument"), "TKXPart", "TKXObject" and "TKXMethod" (under "TKXBasic").
// Runs after the document base and RegisterReviewDataClasses; a further call does nothing.
void RegisterReviewClasses();
