#pragma once

class TKXDataObject;
class TKXReview;

// The version this program writes into "TXA version" of every appraisal it prepares, which a
// later reading compares with the versions that changed the file's data.
const char* RunningProgramVersion();
// Replaces the version written (null: the program's own again), so that tests save files that
// do not change with each release; returns the one it replaces.
const char* SetRunningProgramVersion(const char* version);

// The general methodology's preparation of an appraisal for reports and saving: it stamps the
// running version into the root record. It leaves data as it is; the report records are the
// report subsystem's to make.
double PrepareReviewData(TKXReview* document, TKXDataObject*& data);
