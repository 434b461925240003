// The editor's strengths: fk and fvk0 from the code tables, E and G from fk, the partial
// factors and the two design strengths.
#include "materials/editormateriale.h"

#include "materials/numerieditor.h"
#include "materials/resistenzeprogetto.h"
#include "materials/tabelleresistenze.h"
#include "platform/messageboxes.h"
#include "textio/files.h"
#include "textio/numbers.h"

namespace materials {

namespace {

// Position of "Forato" in the list that fills CmbM2; reordering Classi would make ClasseRifiutata
// test another class.
constexpr int ClasseForato = 2;

void MostraErroreTabella(const textio::FileError& e)
{
    platform::ShowMessage(e.what(), platform::ButtonSet::Ok, platform::Icon::Exclamation);
}

// Why the table of fk gave no value for `fbk` with the mortar class `malta` at `posizioneMalta`:
// the fbk it covers with that mortar. Empty for an fbk it covers.
std::string FuoriTabella(float fbk, int posizioneMalta, const std::string& malta)
{
    const IntervalloFbk coperto = FbkCoperto(posizioneMalta);
    // Both limits count as covered, so an fbk equal to the minimum or maximum gives no notice.
    if (fbk >= coperto.minimo && fbk <= coperto.massimo)
        return {};
    return "La tabella di fk non ha valori per fbk " + textio::SingleToText(fbk) + " N/mm²: con la malta " + malta +
           " copre fbk da " + textio::SingleToText(coperto.minimo) + " a " + textio::SingleToText(coperto.massimo) +
           " N/mm².";
}

}  // namespace

// Natural stone, type 2, is not refused even if CmbM2, closed for it, still holds the Forato
// selection.
bool EditorMateriale::ClasseRifiutata() const
{
    const int tipo = P(Elenco::CmbM1);
    return (tipo == 0 || tipo == 1) && P(Elenco::CmbM2) == ClasseForato;
}

// A block with holes has no fk in the tables: fk and fvk0 are emptied, E and G follow.
void EditorMateriale::RifiutaForato()
{
    // Copia raises prelievo_ while it fills the fields, so a pick shows no message; the boxes are
    // emptied either way.
    if (!prelievo_)
        platform::ShowMessage("Blocco forato impossibile calcolare la resistenza caratteristica del muro",
                              platform::ButtonSet::Ok, platform::Icon::Exclamation, "Materiali");
    SvuotaResistenze();
}

// Clears the notice too, so a caller with something to report must set avvisoFbk_ after this call.
void EditorMateriale::SvuotaResistenze()
{
    avvisoFbk_.clear();
    ImpostaTesto(Casella::TxtM8, "");
    ImpostaTesto(Casella::TxtM9, "");
}

// fk and fvk0 of new masonry from the tables; where the tables give no fk both boxes stay empty
// and the notice says which fbk they cover.
void EditorMateriale::CalcolaDaTabelle(int tipo)
{
    avvisoFbk_.clear();
    const auto elemento = static_cast<TipoElemento>(tipo);
    // No selection also falls to Garantita here; the check on CmbMalta below stops that case
    // before the tables are read.
    const auto malta = P(Elenco::CmbMalta) == 1 ? TipoMalta::Prescritta : TipoMalta::Garantita;
    const int posizioneMalta = P(Elenco::CmbM4);
    const float fbk = static_cast<float>(NumeroIniziale(T(Casella::TxtM5)));
    if (P(Elenco::CmbMalta) < 0 || tipo < 0 || tipo > 2) {
        SvuotaResistenze();
        return;
    }
    // Both look-ups share one handler: if the second fails on its file, the fk already written is
    // emptied as well.
    try {
        const auto fk = ResistenzaCaratteristica(CartellaTabelle(), elemento, malta, posizioneMalta, fbk);
        if (!fk) {  // a block the table refuses has neither strength
            SvuotaResistenze();
            avvisoFbk_ = FuoriTabella(fbk, posizioneMalta, Testo(Elenco::CmbM4));
            return;
        }
        // This write runs AlCambio, so the design strengths are refreshed before fvk0 is looked
        // up.
        ImpostaTesto(Casella::TxtM8, FormatoDueDecimali(*fk));
        const auto fvk0 = TaglioCaratteristico(CartellaTabelle(), DecretoProgetto(), elemento, malta, posizioneMalta, fbk);
        // A missing fvk0 empties its own box and leaves fk in place.
        ImpostaTesto(Casella::TxtM9, fvk0 ? FormatoDueDecimali(*fvk0) : "");
    } catch (const textio::FileError& e) {
        MostraErroreTabella(e);
        SvuotaResistenze();
    }
}

// E is 1000 times fk and G is 0.4 times E: an fk of 4.5 gives 4500 and 1800. G reads E back from
// its box, so E must be written first.
void EditorMateriale::AggiornaModuli()
{
    ImpostaTesto(Casella::TxtM11, FormatoIntero(NumeroIniziale(T(Casella::TxtM8)) * 1000));
    ImpostaTesto(Casella::TxtM12, FormatoIntero(NumeroIniziale(T(Casella::TxtM11)) * 0.4));
}

void EditorMateriale::AlSceltaTipo()
{
    const int tipo = P(Elenco::CmbM1);
    if (!muraturaNuova_) {
        try {
            // The row is read whole before the first box is written, so a file error leaves the
            // previous values standing.
            const RigaEsistente riga = MuraturaEsistente(CartellaTabelle(), tipo);
            ImpostaTesto(Casella::TxtM8, textio::SingleToText(riga.fk));
            ImpostaTesto(Casella::TxtM9, textio::SingleToText(riga.fvk0));
            ImpostaTesto(Casella::TxtM11, textio::SingleToText(riga.E));
            ImpostaTesto(Casella::TxtM12, textio::SingleToText(riga.G));
            ImpostaTesto(Casella::TxtM10, textio::SingleToText(riga.peso));
        } catch (const textio::FileError& e) {
            MostraErroreTabella(e);
        }
        // Needed when the new type has the same fk as the old one, since TxtM8 then runs no
        // handler.
        AggiornaResistenzeCalcolo();
        return;
    }
    const bool conFbk = !T(Casella::TxtM5).empty();
    if (tipo == 0 || tipo == 1) {
        E(Elenco::CmbM2).abilitato = true;
        E(Elenco::CmbM3).abilitato = P(Elenco::CmbM2) != 0;
        for (Casella c : {Casella::TxtM2, Casella::TxtM3, Casella::TxtM4})
            C(c).abilitata = true;
    } else if (tipo == 2) {
        // Closing the lists keeps their selections, so they are still there when a type with
        // classes is chosen again.
        E(Elenco::CmbM2).abilitato = false;
        E(Elenco::CmbM3).abilitato = false;
        C(Casella::TxtM2).abilitata = false;
        C(Casella::TxtM4).abilitata = false;
        C(Casella::TxtM3).abilitata = true;
    }
    if (conFbk && tipo >= 0 && tipo <= 2) {
        // The partial factors are set first, so that the fk written next is divided by the current
        // ones.
        ImpostaGammaM();
        if (ClasseRifiutata())
            RifiutaForato();
        else
            CalcolaDaTabelle(tipo);
    }
    // Without an fbk the tables are not consulted: fvk0, E and G are emptied, while fk keeps its
    // text, which may have been typed.
    if (conFbk) {
        AggiornaModuli();
    } else {
        ImpostaTesto(Casella::TxtM9, "");
        ImpostaTesto(Casella::TxtM11, "");
        ImpostaTesto(Casella::TxtM12, "");
    }
    AggiornaResistenzeCalcolo();
}

void EditorMateriale::AlSceltaClasseMalta()
{
    const int posizione = P(Elenco::CmbM4);
    if (!T(Casella::TxtM5).empty() && posizione >= 0 && posizione <= 3) {
        // Empties the strengths without the message RifiutaForato shows.
        if (ClasseRifiutata())
            SvuotaResistenze();
        else
            CalcolaDaTabelle(P(Elenco::CmbM1));
    }
    // For existing masonry E and G come from the table row of its type and must not be derived
    // from fk.
    if (muraturaNuova_)
        AggiornaModuli();
    AggiornaResistenzeCalcolo();
}

void EditorMateriale::AlCambioFbk()
{
    // Cleared even if no look-up follows, so that emptying fbk also removes the notice about the
    // previous one.
    avvisoFbk_.clear();
    const int tipo = P(Elenco::CmbM1);
    if (muraturaNuova_ && tipo >= 0 && tipo <= 2) {
        ImpostaGammaM();
        if (!T(Casella::TxtM5).empty()) {
            if (ClasseRifiutata())
                RifiutaForato();
            else
                CalcolaDaTabelle(tipo);
        }
    }
    if (muraturaNuova_)
        AggiornaModuli();
    // On the first reset TxtM5 is emptied while these boxes still hold their own names from the
    // constructor; calculating then would read names as numbers.
    const bool impostata = T(Casella::TxtM13) != "TxtM13" && T(Casella::TxtM14) != "TxtM14" &&
                           T(Casella::TxtM16) != "TxtM16";
    if (impostata)
        AggiornaResistenzeCalcolo();
}

void EditorMateriale::ImpostaGammaM()
{
    const FattoriParziali fattori =
        FattoriDiNormativa(DecretoProgetto(), P(Elenco::CmbCategoria), P(Elenco::CmbMalta), P(Elenco::CmbEsecuzione));
    // A null factor leaves its box as it was. Each changed factor starts a recalculation, so the
    // last write settles the design strengths with both values.
    if (fattori.gammaTensioni)
        ImpostaTesto(Casella::TxtGammaTens, fattori.gammaTensioni);
    if (fattori.gammaM)
        ImpostaTesto(Casella::TxtM13, fattori.gammaM);
}

void EditorMateriale::AggiornaResistenzeCalcolo()
{
    if (muraturaNuova_)
        ResistenzeNuova(DecretoProgetto());
    else
        ResistenzeEsistente();
}

void EditorMateriale::ResistenzeNuova(Normativa decreto)
{
    const bool dm2005 = decreto == Normativa::NTC2005;
    // The result fd is dereferenced below without a test, so an edition NormativaNota rejects must
    // not get that far.
    if (!NormativaNota(decreto))
        return;
    for (Casella c : {Casella::TxtM8, Casella::TxtM13, Casella::TxtGammaTens})
        if (T(c).empty())
            return;
    // Tested for the 2005 code alone, because a reset under the 2008 code leaves both boxes empty
    // and the calculation would never run.
    if (dm2005 && (T(Casella::TxtM14).empty() || T(Casella::TxtM16).empty()))
        return;
    const auto fd = ResistenzeNuovaMuratura(decreto, NumeroIniziale(T(Casella::TxtM8)), NumeroIniziale(T(Casella::TxtM13)),
                                            NumeroIniziale(T(Casella::TxtGammaTens)), NumeroIniziale(T(Casella::TxtM14)),
                                            NumeroIniziale(T(Casella::TxtM16)));
    ImpostaTesto(Casella::TxtM15, fd->tensioni);
    ImpostaTesto(Casella::TxtM17, fd->slu);
}

void EditorMateriale::ResistenzeEsistente()
{
    // Resets empty and fill boxes one at a time and handlers run in between; an empty operand ends
    // the calculation and TxtM17 keeps its text.
    for (Casella c : {Casella::TxtM13, Casella::TxtM18, Casella::TxtM7, Casella::TxtM8})
        if (T(c).empty())
            return;
    const double fk = NumeroIniziale(T(Casella::TxtM8));
    const double fc = NumeroIniziale(T(Casella::TxtM7));
    const double coefficiente = NumeroIniziale(T(Casella::TxtM18));
    const double gammaM = NumeroIniziale(T(Casella::TxtM13));
    // The design strength is fk times the correction coefficient over the confidence factor times
    // γM: 2.7 × 1 / (1.35 × 1) gives 2.
    ImpostaTesto(Casella::TxtM17, FormatoQuoziente(fk * coefficiente, fc * gammaM));
}

}  // namespace materials
