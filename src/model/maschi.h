// A masonry pier derived from a panel (one per panel, two around an opening), and the list
// of a panel's piers. Pier keys run 1, 2, 3 ... over one storey.
#pragma once

#include "model/carichicasi.h"
#include "model/cdcmaschi.h"
#include "model/grafica.h"
#include "model/keyedcollection.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// The loads of the cases A to H (CarichiCasi) are filled by the load take-down.
struct CMaschio : CarichiCasi {
    std::shared_ptr<CdcMaschi> CdcMaschio = std::make_shared<CdcMaschi>();
    GraficaValue Grafica;  // left by the colour maps

    // Slenderness (clear height / thickness) and the 1-based position of the material in
    // globals::MaterialiEdificio (0 when missing): text held as a single-precision number.
    // A text that is no number throws textio::ConversionError and keeps the old value.
    std::string Snellezza() const;
    void SetSnellezza(std::string_view text);
    std::string mat() const;
    void SetMat(std::string_view text);

    float Area() const { return static_cast<float>(area_); }  // cm², held in double precision
    void SetArea(float value) { area_ = value; }

    // Whole centimetres held as single-precision numbers, read back rounded half to even.
    int16_t Lunghezza() const;
    void SetLunghezza(int16_t value) { lunghezza_ = value; }

    std::string IDCHIAVE;
    bool Sel = false;
    bool Ved = false;

    int16_t spessore() const;
    void SetSpessore(int16_t value) { spessore_ = value; }

    std::string fin;  // end node key (node J or the helper node at the far edge of the opening)
    std::string ini;  // start node key

private:
    float snellezza_ = 0;
    float mat_ = 0;
    double area_ = 0;
    float lunghezza_ = 0;
    float spessore_ = 0;
};

class CMaschi : public KeyedCollection<CMaschio> {
public:
    // An empty sKey receives the generated key before the pier is stored. spessore and
    // Lunghezza are rounded to whole cm half to even; a key already in the list throws.
    Ptr Add(const std::string& ini, const std::string& fin, float spessore, float Lunghezza,
            double Area, int16_t mat, float Snellezza, bool Sel, bool Ved, std::string& sKey);
    Ptr Add(const std::string& ini, const std::string& fin, float spessore, float Lunghezza,
            double Area, int16_t mat, float Snellezza, bool Sel, bool Ved);

    // Numbers the piers of the storey at globals::QuotaInCalcolo, whichever list it is
    // called on: one more than the largest pier key of the storey's panels up to the first
    // panel without piers. Throws when QuotaInCalcolo names no storey.
    static int16_t ultimachiave();
};
