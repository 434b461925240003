// The project's seismic data and analysis options: code edition, analysis kind, site,
// spectrum parameters of both limit states, behaviour factor and seismic mass coefficients.
#pragma once

#include "model/tipisisma.h"

#include <cstdint>
#include <string>

// Accelerations in m/s², periods in s, return periods and lives in years.
// A new record holds 0 everywhere and an empty Comune.
struct Csisma {
    // Damage limit state (SLD) spectrum; the SLV fields are kept only for the file layout.
    float SSLD = 0;
    float TRSLD = 0;
    float PVRSLD = 0;  // %
    float TRSLV = 0;
    float PVRSLV = 0;
    float TDSLD = 0;
    float TCSLD = 0;
    float TBSLD = 0;
    float TDSLV = 0;
    float TCSLV = 0;
    float TBSLV = 0;
    float ccSLD = 0;
    float stSLD = 0;
    float ssSLD = 0;
    float TcAsteriscoSLD = 0;
    float FoSLD = 0;
    float agSLD = 0;
    float ccSLV = 0;
    float stSLV = 0;
    float ssSLV = 0;
    float TcAsteriscoSLV = 0;
    float FoSLV = 0;
    float agSLV = 0;

    // Ultimate limit state site and spectrum.
    float TR = 0;
    float PVR = 0;  // %
    float Longitudine = 0;
    float Latitudine = 0;
    std::string Comune;
    float cc = 0;
    float st = 0;
    float ss = 0;
    float TcAsterisco = 0;
    float Fo = 0;

    // Single-precision properties held as 16-bit integers: the setter rounds half to even
    // and throws textio::OverflowError outside the 16-bit range, keeping the old value.
    float StatiLimite() const { return statiLimite_; }
    void SetStatiLimite(float value);
    int16_t RegolareAltezza = 0;  // 0 regular in height, 1 not
    float Topografia() const { return topografia_; }  // 0..3 = T1..T4
    void SetTopografia(float value);
    float VR = 0;
    float Cu = 0;
    float ClasseUso() const { return classeUso_; }  // 0..3 = I..IV
    void SetClasseUso(float value);
    float VN = 0;
    float VitaNominale() const { return vitaNominale_; }
    void SetVitaNominale(float value);

    Normativa Decreto = Normativa::NTC2005;
    float Wtot = 0;  // daN, from the equivalent static analysis
    float T = 0;
    float Sd = 0;
    float Fh = 0;  // daN, from the equivalent static analysis
    float FattStruttura = 0;  // behaviour factor q
    float Kd = 0;
    int16_t FreqTotSLU = 0;
    int16_t FreqTotSLD = 0;
    int16_t AcciaioCa = 0;
    int16_t SistemaCostr = 0;
    float KWinkler = 0;
    float PercMassa = 0;

    // Mass coefficients of the load cases H ... A in the seismic masses.
    float SluH = 0;
    float SluG = 0;
    float SluF = 0;
    float SluE = 0;
    float SluD = 0;
    float SluC = 0;
    float SluB = 0;
    float SluA = 0;
    float SldH = 0;
    float SldG = 0;
    float SldF = 0;
    float SldE = 0;
    float SldD = 0;
    float SldC = 0;
    float SldB = 0;
    float SldA = 0;

    int16_t FreqSLD = 0;
    int16_t FreqSLU = 0;
    int16_t Freq = 0;
    float SminVert = 0;
    float Qvert = 0;
    float TdVert = 0;
    float TcVert = 0;
    float TbVert = 0;
    float Svert = 0;
    float ag = 0;
    int16_t Duttilita = 0;
    float Smin = 0;
    float q = 0;
    float S = 0;
    float TD = 0;
    float TC = 0;
    float TB = 0;
    int16_t RegolarePianta = 0;  // 0 regular in plan, 1 not
    int16_t DirSisma = 0;
    int16_t Modale = 0;  // 0 = square root of the sum of the squares
    int16_t alfa = 0;
    int16_t Tipologia = 0;  // 0 new building, 1 existing
    int16_t Importanza = 0;
    int16_t Destinazione = 0;
    int16_t Suolo = 0;     // 0..4 = soil A..E
    int16_t Zona = 0;      // 0..3 = zones 1..4
    AnalisiSismica Verifica = AnalisiSismica::SoloStatica;

    bool operator==(const Csisma&) const = default;

private:
    int16_t statiLimite_ = 0;
    int16_t topografia_ = 0;
    int16_t classeUso_ = 0;
    int16_t vitaNominale_ = 0;
};
