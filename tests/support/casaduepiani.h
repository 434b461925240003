// The sample project of examples/: a two-storey masonry house of 10 x 8 m with an inner
// wall, doors and windows, two materials, floor and roof loads grouped in two load sets,
// four load conditions and the seismic data of the 2008 code.
#pragma once

// Replaces the global model and the general data with the house.
void CostruisciCasaDuePiani();
