// The manual's worked example followed as a new user follows it: from an empty project, every
// value and choice the chapter gives (its spans of class "dato" and tables of class "dati") typed
// or picked through the editors behind the windows it names, the seismic data confirmed as the
// seismic window confirms them. The project it leaves is, file for file, the shipped example, and
// calculated it prints every figure the manual quotes.
#include "ambienteprogetto.h"
#include "cartellaprogramma.h"
#include "casaduepiani.h"
#include "finestradoppia.h"
#include "manualemarcato.h"

#include "calculation/finestracalcolo.h"
#include "editing/attributipannelli.h"
#include "editing/comandimodello.h"
#include "editing/gestionequote.h"
#include "editing/operazioninodi.h"
#include "editing/pannellonumerico.h"
#include "editing/quotanuova.h"
#include "editing/selezionepannelli.h"
#include "loads/assegnazione.h"
#include "loads/catalogo.h"
#include "loads/condizionicarico.h"
#include "loads/editorcaricobase.h"
#include "mainwindow/barrastato.h"
#include "mainwindow/datigenerali.h"
#include "materials/editormateriale.h"
#include "materials/listamateriali.h"
#include "model/globals.h"
#include "model/pannelli.h"
#include "model/quote.h"
#include "model/sisma.h"
#include "projectfiles/capri.h"
#include "projectfiles/csalva.h"
#include "seismic/dialogosismico.h"
#include "seismic/vocidatisismici.h"
#include "view3d/selezione.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using manuale::Dato;
using manuale::TabellaDati;
using Righe = std::vector<std::vector<std::string>>;

// The position of `voce` among `voci`; fails the test and answers -1 when it is none of them.
template <typename Voci>
int PosizioneVoce(const Voci& voci, const std::string& voce)
{
    const auto trovata = std::find(std::begin(voci), std::end(voci), voce);
    // An EXPECT and not an ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value. The test goes on with -1, so a caller that uses the answer as an index has
    // to check it first.
    EXPECT_NE(trovata, std::end(voci)) << "\"" << voce << "\" non è una voce dell'elenco";
    return trovata == std::end(voci) ? -1 : static_cast<int>(trovata - std::begin(voci));
}

// "rosso, verde, blu" as the colour dialog gives it back: &HBBGGRR.
int32_t ColoreScelto(const std::string& rgb)
{
    int rosso = 0, verde = 0, blu = 0;
    // All three numbers must convert. The blanks after the commas are optional, since %d skips
    // white space by itself.
    EXPECT_EQ(std::sscanf(rgb.c_str(), "%d, %d, %d", &rosso, &verde, &blu), 3) << rgb;
    // Red ends in the low byte because << binds tighter than |. "255, 128, 0" gives 255 + 128 *
    // 256 + 0 = 33023, which is &H0080FF.
    return rosso | verde << 8 | blu << 16;
}

// The steps of the chapter are methods that pass nothing to each other but the model held in
// globals, so their order counts: panels need the storeys, nodes and materials, and openings and
// loads need the panels. A fatal assertion leaves just the step it stands in, so the tests look at
// HasFatalFailure once the steps are done.
class EsempioRicostruito : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process number in the name keeps test processes that run side by side out of each
        // other's folder. Such a number can come round again, so the folder is emptied before it
        // is filled.
        radice = fs::temp_directory_path() / ("lapidara-ricostruito-" + std::to_string(::getpid()));
        fs::remove_all(radice);
        PreparaCartellaProgramma(piattaforma, radice);
        fs::create_directories(radice / "progetto");
        // The name the chapter has the reader give in "Salva come", the shipped example's.
        progetto = radice / "progetto" / (Dato("progetto") + ".mur");
    }
    void TearDown() override
    {
        // The global outlives the fixture and would go on naming a project in the folder deleted
        // on the next line.
        globals::FileAperto.clear();
        fs::remove_all(radice);
    }

    // File > Nuovo, then File > Salva Con Nome.
    void ProgettoNuovo()
    {
        // The active material and storey are reset beside the model, because Pannelli compares its
        // rows with them to decide whether the toolbar has to be used.
        globals::MaterialeAttivo.clear();
        globals::QuotaAttiva = 0;
        globals::InizializzaModello();
        // Read after InizializzaModello, so that the reference decree is the one the fresh model
        // holds.
        globals::DecretoRiferimento = static_cast<int16_t>(globals::ParametriSismici->Decreto);
        globals::FileAperto = progetto.string();
        ASSERT_TRUE(projectfiles::Csalva().Nome(globals::FileAperto));
    }

    static void DatiGenerali()
    {
        // The five texts go by position: a swap of two of them would still compile.
        datigenerali::Conferma({Dato("comune"), Dato("provincia"), Dato("committente"), Dato("progettista"),
                                Dato("titolo")},
                               Dato("normativa"));
    }

    static void Quote()
    {
        editing::GestioneQuote gestione;
        for (const auto& riga : TabellaDati("quote")) {
            ASSERT_EQ(riga.size(), 6u);
            editing::CampiQuota campi;
            campi.quota = riga[1];
            // Just the exact text "SI" makes a storey seismic; any other spelling in the table
            // reads as no.
            campi.sismico = riga[2] == "SI";
            campi.colore = ColoreScelto(riga[3]);
            campi.solaio = riga[4];
            campi.cordolo = riga[5];
            const editing::EsitoQuota esito = editing::ConfermaQuota(campi, 0);
            // The row is optional: a refused storey has none, and the check has to stand before
            // *esito.riga.
            ASSERT_TRUE(esito.riga) << "quota " << riga[1];
            gestione.Aggiungi(*esito.riga);
        }
        gestione.Attiva(1);
        ASSERT_TRUE(gestione.Chiudi([] {}));
    }

    static void Nodi()
    {
        int numero = 0;
        for (const auto& riga : TabellaDati("nodi")) {
            ASSERT_EQ(riga.size(), 3u);
            // The counter is raised before the comparison, so the first row must read "1". The
            // check comes before the insertion: a table out of order stops here and adds no node
            // under a number other than its own.
            ASSERT_EQ(riga[0], std::to_string(++numero)) << "i nodi sono numerati nell'ordine di inserimento";
            ASSERT_TRUE(editing::InserisciNodo(std::stof(riga[1]), std::stof(riga[2])));
        }
    }

    // A choice in the list "Materiale Attivo" of the toolbar.
    static void MaterialeAttivo(const std::string& nome)
    {
        // Called for its check alone, and its answer is dropped: the test fails if the toolbar's
        // list does not offer the name that is then chosen.
        PosizioneVoce(steelgenerale::ContenutoListeBarra().Materiali, nome);
        steelgenerale::ScegliMateriale(nome);
    }

    // Each from the archive's list, then the outer walls' material made active.
    static void Materiali()
    {
        materials::ListaMateriali lista;
        lista.Carica();
        // Both editors work on the same lista, which therefore holds the two materials when the
        // loop ends.
        for (const std::string& nome : {Dato("materiale-esterni"), Dato("materiale-spina")}) {
            materials::EditorMateriale editor(lista);
            ASSERT_TRUE(editor.Carica());
            const auto& voci = editor.Stato(materials::Elenco::CmbM6).voci;
            editor.Scegli(materials::Elenco::CmbM6, PosizioneVoce(voci, nome));
            ASSERT_TRUE(editor.Inserisci()) << nome;
        }
        // Attiva takes no argument and works on the selected row, so the selection comes first.
        // The row is looked up by name and does not depend on the order of insertion.
        lista.Seleziona(lista.IndiceDi(Dato("materiale-esterni")));
        lista.Attiva();
        lista.Chiudi([] {});
    }

    static void Fondazione(const std::string& magrone)
    {
        // The two values are confirmed together, so the Winkler value is given again even when a
        // wall changes nothing but the blinding width.
        EXPECT_TRUE(editing::ImpostaFondazione(Dato("winkler"), magrone).Valide());
    }

    // Each row of the table inserted with the storey and the material it names chosen in the
    // toolbar's lists and, on storey 1, the blinding width the text gives for its wall set first:
    // the panel then has the table's.
    static void Pannelli(const Righe& pannelli)
    {
        EXPECT_TRUE(editing::ImpostaSpessoreAttivo(Dato("spessore-attivo")).Valide());
        Fondazione(Dato("magrone"));
        for (const auto& riga : pannelli) {
            SCOPED_TRACE("pannello " + riga[1]);
            const int piano = std::stoi(riga[0]);
            // Storey and material are picked when they differ from the active ones, so a run of
            // rows on the same storey and of the same material needs a single choice.
            if (piano != globals::QuotaAttiva)
                steelgenerale::ScegliQuota(piano);
            if (riga[5] != globals::MaterialeAttivo)
                MaterialeAttivo(riga[5]);
            // The material tells which of the two widths applies. On storey 1 a spine wall after
            // an outer one sets "magrone-spina", and the next outer wall sets "magrone" again;
            // rows of the same kind in between leave the foundation alone. On other storeys the
            // width is not touched.
            const std::string magrone = Dato(riga[5] == Dato("materiale-spina") ? "magrone-spina" : "magrone");
            if (piano == 1 && std::stof(magrone) != globals::LarghezzaMagrone)
                Fondazione(magrone);
            ASSERT_TRUE(editing::PuoInserirePannelloNumerico({}));
            editing::PreparaPannelloNumerico();
            // The columns are not passed in table order: column 4 goes first, then 2 and 3.
            ASSERT_TRUE(editing::InserisciPannelloNumerico(riga[4], riga[2], riga[3]).eseguito);
            const Cpannelli& muri = *globals::QuoteEdificio->Item(piano)->Muro;
            // The collection counts from 1, so the panel just inserted is the one at Count(). Its
            // key must be the table's, because Aperture and CarichiPannelli find the panels by
            // that key.
            ASSERT_EQ(muri.Item(muri.Count())->IDCHIAVE, riga[1]) << "i pannelli sono numerati di seguito";
            EXPECT_EQ(muri.Item(muri.Count())->Magrone(), piano == 1 ? std::stoi(riga[6]) : 0);
        }
    }

    static void Seleziona(const std::string& pannello)
    {
        // The old selection is dropped so that the next assignment meets this one panel;
        // CarichiPannelli relies on it when it expects AssegnaCarico to answer 1.
        cadgl::AnnullaSelezione();
        ASSERT_TRUE(editing::SelezionaPannelloPerChiave(pannello));
    }

    static void Aperture(const Righe& pannelli)
    {
        for (const auto& riga : pannelli) {
            // An empty column 7 marks a wall without openings, which is neither selected nor
            // changed.
            if (riga[7].empty())
                continue;
            Seleziona(riga[1]);
            EXPECT_TRUE(editing::AssegnaBucature(riga[7], riga[8], riga[9], riga[10]).assegnate) << riga[1];
        }
        cadgl::AnnullaSelezione();
    }

    // The sets in the order the table first names them, made with the first load.
    void CarichiBase()
    {
        auto elenco = carichi::ElencoCarichiBase::DaModello();
        const Righe righe = TabellaDati("carichi-base");
        // A vector with a linear search keeps the order of first appearance, which a std::set
        // would lose by sorting. Rows with the sets "B", "A", "B" give "B", "A".
        std::vector<std::string> set;
        for (const auto& riga : righe)
            if (std::find(set.begin(), set.end(), riga[8]) == set.end())
                set.push_back(riga[8]);
        std::vector<std::string> casiCambiati;
        for (const auto& riga : righe) {
            SCOPED_TRACE(riga[0]);
            ASSERT_EQ(riga.size(), 10u);
            carichi::EditorCaricoBase editor(elenco, std::nullopt);
            editor.Apri();
            // True for the first row alone, as the sets are in elenco from then on. They are
            // created in the order of the vector because setScelto, further down, is a position in
            // that vector.
            if (elenco.Set().empty())
                for (const std::string& s : set)
                    editor.NuovoSet(s);
            const int tipo = PosizioneVoce(carichi::NomiTipi, riga[1]);
            // The type is used below as an index into the boxes and the parameters, so a -1 from
            // PosizioneVoce must stop the step here.
            ASSERT_GE(tipo, 0);
            editor.ScegliTipo(static_cast<int16_t>(tipo));
            editor.descrizione = riga[0];
            editor.ScegliCategoria(static_cast<int16_t>(PosizioneVoce(carichi::NomiCategorie, riga[7])));
            ASSERT_EQ(riga[9].size(), 1u);
            // The letter becomes a number counted from zero: "A" gives 0 and "C" gives 'C' - 'A' =
            // 2. The size check before it guarantees that there is one character to read.
            const auto caso = static_cast<int16_t>(riga[9][0] - 'A');
            // Asked before the case is set, while the editor still has the one it held after the
            // category was chosen. The loads that answer yes are gathered and compared after the
            // loop.
            if (editor.CasoIncongruente(caso))
                casiCambiati.push_back(riga[0]);
            editor.ScegliCaso(caso);
            editor.setScelto = PosizioneVoce(set, riga[8]);
            const std::size_t colonne[] = {2, 3, 4, 5, 6};  // q or qa, αA, qb, αB, eccentricity
            // A box that the chosen type does not have keeps what the editor put there, whatever
            // the table says in that column; a box it does have must find a value.
            for (std::size_t k = 0; k < 5; ++k)
                if (carichi::CaselleTipo(static_cast<int16_t>(tipo))[k].presente) {
                    ASSERT_FALSE(riga[colonne[k]].empty()) << "manca il valore della casella " << k + 1;
                    editor.parametri[static_cast<std::size_t>(tipo)][k] = riga[colonne[k]];
                }
            ASSERT_TRUE(editor.Ok().accettato);
        }
        elenco.Chiudi();
        EXPECT_EQ(casiCambiati, std::vector<std::string>{Dato("carico-caso-cambiato")})
            << "il caso scelto chiede conferma per questi carichi";
    }

    static int32_t ChiaveCarico(const std::string& descrizione)
    {
        // The search stops at the first load with this description, so descriptions have to differ
        // across the sets as well as within one.
        for (const carichi::NodoSet& set : carichi::AlberoCarichi())
            for (const carichi::NodoCarico& carico : set.carichi)
                if (carico.descr == descrizione)
                    return carico.chiave;
        ADD_FAILURE() << "nessun carico \"" << descrizione << "\" nell'albero";
        return 0;
    }

    static void CarichiPannelli()
    {
        for (const auto& riga : TabellaDati("carichi-pannelli")) {
            SCOPED_TRACE(riga[0] + " " + riga[1]);
            ASSERT_EQ(riga.size(), 3u);
            Seleziona(riga[0]);
            const Ccarico* carico = carichi::CaricoBase(ChiaveCarico(riga[1]));
            ASSERT_NE(carico, nullptr);
            EXPECT_FALSE(carichi::ChiedeSegno(*carico)) << "il programma chiederebbe il segno dell'eccentricità";
            // The table's third column must be filled exactly for the loads that take a floor
            // width, and empty for the others.
            EXPECT_EQ(carichi::SolaioConLarghezza(*carico), !riga[2].empty());
            // The 1 stands in for loads without a width. It takes the optional type that
            // LeggiLarghezza returns, so the next line tests both cases alike before the value is
            // read.
            const auto larghezza = carichi::SolaioConLarghezza(*carico) ? carichi::LeggiLarghezza(riga[2]) : 1.f;
            ASSERT_TRUE(larghezza);
            EXPECT_EQ(carichi::AssegnaCarico(*carico, 0, *larghezza), 1);
        }
        cadgl::AnnullaSelezione();
    }

    static void Condizioni()
    {
        auto elenco = carichi::ElencoCondizioni::DaModello();
        for (const auto& riga : TabellaDati("condizioni")) {
            ASSERT_EQ(riga.size(), 4u);
            carichi::EditorCondizione editor(elenco, std::nullopt);
            editor.descrizione = riga[0];
            // Columns 1 to 3 go into the editor's values. std::copy does not check the room at its
            // destination, so the count of four cells is asserted beforehand.
            std::copy(riga.begin() + 1, riga.end(), editor.valori.begin());
            ASSERT_TRUE(editor.Ok().accettato) << riga[0];
        }
        elenco.Chiudi();
    }

    static void DatiSismici()
    {
        using namespace Analisi;
        Csisma& sisma = *globals::ParametriSismici;
        // The values start from the record, so whatever the chapter does not mention stays as the
        // model has it and goes back unchanged at the confirmation.
        ValoriDialogoSismico v = ValoriDaRecord(sisma, globals::ComuneOpera);
        v.vitaNominale = static_cast<int16_t>(PosizioneVoce(VociVitaNominale, Dato("vita-nominale")));
        // The nominal life is not typed: its text follows from the choice above, and the chapter's
        // "vn" is there to check it.
        v.VN = TestoVitaNominale(v.vitaNominale);
        EXPECT_EQ(v.VN, Dato("vn"));
        v.classeUso = static_cast<int16_t>(PosizioneVoce(VociClasseUso, Dato("classe-uso")));
        v.tipologia = static_cast<int16_t>(PosizioneVoce(VociEdificio, Dato("edificio")));
        v.destinazione = static_cast<int16_t>(PosizioneVoce(VociDestinazione, Dato("destinazione")));
        v.importanza = static_cast<int16_t>(PosizioneVoce(VociImportanza, Dato("importanza")));
        v.regolarePianta = static_cast<int16_t>(PosizioneVoce(VociRegolaritaPianta, Dato("regolarita-pianta")));
        v.regolareAltezza = static_cast<int16_t>(PosizioneVoce(VociRegolaritaAltezza, Dato("regolarita-altezza")));
        v.alfa = static_cast<int16_t>(PosizioneVoce(VociAlfa, Dato("alfa")));
        v.suolo = static_cast<int16_t>(PosizioneVoce(VociSuolo, Dato("suolo")));
        v.topografia = static_cast<int16_t>(PosizioneVoce(VociTopografia, Dato("topografia")));
        v.zona = static_cast<int16_t>(PosizioneVoce(VociZona, Dato("zona")));
        v.verifica = static_cast<int16_t>(PosizioneVoce(VociVerifica, Dato("verifica")));
        v.latitudine = Dato("latitudine"), v.longitudine = Dato("longitudine");
        v.ag = Dato("ag-slu"), v.Fo = Dato("fo-slu"), v.TcAsterisco = Dato("tc-slu");
        v.agSLD = Dato("ag-sle"), v.FoSLD = Dato("fo-sle"), v.TcAsteriscoSLD = Dato("tc-sle");
        const Righe masse = TabellaDati("masse");
        ASSERT_EQ(masse.size(), 2u);
        // Both rows are measured before either is copied, since std::copy would run past the
        // arrays with a longer row. The extra 1 is the first cell, which is skipped.
        for (const auto& riga : masse)
            ASSERT_EQ(riga.size(), 1 + v.slu.size());
        std::copy(masse[0].begin() + 1, masse[0].end(), v.slu.begin());
        std::copy(masse[1].begin() + 1, masse[1].end(), v.sld.begin());
        EXPECT_TRUE(ConfermaDatiSismici(sisma, v).Accettata());
    }

    // File > Apri of the project.
    void Riapri()
    {
        globals::InizializzaModello();
        FinestraDoppia finestra;
        ASSERT_TRUE(projectfiles::Capri(finestra).Nome(progetto.string()));
        // Set once the file has been read: a failed opening returns from the assertion above and
        // leaves the old name.
        globals::FileAperto = progetto.string();
    }

    // Every run in sequence, as the calculation window runs them; the project folder after it.
    std::map<std::string, std::string> Calcola() const
    {
        Analisi::FinestraCalcolo calcolo;
        calcolo.Apertura();
        EXPECT_TRUE(calcolo.Esegui(Analisi::Esecuzione::Sequenza));
        // The contents come back by value, so a later run can write over the folder without
        // touching what this one returned.
        return FileDellaCartella(progetto.parent_path());
    }

    // SetUp hands it to PreparaCartellaProgramma; the first test then reads from it the message
    // boxes shown along the way.
    platform::ScriptedPlatform piattaforma;
    fs::path radice;
    fs::path progetto;
};

TEST_F(EsempioRicostruito, IlCapitoloSeguitoDaUnProgettoVuotoDaIFileDellEsempioELeSueCifre)
{
    ProgettoNuovo();
    DatiGenerali();
    Quote();
    Nodi();
    Materiali();
    // Read once and used twice: Pannelli inserts the walls, and Aperture goes back over the same
    // rows when all of them exist.
    const Righe pannelli = TabellaDati("pannelli");
    Pannelli(pannelli);
    Aperture(pannelli);
    CarichiBase();
    CarichiPannelli();
    Condizioni();
    DatiSismici();
    ASSERT_FALSE(HasFatalFailure());
    // The text after << is evaluated when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(piattaforma.messageBoxes.Shown().empty()) << piattaforma.messageBoxes.Shown().front().text;
    // ProgettoNuovo saved the project while it was still empty; this second save writes what the
    // steps have added.
    ASSERT_TRUE(projectfiles::Csalva().Nome(globals::FileAperto));
    const fs::path spedito = fs::path(LAPIDARA_SOURCE_DIR) / "examples" / "casa-due-piani.mur";
    const auto ricostruiti = FileDelSet(progetto);
    const auto spediti = FileDelSet(spedito);
    // With equal counts, finding each shipped name among the rebuilt files is enough to show that
    // neither set has a file more.
    ASSERT_EQ(ricostruiti.size(), spediti.size());
    for (const auto& [nome, byte] : spediti) {
        ASSERT_TRUE(ricostruiti.count(nome)) << nome;
        EXPECT_EQ(ricostruiti.at(nome), byte) << nome;
    }

    Analisi::FinestraCalcolo calcolo;
    calcolo.Apertura();
    ASSERT_TRUE(calcolo.Esegui(Analisi::Esecuzione::Sequenza));
    std::vector<risultati::Tabella> tabelle;
    // The tables are built after the run, from 0 to VerSismaModale included, so a new window
    // belongs between those two values to be reached here.
    for (int f = 0; f <= static_cast<int>(risultati::FinestraTabella::VerSismaModale); ++f)
        tabelle.push_back(risultati::CreaTabella(static_cast<risultati::FinestraTabella>(f)));
    const auto cifre = manuale::Marche("cifra");
    // Without a single mark the loop below would check nothing and the test would pass.
    ASSERT_FALSE(cifre.empty());
    for (const manuale::Marca& cifra : cifre) {
        if (!cifra.Dato("analisi").empty())
            continue;  // a figure of another analysis than the chapter's
        EXPECT_EQ(cifra.testo, manuale::TestoCella(tabelle, cifra)) << cifra.Dato("nome");
    }
}

// The chapter's seismic data confirmed in the seismic window and the project calculated at once
// leave, file for file, what a run of the same project saved and opened again leaves.
TEST_F(EsempioRicostruito, IlCalcoloDopoIDatiSismiciEQuelloDelProgettoRiaperto)
{
    // The copy has to bear the name that SetUp composed from the chapter, because Riapri opens
    // progetto.
    CopiaCasaDuePiani(progetto.parent_path());
    Riapri();
    DatiSismici();
    ASSERT_FALSE(HasFatalFailure());
    const auto confermato = Calcola();
    Riapri();
    const auto riaperto = Calcola();
    ASSERT_EQ(confermato.size(), riaperto.size());
    for (const auto& [nome, byte] : riaperto) {
        ASSERT_TRUE(confermato.count(nome)) << nome;
        // Compared inside EXPECT_TRUE so that a difference prints the file's name and not the
        // whole contents of both files.
        EXPECT_TRUE(confermato.at(nome) == byte) << nome;
    }
}

}  // namespace
