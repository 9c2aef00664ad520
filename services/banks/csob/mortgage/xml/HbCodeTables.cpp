#include "services/banks/csob/mortgage/xml/HbCodeTables.h"

// Cadastre or simplified record.
const CodePair kHbParcelTypeCodes[] = {
    {0, "KN"}, {1, "ZE"},
    {kCodePairEnd, nullptr},
};

// Kinds of land.
const CodePair kHbLandKindCodes[] = {
    {0, "03"}, {1, "10"}, {2, "11"}, {3, "02"}, {4, "12"}, {5, "04"}, {6, "13"}, {7, "07"}, {8, "01"}, {9, "05"},
    {kCodePairEnd, nullptr},
};

// Uses of a parcel: the bank's codes 31 to 57 follow the program's, two more further on.
const CodePair kHbParcelUseCodes[] = {
    {1, "31"}, {2, "32"}, {3, "33"}, {4, "34"}, {5, "35"}, {6, "36"}, {7, "37"}, {8, "38"}, {9, "39"}, {10, "40"},
    {11, "41"}, {12, "42"}, {13, "43"}, {14, "44"}, {15, "45"}, {16, "46"}, {17, "47"}, {18, "48"}, {19, "49"},
    {20, "50"}, {21, "51"}, {22, "52"}, {23, "53"}, {24, "54"}, {25, "55"}, {26, "56"}, {27, "57"}, {28, "63"},
    {29, "83"},
    {kCodePairEnd, nullptr},
};

// How the area was determined.
const CodePair kHbAreaMethodCodes[] = {
    {0, "0"}, {1, "1"}, {2, "2"},
    {kCodePairEnd, nullptr},
};

// Origin of a simplified-record parcel.
const CodePair kHbParcelOriginCodes[] = {
    {0, "EN"}, {1, "PK"}, {2, "GP"},
    {kCodePairEnd, nullptr},
};

// Building or land parcel numbering.
const CodePair kHbNumberingCodes[] = {
    {0, "DR_S"}, {1, "DR_P"},
    {kCodePairEnd, nullptr},
};

// Kinds of building number.
const CodePair kHbBuildingTypeCodes[] = {
    {0, "CP"}, {1, "CE"}, {2, "BC"}, {3, "RB"}, {4, "RJ"},
    {kCodePairEnd, nullptr},
};

// Uses of a building.
const CodePair kHbBuildingUseCodes[] = {
    {1, "64"}, {2, "65"}, {3, "66"}, {4, "67"}, {5, "68"}, {6, "01"}, {7, "02"}, {8, "04"}, {9, "05"}, {10, "06"},
    {11, "07"}, {12, "08"}, {13, "09"}, {14, "10"}, {15, "11"}, {16, "12"}, {17, "13"}, {18, "03"}, {19, "29"},
    {20, "69"}, {21, "70"}, {22, "71"}, {23, "72"}, {24, "73"}, {25, "74"}, {26, "75"}, {27, "76"}, {28, "77"},
    {29, "78"}, {30, "84"},
    {kCodePairEnd, nullptr},
};

// Technical states.
const CodePair kHbTechnicalStateCodes[] = {
    {0, "01"}, {1, "02"}, {2, "03"}, {3, "04"}, {4, "05"},
    {kCodePairEnd, nullptr},
};

// Constructions; the program's 0 (other) is the bank's last.
const CodePair kHbConstructionCodes[] = {
    {1, "01"}, {2, "02"}, {3, "03"}, {4, "04"}, {5, "05"}, {6, "06"}, {0, "07"},
    {kCodePairEnd, nullptr},
};

// Heating: several of the program's kinds share one of the bank's.
const CodePair kHbHeatingCodes[] = {
    {1, "01"}, {2, "02"}, {3, "03"}, {4, "04"}, {5, "05"}, {6, "06"}, {7, "07"}, {8, "03"}, {9, "04"}, {10, "03"},
    {11, "04"}, {12, "06"}, {13, "07"}, {14, "06"}, {15, "07"}, {16, "03"}, {17, "03"}, {21, "03"}, {22, "04"},
    {23, "04"}, {24, "02"}, {25, "06"}, {26, "07"}, {27, "07"}, {28, "05"},
    {kCodePairEnd, nullptr},
};

// Floor-area types, residential and non-residential.
const CodePair kHbFloorAreaTypeCodes[] = {
    {0, "OBYT"}, {1, "ZK_NAD1_3"}, {2, "ZK_POD1_3"}, {3, "GAL_MIN1_7"}, {4, "SCHODISTE"}, {5, "SCHOD_OTEV"},
    {6, "TECH_VNITR"}, {7, "TECH_MIMO"}, {8, "BALKON"}, {9, "ZIMNI_ZAHR"}, {10, "PRUJEZD"}, {11, "NEUPRAVENO"},
    {24, "GARAZ"}, {12, "NOBYT"}, {13, "NZK_NAD13"}, {14, "NZK_POD13"}, {15, "NGAL_MIN17"}, {16, "NSCHODISTE"},
    {17, "NSCHOD_OTE"}, {18, "NTECH_VNIT"}, {19, "NTECH_MIMO"}, {20, "NBALKON"}, {21, "NZIMNI_ZAH"},
    {22, "NPRUJEZD"}, {23, "NNEUPRAVEN"}, {25, "NGARAZ"},
    {kCodePairEnd, nullptr},
};

const CodePair kHbLocationCodes[] = {
    {11, "01"}, {12, "02"}, {21, "03"}, {22, "04"}, {23, "05"}, {24, "06"}, {25, "07"},
    {31, "08"}, {32, "09"}, {33, "10"}, {34, "11"}, {35, "12"}, {36, "13"}, {kCodePairEnd, nullptr},
};

const CodePair kHbSurroundingCodes[] = {
    {4, "01"}, {8, "02"}, {16, "03"}, {32, "04"}, {kCodePairEnd, nullptr},
};

const CodePair kHbLandUnitNetworkFlags[] = {
    {8, "01"}, {1, "02"}, {2, "03"}, {4, "04"}, {16, "05"}, {32, "06"}, {kCodePairEnd, nullptr},
};

const CodePair kHbBuildingNetworkFlags[] = {
    {8192, "01"}, {1024, "02"}, {2048, "03"}, {4096, "04"}, {16, "05"}, {32, "06"}, {kCodePairEnd, nullptr},
};

const CodePair kHbFootAccessFlags[] = {
    {1, "01"}, {2, "02"}, {4, "03"}, {kCodePairEnd, nullptr},
};

const CodePair kHbCarAccessFlags[] = {
    {8, "01"}, {16, "02"}, {kCodePairEnd, nullptr},
};

// Kinds of other structures, the program's 0 to 9 as the bank's "01" to "10".
const CodePair kHbOtherStructureTypeCodes[] = {
    {0, "01"}, {1, "02"}, {2, "03"}, {3, "04"}, {4, "05"}, {5, "06"}, {6, "07"}, {7, "08"}, {8, "09"}, {9, "10"},
    {kCodePairEnd, nullptr},
};

// Kinds of unit.
const CodePair kHbUnitTypeCodes[] = {
    {3, "BYT_Z"}, {4, "OBC_Z"},
    {kCodePairEnd, nullptr},
};

// Uses of a unit; the last has no code of the bank's.
const CodePair kHbUnitUseCodes[] = {
    {1, "58"}, {2, "59"}, {3, "60"}, {4, "61"}, {5, "62"}, {6, "79"}, {7, "80"}, {8, "81"}, {9, "82"}, {10, ""},
    {kCodePairEnd, nullptr},
};

// Orientation of the main rooms.
const CodePair kHbOrientationCodes[] = {
    {1, "S"}, {2, "J"}, {4, "V"}, {8, "Z"}, {16, "SV"}, {32, "SZ"}, {64, "JV"}, {128, "JZ"},
    {kCodePairEnd, nullptr},
};
