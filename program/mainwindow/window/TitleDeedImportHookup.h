#pragma once

// Installs the title-deed import services of the identification (the extract reader, the
// ordering dialog, the viewing application's import form and the cadastre's blocking).
void InstallProgramTitleDeedImports();
