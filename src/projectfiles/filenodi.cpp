/*
 * Moves the nodes between globals::NodiEdificio and their companion file, one record a line.
 * Reading empties the list, adds the records one by one so that a damaged line costs only itself,
 * and takes the helper nodes out last. Writing keeps the helper nodes in the text, so they go at
 * the next reading.
 */
#include "projectfiles/filenodi.h"

#include "model/globals.h"
#include "model/nodi.h"
#include "projectfiles/aggiunta.h"
#include "projectfiles/esito.h"
#include "projectfiles/lettura.h"
#include "projectfiles/suffissi.h"
#include "textio/recordwriter.h"
#include "textio/fileset.h"

namespace projectfiles {
namespace {

constexpr int16_t NodoDiServizio = 1;  // Temp of the nodes the pier derivation adds

void LeggiRecord(textio::RecordReader& r, Cnodi& nodi)
{
    // Fields are taken in the order ScriviNodi writes them, with the key before Tag and Temp
    // before Ved; change both together.
    const float X = r.ReadSingle();
    const float Y = r.ReadSingle();
    const float Z = r.ReadSingle();
    std::string chiave = r.ReadText();
    const std::string Tag = r.ReadText();
    const int16_t Temp = r.ReadInt16();
    const bool Ved = r.ReadBoolean();
    ControllaChiave(chiave);
    AggiungiRecord([&] { nodi.Add(X, Y, Z, Ved, false, Tag, Temp, chiave); });
}

void TogliNodiDiServizio(Cnodi& nodi)
{
    // Downwards, because a removal moves the later nodes up one place: with helpers at 3 and 4, an
    // upward loop would skip the second.
    for (int32_t i = nodi.Count(); i >= 1; --i)
        if (nodi.Item(i)->Temp == NodoDiServizio)
            nodi.Remove(i);
}

}  // namespace

void LeggiNodi(const FileProgetto& file)
{
    PuntatoreRoutine puntatore;
    Cnodi& nodi = globals::Required(globals::NodiEdificio);
    nodi.Clear();
    if (auto righe = ApriFile(file.Compagno(SuffissoNodi)))
        PerOgniRecord(*righe, [&](textio::RecordReader& r) { LeggiRecord(r, nodi); });
    TogliNodiDiServizio(nodi);
}

void ScriviNodi(const FileProgetto& file, textio::FileSet& insieme)
{
    PuntatoreRoutine puntatore;
    textio::RecordWriter w;
    for (const auto& n : globals::Required(globals::NodiEdificio)) {
        w.Single(n->X).Single(n->Y).Single(n->Z).Text(n->IDCHIAVE).Text(n->Tag);
        w.Integer(n->Temp).Boolean(n->Ved).EndRecord();
    }
    insieme.Add(file.Compagno(SuffissoNodi), std::move(w));
}

}  // namespace projectfiles
