#pragma once

#include <string>

// A 2048-bit RSA private key in PEM (PKCS#8, unencrypted), made on the first call and the same
// for the rest of the test program; empty when it cannot be made. Making such a key takes most
// of a second, and the tests of personal certificates need many certificates with the key kind
// people sign with, not many keys: each certificate made from it still has its own serial number
// and thumbprint.
const std::string& SharedRsaKeyPem();
