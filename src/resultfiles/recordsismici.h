// Readers of the files of the equivalent static analysis and of the seismic checks: plain
// records in file order.
#pragma once

#include "resultfiles/recordstatici.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace Analisi {

// <base>.Setti: one record per seismic wall, storeys from the first up.
struct RecordSetto {
    int16_t piano = 0;
    int16_t setto = 0;             // wall number in the storey
    std::string ini, fin;          // node keys
    int16_t pannello = 0;          // panel position in the storey
    float spessore = 0, lunghezza = 0, area = 0, altezza = 0;  // cm, cm²
    std::string materiale;         // descr
    float ModulE = 0, ModulG = 0, MomentoI = 0, k = 0, Kx = 0, Ky = 0;
    int16_t cdc = 0;               // seismic load condition
    double Sigmasetto = 0;
    float Mu = 0, Vu = 0, alfa = 0;
};
FileLetto<RecordSetto> LeggiSetti(const std::filesystem::path& file);

// <base>.FSisSta: one record per storey; T, Wtot, Sd and Fh repeat on every record.
struct RecordForzeSismiche {
    float T = 0, Wtot = 0, Sd = 0, Fh = 0;  // s, daN, m/s², daN
    int16_t piano = 0;
    float quota = 0;
    float Fi = 0;                                            // daN
    float MtxEff = 0, MtyEff = 0, MtxAcc = 0, MtyAcc = 0;    // daN·cm
};
FileLetto<RecordForzeSismiche> LeggiForzeSismiche(const std::filesystem::path& file);

// <base>.Bar: one record per storey.
struct RecordBaricentri {
    int16_t piano = 0;
    float quota = 0;
    float Wi = 0;                      // daN
    float XG = 0, YG = 0, XR = 0, YR = 0;  // cm
};
FileLetto<RecordBaricentri> LeggiBaricentri(const std::filesystem::path& file);

// <base>.SisOrt: the out-of-plane check, one record per pier.
struct RecordSismaOrtogonale {
    PosizioneElemento posizione;
    float Pa = 0;                              // daN/m²
    float Mv = 0, Mecc = 0;                    // daN·m
    float Nd = 0;                              // daN
    float Md = 0, Mrd = 0;                     // daN·m
    std::string esito;
};
FileLetto<RecordSismaOrtogonale> LeggiSismaOrtogonale(const std::filesystem::path& file);

// <base>.VSisSLU and the modal envelope <base>.RisulMod: one record per wall.
struct RecordVerificaSetto {
    PosizioneElemento posizione;
    int16_t voce5 = 0, voce6 = 0;  // end-node keys (.VSisSLU), 0 in the envelope
    float Mx = 0, My = 0;          // daN·cm
    float Vx = 0, Vy = 0;          // daN
    float Mrd = 0;                 // daN·cm
    float Vrd = 0;                 // daN
    std::string esito;
    float Nd = 0;                  // daN
};
FileLetto<RecordVerificaSetto> LeggiVerificaSetti(const std::filesystem::path& file);

// <base>.FonSis: walls of the first storey.
struct RecordFonSis {
    PosizioneElemento posizione;
    std::string voce5, voce6;  // not shown
    float magrone = 0;         // cm
    float sigma = 0;           // daN/cm²
};
FileLetto<RecordFonSis> LeggiFonSis(const std::filesystem::path& file);

// <base>.VSisSLD and <base>.VSisModSLD: the drift check, one record per storey.
struct RecordVerificaSLD {
    int16_t piano = 0;
    float quota = 0;
    float dx = 0, dy = 0, limite = 0;  // cm
    std::string esito;
};
FileLetto<RecordVerificaSLD> LeggiVerificaSLD(const std::filesystem::path& file, std::size_t piani = TuttiIRecord);

// <base>.SpoSLU, <base>.SpostModPianSLU and its per-mode files: one record per storey.
struct RecordSpostamentiPiano {
    int16_t piano = 0;
    float quota = 0;
    float Ux = 0, Uy = 0;        // cm
    float TetaxPos = 0;          // rad
    double TetaxNeg = 0;         // rad, read without narrowing
    float TetayPos = 0;
    double TetayNeg = 0;
};
FileLetto<RecordSpostamentiPiano> LeggiSpostamentiPiano(const std::filesystem::path& file, std::size_t piani = TuttiIRecord);

// <base>.DefSLU and <base>.DefModSLU: one record per storey.
struct RecordDeformata {
    int16_t piano = 0;
    float quota = 0;
    float Ux = 0, Uy = 0;  // cm
};
FileLetto<RecordDeformata> LeggiDeformata(const std::filesystem::path& file, std::size_t piani = TuttiIRecord);

// <base>.SpostSet: one record per wall.
struct RecordSpostamentiSetto {
    PosizioneElemento posizione;
    int16_t ini = 0, fin = 0;  // end-node keys
    float Ux = 0, Uy = 0;      // cm
};
FileLetto<RecordSpostamentiSetto> LeggiSpostamentiSetti(const std::filesystem::path& file);

}  // namespace Analisi
