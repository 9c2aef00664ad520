#pragma once

class TKXDataClass;

// The CRED bank's title-page record of a report, which its protocol identification fills,
// and the record of one valued object on it. Both exist only while a report is made.
extern TKXDataClass DC_TITULNI_ITEM_CRED_V;
extern TKXDataClass DC_TITULNI_CRED_V;

// The row class first, then the title class; a further call declares nothing again.
void RegisterCredTitleClasses();
