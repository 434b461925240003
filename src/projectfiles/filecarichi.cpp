/*
 * Base loads and load sets are held in two global lists and stored in two files, tied together by
 * the set number each load carries. Reading clears both lists first, then lets the chosen path
 * decide the layout: the current one fills both lists from their files, the older one fills the
 * loads and makes up a single set. Writing adds the current files to the file set before dealing
 * with the older one.
 */
#include "projectfiles/filecarichi.h"

#include "model/carichi.h"
#include "model/globals.h"
#include "model/setcarichi.h"
#include "projectfiles/aggiunta.h"
#include "projectfiles/esito.h"
#include "projectfiles/lettura.h"
#include "projectfiles/suffissi.h"
#include "textio/recordwriter.h"
#include "textio/fileset.h"

namespace projectfiles {
namespace {

namespace fs = std::filesystem;

// Base loads of the older layout: use category 1 (residential), load set 1, load case A.
constexpr int16_t CategoriaPrecedente = 1;
constexpr int32_t SetPrecedente = 1;
constexpr int16_t CasoPrecedente = 0;

void LeggiCarico(textio::RecordReader& r, CCarichi& carichi, bool precedente)
{
    // The fields are taken in file order, and all of them before the list is touched, so a line
    // that is too short adds nothing. The first eight are common to both layouts; the current one
    // goes on with three more.
    const std::string descr = r.ReadText();
    const int16_t Tipo = r.ReadInt16();
    const float p1 = r.ReadSingle();
    const float p2 = r.ReadSingle();
    const float p3 = r.ReadSingle();
    const float p4 = r.ReadSingle();
    const float p5 = r.ReadSingle();
    std::string chiave = r.ReadText();
    int16_t Categoria = CategoriaPrecedente;
    int32_t SetCarico = SetPrecedente;
    int16_t CasoCarico = CasoPrecedente;
    if (!precedente) {
        Categoria = r.ReadInt16();
        SetCarico = r.ReadInt32();
        CasoCarico = r.ReadInt16();
    }
    AggiungiRecord([&] {
        // The key is converted inside the callback so that a bad key is handled by AggiungiRecord
        // in the same way as one already taken.
        chiave = ChiaveIntera(chiave);
        carichi.Add(descr, Tipo, p1, p2, p3, p4, p5, Categoria, SetCarico, CasoCarico, chiave);
    });
}

void LeggiSet(textio::RecordReader& r, SetCarichi& sets)
{
    std::string chiave = r.ReadText();
    const std::string descr = r.ReadText();
    AggiungiRecord([&] {
        chiave = ChiaveIntera(chiave);
        sets.Add(descr, chiave);
    });
}

void ScriviCarico(textio::RecordWriter& w, const Ccarico& c)
{
    w.Text(c.descr).Integer(c.Tipo).Single(c.p1).Single(c.p2).Single(c.p3).Single(c.p4).Single(c.p5);
    w.Integer(c.IDCHIAVE).Integer(c.Categoria).Integer(c.SetCarico).Integer(c.CasoCarico).EndRecord();
}

}  // namespace

fs::path FileCarichiLetto(const FileProgetto& file)
{
    return FileDellaCoppia(file.Compagno(SuffissoCarichi), file.Compagno(SuffissoCarichiPrecedente));
}

void LeggiCarichi(const FileProgetto& file)
{
    PuntatoreRoutine puntatore(true);
    SetCarichi& sets = globals::Required(globals::ElencoSetCarico);
    CCarichi& carichi = globals::Required(globals::CarichiBase);
    sets.Clear();
    carichi.Clear();
    const fs::path letto = FileCarichiLetto(file);
    // The layout follows from the path chosen, not from the number of fields on a line.
    const bool precedente = letto == file.Compagno(SuffissoCarichiPrecedente);
    if (auto righe = ApriFile(letto)) {
        if (precedente) {
            // This key must match SetPrecedente: every load of the older layout gets set number 1,
            // which is the set added here.
            std::string chiave = "1";
            sets.Add(SetCaricoPrecedente, chiave);
        }
        PerOgniRecord(*righe, [&](textio::RecordReader& r) { LeggiCarico(r, carichi, precedente); });
    }
    // The load sets are a file of their own, read also when the base loads cannot be: a save
    // then keeps them.
    if (!precedente)
        if (auto righeSet = ApriFile(file.Compagno(SuffissoSetCarico)))
            PerOgniRecord(*righeSet, [&](textio::RecordReader& r) { LeggiSet(r, sets); });
}

void ScriviCarichi(const FileProgetto& file, textio::FileSet& insieme)
{
    PuntatoreRoutine puntatore(true);
    textio::RecordWriter carichi;
    for (const auto& c : globals::Required(globals::CarichiBase))
        ScriviCarico(carichi, *c);
    // Passed without a move, unlike the sets below, because its bytes are looked at again at the
    // end of the routine.
    insieme.Add(file.Compagno(SuffissoCarichi), carichi);

    textio::RecordWriter sets;
    for (const auto& s : globals::Required(globals::ElencoSetCarico))
        sets.Integer(s->IDCHIAVE).Text(s->descr).EndRecord();
    insieme.Add(file.Compagno(SuffissoSetCarico), std::move(sets));

    // Each load writes a record, so empty bytes mean that there are no loads; the flag decides
    // between deleting the older file and emptying it.
    ChiudiPrecedente(!carichi.Bytes().empty(), file.Compagno(SuffissoCarichiPrecedente), insieme);
}

}  // namespace projectfiles
