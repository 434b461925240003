// Readers of the pier files of the vertical-load verification and of the piers' data: plain
// records, in file order (storey, panel, pier).
#pragma once

#include "resultfiles/letturarecord.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace Analisi {

// The four items that begin a pier or wall record.
struct PosizioneElemento {
    int16_t piano = 0;    // 1-based storey
    float quota = 0;      // storey level, cm
    int16_t pannello = 0; // 1-based panel position in the storey
    int16_t numero = 0;   // pier in its panel, or wall in its storey
};
PosizioneElemento LeggiPosizione(textio::RecordReader& campi);

// <base>.ParMasc.
struct RecordParMasc {
    PosizioneElemento posizione;
    float spessore = 0;       // cm
    float lunghezza = 0;      // cm
    std::string materiale;    // 1-based material position, as text
    std::string snellezza;    // as text
    std::string ini, fin;     // node keys
};
FileLetto<RecordParMasc> LeggiParMasc(const std::filesystem::path& file);

// <base>.FTest, .FMez, .FPie.
struct RecordForzaSezione {
    PosizioneElemento posizione;
    std::string ini, fin;
    int16_t cdc = 0;   // governing load condition
    float Nd = 0;      // daN
    float sigma = 0;   // daN/cm²
};
FileLetto<RecordForzaSezione> LeggiForzeSezione(const std::filesystem::path& file);

// <base>.VerFlex: head (T) and mid-height (M) sections.
struct RecordVerFlex {
    PosizioneElemento posizione;
    std::string ini, fin;
    int16_t cdcTesta = 0, cdcMezzeria = 0;
    float ea = 0, ev = 0, es = 0, e1 = 0, e2 = 0;  // cm
    float M1 = 0, M2 = 0, Lambda = 0, Fi1 = 0, Fi2 = 0;
    float NdTesta = 0, NdMezzeria = 0, NrdTesta = 0, NrdMezzeria = 0;  // daN
    std::string esito;  // "VERIFICA" or "NON VERIFICA"
};
FileLetto<RecordVerFlex> LeggiVerFlex(const std::filesystem::path& file);

// <base>.VerPFlex: the foot section.
struct RecordVerPFlex {
    PosizioneElemento posizione;
    std::string ini, fin;
    int16_t cdc = 0;
    float e1 = 0, M1 = 0, Fi1 = 0, Nd = 0, Nrd = 0;
    std::string esito;
};
FileLetto<RecordVerPFlex> LeggiVerPFlex(const std::filesystem::path& file);

// <base>.FonSta: piers of the first storey.
struct RecordFonSta {
    PosizioneElemento posizione;
    std::string ini, fin;
    float magrone = 0;  // blinding width, cm
    int16_t cdc = 0;
    float sigma = 0;    // soil pressure, daN/cm²
};
FileLetto<RecordFonSta> LeggiFonSta(const std::filesystem::path& file);

}  // namespace Analisi
