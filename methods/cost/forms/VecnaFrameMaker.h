#pragma once

// Installs the maker of the cost-method frame for the variants "Vecna THU", "Vecna AC" and
// "Vecna Rozpocet"; the other kinds keep their makers.
void InstallVecnaFrameMaker();
