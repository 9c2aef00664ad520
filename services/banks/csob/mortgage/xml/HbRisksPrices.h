#pragma once

class TKXDataObject;
class TKXReview;

// The risk group (od:Rizika, record DC_XHBRizika) and the price group (od:Ceny, record
// DC_XHBCeny) of the mortgage bank's appraisal document.

// The bank's risk rows from the appraisal's risk levels, the flood insurance and zone, the
// place's risks as plain text, the title's and burdens' flags with their descriptions, the
// energy risk and the other limitations.
void FillHbRisks(TKXReview& appraisal, TKXDataObject& risks);

// The comparables, the purchase price, the values of the current and the future state, the
// capitalisation, the cost assessment and the usual prices; what does not apply to the
// appraisal is left empty so that it is not written.
void FillHbPrices(TKXReview& appraisal, TKXDataObject& prices);
