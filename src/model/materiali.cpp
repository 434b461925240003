/*
 * Turns one flat list of material values into a shared record and appends it to the list it is
 * called on. Values are stored as given, with no range check and no derivation of one from
 * another, so design strengths must arrive already computed.
 */
#include "model/materiali.h"

Cmateriali::Ptr Cmateriali::Add(
    const std::string& descr, const std::string& TipoComponente, const std::string& Categoria,
    const std::string& DirezioneForatura, int16_t PercFori, float AreaBlocco, float AreaFori,
    float fbk, float f1bk, const std::string& TipoMalta, int16_t LivelloConoscenza,
    float FattoreConfidenza, float CoeffCorr, float fk, float fkvo, float PesoSpecifico,
    float ModuloE, float ModuloG, float GammM, float GammaRdTensioni, float GammaRdSlu,
    float fdTensioni, float fdSlu, int16_t Normativa, const std::string& TipoCategoria,
    const std::string& Malta, const std::string& Esecuzione, const std::string& sKey)
{
    // Fields are set by name because the parameter order differs from the declaration order in
    // Cmateriale. Neighbouring parameters often share a type, so two swapped arguments, such as fk
    // and fkvo, still compile.
    auto materiale = std::make_shared<Cmateriale>();
    materiale->descr = descr;
    materiale->TipoComponente = TipoComponente;
    materiale->Categoria = Categoria;
    materiale->DirezioneForatura = DirezioneForatura;
    materiale->PercFori = PercFori;
    materiale->AreaBlocco = AreaBlocco;
    materiale->AreaFori = AreaFori;
    materiale->fbk = fbk;
    materiale->f1bk = f1bk;
    materiale->TipoMalta = TipoMalta;
    materiale->LivelloConoscenza = LivelloConoscenza;
    materiale->FattoreConfidenza = FattoreConfidenza;
    materiale->CoeffCorr = CoeffCorr;
    materiale->fk = fk;
    materiale->fkvo = fkvo;
    materiale->PesoSpecifico = PesoSpecifico;
    materiale->ModuloE = ModuloE;
    materiale->ModuloG = ModuloG;
    materiale->GammM = GammM;
    materiale->GammaRdTensioni = GammaRdTensioni;
    materiale->GammaRdSlu = GammaRdSlu;
    materiale->fdTensioni = fdTensioni;
    materiale->fdSlu = fdSlu;
    materiale->Normativa = Normativa;
    materiale->TipoCategoria = TipoCategoria;
    materiale->Malta = Malta;
    materiale->Esecuzione = Esecuzione;
    // Only a non-empty sKey is checked for duplicates, and a repeated one throws with the list
    // unchanged; two materials with the same descr are both accepted.
    return Append(std::move(materiale), sKey);
}
