// A masonry material with its code parameters, and a list of materials.
#pragma once

#include "model/keyedcollection.h"

#include <cstdint>
#include <string>

// Strengths and moduli in N/mm², unit weight in kN/m³, areas in cm².
struct Cmateriale {
    std::string Esecuzione;     // execution class
    std::string Malta;          // how the mortar is defined
    std::string TipoCategoria;  // "Categoria I" / "Categoria II"
    float CoeffCorr = 0;        // correction of existing-masonry strengths
    int16_t Normativa = 0;      // 1 new masonry, 2 existing masonry
    float fdSlu = 0;            // design compressive strength, limit states
    float fdTensioni = 0;       // design strength, allowable stress
    float GammaRdSlu = 0;
    float GammaRdTensioni = 0;
    float FattoreConfidenza = 0;
    float AreaBlocco = 0;
    std::string Categoria;      // "Pieno", "Semipieno", "Forato"; empty for existing masonry
    std::string descr;          // the name that identifies the material
    std::string TipoMalta;      // "M2,5", "M5", ...
    float GammM = 0;            // partial safety factor of the masonry
    int16_t LivelloConoscenza = 0;
    float ModuloG = 0;
    float ModuloE = 0;
    float PesoSpecifico = 0;
    float fkvo = 0;             // characteristic shear strength without axial load
    float fk = 0;               // characteristic compressive strength
    float f1bk = 0;             // element strength parallel to the holes
    float fbk = 0;              // element strength normal to the holes
    float AreaFori = 0;
    int16_t PercFori = 0;       // %
    std::string DirezioneForatura;
    std::string TipoComponente;

    bool operator==(const Cmateriale&) const = default;
};

// No key rule: materials are found by position or by walking the list for descr.
class Cmateriali : public KeyedCollection<Cmateriale> {
public:
    // The 27 fields in the record order of the material file.
    Ptr Add(const std::string& descr, const std::string& TipoComponente,
            const std::string& Categoria, const std::string& DirezioneForatura, int16_t PercFori,
            float AreaBlocco, float AreaFori, float fbk, float f1bk, const std::string& TipoMalta,
            int16_t LivelloConoscenza, float FattoreConfidenza, float CoeffCorr, float fk,
            float fkvo, float PesoSpecifico, float ModuloE, float ModuloG, float GammM,
            float GammaRdTensioni, float GammaRdSlu, float fdTensioni, float fdSlu,
            int16_t Normativa, const std::string& TipoCategoria, const std::string& Malta,
            const std::string& Esecuzione, const std::string& sKey = {});
};
