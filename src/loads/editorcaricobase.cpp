/*
 * Holds the state of the form for one base load and turns it into a row of ElencoCarichiBase. Apri
 * comes after construction and loads the row or the defaults; the Scegli methods and the public
 * fields then follow the choices made, and Ok checks them before it writes the row. Each type has
 * its own group of parameter boxes, described by CaselleTipo and kept as text in parametri. The
 * set methods change the list at once, whether or not Ok follows.
 */
#include "loads/editorcaricobase.h"

#include "dialogs/letturacaselle.h"
#include "loads/catalogo.h"
#include "model/carichicasi.h"
#include "model/regolecarico.h"
#include "platform/messageboxes.h"
#include "textio/numbers.h"

#include <cmath>

namespace carichi {
namespace {

const char* const TitoloRifiuto = "Messaggio importante";

void Rifiuta(const std::string& testo)
{
    platform::ShowMessage(testo, platform::ButtonSet::Ok, platform::Icon::Exclamation, TitoloRifiuto);
}

void RifiutaSenzaSet()
{
    Rifiuta("Attenzione, non hai selezionato il set di carico.\rPiuttosto, Annulla l'operazione.");
}

}  // namespace

// One group of boxes per type, in the order p1 to p5; an empty entry means the type has no such
// box. A type outside 0 to 3 throws from at.
const std::array<CasellaParametro, 5>& CaselleTipo(int16_t tipo)
{
    static const std::array<std::array<CasellaParametro, 5>, 4> caselle = {{
        {{{true, "Carico qa (daN/cm):", "-7"},
          {true, "\u03b1A", "0"},
          {true, "Carico qb (daN/cm):", "-7"},
          {true, "\u03b1B", "1"},
          {true, "Eccentricità (cm) =", "5"}}},
        {{{true, "Momento mfa (daN*cm):", "150"},
          {true, "\u03b1A", "0.2"},
          {true, "Momento mfb (daN*cm):", "150"},
          {true, "\u03b1B", "0.2"},
          {}}},
        {{{true, "Carico q (daN/cmq):", "0.006"}, {}, {}, {}, {}}},
        {{{true, "q (daN/mq):", "-200"}, {}, {}, {}, {true, "Eccentricità (cm) =", "5"}}},
    }};
    return caselle.at(static_cast<std::size_t>(tipo));
}

EditorCaricoBase::EditorCaricoBase(ElencoCarichiBase& elenco, std::optional<int64_t> riga)
    : elenco_(elenco), riga_(riga)
{
    // The boxes of all types get their starting text, so a change of type finds them filled; Apri
    // overwrites only those of the row's own type.
    for (int16_t t = 0; t < NumeroTipi; ++t)
        for (std::size_t k = 0; k < 5; ++k)
            parametri[static_cast<std::size_t>(t)][k] = CaselleTipo(t)[k].iniziale;
}

std::string EditorCaricoBase::Titolo() const
{
    return Nuova() ? "Inserimento Nuovo Carico" : "Edita carico esistente";
}

std::optional<int16_t> EditorCaricoBase::Apri()
{
    setScelto = elenco_.Set().empty() ? std::nullopt : std::optional<int32_t>(0);
    const RigaCaricoBase* riga = riga_ ? elenco_.Trova(*riga_) : nullptr;
    if (!riga) {
        ScegliCategoria(0);
        psi.reset();  // a new load shows "1" until its type is chosen
        return std::nullopt;
    }
    descrizioneAbilitata = true;
    descrizione = riga->descr;
    if (riga->tipo >= 0 && riga->tipo < NumeroTipi) {
        auto& caselle = parametri[static_cast<std::size_t>(riga->tipo)];
        for (std::size_t k = 0; k < 5; ++k)
            if (CaselleTipo(riga->tipo)[k].presente)
                caselle[k] = textio::SingleToText(riga->p[k]);
    }
    for (std::size_t s = 0; s < elenco_.Set().size(); ++s)
        if (elenco_.Set()[s].chiave == riga->set)
            setScelto = static_cast<int32_t>(s);
    const int16_t casoMemorizzato = riga->caso;
    if (riga->tipo >= 0 && riga->tipo < NumeroTipi)
        ScegliTipo(riga->tipo);
    if (riga->categoria >= 0 && riga->categoria < NumeroCategorie)
        ScegliCategoria(riga->categoria);
    // ScegliCategoria has just put the category's default into caso_, so the stored case is
    // weighed only now. For category 9, whose default is 5, a stored 7 is restored, while a stored
    // 1 is handed back to the caller and caso_ stays 5.
    if (casoMemorizzato < 0 || casoMemorizzato >= NumeroCasiCarico || casoMemorizzato == caso_)
        return std::nullopt;
    if (!CasoIncongruente(casoMemorizzato)) {
        caso_ = casoMemorizzato;
        return std::nullopt;
    }
    return casoMemorizzato;
}

void EditorCaricoBase::ScegliTipo(std::optional<int16_t> nuovo)
{
    tipo = nuovo;
    descrizioneAbilitata = true;
    categoriaAbilitata = true;
}

void EditorCaricoBase::ScegliCategoria(int16_t categoria)
{
    categoria_ = categoria;
    caso_ = CasoPredefinito.at(static_cast<std::size_t>(categoria));
    psi = LeggiCoefficientiCategoria(TabellaCoefficientiComb(), categoria);
}

bool EditorCaricoBase::CasoIncongruente(int16_t caso) const
{
    // The last case, H, is left out: it is no category's default, so the comparison would flag it
    // for every category.
    return caso >= 0 && caso < NumeroCasiCarico - 1 && caso != CasoPredefinito.at(static_cast<std::size_t>(categoria_));
}

void EditorCaricoBase::NuovoSet(const std::string& descr)
{
    elenco_.NuovoSet(descr);
    // No set stays chosen after this, so Ok refuses until one is chosen again.
    setScelto.reset();
}

void EditorCaricoBase::RinominaSetScelto(const std::string& descr)
{
    if (!setScelto)
        return;
    elenco_.RinominaSet(*setScelto, descr);
    setScelto.reset();
}

void EditorCaricoBase::EliminaSetScelto()
{
    if (!setScelto)
        return;
    if (!platform::AskYesNo(elenco_.DomandaEliminaSet(*setScelto)))
        return;
    elenco_.EliminaSet(*setScelto);
    setScelto.reset();
}

// Needs a chosen type, which Ok has checked. A floor stores its load twice: -200 with eccentricity
// 5 becomes -200, SolaioP2, -200, SolaioP4, 5. Types 1 and 2 store 0 as p5, so ChiedeSegno is
// false for them.
std::array<float, 5> EditorCaricoBase::ParametriMemorizzati(const std::array<float, 5>& v) const
{
    switch (*tipo) {
    case 0: return v;
    case 1: return {v[0], v[1], v[2], v[3], 0};
    case 2: return {v[0], 0, 0, 0, 0};
    default: return {v[0], SolaioP2, v[0], SolaioP4, v[4]};
    }
}

EditorCaricoBase::Esito EditorCaricoBase::Ok()
{
    // Looked up again at each Ok rather than held from Apri, since EliminaSetScelto can remove the
    // row in between.
    RigaCaricoBase* modificata = riga_ ? elenco_.Trova(*riga_) : nullptr;
    if (riga_ && !modificata)
        return {true, {}, {}};  // its set was deleted meanwhile, and the row with it
    if (Nuova() && !setScelto) {
        RifiutaSenzaSet();
        return {};
    }
    if (!tipo) {
        Rifiuta(Nuova() ? "Attenzione, non hai selezionato nessun carico.\rPiuttosto, Annulla l'operazione."
                        : "Attenzione, in fase di Modifica non è possibile evitare la scelta di un carico.\r"
                          "Piuttosto prova ad annullare.");
        return {};
    }
    // Tested before the boxes are read, so a locked type is reported even when a parameter is
    // wrong too.
    if (modificata) {
        if (auto bloccato = CambioTipoBloccato(modificata->chiave, *tipo))
            return {false, {}, std::move(bloccato)};  // the window names the panels
    }
    if (!setScelto) {
        RifiutaSenzaSet();
        return {};
    }
    // Boxes the type lacks stay 0. No row is written until the loop ends, so an unreadable box
    // leaves the list as it was.
    std::array<float, 5> letti{};
    for (std::size_t k = 0; k < 5; ++k) {
        if (!CaselleTipo(*tipo)[k].presente)
            continue;
        const auto valore = dialogs::LeggiSingolo(parametri[static_cast<std::size_t>(*tipo)][k]);
        if (!valore)
            return {false, static_cast<int>(k), {}};
        letti[k] = *valore;
    }
    RigaCaricoBase riga;
    riga.descr = descrizione;
    riga.tipo = *tipo;
    riga.p = ParametriMemorizzati(letti);
    riga.categoria = categoria_;
    riga.set = elenco_.Set().at(static_cast<std::size_t>(*setScelto)).chiave;
    riga.caso = caso_;
    if (modificata) {
        // Carried over because the whole row is replaced below; without its key the row would no
        // longer name the base load that panels carry.
        riga.id = modificata->id;
        riga.etichetta = modificata->etichetta;
        riga.chiave = modificata->chiave;
        *modificata = riga;
    } else {
        elenco_.Aggiungi(std::move(riga));
    }
    return {true, {}, {}};
}

}  // namespace carichi
