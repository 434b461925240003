/*
 * Moves the seismic data between the record and the texts and list positions the dialog shows.
 * ValoriDaRecord fills the dialog; ConfermaDatiSismici goes the other way: it reads all the boxes
 * through one reader, checks the nominal life against the type of work, compares with the record,
 * stores, derives the dependent quantities and finally shows warnings. A refusal returns before
 * the record is touched. Opening is the exception to writing only on confirmation, since it
 * already stores the behaviour factor.
 */
#include "seismic/dialogosismico.h"

#include "model/regolemasse.h"
#include "model/sisma.h"
#include "platform/messageboxes.h"
#include "projectfiles/filesisma.h"
#include "seismic/parametrisismici.h"
#include "seismic/vocidatisismici.h"
#include "textio/numbers.h"
#include "verticalloads/coefficienticasi.h"

#include <cmath>
#include <iterator>

namespace Analisi {
namespace {

// The range is tested before the cast, so an out-of-range or NaN value never reaches the
// conversion. With 4 entries, 2 stays 2, while 4 and -1 both fall back to the first entry, 0.
int16_t Posizione(double stored, std::size_t voci)
{
    return stored >= 0 && stored < static_cast<double>(voci) ? static_cast<int16_t>(stored) : 0;
}

float Letto(const std::string& testo)
{
    // Narrowing to single lets Modificato compare a box with a stored single: a typed 0.3 equals
    // 0.3f, whereas the double 0.3 would not.
    return static_cast<float>(dialogs::LeggiTollerante(testo));
}

std::string Testo(float valore)
{
    return textio::SingleToText(valore);
}

using Masse = std::array<float, NumeroCasiCarico>;

// Index 0 is case A and index 7 case H. Modificato compares the same arrays with CoefficientiSld
// and CoefficientiSlu, so the orders have to agree.
void ScriviMasse(Csisma& s, const Masse& sld, const Masse& slu)
{
    s.SldA = sld[0], s.SldB = sld[1], s.SldC = sld[2], s.SldD = sld[3];
    s.SldE = sld[4], s.SldF = sld[5], s.SldG = sld[6], s.SldH = sld[7];
    s.SluA = slu[0], s.SluB = slu[1], s.SluC = slu[2], s.SluD = slu[3];
    s.SluE = slu[4], s.SluF = slu[5], s.SluG = slu[6], s.SluH = slu[7];
}

TestiMasse Testi(const Masse& masse)
{
    TestiMasse testi;
    for (std::size_t i = 0; i < masse.size(); ++i) testi[i] = Testo(masse[i]);
    return testi;
}

void LeggiVitaNominale(const std::string& VN, int16_t classeUso, dialogs::LetturaCaselle& lettura)
{
    // The life is judged together with the use class: a non-negative VN is still refused when the
    // reference period it forms with Cu gives no derivable return periods.
    const double Cu = CoefficienteUso(classeUso).value_or(0);
    lettura.Tollerante(CasellaVN, VN, [Cu](double v) {
        return dialogs::NonNegativo(v) && PeriodiRitornoDerivabili(PeriodoRiferimento(v, Cu));
    });
}

// The site boxes, read leniently: none of their quantities is negative.
void LeggiSito(const ValoriDialogoSismico& v, dialogs::LetturaCaselle& lettura)
{
    // The position in this array fixes the box number reported for a refusal: latitudine is
    // CasellaVN + 1, ag is CasellaVN + 3. Reordering the entries would point the user to the wrong
    // box.
    const std::string* sito[] = {&v.latitudine, &v.longitudine, &v.ag, &v.Fo, &v.TcAsterisco,
                                 &v.agSLD, &v.FoSLD, &v.TcAsteriscoSLD};
    for (int i = 0; i < std::ssize(sito); ++i)
        lettura.Tollerante(CasellaVN + 1 + i, *sito[i], dialogs::NonNegativo);
}

// One row of mass boxes read strictly, the first numbered `prima`; a negative coefficient is
// refused, as before a seismic run.
Masse LeggiRigaMasse(const TestiMasse& testi, int prima, dialogs::LetturaCaselle& lettura)
{
    Masse masse{};
    // The 0 only fills the place of a box that gave no value. The loop goes on, so that the
    // remaining boxes are read as well.
    for (int i = 0; i < NumeroCasiCarico; ++i)
        masse[i] = lettura.Singolo(prima + i, testi[i], CoefficienteMassaAmmesso).value_or(0);
    return masse;
}

// Every mass box read strictly, in the confirmation's numbering.
std::optional<std::pair<Masse, Masse>> LeggiMasse(const ValoriDialogoSismico& v,
                                                  dialogs::LetturaCaselle& lettura)
{
    const Masse sld = LeggiRigaMasse(v.sld, CasellaSld, lettura);
    const Masse slu = LeggiRigaMasse(v.slu, CasellaSlu, lettura);
    // The reader is shared with the nominal life and site boxes read earlier by the confirmation,
    // so this test concerns those too and not just the masses.
    if (!lettura.Valide()) return std::nullopt;
    return std::pair{sld, slu};
}

// Must run before Memorizza, which overwrites what is compared here. Numbers are compared by
// value, not by text, so retyping 0.30 as 0.3 is no change.
bool Modificato(const Csisma& s, const ValoriDialogoSismico& v, const Masse& sld, const Masse& slu)
{
    const bool liste = v.vitaNominale != s.VitaNominale() || v.classeUso != s.ClasseUso() ||
                       v.tipologia != s.Tipologia || v.destinazione != s.Destinazione ||
                       v.importanza != s.Importanza || v.regolarePianta != s.RegolarePianta ||
                       v.regolareAltezza != s.RegolareAltezza || v.alfa != s.alfa ||
                       v.suolo != s.Suolo || v.topografia != s.Topografia() || v.zona != s.Zona ||
                       v.verifica != static_cast<int16_t>(s.Verifica);
    const bool caselle = Letto(v.VN) != s.VN || v.comune != s.Comune ||
                         Letto(v.latitudine) != s.Latitudine || Letto(v.longitudine) != s.Longitudine ||
                         Letto(v.ag) != s.ag || Letto(v.Fo) != s.Fo ||
                         Letto(v.TcAsterisco) != s.TcAsterisco || Letto(v.agSLD) != s.agSLD ||
                         Letto(v.FoSLD) != s.FoSLD || Letto(v.TcAsteriscoSLD) != s.TcAsteriscoSLD;
    return liste || caselle || sld != CoefficientiSld(s) || slu != CoefficientiSlu(s);
}

// Order matters at the start: VN and Cu are written first, VR is computed from those two fields,
// and the return periods are then computed from VR.
void Memorizza(Csisma& s, const ValoriDialogoSismico& v, const Masse& sld, const Masse& slu)
{
    s.SetVitaNominale(v.vitaNominale);
    s.VN = Letto(v.VN);
    s.SetClasseUso(v.classeUso);
    s.Cu = CoefficienteUso(v.classeUso).value_or(0);
    s.VR = PeriodoRiferimento(s.VN, s.Cu);
    s.Tipologia = v.tipologia, s.Destinazione = v.destinazione, s.Importanza = v.importanza;
    s.RegolarePianta = v.regolarePianta, s.RegolareAltezza = v.regolareAltezza, s.alfa = v.alfa;
    s.Suolo = v.suolo;
    s.SetTopografia(v.topografia);
    s.Zona = v.zona, s.Verifica = static_cast<AnalisiSismica>(v.verifica);
    s.Comune = v.comune;
    s.Latitudine = Letto(v.latitudine), s.Longitudine = Letto(v.longitudine);
    CalcolaPeriodiRitorno(s, s.VR);
    s.ag = Letto(v.ag), s.Fo = Letto(v.Fo), s.TcAsterisco = Letto(v.TcAsterisco);
    s.agSLD = Letto(v.agSLD), s.FoSLD = Letto(v.FoSLD), s.TcAsteriscoSLD = Letto(v.TcAsteriscoSLD);
    // Uses the same SitoMostrato input as the early derivation in DerivazioniAnticipate::Spettro,
    // so both start from the same site values.
    CalcolaParametriSpettrali(s, SitoMostrato(v));
    ScriviMasse(s, sld, slu);
    CalcolaFattoreComportamento(s, EdificioMostrato(v));
}

void Avvertenza(const std::string& testo)
{
    platform::ShowMessage(testo, platform::ButtonSet::Ok, platform::Icon::Information, "Avvertenza");
}

// The first site value the seismic analysis of the 2008 code cannot use, if any.
std::optional<std::string> ErroreSito(const Csisma& s)
{
    // Only the first problem found is returned. A zero Fo is caught before the 2.2 limit, so it
    // gets its own message; 2.1 fails the limit and exactly 2.2 passes it.
    if (s.ag == 0 || s.agSLD == 0)
        return "Il valore della accelerazione orizzontale massima ag\r\ndeve essere diverso da zero";
    const std::string fo = "Il fatore che quantifica l'amplificazione spettrale massima Fo\r\n";
    if (s.Fo == 0 || s.FoSLD == 0) return fo + "deve essere diverso da zero";
    if (s.Fo < 2.2f || s.FoSLD < 2.2f) return fo + "deve essere maggiore di 2.2";
    if (s.TcAsterisco == 0 || s.TcAsteriscoSLD == 0)
        return "Il periodo di inizio del tratto a velocità costante dello spettro in accelerazione "
               "orizzontale T*\r\ndeve essere diverso da zero";
    return std::nullopt;
}

// These notices block nothing: the values are already stored when they appear. A nil coefficient A
// is reported under either code, the site values only under the 2008 one, so two notices can
// follow each other.
void MostraAvvertenze(const Csisma& s)
{
    if (s.Verifica == AnalisiSismica::SoloStatica) return;
    if (s.SldA == 0 || s.SluA == 0)
        Avvertenza("Il coefficiente A corriponde all'azione permanente.\r\nIl suo valore deve essere "
                   "diverso da zero");
    if (s.Decreto != Normativa::NTC2008) return;
    if (const auto errore = ErroreSito(s)) Avvertenza(*errore);
}

}  // namespace

ValoriDialogoSismico ValoriDaRecord(const Csisma& s, const std::string& comuneOpera)
{
    ValoriDialogoSismico v;
    v.vitaNominale = Posizione(s.VitaNominale(), VociVitaNominale.size());
    v.classeUso = Posizione(s.ClasseUso(), VociClasseUso.size());
    v.tipologia = Posizione(s.Tipologia, VociEdificio.size());
    v.destinazione = Posizione(s.Destinazione, VociDestinazione.size());
    v.importanza = Posizione(s.Importanza, VociImportanza.size());
    v.regolarePianta = Posizione(s.RegolarePianta, VociRegolaritaPianta.size());
    v.regolareAltezza = Posizione(s.RegolareAltezza, VociRegolaritaAltezza.size());
    v.alfa = Posizione(s.alfa, VociAlfa.size());
    v.suolo = Posizione(s.Suolo, VociSuolo.size());
    v.topografia = Posizione(s.Topografia(), VociTopografia.size());
    v.zona = Posizione(s.Zona, VociZona.size());
    v.verifica = Posizione(static_cast<int16_t>(s.Verifica), VociVerifica.size());
    // A record without a nominal life shows 10, the largest value ErroreVitaNominale accepts for
    // type of work 0.
    v.VN = s.VN == 0 ? "10" : Testo(s.VN);
    // Taken from the caller, not from s.Comune. If the two differ, confirming an otherwise
    // untouched dialog counts as a modification and stores this name in the record.
    v.comune = comuneOpera;
    v.latitudine = Testo(s.Latitudine), v.longitudine = Testo(s.Longitudine);
    v.ag = Testo(s.ag), v.Fo = Testo(s.Fo), v.TcAsterisco = Testo(s.TcAsterisco);
    v.agSLD = Testo(s.agSLD), v.FoSLD = Testo(s.FoSLD), v.TcAsteriscoSLD = Testo(s.TcAsteriscoSLD);
    v.sld = Testi(CoefficientiSld(s));
    v.slu = Testi(CoefficientiSlu(s));
    return v;
}

ValoriDialogoSismico ApriDatiSismici(Csisma& sisma, const std::string& comuneOpera)
{
    ValoriDialogoSismico valori = ValoriDaRecord(sisma, comuneOpera);
    // Derived from the positions the dialog shows, after Posizione has replaced invalid ones, so
    // the factor matches the visible choices even where the record held something else.
    CalcolaFattoreComportamento(sisma, EdificioMostrato(valori));
    return valori;
}

DatiSito SitoMostrato(const ValoriDialogoSismico& v)
{
    return {v.suolo, v.topografia, Letto(v.ag), Letto(v.Fo), Letto(v.TcAsterisco),
            Letto(v.agSLD), Letto(v.FoSLD), Letto(v.TcAsteriscoSLD)};
}

DatiEdificio EdificioMostrato(const ValoriDialogoSismico& v)
{
    // The fields are filled by position, with height regularity before plan regularity, the
    // reverse of the usual order here. Both are list positions, so a swap would go unnoticed by
    // the compiler.
    return {v.tipologia, v.alfa, v.regolareAltezza, v.regolarePianta};
}

std::string TestoVitaNominale(int16_t tipoOpera)
{
    const auto VN = VitaNominaleTipoOpera(tipoOpera);
    return VN ? Testo(*VN) : std::string();
}

std::string TestoCoefficienteUso(int16_t classeUso)
{
    const auto Cu = CoefficienteUso(classeUso);
    return Cu ? Testo(*Cu) : std::string();
}

float PeriodoRiferimentoMostrato(const std::string& VN, const std::string& Cu)
{
    return PeriodoRiferimento(Letto(VN), Letto(Cu));
}

// The type of work counts from 0, while the message counts from 1. For type 1, 49 is refused and
// 50 accepted; for type 0, 10 is accepted and 11 refused. Other types than 0, 1 and 2 have no
// limit.
std::optional<std::string> ErroreVitaNominale(int16_t tipoOpera, const std::string& VN)
{
    const float v = Letto(VN);
    const bool errata = (tipoOpera == 0 && v > 10) || (tipoOpera == 1 && v < 50) ||
                        (tipoOpera == 2 && v < 100);
    if (!errata) return std::nullopt;
    return "La finestra Vita Nominale è impostata su tipo di opera " + std::to_string(tipoOpera + 1) +
           ", incongrueza con il valore inserito";
}

// Applies the confirmation's own rule to the nominal life box alone, without needing the record.
dialogs::EsitoCaselle VerificaVitaNominale(const std::string& VN, int16_t classeUso)
{
    dialogs::LetturaCaselle lettura;
    LeggiVitaNominale(VN, classeUso, lettura);
    return lettura.Esito();
}

EsitoConfermaSismica ConfermaDatiSismici(Csisma& sisma, const ValoriDialogoSismico& valori)
{
    EsitoConfermaSismica esito;
    dialogs::LetturaCaselle lettura;
    LeggiVitaNominale(valori.VN, valori.classeUso, lettura);
    LeggiSito(valori, lettura);
    const auto masse = LeggiMasse(valori, lettura);
    esito.caselle = lettura.Esito();
    // The box results are already in esito, so the caller can tell which boxes were refused.
    if (!masse) return esito;
    if (const auto errore = ErroreVitaNominale(valori.vitaNominale, valori.VN)) {
        platform::ShowMessage(*errore);
        esito.vitaNominaleErrata = true;
        return esito;
    }
    esito.modificato = Modificato(sisma, valori, masse->first, masse->second);
    Memorizza(sisma, valori, masse->first, masse->second);
    // What the window keeps is what the project's file holds: a run gives the same results
    // whether the project was saved and opened again or not.
    projectfiles::ComeNelFile(sisma);
    MostraAvvertenze(sisma);
    return esito;
}

std::string TestoDecretoAttivo(Normativa decreto)
{
    return decreto == Normativa::NTC2005 ? "Normativa di riferimento NTC del 14 Settembre 2005"
                        : "Normativa di riferimento NTC del 14 Gennaio 2008";
}

}  // namespace Analisi
