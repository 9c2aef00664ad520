#pragma once

// Installs the building types and unit prices of the price regulation as the cost
// computation's price catalogue, for the rest of the run. Called once at start-up; a further
// call changes nothing.
void InstallBuildingTypeCatalogue();
