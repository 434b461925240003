// A masonry panel of one storey, between two nodes, and the list of a storey's panels.
// Panel keys are unique over the whole building.
#pragma once

#include "model/carichicasi.h"
#include "model/keyedcollection.h"
#include "model/maschi.h"
#include "model/riservarecord.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// Lengths, offsets and sizes in cm, angles in radians.
// The applied loads of the cases A to H are the lists of CarichiCasi.
struct Cpannello : CarichiCasi {
    std::shared_ptr<CMaschi> MaschioPannello = riservarecord::Nuovo<CMaschi>();  // derived piers
    int16_t IDBak = 0;  // key as a number, for the picking of the 3-D view

    // Foundation blinding width, held as a single float and read back rounded half to even.
    int16_t Magrone() const;
    void SetMagrone(int16_t value);

    // Computed from the end nodes in globals::NodiEdificio at every call; an end key that
    // names no node throws ModelError. alfa lies in (-pi/2, pi/2], pi/2 for a wall along Y.
    float alfa() const;
    float Lunghezza() const;

    int16_t dYj = 0;  // end offsets from the nodes
    int16_t dYi = 0;
    int16_t dXj = 0;
    int16_t dXi = 0;
    int16_t dX = 0;      // offset of the wall from its axis
    int16_t BucoHv = 0;  // opening: sill height, height, width, distance from end I
    int16_t BucoH = 0;
    int16_t BucoB = 0;
    int16_t BucoL = 0;
    bool Buco = false;
    std::string Tag;
    int32_t Col = 0;  // RGB
    std::string mat;  // descr of the material
    std::string IDCHIAVE;
    bool Sel = false;
    bool Ved = false;
    int16_t spessore = 0;
    std::string fin;  // key of end node J
    std::string ini;  // key of end node I
    int16_t Muro = 0;

private:
    float magrone_ = 0;
};

// An opening `b` cm wide whose near edge lies `l` cm from end I starts at I or behind it: with a
// width (b > 0) and l <= 0 no pier would stand between I and the opening.
bool AperturaSuNodoI(double l, double b);

// An opening the drawing does not show: a distance or width other than 0 without Buco ticked and
// a width above 0. The drawing shows an opening only with both, while the pier derivation splits
// a panel on BucoL alone and the piers' weights take BucoB as stored.
bool AperturaNascosta(const Cpannello& pannello);

// Every panel is stored under its key IDCHIAVE.
class Cpannelli : public KeyedCollection<Cpannello> {
public:
    // One more than the largest panel key over every storey of globals::QuoteEdificio,
    // whichever storey's list is called.
    static int16_t ultimachiave();

    // An empty sKey first receives the generated key. Magrone is rounded half to even;
    // outside the 16-bit range Add throws and stores nothing.
    Ptr Add(std::string_view ini, std::string_view fin, int16_t spessore, std::string_view mat,
            bool Buco, int16_t BucoL, int16_t BucoHv, int16_t BucoB, int16_t BucoH, bool Sel,
            bool Ved, int16_t tdx, int16_t tdxi, int16_t tdyi, int16_t tdxj, int16_t tdyj,
            float Magrone, std::string& sKey);
    Ptr Add(std::string_view ini, std::string_view fin, int16_t spessore, std::string_view mat,
            bool Buco, int16_t BucoL, int16_t BucoHv, int16_t BucoB, int16_t BucoH, bool Sel,
            bool Ved, int16_t tdx, int16_t tdxi, int16_t tdyi, int16_t tdxj, int16_t tdyj,
            float Magrone);
};
