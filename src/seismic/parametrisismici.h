// Derivation of the seismic input from the site and the building: reference and return
// periods, soil and topographic coefficients, corner periods and the behaviour factor.
#pragma once

#include <cstdint>
#include <optional>

struct Csisma;

namespace Analisi {

// Nominal life VN in years of the kind of work at list position 0..2; nullopt otherwise.
std::optional<float> VitaNominaleTipoOpera(int16_t posizione);
// Use coefficient Cu of the use class at list position 0..3 (I..IV); nullopt otherwise.
std::optional<float> CoefficienteUso(int16_t posizione);

// VR = VN · Cu in years, rounded to single precision, never below 35.
float PeriodoRiferimento(double VN, double Cu);

// True when the return periods of VR can be derived: TR, the longer, is a whole number of
// 32 bits. A nominal life whose VR cannot is refused.
bool PeriodiRitornoDerivabili(double VR);

// Sets PVR 10 % and PVRSLD 63 % and their return periods TR = -VR / ln(1 - PVR / 100),
// rounded to whole years half to even. A VR that PeriodiRitornoDerivabili refuses throws
// textio::OverflowError.
void CalcolaPeriodiRitorno(Csisma& sisma, double VR);

// What the seismic-parameters dialog shows of the site: list positions (-1 = no selection)
// and the six site-hazard values (ag in m/s², T*c in s) of both limit states.
struct DatiSito {
    int16_t suolo = -1;       // 0..4 = soil A..E
    int16_t topografia = -1;  // 0..3 = T1..T4
    double ag = 0, Fo = 0, TcAsterisco = 0;
    double agSLD = 0, FoSLD = 0, TcAsteriscoSLD = 0;
};

// Ss, Cc, St, TC, TB, TD and S of the life-safety (fields without suffix) and of the damage
// limit state (suffix SLD). Without a soil or topographic selection those coefficients keep
// their values.
void CalcolaParametriSpettrali(Csisma& sisma, const DatiSito& sito);

// The building choices of the dialog, list positions (-1 = no selection).
struct DatiEdificio {
    int16_t tipologia = -1;        // 0 new, 1 existing
    int16_t alfa = -1;             // 0 one storey, 1 two or more storeys
    int16_t regolareAltezza = -1;  // 0 regular in height, 1 not
    int16_t regolarePianta = -1;   // 0 regular in plan, 1 not
};

// Behaviour factor q into FattStruttura by the code edition in Decreto; left unchanged for
// an unknown edition or a choice the edition needs that is missing or out of its list.
void CalcolaFattoreComportamento(Csisma& sisma, const DatiEdificio& edificio);

}  // namespace Analisi
