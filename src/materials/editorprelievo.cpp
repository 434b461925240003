// The pick of an archived material into the editor, the editing of a project material and
// the editor's archive commands.
#include "materials/editormateriale.h"

#include "materials/archivieditore.h"
#include "materials/resistenzeprogetto.h"
#include "model/globals.h"
#include "model/regolemateriale.h"
#include "textio/numbers.h"
#include "textio/trim.h"

#include <utility>

namespace materials {

namespace {

std::string Cifre(float valore) { return textio::SingleToText(valore); }

std::string GammaRdArchivio(float memorizzato, const char* predefinito)
{
    return DecretoProgetto() == Normativa::NTC2005 ? GammaRd2005(memorizzato, predefinito) : Cifre(memorizzato);
}

}  // namespace

// The archive entry at `posizione` (0-based), for the kind its Normativa gives or, for another
// value, the kind its Categoria tells.
void EditorMateriale::Preleva(int posizione, int normativa)
{
    const Cmateriali& archivio = globals::Required(globals::ArchivioMateriali);
    if (posizione < 0 || posizione >= archivio.Count())
        return;
    const Cmateriale m = *archivio.Item(posizione + 1);
    Indice = static_cast<int16_t>(posizione + 1);
    Copia(m, static_cast<int16_t>(normativa));
}

// Every field of the material, for the kind `normativa` gives.
void EditorMateriale::Copia(const Cmateriale& m, int16_t normativa)
{
    prelievo_ = true;
    if (::MuraturaNuova(normativa, m.Categoria))
        PrelevaNuova(m);
    else
        PrelevaEsistente(m);
    ImpostaTesto(Casella::TxtM8, Cifre(m.fk));
    ImpostaTesto(Casella::TxtM9, Cifre(m.fkvo));
    ImpostaTesto(Casella::TxtM10, Cifre(m.PesoSpecifico));
    ImpostaTesto(Casella::TxtM11, Cifre(m.ModuloE));
    ImpostaTesto(Casella::TxtM12, Cifre(m.ModuloG));
    ImpostaTesto(Casella::TxtM13, Cifre(m.GammM));
    // The design strengths follow the fields under the edition in force, not the entry's.
    AggiornaResistenzeCalcolo();
    prelievo_ = false;
}

void EditorMateriale::PrelevaNuova(const Cmateriale& m)
{
    ImpostaMuratura(true);
    ScegliVoce(Elenco::CmbM1, m.TipoComponente);
    ScegliVoce(Elenco::CmbCategoria, m.TipoCategoria);
    // Under the 2005 code mortar kind and execution class stay at their first entries.
    for (Elenco e : {Elenco::CmbMalta, Elenco::CmbEsecuzione})
        if (Stato(e).abilitato)
            ScegliVoce(e, e == Elenco::CmbMalta ? m.Malta : m.Esecuzione);
    ScegliVoce(Elenco::CmbM2, m.Categoria);
    ScegliVoce(Elenco::CmbM3, m.DirezioneForatura);
    ImpostaTesto(Casella::TxtM2, textio::IntegerToText(m.PercFori));
    ImpostaTesto(Casella::TxtM3, Cifre(m.AreaBlocco));
    ImpostaTesto(Casella::TxtM4, Cifre(m.AreaFori));
    ImpostaTesto(Casella::TxtM5, Cifre(m.fbk));
    ImpostaTesto(Casella::TxtM6, Cifre(m.f1bk));
    ScegliVoce(Elenco::CmbM4, m.TipoMalta);
    ImpostaTesto(Casella::TxtM14, GammaRdArchivio(m.GammaRdTensioni, GammaRdTensioniPredefinito));
    ImpostaTesto(Casella::TxtM15, Cifre(m.fdTensioni));
    ImpostaTesto(Casella::TxtM16, GammaRdArchivio(m.GammaRdSlu, GammaRdSluPredefinito));
    ImpostaTesto(Casella::TxtM17, Cifre(m.fdSlu));
    SegnaGammaRdRifiutati(m);
}

// The γR,d boxes show the stored values, greyed under the 2008 code: one the window refuses
// opens its box, marked, so that it can be corrected rather than written back.
void EditorMateriale::SegnaGammaRdRifiutati(const Cmateriale& m)
{
    const std::pair<Casella, float> gamma[] = {{Casella::TxtM14, m.GammaRdTensioni}, {Casella::TxtM16, m.GammaRdSlu}};
    for (const auto& [casella, valore] : gamma) {
        const bool rifiutato = !NumeroMaterialeAmmesso(valore);
        C(casella).abilitata = C(casella).abilitata || rifiutato;
        C(casella).rossa = rifiutato;
        if (rifiutato && !fuoco_)
            fuoco_ = casella;
    }
}

void EditorMateriale::PrelevaEsistente(const Cmateriale& m)
{
    ImpostaMuratura(false);
    ScegliVoce(Elenco::CmbM1, m.TipoComponente);
    ImpostaScelta(Elenco::CmbM4, 0);
    ScegliVoce(Elenco::CmbCategoria, m.TipoCategoria);
    if (m.LivelloConoscenza >= 1 && m.LivelloConoscenza <= 3)
        ImpostaScelta(Elenco::CmbM5, m.LivelloConoscenza - 1);
    ImpostaTesto(Casella::TxtM7, Cifre(m.FattoreConfidenza));
    ImpostaTesto(Casella::TxtM18, Cifre(m.CoeffCorr));
    for (Casella c : {Casella::TxtM14, Casella::TxtM15, Casella::TxtM16})
        ImpostaTesto(c, "");
    ImpostaTesto(Casella::TxtM17, Cifre(m.fdSlu));
}

void EditorMateriale::InserisciInArchivio()
{
    fuoco_.reset();
    SbiancaCaselle();
    if (!ControlloDati())
        return;
    InserisciNegliArchivi(Record());
    RiempiNomi();
}

void EditorMateriale::EliminaDaArchivio()
{
    fuoco_.reset();
    EliminaDagliArchivi(std::string(textio::TrimBlanks(Testo(Elenco::CmbM6))));
    RiempiNomi();
}

}  // namespace materials
