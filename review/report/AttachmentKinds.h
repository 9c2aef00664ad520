#pragma once

class TKXDataObject;

// Each file of the appraisal's documents ("Podklady.Podklady", their "Soubory") gets the flags
// by which the report templates pick photographs and texts, from its "Druh podkladu"; every
// flag is written on every run.
void MarkAttachmentKinds(TKXDataObject& root);
