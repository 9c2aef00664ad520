#pragma once

struct TBank;

// Artesa: the submission knows its one methodology, the XML output the whole group.
const TBank& ArtesaBank();
