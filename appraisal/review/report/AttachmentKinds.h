#pragma once

class TKXDataObject;

// Each file of the documents ("Podklady.Podklady" of an appraisal's root, "Prilohy.Podklady" of
// an inspection protocol; their "Soubory") gets the flags by which the report templates pick
// photographs and texts, from its "Druh podkladu"; every flag is written on every run.
void MarkAttachmentKinds(TKXDataObject& owner, const char* documents = "Podklady");
