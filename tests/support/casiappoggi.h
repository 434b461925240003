// Two-storey lines along X whose upper walls stand on the lower walls in every way the shear
// rule tells apart, for the equivalent static wall check and the modal forces on the walls.
// Each case is a building of its own; its walls are given as stretches of their panels.
#pragma once

#include <map>
#include <ostream>
#include <string>
#include <vector>

struct TrattoAppoggi {
    float da, a;  // positions of the wall's ends from its panel's start node, cm
    float Kx;     // daN/cm
};

struct PannelloAppoggi {
    float xIni, xFin;  // the panel's end nodes, on y = 0, cm
    std::vector<TrattoAppoggi> setti;
};

struct CasoAppoggi {
    std::string nome;
    std::vector<PannelloAppoggi> sotto, sopra;  // storey 1, storey 2
    // For every wall of storey 1, in the order of its panels and walls, the part it takes of
    // the shear of every wall of storey 2 in that order.
    std::vector<std::vector<double>> parti;
    // The walls of storey 1 in the equivalent static check, where storey 1 moves 3 cm and
    // storey 2 1 cm: 3 Kx + the parts of the upper walls' Kx, daN.
    std::vector<float> Vx;
};

std::vector<CasoAppoggi> CasiAppoggi();

// The nodes of a case on y = 0: a panel's end nodes shared by every panel that ends there, and a
// node of its own for each inner end of a wall.
class NodiAppoggi {
public:
    const std::string& Nodo(float x);
    // The node of the end of a wall of panel `p` at `d` cm from the panel's start.
    std::string Estremo(const PannelloAppoggi& p, float d);

private:
    std::map<float, std::string> nodi_;
};

// Prints a case by its name.
void PrintTo(const CasoAppoggi& caso, std::ostream* os);
