#pragma once

struct TBank;

// Investown: the submission knows its one methodology, the XML output the whole group.
const TBank& InvestownBank();
