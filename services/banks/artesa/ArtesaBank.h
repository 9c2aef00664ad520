#pragma once

struct TBank;

// Artesa: the submission knows its one methodology, the XML output the whole group; its appraisals have no risks.
const TBank& ArtesaBank();
