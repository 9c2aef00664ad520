/*
 * Declares the initialisers that AllBankRecords.cpp passes to two classes.
 */
#pragma once

class TKXDataObject;

namespace allbank {

void InitObsolete(TKXDataObject* object);
void InitReviewData(TKXDataObject* object);

}  // namespace allbank
