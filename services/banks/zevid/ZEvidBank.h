#pragma once

struct TBank;

// zEvid, whose appraisals go to mBank's mailbox, signed or not.
const TBank& ZEvidBank();
