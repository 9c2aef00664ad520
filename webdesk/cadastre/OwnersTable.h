#pragma once

#include "platform/webdesk/WebDeskRecords.h"

#include <QString>

#include <vector>

class TKnTableRows;

// The owners table of a title-deed or parcel page ("Vlastníci, jiní oprávnění").

// One row as the owners script gives it: the first and second cell, and how many elements of
// class 'partnerSJM' the row holds.
struct TKnOwnerRow {
  QString Nazev;
  QString Hodnota;
  int Partner = 0;
};

extern const QString kKnOwnersScript;

std::vector<TKnOwnerRow> KnOwnerRows(const TKnTableRows& rows);

// Walks the rows into the list, which has room for one record per row: header rows set the
// kind of right of the rows below them and yield no record; a row beginning with "SJ" or "MCP"
// takes its partners from the rows after it that hold a 'partnerSJM' element. Answers whether
// a header of a right other than ownership was met.
bool FillKnOwnerList(TVlastnikItem** list, const std::vector<TKnOwnerRow>& rows);
