// The seismic-parameters dialog without its window: what it shows of the seismic record, the
// reference period it derives as the user types, the nominal-life check, and the confirmation
// that validates every box, compares, stores in order, derives and warns.
#pragma once

#include "model/carichicasi.h"
#include "model/tipisisma.h"
#include "dialogs/letturacaselle.h"
#include "seismic/parametrisismici.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

struct Csisma;

namespace Analisi {

// A row of mass coefficients, one per load case A..H.
using TestiMasse = std::array<std::string, NumeroCasiCarico>;

// The dialog's own copy of the seismic data: list positions (never -1) and box texts.
struct ValoriDialogoSismico {
    int16_t vitaNominale = 0, classeUso = 0, tipologia = 0, destinazione = 0, importanza = 0;
    int16_t regolarePianta = 0, regolareAltezza = 0, alfa = 0, suolo = 0, topografia = 0;
    int16_t zona = 0, verifica = 0;
    std::string VN, comune, latitudine, longitudine;
    std::string ag, Fo, TcAsterisco, agSLD, FoSLD, TcAsteriscoSLD;
    TestiMasse sld, slu;
};

// The values shown at opening; the municipality is the one of the general project data. A
// stored position outside its list shows the first item.
ValoriDialogoSismico ValoriDaRecord(const Csisma& sisma, const std::string& comuneOpera);

// The opening: the values shown, and the behaviour factor derived from the choices they show,
// written into the record. That is all the record takes before a completed confirmation: what
// the dialog would derive from its edited boxes and lists is derived at the confirmation, so a
// save, a run or the exit meanwhile finds the record as last confirmed.
ValoriDialogoSismico ApriDatiSismici(Csisma& sisma, const std::string& comuneOpera);

// The site and the building choices as the dialog shows them, the boxes read leniently: what
// the derivations take from it.
DatiSito SitoMostrato(const ValoriDialogoSismico& valori);
DatiEdificio EdificioMostrato(const ValoriDialogoSismico& valori);

// The text TxtVN takes when a kind of work is chosen, and TxtCu when a use class is chosen.
std::string TestoVitaNominale(int16_t tipoOpera);
std::string TestoCoefficienteUso(int16_t classeUso);
// VR read from the VN and Cu boxes (lenient), at least 35.
float PeriodoRiferimentoMostrato(const std::string& VN, const std::string& Cu);

// The refusal of a VN that does not suit the kind of work; nullopt when it passes.
std::optional<std::string> ErroreVitaNominale(int16_t tipoOpera, const std::string& VN);

// Boxes numbered in the confirmation's reading: TxtVN 0, then TxtLatitudine, TxtLongitudine,
// Txtag, TxtFo, TxtTcAsterisco, TxtagSLD, TxtFoSLD, TxtTcAsteriscoSLD 1..8, Txtsld(1..8) 9..16,
// Txtslu(1..8) 17..24.
inline constexpr int CasellaVN = 0;
inline constexpr int CasellaSld = 9;
inline constexpr int CasellaSlu = CasellaSld + NumeroCasiCarico;
inline constexpr int NumeroCaselle = CasellaSlu + NumeroCasiCarico;

// The nominal life read leniently and refused, like the site values, when negative or beyond a
// Single; also when the return periods of its reference period cannot be derived.
dialogs::EsitoCaselle VerificaVitaNominale(const std::string& VN, int16_t classeUso);

struct EsitoConfermaSismica {
    bool vitaNominaleErrata = false;  // the message is shown; the focus goes to TxtVN
    dialogs::EsitoCaselle caselle;    // a box refused: red with the focus
    bool modificato = false;          // some value differs from the record: results invalid
    bool Accettata() const { return !vitaNominaleErrata && caselle.Valide(); }
};

// Validates every box first, then the nominal life against the kind of work (its message is
// shown here): a refusal leaves the record untouched. Otherwise detects the change, stores every
// value, derives the return periods, the spectrum and the behaviour factor, keeps each number as
// the project's file will hold it, and shows the "Avvertenza" warnings.
EsitoConfermaSismica ConfermaDatiSismici(Csisma& sisma, const ValoriDialogoSismico& valori);

// Help context of each page: "Edificio", "Coefficienti", "Spettro di Risposta", masses.
inline constexpr std::array<int, 4> ContestiPagine = {12, 13, 14, 15};

// The banner of the code edition in force.
std::string TestoDecretoAttivo(Normativa decreto);

}  // namespace Analisi
