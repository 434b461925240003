// Readers of the files of the modal analysis and of the modal wall checks: plain records in
// file order. The envelope <base>.RisulMod has the layout of <base>.VSisSLU
// (resultfiles/recordsismici.h, LeggiVerificaSetti).
#pragma once

#include "resultfiles/recordstatici.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace Analisi {

// <base>.ParModalix, <base>.ParModaliy: one record per mode, in mode order.
struct RecordParametriModali {
    float omega = 0;             // rad/s
    float T = 0;                 // s
    float partecipazione = 0;
    float massaTotale = 0;       // daN/(cm/s²)
    float massaModale = 0;       // daN/(cm/s²)
    float frazione = 0;          // of the total, 0 to 1
    float frazioneAccumulata = 0;
};
FileLetto<RecordParametriModali> LeggiParametriModali(const std::filesystem::path& file);

// <base>.RisulModx, <base>.RisulMody: the modal actions on the walls combined over the modes.
struct RecordRisultatiModaliDirezione {
    PosizioneElemento posizione;
    float momento = 0, taglio = 0, Mu = 0, Vu = 0;
    std::string esito;
    float Nd = 0;
    float spostamento = 0;  // cm, in the file's direction
};
FileLetto<RecordRisultatiModaliDirezione> LeggiRisultatiModaliDirezione(const std::filesystem::path& file);

// <base>.ForzSetModx<k>, <base>.ForzSetMody<k>: the modal actions on the walls for mode k.
struct RecordForzeSettoModo {
    int16_t modo = 0;
    int16_t piano = 0;
    int16_t pannello = 0;
    int16_t setto = 0;
    float spostamento = 0;  // cm, in the file's direction
    float forzaPiano = 0, forza = 0, taglio = 0, momento = 0;
};
FileLetto<RecordForzeSettoModo> LeggiForzeSettiModo(const std::filesystem::path& file);

}  // namespace Analisi
