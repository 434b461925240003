// Fixture of the editing tests: a fresh model on the scripted platform, a project path in a
// temporary folder with its results-valid marker, and builders of nodes, storeys and panels.
#pragma once

#include "ambienteprogetto.h"
#include "model/nodi.h"
#include "model/pannelli.h"

#include <string>
#include <vector>

// A node as (key, X, Y, Z).
struct RigaNodo {
    std::string chiave;
    float x, y, z;
    bool operator==(const RigaNodo&) const = default;
};
std::ostream& operator<<(std::ostream& out, const RigaNodo& riga);
// The nodes of the model in their order.
std::vector<RigaNodo> NodiDelModello();

class AmbienteEditing : public AmbienteProgetto {
protected:
    void SetUp() override;

    Cnodi::Ptr Nodo(float x, float y, float z = 0, bool sel = false);
    // A storey at level 300 per storey already there.
    void Piano();
    // Nodes 1 (0,0), 2 (300,0) and 3 (300,400) under storeys at 300 and 600 cm.
    void TreNodiDuePiani();
    Cpannelli::Ptr Pannello(int32_t quota, const std::string& ini, const std::string& fin, bool sel = false);

    std::vector<platform::MessageBox> Boxes() const { return piattaforma.messageBoxes.Shown(); }
    std::vector<RigaNodo> Nodi() const { return NodiDelModello(); }
};
