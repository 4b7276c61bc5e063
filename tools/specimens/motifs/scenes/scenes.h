// The views of Tarvenna, one for each distinct side.
#pragma once

namespace valmora::specimens {

// Declares the scene painters, grouped by the source file that holds their bodies. Each takes the
// plate by reference and returns nothing, so its result is what it leaves on that plate. A forward
// declaration of Plate is enough for these signatures; code that creates a plate or calls its
// members needs the full type.
class Plate;

namespace scenes {

// countryside.cpp
void Windmills(Plate& plate);
void WaterMill(Plate& plate);
void ForestLodge(Plate& plate);
void MountainLake(Plate& plate);
void Glasshouse(Plate& plate);
void Vineyards(Plate& plate);

// wildlife.cpp
void Deer(Plate& plate);
void Cranes(Plate& plate);

// coast.cpp
void Lighthouse(Plate& plate);
void FishingHarbour(Plate& plate);
void SailingShip(Plate& plate);
void HarbourCranes(Plate& plate);

// city.cpp
void OldTown(Plate& plate);
void Castle(Plate& plate);
void TownHall(Plate& plate);
void TownGate(Plate& plate);
void FerrisWheel(Plate& plate);
void Carousel(Plate& plate);

// travel.cpp
void Balloons(Plate& plate);
void Airship(Plate& plate);
void SteamEngine(Plate& plate);
void RailwayStation(Plate& plate);
void Viaduct(Plate& plate);
void CableCar(Plate& plate);
void SuspensionBridge(Plate& plate);

// science.cpp
void Dam(Plate& plate);
void Observatory(Plate& plate);
void Telescope(Plate& plate);
void RadioTelescopes(Plate& plate);
void PolarStation(Plate& plate);

}  // namespace scenes
}  // namespace valmora::specimens
