#pragma once

// Lets the cadastre steps reach the cadastre form (made on first need); the library does it
// when it is loaded.
void InstallCadastreForms();
