// The project material list without its window: rows, active material, delete, write-back,
// renames, the archive update on "Chiudi", and what every way out leaves of the project and its
// results.
#include "ambientemateriali.h"
#include "casaduepiani.h"
#include "model/gestione.h"
#include "model/globals.h"
#include "model/pannelli.h"
#include "model/quote.h"
#include "nomicasi.h"
#include "platform/pannellistato.h"
#include "projectfiles/recordmateriale.h"

#include <gtest/gtest.h>

using platform::Button;

namespace {

// Exercises the project's material list through its model, with the sample two-storey house as the
// project. Each fixture builds the house, sets the active material and then calls Carica, so the
// list opens on a known state. Edits and deletions act on the rows first; Chiudi and
// PreparaModifica write the rows back to the global materials, while Annulla drops what has not
// been written. Panels refer to their material by name, which is why a rename has to reach them
// and why a material in use cannot be deleted. The second half checks, for each way out, whether
// the project counts as changed and whether its results survive.
const std::string Mattoni = "Mattoni pieni fbk 20 - M10";
const std::string Blocchi = "Blocchi semipieni fbk 10 - M5";

class Lista : public AmbienteMateriali {
protected:
    void SetUp() override
    {
        AmbienteMateriali::SetUp();
        CostruisciCasaDuePiani();
        // Must come before Carica: the material active at loading is the one Annulla goes back to.
        globals::MaterialeAttivo = Mattoni;
        lista.Carica();
    }

    int Riga(const std::string& nome) const { return lista.IndiceDi(nome); }

    // Counts the panels of every storey whose material has exactly this name, so a rename shows up
    // as the count moving from the old name to the new one.
    int PannelliCon(const std::string& nome) const
    {
        int n = 0;
        for (const auto& quota : *globals::QuoteEdificio)
            for (const auto& pannello : *quota->Muro)
                n += pannello->mat == nome;
        return n;
    }

    // Gives "-" when the status bar has no text for this panel, which keeps that case apart from
    // an empty text.
    std::string BarraMateriale() { return piattaforma.statusBar.Text(steelgenerale::PannelloMateriale).value_or("-"); }

    // A material of the list's own, no panel uses it.
    void AggiungiLibero(const std::string& nome) { lista.AggiungiRiga(materials::RigaDi(MaterialeNuovo(nome, 4))); }
};

TEST_F(Lista, UnaRigaPerMaterialeConLeColonneDelRecord)
{
    ASSERT_EQ(lista.NumeroRighe(), 2);
    const auto& riga = lista.Riga(Riga(Blocchi));
    EXPECT_EQ(riga[1], "Laterizio");
    EXPECT_EQ(riga[4], "45");
    EXPECT_EQ(riga[8], "2.5");
    EXPECT_EQ(riga[23], "NTC");
    EXPECT_EQ(lista.Etichetta(), Mattoni);
}

TEST_F(Lista, LaScritturaRiportaIValoriDelleRighe)
{
    const auto prima = *globals::MaterialiEdificio->Item(1);
    lista.Seleziona(0);
    // Besides returning the name of the selected row, this writes all the rows back to the
    // project, and the hourglass is shown meanwhile.
    EXPECT_EQ(lista.PreparaModifica(), prima.descr);
    EXPECT_EQ(piattaforma.mousePointer.History(),
              (std::vector<platform::Pointer>{platform::Pointer::Hourglass, platform::Pointer::Default}));
    const auto dopo = *globals::MaterialiEdificio->Item(1);
    EXPECT_EQ(materials::RigaDi(dopo), materials::RigaDi(prima));
    // The rows hold text, so equal rows do not prove equal numbers; the stored value is compared
    // as well.
    EXPECT_EQ(dopo.fdSlu, prima.fdSlu);
}

TEST_F(Lista, LaScritturaArrotondaGliInteriAlPari)
{
    // A copy: the list changes only when RiscriviRiga puts the row back.
    auto riga = lista.Riga(Riga(Blocchi));
    riga[4] = "12.5";
    riga[10] = "13.5";
    lista.RiscriviRiga(Riga(Blocchi), riga);
    lista.Seleziona(0);
    lista.PreparaModifica();
    // Rows count from 0 but the project's collection counts from 1, hence the + 1.
    const Cmateriale& scritto = *globals::MaterialiEdificio->Item(Riga(Blocchi) + 1);
    // A half goes to the even neighbour: 12.5 becomes 12 and 13.5 becomes 14. Ordinary rounding up
    // would give 13 for the first, so the two values together pin the rule.
    EXPECT_EQ(scritto.PercFori, 12);
    EXPECT_EQ(scritto.LivelloConoscenza, 14);
}

TEST_F(Lista, UnMaterialeUsatoNonSiElimina)
{
    lista.Seleziona(Riga(Blocchi));
    lista.Elimina();
    ASSERT_EQ(piattaforma.messageBoxes.Shown().size(), 1u);
    // The title ends with a space, and the comparison is exact.
    EXPECT_EQ(piattaforma.messageBoxes.Shown()[0].title, "Attenzione ");
    EXPECT_EQ(lista.NumeroRighe(), 2);
}

TEST_F(Lista, EliminareLAttivoLoTogieAncheDallaBarra)
{
    AggiungiLibero("Libero");
    lista.Seleziona(Riga("Libero"));
    lista.Attiva();
    EXPECT_EQ(globals::MaterialeAttivo, "Libero");
    // The answer has to be prepared before Elimina, which asks its question and acts on the reply
    // within the same call.
    piattaforma.messageBoxes.Answer(Button::Yes);
    lista.Elimina();
    // Guards the back() on the next line, which is undefined on an empty vector.
    ASSERT_FALSE(piattaforma.messageBoxes.Shown().empty());
    EXPECT_EQ(piattaforma.messageBoxes.Shown().back().text, "Sei sicuro di voler cancellare il Materiale Libero ?");
    EXPECT_EQ(lista.NumeroRighe(), 2);
    EXPECT_EQ(globals::MaterialeAttivo, "");
    EXPECT_EQ(lista.Etichetta(), "Nessun Materiale Attivo");
    EXPECT_EQ(BarraMateriale(), steelgenerale::TestoNessunMateriale);
}

TEST_F(Lista, NoAllaDomandaLasciaLaRiga)
{
    AggiungiLibero("Libero");
    lista.Seleziona(Riga("Libero"));
    piattaforma.messageBoxes.Answer(Button::No);
    lista.Elimina();
    // Two materials of the house plus the one just added.
    EXPECT_EQ(lista.NumeroRighe(), 3);
}

TEST_F(Lista, AnnullaRipristinaIlMaterialeAttivo)
{
    lista.Seleziona(Riga(Blocchi));
    lista.Attiva();
    EXPECT_EQ(globals::MaterialeAttivo, Blocchi);
    // The status bar shows the name with its spaces turned into underscores, so it differs from
    // the name kept in MaterialeAttivo.
    EXPECT_EQ(BarraMateriale(), "Blocchi_semipieni_fbk_10_-_M5");
    lista.Annulla();
    EXPECT_EQ(globals::MaterialeAttivo, Mattoni);
    EXPECT_EQ(BarraMateriale(), "Mattoni_pieni_fbk_20_-_M10");
}

TEST_F(Lista, UnNomeNuovoPassaAiPannelliEAllAttivo)
{
    const int usati = PannelliCon(Mattoni);
    // Without a panel using the material, the comparison of counts after the rename would hold as
    // 0 = 0 and show nothing.
    ASSERT_GT(usati, 0);
    auto riga = lista.Riga(Riga(Mattoni));
    riga[0] = "Mattoni pieni";
    lista.RiscriviRiga(Riga(Mattoni), riga);
    lista.Seleziona(Riga(Blocchi));
    lista.Elimina();  // the renamed row's old name still counts as used
    lista.Chiudi({});
    EXPECT_EQ(PannelliCon(Mattoni), 0);
    EXPECT_EQ(PannelliCon("Mattoni pieni"), usati);
    EXPECT_EQ(globals::MaterialeAttivo, "Mattoni pieni");
    std::vector<std::string> nomi;
    for (const auto& m : *globals::MaterialiEdificio)
        nomi.push_back(m->descr);
    // The renamed material keeps its place, and the other is still there because the panels use it
    // and its deletion was refused.
    EXPECT_EQ(nomi, (std::vector<std::string>{"Mattoni pieni", Blocchi}));
}

TEST_F(Lista, DopoAnnullaIPannelliTengonoIlNome)
{
    auto riga = lista.Riga(Riga(Mattoni));
    riga[0] = "Mattoni pieni";
    // The rename is only in the row at this point; the panels would take the new name when the
    // list is closed with Chiudi.
    lista.RiscriviRiga(Riga(Mattoni), riga);
    lista.Annulla();
    EXPECT_GT(PannelliCon(Mattoni), 0);
    EXPECT_EQ(globals::MaterialeAttivo, Mattoni);
}

TEST_F(Lista, ChiudiAggiornaLArchivioELeListe)
{
    AggiungiLibero("Libero");
    bool aggiornate = false;
    lista.Chiudi([&] { aggiornate = true; });
    EXPECT_TRUE(aggiornate);
    EXPECT_EQ(globals::MaterialiEdificio->Count(), 3);
    const auto nomi = NomiInArchivio("MatArch2008.txt");
    // Looks for the added material alone, since the archive may hold others too.
    EXPECT_NE(std::find(nomi.begin(), nomi.end(), "Libero"), nomi.end());
    EXPECT_TRUE(piattaforma.messageBoxes.Shown().empty());
}

TEST_F(Lista, ChiudiSenzaAttivoAvvisa)
{
    globals::MaterialeAttivo.clear();
    // Loads again because SetUp opened the list with an active material; the list has to start
    // without one.
    lista.Carica();
    lista.Chiudi({});
    ASSERT_EQ(piattaforma.messageBoxes.Shown().size(), 1u);
    EXPECT_EQ(piattaforma.messageBoxes.Shown()[0].title, "Messaggio importante");
}

TEST_F(Lista, SenzaSelezioneIComandiNonFannoNulla)
{
    lista.Attiva();
    lista.Elimina();
    // With no row selected there is no name to edit, so the result is empty instead of a default
    // row.
    EXPECT_EQ(lista.PreparaModifica(), std::nullopt);
    EXPECT_EQ(lista.NumeroRighe(), 2);
    EXPECT_EQ(globals::MaterialeAttivo, Mattoni);
}

}  // namespace

namespace {

const std::string Libero = "Muratura libera";

// What is done in the list before it is left, and what the project is then.
struct CasoUscitaLista {
    const char* nome;
    // A plain function pointer, so the lambdas in the table cannot capture; the list and the
    // platform reach them as parameters.
    void (*lavora)(materials::ListaMateriali& lista, platform::ScriptedPlatform& piattaforma);
    bool chiudi;         // left with "Chiudi"; otherwise "Annulla", as the close box and Escape do
    // Set apart from the results because many changes, such as a new material or another active
    // one, alter the project but nothing that was calculated.
    bool variato;        // differs from the project saved
    bool calcoloValido;  // its results still hold
};

// gtest finds this by argument-dependent lookup and prints the case's name; without it a failure
// would show the raw bytes of the struct.
void PrintTo(const CasoUscitaLista& caso, std::ostream* os) { *os << caso.nome; }

void Seleziona(materials::ListaMateriali& lista, const std::string& nome) { lista.Seleziona(lista.IndiceDi(nome)); }

// The row of `nome` with its cell `colonna` replaced, as the editor rewrites it.
void Riscrivi(materials::ListaMateriali& lista, const std::string& nome, std::size_t colonna, const std::string& testo)
{
    materials::RigaMateriale riga = lista.Riga(lista.IndiceDi(nome));
    riga[colonna] = testo;
    lista.RiscriviRiga(lista.IndiceDi(nome), riga);
}

// The sample house with its results and a third material no panel uses, saved as it is; the list
// opened on it.
class UscitaDallaLista : public AmbienteMateriali, public ::testing::WithParamInterface<CasoUscitaLista> {
protected:
    void SetUp() override
    {
        AmbienteMateriali::SetUp();
        CostruisciCasaDuePiani();
        // Goes into the project before Carica, so it belongs to the state found at the opening and
        // does not count as a change.
        materials::AggiungiMateriale(*globals::MaterialiEdificio, MaterialeNuovo(Libero, 4));
        globals::MaterialeAttivo = Mattoni;
        ConRisultati();
        // Cleared after the house is complete, so that a flag found set at the end comes from the
        // list alone.
        globals::StatoModello->Variato = false;
        lista.Carica();
    }
};

// Whichever way the list is left, the project is changed when it differs from the one found at
// the opening, and the results go when a material a panel uses differs.
TEST_P(UscitaDallaLista, ChangesTheProjectAndDropsTheResultsAsItsMaterialsDiffer)
{
    const CasoUscitaLista& caso = GetParam();
    caso.lavora(lista, piattaforma);
    if (caso.chiudi)
        lista.Chiudi({});
    else
        lista.Annulla();
    EXPECT_EQ(globals::StatoModello->Variato, caso.variato);
    EXPECT_EQ(CalcoloValido(), caso.calcoloValido);
}

// Column 0 is the name and column 13 is fk. The same edit of a used material is tried with both
// ways out: Chiudi writes it and drops the results, Annulla leaves the project and results as they
// were.
const CasoUscitaLista UsciteDallaLista[] = {
    {"NothingChiudi", [](materials::ListaMateriali&, platform::ScriptedPlatform&) {}, true, false, true},
    {"NothingAnnulla", [](materials::ListaMateriali&, platform::ScriptedPlatform&) {}, false, false, true},
    {"UsedMaterialsFkChiudi",
     [](materials::ListaMateriali& l, platform::ScriptedPlatform&) { Riscrivi(l, Mattoni, 13, "3.4"); }, true, true,
     false},
    {"UsedMaterialsFkAnnulla",
     [](materials::ListaMateriali& l, platform::ScriptedPlatform&) { Riscrivi(l, Mattoni, 13, "3.4"); }, false, false,
     true},
    // "Modifica" writes the list back before its editor opens: what was done stays.
    {"UsedMaterialsFkThenModificaThenAnnulla",
     [](materials::ListaMateriali& l, platform::ScriptedPlatform&) {
         Riscrivi(l, Mattoni, 13, "3.4");
         // Another row is selected on purpose: PreparaModifica writes the whole list back and not
         // just the selected row, so the new fk of the first material reaches the project too.
         Seleziona(l, Blocchi);
         // An assertion that fails here leaves only the lambda; the test body goes on to its own
         // checks.
         ASSERT_TRUE(l.PreparaModifica());
     },
     false, true, false},
    {"UsedMaterialRenamedChiudi",
     [](materials::ListaMateriali& l, platform::ScriptedPlatform&) { Riscrivi(l, Mattoni, 0, "Mattoni pieni"); }, true,
     true, false},
    {"UnusedMaterialsFkChiudi",
     [](materials::ListaMateriali& l, platform::ScriptedPlatform&) { Riscrivi(l, Libero, 13, "3.4"); }, true, true,
     true},
    {"UnusedMaterialRenamedChiudi",
     [](materials::ListaMateriali& l, platform::ScriptedPlatform&) { Riscrivi(l, Libero, 0, "Muratura nuova"); }, true,
     true, true},
    {"UnusedMaterialDeletedChiudi",
     [](materials::ListaMateriali& l, platform::ScriptedPlatform& p) {
         Seleziona(l, Libero);
         p.messageBoxes.Answer(Button::Yes);
         l.Elimina();
     },
     true, true, true},
    {"NewMaterialChiudi",
     [](materials::ListaMateriali& l, platform::ScriptedPlatform&) {
         l.AggiungiRiga(materials::RigaDi(MaterialeNuovo("ZZ tre", 3)));
     },
     true, true, true},
    {"NewMaterialAnnulla",
     [](materials::ListaMateriali& l, platform::ScriptedPlatform&) {
         l.AggiungiRiga(materials::RigaDi(MaterialeNuovo("ZZ tre", 3)));
     },
     false, false, true},
    {"NewMaterialThenDeletedChiudi",
     [](materials::ListaMateriali& l, platform::ScriptedPlatform& p) {
         l.AggiungiRiga(materials::RigaDi(MaterialeNuovo("ZZ tre", 3)));
         Seleziona(l, "ZZ tre");
         p.messageBoxes.Answer(Button::Yes);
         // Adding and then deleting leaves the materials as they were found, so the project is not
         // changed: the outcome depends on the difference from the opening, not on the number of
         // edits made.
         l.Elimina();
     },
     true, false, true},
    {"OtherActiveChiudi",
     [](materials::ListaMateriali& l, platform::ScriptedPlatform&) {
         // The active material is part of the project, so another choice changes it, but the
         // panels keep theirs and the results hold.
         Seleziona(l, Blocchi);
         l.Attiva();
     },
     true, true, true},
    {"OtherActiveAnnulla",
     [](materials::ListaMateriali& l, platform::ScriptedPlatform&) {
         Seleziona(l, Blocchi);
         l.Attiva();
     },
     false, false, true},
    {"OtherActiveThenModificaThenAnnulla",
     [](materials::ListaMateriali& l, platform::ScriptedPlatform&) {
         Seleziona(l, Blocchi);
         l.Attiva();
         // After this write-back Annulla no longer brings the project to its saved state, so it
         // stays changed, with its results still valid.
         ASSERT_TRUE(l.PreparaModifica());
     },
     false, true, true},
};

// The empty prefix is allowed by gtest and leaves the suite's name to stand alone in the test
// names.
INSTANTIATE_TEST_SUITE_P(, UscitaDallaLista, ::testing::ValuesIn(UsciteDallaLista), PerNome());

}  // namespace
