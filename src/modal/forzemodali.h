// Modal actions on the walls of one wall line: for every mode of a direction the line's
// displacement and storey force at every storey, and each wall's share, shear and moment.
#pragma once

#include "modal/datimodali.h"
#include "modal/lineesetti.h"
#include "modal/tabella.h"
#include "seismic/appoggisetti.h"

#include <cstdint>
#include <vector>

namespace Analisi {

// Signed values of one wall in one mode: daN, daN, daN·cm.
struct ModoSetto {
    float forza = 0;    // share of the line's storey force
    float taglio = 0;   // share plus its parts of the shears of the walls above it
    float momento = 0;  // shear x hSetto x 0.5
};

// The line at one storey in one mode: cm, daN, and its walls in the line's order.
struct ModoPiano {
    float spostamento = 0;
    float forza = 0;
    std::vector<ModoSetto> setti;
};

// [mode of the direction - 1][storey - 1].
using RisultatiLinea = std::vector<std::vector<ModoPiano>>;

// What the actions of one direction read of the building and of the modes, taken once.
class AzioniDirezione {
public:
    // Direction 0 (X) or 1 (Y), with the modes of the modal analysis in `dati`. Throws
    // PassoRifiutato when a storey lacks its equivalent static result or the modal analysis is
    // missing.
    AzioniDirezione(const DatiModali& dati, int16_t direzione);

    int16_t Direzione() const { return direzione_; }
    int32_t NumeroModi() const { return static_cast<int32_t>(gamma_.size()); }

    RisultatiLinea Calcola(const LineaSetti& linea) const;

private:
    struct Setto {
        int32_t hSetto = 0;
        float Kx = 0, Ky = 0;
    };
    struct Piano {
        double Xg = 0, Yg = 0;  // centre of mass, cm
        std::vector<Setto> setti;
        std::vector<SettoSuLinea> suLinea;  // the walls as their lines carry them
    };
    struct Spostamenti {
        TabellaS dX, dY;  // n x 1, cm; dY is used by inclined lines only
    };
    struct Rigidezze {
        TabellaS KX, KY;  // shear-type matrices of the line from KLineaX and KLineaY
    };
    // Offset of the line's panel mid-point from the storey's centre of mass, cm, by storey.
    struct Braccio {
        double dx = 0, dy = 0;
    };
    // For every storey below the top, how the line's walls of the storey above stand on the
    // line's walls of this one.
    using AppoggiLinea = std::vector<Appoggi>;

    std::vector<Braccio> Bracci(const LineaSetti& linea) const;
    Spostamenti SpostamentiLinea(const LineaSetti& linea, const std::vector<Braccio>& bracci,
                                 int32_t modo) const;
    std::vector<ModoPiano> ModoLinea(const LineaSetti& linea, const Rigidezze& K,
                                     const std::vector<Braccio>& bracci, int32_t modo) const;
    AppoggiLinea AppoggiDellaLinea(const LineaSetti& linea) const;
    void Tagli(const LineaSetti& linea, const AppoggiLinea& appoggi,
               std::vector<ModoPiano>& piani) const;

    int16_t direzione_;
    int32_t n_;
    std::vector<Piano> piani_;
    std::vector<double> gamma_;  // participation factor of mode k of the direction at k - 1
    std::vector<float> Sd_;      // its ultimate-limit-state spectral displacement, cm
    const TabellaS& forme_;
};

}  // namespace Analisi
