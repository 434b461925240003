/*
 * Writes derived seismic values into the live record while the dialog is still open, and can take
 * them back. Each derivation ends by copying the derived fields into scritti_; the one made at
 * opening is also kept in apertura_. Apri must therefore run before Annulla can restore anything
 * meaningful.
 */
#include "seismic/derivazionianticipate.h"

#include "model/sisma.h"
#include "seismic/dialogosismico.h"
#include "seismic/parametrisismici.h"

#include <cstring>

namespace Analisi {
namespace {

// The order here is the order of every Derivati array. The array length comes from Derivati, so a
// field dropped here without shrinking that type leaves a null member pointer that Leggi would
// dereference.
constexpr std::array<float Csisma::*, std::tuple_size_v<DerivazioniAnticipate::Derivati>> Campi = {
    &Csisma::ss,    &Csisma::cc,    &Csisma::st,    &Csisma::TC,    &Csisma::TB,
    &Csisma::TD,    &Csisma::S,     &Csisma::ssSLD, &Csisma::ccSLD, &Csisma::stSLD,
    &Csisma::TCSLD, &Csisma::TBSLD, &Csisma::TDSLD, &Csisma::SSLD,  &Csisma::FattStruttura};

// Bit for bit, so that a derived NaN still matches itself.
bool Uguali(const DerivazioniAnticipate::Derivati& a, const DerivazioniAnticipate::Derivati& b)
{
    return std::memcmp(a.data(), b.data(), sizeof a) == 0;
}

}  // namespace

DerivazioniAnticipate::Derivati DerivazioniAnticipate::Leggi(const Csisma& sisma)
{
    Derivati valori{};
    for (std::size_t i = 0; i < Campi.size(); ++i) valori[i] = sisma.*Campi[i];
    return valori;
}

void DerivazioniAnticipate::Apri(Csisma& sisma, const ValoriDialogoSismico& valori)
{
    Fattore(sisma, valori);
    apertura_ = scritti_;
}

void DerivazioniAnticipate::Spettro(Csisma& sisma, const ValoriDialogoSismico& valori)
{
    if (!SitoAccettato(valori)) return;
    CalcolaParametriSpettrali(sisma, SitoMostrato(valori));
    scritti_ = Leggi(sisma);
}

void DerivazioniAnticipate::Fattore(Csisma& sisma, const ValoriDialogoSismico& valori)
{
    CalcolaFattoreComportamento(sisma, EdificioMostrato(valori));
    scritti_ = Leggi(sisma);
}

void DerivazioniAnticipate::Annulla(Csisma& sisma) const
{
    // Any difference from the last derivation means another writer has been at work, so its values
    // stay.
    if (!Uguali(Leggi(sisma), scritti_)) return;
    for (std::size_t i = 0; i < Campi.size(); ++i) sisma.*Campi[i] = apertura_[i];
}

}  // namespace Analisi
