/*
 * Builds base-load records and files each under a key that its IDCHIAVE repeats as a number. The
 * shorter Add goes through the longer one, which asks ultimachiave for a key when it gets none.
 */
#include "model/carichi.h"

#include "model/globals.h"
#include "model/keyscan.h"
#include "textio/numbers.h"

int32_t CCarichi::ultimachiave()
{
    return NextKeyOf(globals::Required(globals::CarichiBase), NextKeyScan::Start::AtFirstKey, KeyWidth::Bits32);
}

CCarichi::Ptr CCarichi::Add(const std::string& descr, int16_t Tipo, float p1, float p2, float p3,
                            float p4, float p5, int16_t Categoria, int32_t SetCarico,
                            int16_t CasoCarico, std::string& sKey)
{
    // The generated key is written into the caller's string, so the caller learns it.
    if (sKey.empty())
        sKey = std::to_string(ultimachiave());
    auto carico = std::make_shared<Ccarico>();
    carico->descr = descr;
    carico->Tipo = Tipo;
    carico->p1 = p1;
    carico->p2 = p2;
    carico->p3 = p3;
    carico->p4 = p4;
    carico->p5 = p5;
    carico->Categoria = Categoria;
    carico->SetCarico = SetCarico;
    carico->CasoCarico = CasoCarico;
    // The conversion runs before Append, so a key that throws leaves the list unchanged.
    carico->IDCHIAVE = textio::TextToInt32(sKey);
    return Append(std::move(carico), sKey);
}

CCarichi::Ptr CCarichi::Add(const std::string& descr, int16_t Tipo, float p1, float p2, float p3,
                            float p4, float p5, int16_t Categoria, int32_t SetCarico,
                            int16_t CasoCarico)
{
    // Left empty to force a generated key, which the caller can still read from the returned
    // record's IDCHIAVE.
    std::string sKey;
    return Add(descr, Tipo, p1, p2, p3, p4, p5, Categoria, SetCarico, CasoCarico, sKey);
}
