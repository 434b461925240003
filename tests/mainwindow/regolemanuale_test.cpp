// The manual's sentences on what the program does that no text of a window shows, against the
// program. Each row gives a section, the sentence as a reader reads it there, and what the
// program does on the sample house that makes it true.
#include "ambiente.h"
#include "ambienteprogetto.h"
#include "applicazione.h"
#include "cartellaprogramma.h"
#include "cartellarisultati.h"
#include "casaduepiani.h"
#include "manualehtml.h"
#include "manualemarcato.h"
#include "nomicasi.h"
#include "schermofinto.h"

#include "calculation/finestracalcolo.h"
#include "dialogs/casellenumeriche.h"
#include "editing/attributipannelli.h"
#include "editing/confermenodi.h"
#include "editing/confermetrasformazioni.h"
#include "editing/copiepannelli.h"
#include "editing/formcopie.h"
#include "editing/formselezione.h"
#include "editing/frminspannellonum.h"
#include "editing/gestionequote.h"
#include "editing/pannellonumerico.h"
#include "editing/proprietapannelli.h"
#include "loads/carichipannelli.h"
#include "mainwindow/barrastato.h"
#include "mainwindow/comandifile.h"
#include "mainwindow/datigenerali.h"
#include "mainwindow/idcomandi.h"
#include "mainwindow/princ.h"
#include "materials/editormateriale.h"
#include "materials/listamateriali.h"
#include "materials/rigamateriale.h"
#include "model/caricoaste.h"
#include "model/cdcmaschi.h"
#include "model/gestione.h"
#include "model/globals.h"
#include "model/maschi.h"
#include "model/materiali.h"
#include "model/nodi.h"
#include "model/pannelli.h"
#include "model/quote.h"
#include "model/regolemateriale.h"
#include "model/regolemasse.h"
#include "model/regolequota.h"
#include "model/setti.h"
#include "model/sisma.h"
#include "model/tipisisma.h"
#include "plans/frmcarpenterie.h"
#include "plans/generapianta.h"
#include "platform/pannellistato.h"
#include "platform/platformerror.h"
#include "platform/services.h"
#include "projectfiles/recordmateriale.h"
#include "platform/qt/qtstatusbar.h"
#include "reports/stampe.h"
#include "results/caricamappa.h"
#include "results/tabelle.h"
#include "seismic/dialogosismico.h"
#include "textio/files.h"
#include "textio/numbers.h"
#include "view3d/frmvisualizza.h"
#include "view3d/selezione.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using ::testing::AssertionFailure;
using ::testing::AssertionResult;
using ::testing::AssertionSuccess;

class RegoleDelManuale;

struct FraseDelManuale {
    const char* nome;
    const char* sezione;
    const char* frase;  // as a reader reads it in the section
    AssertionResult (*programma)(RegoleDelManuale& prova);
};

void PrintTo(const FraseDelManuale& regola, std::ostream* os) { *os << regola.nome; }

Cpannello& MuroCasa(int32_t quota, const char* chiave)
{
    return *globals::QuoteEdificio->Item(quota)->Muro->Item(std::string(chiave));
}

// A field of an RTF line without its control words, groups and surrounding blanks.
std::string Campo(const std::string& rtf)
{
    const std::string testo = std::regex_replace(rtf, std::regex(R"(\\[a-zA-Z]+-?[0-9]* ?|[{}])"), "");
    return std::regex_replace(testo, std::regex(R"(^\s+|\s+$)"), "");
}

// The lines of an RTF report, each as its fields between tabs.
std::vector<std::vector<std::string>> RigheDiRtf(const fs::path& file)
{
    std::vector<std::vector<std::string>> righe;
    std::istringstream testo(textio::ReadFileBytes(file));
    for (std::string riga; std::getline(testo, riga);) {
        std::vector<std::string> campi;
        for (std::size_t da = 0;;) {
            const std::size_t a = riga.find("\\tab", da);
            campi.push_back(Campo(riga.substr(da, a == std::string::npos ? std::string::npos : a - da)));
            if (a == std::string::npos)
                break;
            da = a + 4;
        }
        righe.push_back(std::move(campi));
    }
    return righe;
}

class RegoleDelManuale : public Ambiente, public ::testing::WithParamInterface<FraseDelManuale> {
public:
    RegoleDelManuale() { ApplicazioneDiProva(); }
    ~RegoleDelManuale() override { EliminaFinestreChiuse(); }

    // The program's folder in the scratch folder, with the shipped data, made once.
    void ConDatiSpediti()
    {
        if (!fs::exists(Cartella() / "programma"))
            PreparaCartellaProgramma(piattaforma, Cartella());
    }
    // The sample house copied into the scratch folder; its .mur path.
    std::string CopiaEsempio() const { return Esempio(); }
    // The sample house calculated in the scratch folder with the linear static analysis, after
    // `modifica`.
    bool Calcolata(const std::function<void()>& modifica = {})
    {
        ConDatiSpediti();
        return CalcolaEsempio(Cartella() / "esempio", static_cast<int16_t>(AnalisiSismica::StaticaLineare), modifica);
    }
    // The button pressed on the next box.
    void Rispondi(platform::Button risposta) { piattaforma.messageBoxes.Answer(risposta); }
    // The texts of the boxes shown so far.
    std::vector<std::string> Messaggi() const
    {
        std::vector<std::string> testi;
        for (const platform::MessageBox& box : piattaforma.messageBoxes.Shown())
            testi.push_back(box.text);
        return testi;
    }
    // How many boxes titled `titolo` have shown `testo` so far.
    std::size_t Mostrati(const std::string& testo, const std::string& titolo) const
    {
        const std::vector<platform::MessageBox> mostrati = piattaforma.messageBoxes.Shown();
        return static_cast<std::size_t>(std::count_if(mostrati.begin(), mostrati.end(), [&](const auto& box) {
            return box.text == testo && box.title == titolo;
        }));
    }
    // The storey's panel of the status bar.
    std::string BarraDellaQuota() const
    {
        return piattaforma.statusBar.Text(steelgenerale::PannelloQuota).value_or("");
    }
    // The status bar's second panel of the calculation.
    std::string BarraDelCalcolo() const
    {
        return piattaforma.statusBar.Text(steelgenerale::PannelloStatoFEM).value_or("");
    }
    // Whether File > Nuovo and File > Apri first ask "Registrare il disegno ?", answered Annulla.
    bool ChiedeDiRegistrare()
    {
        const std::size_t prima = Messaggi().size();
        Rispondi(platform::Button::Cancel);
        return !comandifile::ConfermaAbbandono(finestra) && Messaggi().size() == prima + 1 &&
               Messaggi().back() == "Registrare il disegno ?";
    }
    // The open project saved with File > Salva and opened again from its files.
    bool SalvatoERiaperto()
    {
        const std::string progetto = globals::FileAperto;
        if (!comandifile::Salva(finestra))
            return false;
        globals::InizializzaModello();
        comandifile::ApriFile(finestra, progetto);
        return globals::FileAperto == progetto;
    }
    // The sample house opened, `modifica` made to its model, then saved and opened again.
    bool EsempioModificatoERiaperto(const std::function<void()>& modifica)
    {
        ConDatiSpediti();
        globals::InizializzaModello();
        comandifile::ApriFile(finestra, CopiaEsempio());
        modifica();
        return SalvatoERiaperto();
    }
};

// The result table `finestra` of the sample house calculated now, when it has the title `titolo`
// and a note.
std::optional<risultati::Tabella> TabellaConNota(RegoleDelManuale& prova, risultati::FinestraTabella finestra,
                                                 const std::string& titolo)
{
    if (!prova.Calcolata())
        return std::nullopt;
    risultati::Tabella tabella = risultati::CreaTabella(finestra);
    if (tabella.titolo != titolo || !tabella.nota)
        return std::nullopt;
    return tabella;
}

// The note of a result table of the sample house: "Verifica Sisma Statico Lineare" has the
// column Nd, its note says nothing of it.
AssertionResult NotaSenzaNd(RegoleDelManuale& prova)
{
    const std::optional<risultati::Tabella> verifica =
        TabellaConNota(prova, risultati::FinestraTabella::VerSismaStatico, "Verifica Sisma Statico Lineare");
    if (!verifica)
        return AssertionFailure() << "nessuna tabella \"Verifica Sisma Statico Lineare\" con nota";
    const risultati::Tabella& tabella = *verifica;
    if (!manuale::Colonna(tabella.griglie.at(0).griglia, "Nd (daN)"))
        return AssertionFailure() << "nessuna colonna Nd (daN)";
    if (tabella.nota->find(" Nd") != std::string::npos)
        return AssertionFailure() << "la nota dice di Nd: " << *tabella.nota;
    return AssertionSuccess();
}

// Storey 2 of the sample house copied onto its storey 1 emptied, with a blinding width of 60 cm
// active: each copy has a blinding as wide as it is thick.
AssertionResult MagroneDellaCopia(RegoleDelManuale&)
{
    CostruisciCasaDuePiani();
    globals::LarghezzaMagrone = 60;
    Cpannelli& piano1 = *globals::QuoteEdificio->Item(1)->Muro;
    while (piano1.Count() > 0)
        piano1.Remove(1);
    if (!editing::CopiaPiano(2, 1, false))
        return AssertionFailure() << "copia rifiutata";
    for (const auto& copia : piano1)
        if (copia->Magrone() != copia->spessore)
            return AssertionFailure() << "pannello " << copia->IDCHIAVE << ": spessore " << copia->spessore
                                      << " cm, magrone " << copia->Magrone() << " cm";
    return piano1.Count() > 0 ? AssertionSuccess() : AssertionFailure() << "nessuna copia";
}

// Panel 8 of storey 2, over panel 1, offset by 7 cm and panel 1 by 3 cm: d1 of panel 1's piers
// is 7 - 3.
AssertionResult DisassamentoD1(RegoleDelManuale& prova)
{
    if (!prova.Calcolata([] {
            MuroCasa(2, "8").dX = 7;
            MuroCasa(1, "1").dX = 3;
        }))
        return AssertionFailure() << "calcolo non riuscito";
    for (const auto& maschio : *MuroCasa(1, "1").MaschioPannello) {
        const CdcMaschio& testa = *maschio->CdcMaschio->Item(1);
        if (testa.Sezione() != "Testa" || testa.d1.Text() != "4")
            return AssertionFailure() << testa.Sezione() << " del maschio " << maschio->IDCHIAVE << ": d1 = "
                                      << testa.d1.Text();
    }
    return AssertionSuccess();
}

// The sample house run in sequence from the calculation window: the status bar while it is
// open, and once "Esci" has closed it.
AssertionResult BarraDopoIlCalcolo(RegoleDelManuale& prova)
{
    prova.ConDatiSpediti();
    mainwindow::PRINC principale;
    comandifile::ApriFile(principale, prova.CopiaEsempio());
    std::string aperta;
    QTimer::singleShot(0, [&] {
        QWidget* calcolo = QApplication::activeModalWidget();
        if (!calcolo)
            return;
        calcolo->findChild<QPushButton*>("CmdCascata")->click();
        aperta = principale.BarraStato().Text(steelgenerale::PannelloCalcolo);
        calcolo->findChild<QPushButton*>("CmdEsci")->click();
    });
    const std::string prima = principale.BarraStato().Text(steelgenerale::PannelloCalcolo);
    principale.Esegui(idcomandi::ID_ELABORA_CALCOLOMODELLOFEM);
    const std::string chiusa = principale.BarraStato().Text(steelgenerale::PannelloCalcolo);
    if (aperta != prima || chiusa != "Calcolo eseguito" || prima == chiusa)
        return AssertionFailure() << "prima \"" << prima << "\", a finestra aperta \"" << aperta << "\", chiusa \""
                                  << chiusa << "\"";
    return AssertionSuccess();
}

// "Inserimento Pannello Singolo" on storey 1: a panel inserted redraws the view only with
// "Aggiorna vista" ticked.
AssertionResult AggiornaVista(RegoleDelManuale&)
{
    CostruisciCasaDuePiani();
    globals::QuotaAttiva = 1;
    globals::MaterialeAttivo = MuroCasa(1, "1").mat;
    provavista::SchermoFinto schermo;
    editing::FrmInsPannelloNum finestra({});
    auto* inserisci = finestra.findChild<QPushButton*>("CmdOk");
    auto* aggiorna = finestra.findChild<QCheckBox*>();
    std::vector<int> ridisegni;
    // Diagonals from node 1, which lie along no panel of the storey.
    for (const char* fin : {"4", "5"}) {
        finestra.Ini()->setText(QStringLiteral("1"));
        finestra.Fin()->setText(QString::fromLatin1(fin));
        const int prima = schermo.ridisegni;
        inserisci->click();
        ridisegni.push_back(schermo.ridisegni - prima);
        aggiorna->setChecked(true);
    }
    const int32_t pannelli = globals::QuoteEdificio->Item(1)->Muro->Count();
    if (ridisegni != std::vector<int>{0, 1} || pannelli != 9)
        return AssertionFailure() << "ridisegni " << ridisegni[0] << " e " << ridisegni[1] << ", " << pannelli
                                  << " pannelli al piano 1";
    return AssertionSuccess();
}

// The first row of a report's table, after the header that begins with `testa`, whose fields
// begin with `inizio`; none: the report's end.
using RigheRtf = std::vector<std::vector<std::string>>;
RigheRtf::const_iterator RigaDopo(const RigheRtf& righe, const std::vector<std::string>& testa,
                                  const std::vector<std::string>& inizio)
{
    const auto comincia = [](const std::vector<std::string>& campi, const std::vector<std::string>& primi) {
        return campi.size() >= primi.size() && std::equal(primi.begin(), primi.end(), campi.begin());
    };
    const auto intestazione =
        std::find_if(righe.begin(), righe.end(), [&](const auto& campi) { return comincia(campi, testa); });
    return std::find_if(intestazione, righe.end(), [&](const auto& campi) { return comincia(campi, inizio); });
}

// The reports number the panels storey by storey: the row of "Pan." 1, "Quota" 2 of the walls'
// check in the seismic report is panel 8 of the result tables, setto by setto, and the input
// report's list of panels gives 8 in its last column.
AssertionResult PannelliDelleRelazioni(RegoleDelManuale& prova)
{
    if (!prova.Calcolata())
        return AssertionFailure() << "calcolo non riuscito";
    const risultati::Tabella tabella = risultati::CreaTabella(risultati::FinestraTabella::VerSismaStatico);
    reports::Stampe stampe;
    if (!stampe.Ok(reports::SceltaStampe{}) || !stampe.NomeVerSismicaSLU || !stampe.NomeInput)
        return AssertionFailure() << "relazioni non scritte";
    const RigheRtf input = RigheDiRtf(*stampe.NomeInput);
    const auto elenco = RigaDopo(input, {"Pan.", "Quota", "Nodo", "Nodo"}, {"1", "2"});
    if (elenco == input.end() || elenco->back() != "8")
        return AssertionFailure() << "l'elenco dei pannelli non dà 8 per Pan. 1, Quota 2";
    const RigheRtf righe = RigheDiRtf(*stampe.NomeVerSismicaSLU);
    const auto riga = RigaDopo(righe, {"Pan.", "Quota", "Setto", "Mx"}, {"1", "2", "1"});
    if (riga == righe.end())
        return AssertionFailure() << "nessuna riga di Pan. 1, Quota 2, Setto 1";
    const auto& griglia = tabella.griglie.at(0).griglia;
    const std::size_t mx = *manuale::Colonna(griglia, "Mx (daNxm)");
    for (const std::vector<std::string>& celle : manuale::RigheLette(griglia))
        if (celle[0] == "2" && celle[2] == "8" && celle[3] == "1")
            return (*riga)[3] == celle[mx] && riga->back() == celle.back()
                       ? AssertionSuccess()
                       : AssertionFailure() << "Mx " << (*riga)[3] << " e \"" << riga->back()
                                            << "\" nella relazione, " << celle[mx] << " e \"" << celle.back()
                                            << "\" nella tabella";
    return AssertionFailure() << "nessun setto 1 del pannello 8 nella tabella";
}

// The seismic "Tensione in fondazione" of the sample house: its note describes the columns
// Maschio and Comb, which the table has not, and reads Sigmat = 0 only as tension.
AssertionResult NotaDellaFondazioneSismica(RegoleDelManuale& prova)
{
    const std::optional<risultati::Tabella> tabella =
        TabellaConNota(prova, risultati::FinestraTabella::TensFonSismica, "Tensione in fondazione");
    if (!tabella)
        return AssertionFailure() << "nessuna tabella \"Tensione in fondazione\" con nota";
    const auto& griglia = tabella->griglie.at(0).griglia;
    const auto colonna = [&griglia](const char* intestazione) { return manuale::Colonna(griglia, intestazione); };
    if (colonna("Maschio") || colonna("Comb") || !colonna("Setto"))
        return AssertionFailure() << "la tabella ha le colonne Maschio o Comb, o non ha Setto";
    const std::string& nota = *tabella->nota;
    for (const char* voce : {" Maschio:", " Comb:", "diagramma tensionale di trazione"})
        if (nota.find(voce) == std::string::npos)
            return AssertionFailure() << "la nota non dice \"" << voce << "\": " << nota;
    return AssertionSuccess();
}

// The storey manager on the sample house: a row added and storey 1's level changed, then
// storey 1 made active and storey 2 deleted, and the window left without "Chiudi": the deletion
// and the active storey hold, the added and the changed rows are gone.
AssertionResult AnnullaDelleQuote(RegoleDelManuale& prova)
{
    CostruisciCasaDuePiani();
    {
        editing::GestioneQuote quote;
        editing::RigaQuota nuova = quote.Righe().back();
        nuova.quota = "900";
        quote.Aggiungi(nuova);
        editing::RigaQuota prima = quote.Righe().front();
        prima.quota = "280";
        quote.Sostituisci(1, prima);
        quote.Attiva(1);
        prova.Rispondi(platform::Button::Yes);
        quote.Elimina(2);
        quote.Annulla();
    }
    const CQuote& edificio = *globals::QuoteEdificio;
    if (edificio.Count() != 1 || edificio.Item(1)->Quota != 300 || globals::QuotaAttiva != 1)
        return AssertionFailure() << edificio.Count() << " piani, il primo a " << edificio.Item(1)->Quota
                                  << " cm, quota attiva " << globals::QuotaAttiva;
    return AssertionSuccess();
}

// A row added to the storey manager on the sample house, made active, and the window left
// without "Chiudi": no storey is active, as the status bar says, and the house keeps its two.
AssertionResult AttivaSuUnaRigaNuova(RegoleDelManuale& prova)
{
    CostruisciCasaDuePiani();
    globals::QuotaAttiva = 1;
    {
        editing::GestioneQuote quote;
        editing::RigaQuota nuova = quote.Righe().back();
        nuova.quota = "900";
        quote.Aggiungi(nuova);
        quote.Attiva(3);
        quote.Annulla();
    }
    const std::string barra = prova.BarraDellaQuota();
    if (globals::QuotaAttiva != 0 || barra != steelgenerale::TestoNessunaQuota || globals::QuoteEdificio->Count() != 2)
        return AssertionFailure() << "quota attiva " << globals::QuotaAttiva << ", barra di stato \"" << barra
                                  << "\", " << globals::QuoteEdificio->Count() << " piani";
    return AssertionSuccess();
}

// Storey 2 of the sample house raised to 650 cm and made active in the storey manager, over
// storey 1 active, then the window left without "Chiudi" and, once more, with it: the status bar
// names the active storey as the toolbar list does, and the project asks to be saved.
AssertionResult PianoAttivoAllUscita(RegoleDelManuale& prova)
{
    for (const bool chiudi : {false, true}) {
        CostruisciCasaDuePiani();
        globals::QuotaAttiva = 1;
        globals::StatoModello->Variato = false;
        {
            editing::GestioneQuote quote;
            editing::RigaQuota seconda = quote.Righe().back();
            seconda.quota = "650";
            quote.Sostituisci(2, seconda);
            quote.Attiva(2);
            if (chiudi && !quote.Chiudi({}))
                return AssertionFailure() << "Chiudi rifiutato";
            if (!chiudi)
                quote.Annulla();
        }
        const std::string barra = prova.BarraDellaQuota();
        const std::string attesa = chiudi ? "Quota n°2 (650 cm)" : "Quota n°2 (600 cm)";
        if (barra != attesa || barra != steelgenerale::ContenutoListeBarra().Quote.back())
            return AssertionFailure() << (chiudi ? "Chiudi" : "Annulla") << ": barra di stato \"" << barra << "\"";
        if (!prova.ChiedeDiRegistrare())
            return AssertionFailure() << (chiudi ? "Chiudi" : "Annulla") << ": Nuovo non chiede di registrare";
    }
    return AssertionSuccess();
}

// Storey 1 of the sample house given another colour in the storey manager, and then, on the
// sample again, only hidden: Nuovo asks to save after the colour, not after the visibility.
AssertionResult ColoreEVisibilitaDiUnPiano(RegoleDelManuale& prova)
{
    for (const bool colore : {true, false}) {
        CostruisciCasaDuePiani();
        globals::QuotaAttiva = 2;
        globals::StatoModello->Variato = false;
        editing::GestioneQuote quote;
        editing::RigaQuota primo = quote.Righe().front();
        if (colore)
            primo.colore = 0x0000FF;
        else
            primo.vedi = false;
        quote.Sostituisci(1, primo);
        if (!quote.Chiudi({}))
            return AssertionFailure() << "Chiudi rifiutato";
        if (prova.ChiedeDiRegistrare() != colore)
            return AssertionFailure() << (colore ? "il colore" : "la visibilità") << ": Nuovo "
                                      << (colore ? "non chiede" : "chiede") << " di registrare";
    }
    return AssertionSuccess();
}

// Each change the sentence names, made on the sample house by its window and the window left,
// then Nuovo; and the storeys hidden, the view turned to the nodes alone.
AssertionResult OgniModificaSalvata(RegoleDelManuale& prova)
{
    const auto materiali = [](const std::function<void(materials::ListaMateriali&)>& lavoro) {
        materials::ListaMateriali lista;
        lista.Carica();
        lavoro(lista);
    };
    struct Modifica {
        const char* nome;
        bool salvata;  // kept by the project's files
        std::function<void()> fai;
    };
    const Modifica modifiche[] = {
        {"un materiale nuovo", true,
         [&] {
             materiali([](materials::ListaMateriali& lista) {
                 Cmateriale nuovo = *globals::MaterialiEdificio->Item(1);
                 nuovo.descr = "ZZ tre";
                 lista.AggiungiRiga(materials::RigaDi(nuovo));
                 lista.Chiudi({});
             });
         }},
        // Left with Annulla after Modifica, which confirmed the list.
        {"il materiale attivo", true,
         [&] {
             materiali([](materials::ListaMateriali& lista) {
                 const bool primoAttivo = globals::MaterialiEdificio->Item(1)->descr == globals::MaterialeAttivo;
                 lista.Seleziona(primoAttivo ? 1 : 0);
                 lista.Attiva();
                 lista.PreparaModifica();
                 lista.Annulla();
             });
         }},
        {"il colore di un piano", true,
         [] {
             editing::GestioneQuote quote;
             editing::RigaQuota primo = quote.Righe().front();
             primo.colore = 0x0000FF;
             quote.Sostituisci(1, primo);
             quote.Chiudi({});
         }},
        {"lo spessore attivo", true, [] { editing::ImpostaSpessoreAttivo("25"); }},
        {"i parametri di fondazione", true, [] { editing::ImpostaFondazione("3", "80"); }},
        {"il comune", true,
         [] {
             const auto decreto = static_cast<std::size_t>(globals::ParametriSismici->Decreto);
             datigenerali::Conferma({"Spoleto", globals::ProvinciaOpera, globals::Committente, globals::Progettista,
                                     globals::TitoloOpera},
                                    datigenerali::VociDecreto.at(decreto));
         }},
        {"la visibilità dei piani", false,
         [] {
             editing::GestioneQuote quote;
             for (int posizione : {1, 2}) {
                 editing::RigaQuota riga = quote.Righe()[static_cast<std::size_t>(posizione - 1)];
                 riga.vedi = posizione == globals::QuotaAttiva;
                 quote.Sostituisci(posizione, riga);
             }
             quote.Chiudi({});
         }},
        {"la vista", false, [] { cad::MostraSoloNodi(); }},
    };
    for (const Modifica& modifica : modifiche) {
        CostruisciCasaDuePiani();
        globals::QuotaAttiva = 2;
        globals::StatoModello->Variato = false;
        modifica.fai();
        if (prova.ChiedeDiRegistrare() != modifica.salvata)
            return AssertionFailure() << modifica.nome << ": Nuovo " << (modifica.salvata ? "non chiede" : "chiede")
                                      << " di registrare";
    }
    return AssertionSuccess();
}

// The bricks' fk changed in the material list, "Modifica" pressed on the blocks, the blocks' fk
// changed too, then "Annulla": the bricks' change stays, the blocks' goes.
AssertionResult AnnullaDopoModifica(RegoleDelManuale&)
{
    CostruisciCasaDuePiani();
    const auto fk = [](int posizione) { return globals::MaterialiEdificio->Item(posizione)->fk; };
    const float mattoni = fk(1);
    const float blocchi = fk(2);
    materials::ListaMateriali lista;
    lista.Carica();
    for (const int riga : {0, 1}) {
        materials::RigaMateriale celle = lista.Riga(riga);
        celle[13] = "3.4";
        lista.RiscriviRiga(riga, celle);
        if (riga == 0) {
            lista.Seleziona(1);
            lista.PreparaModifica();
        }
    }
    lista.Annulla();
    if (fk(1) == mattoni || fk(2) != blocchi)
        return AssertionFailure() << "fk " << fk(1) << " e " << fk(2) << ", prima " << mattoni << " e " << blocchi;
    return AssertionSuccess();
}

// On the sample house calculated: the bricks' fk changed in the material list drops its results,
// and the status bar says so; a new material made active keeps them. Nuovo then asks to save.
AssertionResult MaterialeUsatoCambiato(RegoleDelManuale& prova)
{
    for (const bool usato : {true, false}) {
        if (!prova.Calcolata())
            return AssertionFailure() << "il calcolo dell'esempio non è terminato";
        const fs::path calcolo = fs::path(globals::FileAperto).replace_extension(".cal");
        if (!fs::exists(calcolo))
            return AssertionFailure() << "il calcolo non ha scritto " << calcolo;
        globals::StatoModello->Variato = false;
        materials::ListaMateriali lista;
        lista.Carica();
        Cmateriale materiale = *globals::MaterialiEdificio->Item(1);
        materiale.fk = 3.4f;
        if (usato) {
            lista.RiscriviRiga(0, materials::RigaDi(materiale));
        } else {
            materiale.descr = "ZZ tre";
            lista.AggiungiRiga(materials::RigaDi(materiale));
            lista.Seleziona(lista.IndiceDi(materiale.descr));
            lista.Attiva();
        }
        lista.Chiudi({});
        const char* const cambio = usato ? "fk del materiale usato" : "materiale nuovo e attivo";
        if (fs::exists(calcolo) == usato)
            return AssertionFailure() << cambio << (usato ? ": il calcolo resta" : ": il calcolo non c'è più");
        const std::string barra = prova.BarraDelCalcolo();
        if (usato && barra != "Calcolo Non Eseguito")
            return AssertionFailure() << cambio << ": la barra di stato dice \"" << barra << "\"";
        if (!prova.ChiedeDiRegistrare())
            return AssertionFailure() << cambio << ": Nuovo non chiede di registrare";
    }
    return AssertionSuccess();
}

// "Elimina" twice on the active storey 2 of the sample house, answering Yes.
AssertionResult EliminaDelPianoAttivo(RegoleDelManuale& prova)
{
    CostruisciCasaDuePiani();
    editing::GestioneQuote quote;
    quote.Attiva(2);
    quote.Elimina(2);
    const int32_t piani = globals::QuoteEdificio->Count();
    const int16_t attiva = globals::QuotaAttiva;
    prova.Rispondi(platform::Button::Yes);
    quote.Elimina(2);
    const std::vector<std::string> messaggi = prova.Messaggi();
    if (messaggi.empty() || messaggi.front() != "La Quota selezionata è una Quota Attiva.")
        return AssertionFailure() << "nessun avviso sul piano attivo";
    if (piani != 2 || attiva != 0 || globals::QuoteEdificio->Count() != 1)
        return AssertionFailure() << "dopo il primo Elimina " << piani << " piani e quota attiva " << attiva
                                  << ", dopo il secondo " << globals::QuoteEdificio->Count() << " piani";
    return AssertionSuccess();
}

// "Riepilogo Pannelli" on the sample house: panel 3, 800 cm long with its window at 340 cm,
// reads its length under "L (cm)".
AssertionResult LunghezzaNelRiepilogo(RegoleDelManuale&)
{
    CostruisciCasaDuePiani();
    editing::frmListaMuri riepilogo;
    const auto* muri = riepilogo.findChild<QTreeWidget*>();
    int colonna = -1;
    for (int c = 0; muri && c < muri->columnCount(); ++c)
        if (muri->headerItem()->text(c) == QStringLiteral("L (cm)"))
            colonna = c;
    if (colonna < 0)
        return AssertionFailure() << "nessuna colonna L (cm)";
    const Cpannello& pannello = MuroCasa(1, "3");
    for (int r = 0; r < muri->topLevelItemCount(); ++r)
        if (muri->topLevelItem(r)->text(2) == QStringLiteral("3")) {
            const std::string letta = muri->topLevelItem(r)->text(colonna).toStdString();
            if (letta != textio::SingleToText(pannello.Lunghezza()) || letta == textio::IntegerToText(pannello.BucoL))
                return AssertionFailure() << "L (cm) " << letta << ", lunghezza " << pannello.Lunghezza()
                                          << ", distanza dell'apertura " << pannello.BucoL;
            return AssertionSuccess();
        }
    return AssertionFailure() << "nessuna riga del pannello 3";
}

// "Bucatura:" unticked in the pane on the sample house's door of panel 1, answering OK to the
// question of a default opening.
AssertionResult SpuntaTolta(RegoleDelManuale& prova)
{
    CostruisciCasaDuePiani();
    Cpannello& porta = MuroCasa(1, "1");
    porta.Sel = true;
    prova.Rispondi(platform::Button::Ok);
    editing::ApplicaPannelli(editing::IdBucatura, false);
    const std::vector<std::string> messaggi = prova.Messaggi();
    if (messaggi.empty() || messaggi.front().find("Inserire una bucatura") == std::string::npos ||
        messaggi.front().find("di Default") == std::string::npos)
        return AssertionFailure() << "nessuna domanda su una bucatura di default";
    if (porta.Buco || porta.BucoL != 0 || porta.BucoB != 0 || porta.BucoH != 0 || porta.BucoHv != 0)
        return AssertionFailure() << "apertura rimasta: L " << porta.BucoL << ", B " << porta.BucoB << ", H "
                                  << porta.BucoH << ", Hv " << porta.BucoHv;
    return AssertionSuccess();
}

// "Bucatura:" ticked in the pane, answering OK, on a panel 229 cm long, then on one of 230 cm.
AssertionResult SpuntaSuPannelliCorti(RegoleDelManuale& prova)
{
    const std::pair<float, float> punti[] = {{0, 0}, {229, 0}, {0, 100}, {230, 100}};
    std::string chiave;
    for (const auto& [x, y] : punti)
        globals::NodiEdificio->Add(x, y, 0, true, false, "", 0, chiave = "");
    globals::QuoteEdificio->Add(300, "SI", true, 0, "20", 20, 25);
    Cpannelli& muro = *globals::QuoteEdificio->Item(1)->Muro;
    Cpannello& corto = *muro.Add("1", "2", 30, "", false, 0, 0, 0, 0, true, true, 0, 0, 0, 0, 0, 0);
    editing::ApplicaPannelli(editing::IdBucatura, true);
    const std::vector<std::string> rifiuto = prova.Messaggi();
    corto.Sel = false;
    Cpannello& lungo = *muro.Add("3", "4", 30, "", false, 0, 0, 0, 0, true, true, 0, 0, 0, 0, 0, 0);
    prova.Rispondi(platform::Button::Ok);
    editing::ApplicaPannelli(editing::IdBucatura, true);
    if (rifiuto.size() != 1 || rifiuto.front() != "Attenzione la bucatura è esterna al pannello." || corto.Buco)
        return AssertionFailure() << "pannello di " << corto.Lunghezza() << " cm non rifiutato";
    if (!lungo.Buco || lungo.BucoL != 100 || lungo.BucoB != 100 || lungo.BucoH != 100 || lungo.BucoHv != 100)
        return AssertionFailure() << "pannello di " << lungo.Lunghezza() << " cm senza l'apertura di 100 cm";
    return AssertionSuccess();
}

// "Copia Pannelli intero Piano" opens with "Copia anche le bucature" unticked. Storey 2 of the
// sample house, panel 8 offset by 5 cm, copied onto a new storey 3 without the tick and onto a
// new storey 4 with it: every copy has the nodes, thickness and material of its source, no load
// and no offset; only those of storey 4 have openings.
AssertionResult CopiaDelPiano(RegoleDelManuale&)
{
    CostruisciCasaDuePiani();
    const editing::FrmCopiaPianodaPiano finestra;
    const auto* fori = finestra.findChild<QCheckBox*>();
    if (!fori || fori->text() != QStringLiteral("Copia anche le bucature") || fori->isChecked())
        return AssertionFailure() << "la finestra non apre con \"Copia anche le bucature\" senza spunta";
    MuroCasa(2, "8").dX = 5;
    for (const int16_t quota : {900, 1200})
        globals::QuoteEdificio->Add(quota, "SI", true, 0, "20", 20, 25);
    if (!editing::CopiaPiano(2, 3, false) || !editing::CopiaPiano(2, 4, true))
        return AssertionFailure() << "copia rifiutata";
    const Cpannelli& sorgenti = *globals::QuoteEdificio->Item(2)->Muro;
    const auto senzaCarichi = [](const Cpannello& p) {
        for (int16_t caso = 1; caso <= NumeroCasiCarico; ++caso)
            if (p.Carico(caso)->Count() > 0)
                return false;
        return true;
    };
    bool caricata = false, forata = false;
    for (int32_t i = 1; i <= sorgenti.Count(); ++i) {
        const Cpannello& s = *sorgenti.Item(i);
        caricata = caricata || !senzaCarichi(s);
        forata = forata || s.Buco;
        for (const int32_t quota : {3, 4}) {
            const Cpannello& c = *globals::QuoteEdificio->Item(quota)->Muro->Item(i);
            const bool fori = quota == 4;
            const bool foroCome = fori ? c.Buco == s.Buco && c.BucoL == s.BucoL && c.BucoB == s.BucoB &&
                                             c.BucoH == s.BucoH && c.BucoHv == s.BucoHv
                                       : !c.Buco && c.BucoL == 0 && c.BucoB == 0 && c.BucoH == 0 && c.BucoHv == 0;
            if (c.ini != s.ini || c.fin != s.fin || c.spessore != s.spessore || c.mat != s.mat || !foroCome ||
                !senzaCarichi(c) || c.dX != 0)
                return AssertionFailure() << "copia al piano " << quota << " del pannello " << s.IDCHIAVE;
        }
    }
    return caricata && forata ? AssertionSuccess() : AssertionFailure() << "nessun pannello caricato o forato";
}

// The minimum node distance after `testo` is typed into the box of the view pane, and whether
// the box turned red.
std::pair<int16_t, bool> DistanzaScritta(const QString& testo)
{
    FrmVisualizza::Pannello riquadro;
    riquadro.DistanzaMinima().setText(testo);
    return {globals::DistanzaMinimaNodi, dialogs::Errata(&riquadro.DistanzaMinima())};
}

// The box "Distanza minima nodi", from 10 cm each time: what it takes, and what it leaves.
AssertionResult CasellaDistanzaMinima(RegoleDelManuale&)
{
    const std::pair<const char*, std::pair<int16_t, bool>> casi[] = {
        {"25", {25, false}},     {"2.5", {2, false}},   {"3.5", {4, false}},      {"32767", {32767, false}},
        {"0", {10, false}},      {"", {10, false}},     {"0.6", {1, false}},      {"0.5", {0, false}},
        {"-3", {10, true}},      {"32768", {10, true}}, {"32767.4", {10, true}},
    };
    for (const auto& [testo, atteso] : casi) {
        globals::DistanzaMinimaNodi = 10;
        if (const auto ottenuto = DistanzaScritta(QString::fromLatin1(testo)); ottenuto != atteso)
            return AssertionFailure() << "\"" << testo << "\": distanza " << ottenuto.first
                                      << (ottenuto.second ? ", casella rossa" : "");
    }
    return AssertionSuccess();
}

// The sample house, panels 8 (1-2) and 10 (3-4) of storey 2 selected, "Copia Pannelli" once by
// 250 cm along X: the copy of 10 is made between two new nodes; that of 8 would lie along 8 and
// 9 and leaves no node at its places. The box tells of it and names panel 8.
AssertionResult CopiaSaltata(RegoleDelManuale& prova)
{
    CostruisciCasaDuePiani();
    const Cnodi& nodi = *globals::NodiEdificio;
    const int32_t esistenti = nodi.Count();
    MuroCasa(2, "8").Sel = true;
    Cpannello& decimo = MuroCasa(2, "10");
    decimo.Sel = true;
    editing::FrmCopiaPannelli finestra;
    finestra.show();
    finestra.Copie()->setText(QStringLiteral("1"));
    finestra.SpostamentoX()->setText(QStringLiteral("250"));
    finestra.SpostamentoY()->setText(QStringLiteral("0"));
    finestra.findChild<QPushButton*>("CmdOk")->click();
    const std::size_t avvisi = prova.Mostrati(
        "Copie saltate: 1 su 2.\r\nCopia del pannello 8 della Quota n° 2 (600 cm): Il pannello si sovrappone per un "
        "tratto al pannello 8 (nodi 1 e 2) della stessa quota. Per dividere o sostituire quel pannello eliminarlo "
        "prima.",
        "Verifica input");
    if (avvisi != 1 || prova.Messaggi().size() != 1)
        return AssertionFailure() << prova.Messaggi().size() << " messaggi, " << avvisi << " come atteso";
    const Cpannelli& muro = *globals::QuoteEdificio->Item(2)->Muro;
    if (nodi.Count() != esistenti + 2 || muro.Count() != 8)
        return AssertionFailure() << nodi.Count() - esistenti << " nodi nuovi, " << muro.Count() << " pannelli";
    const auto spostato = [&](const std::string& sorgente, const std::string& copia) {
        const Cnodo& s = *nodi.Item(sorgente);
        const Cnodo& c = *nodi.Item(copia);
        return c.X == s.X + 250 && c.Y == s.Y;
    };
    const Cpannello& copia = *muro.Item(8);
    if (!spostato(decimo.ini, copia.ini) || !spostato(decimo.fin, copia.fin))
        return AssertionFailure() << "la copia unisce i nodi " << copia.ini << " e " << copia.fin;
    return AssertionSuccess();
}

// The sample house with the minimum node distance at 0, typed as 0.5 in the view pane (a 0 typed
// leaves it at 10): "Inserisci Nodo" puts a node at node 6's place (0, 800), and "Pannello (Input
// Numerico)" on storey 1 refuses a panel from it to node 1, beside panel 6 (6-1), either way
// round, with "Pannello coincidente!", and adds nothing.
AssertionResult PannelloSugliStessiPunti(RegoleDelManuale& prova)
{
    CostruisciCasaDuePiani();
    if (DistanzaScritta(QStringLiteral("0")).first != 10 || DistanzaScritta(QStringLiteral("0.5")).first != 0)
        return AssertionFailure() << "distanza minima " << globals::DistanzaMinimaNodi;
    globals::QuotaAttiva = 1;
    Cnodi& nodi = *globals::NodiEdificio;
    if (!editing::ConfermaInserimento("0", "800").Valide() || nodi.Count() != 7)
        return AssertionFailure() << "nodo non inserito nel punto del nodo 6";
    const std::string sopra = nodi.Item(7)->IDCHIAVE;
    const int32_t pannelli = globals::QuoteEdificio->Item(1)->Muro->Count();
    for (const auto& [ini, fin] : {std::pair{sopra, std::string("1")}, std::pair{std::string("1"), sopra}})
        editing::InserisciPannelloNumerico("30", ini, fin);
    if (globals::QuoteEdificio->Item(1)->Muro->Count() != pannelli)
        return AssertionFailure() << "pannello aggiunto fra i nodi " << sopra << " e 1";
    const std::size_t rifiuti = prova.Mostrati("Pannello coincidente!", "Verifica input");
    return rifiuti == 2 ? AssertionSuccess() : AssertionFailure() << rifiuti << " rifiuti \"Pannello coincidente!\"";
}

// The open project, changed after a calculation to carry what its windows refuse, saved and
// opened again: the plan of storey 1 (unless the plans do not read the value: then it is drawn),
// a colour map while the results are there, the static run and the run of everything each stop at
// the box `testo`; the runs drop the results, and nothing else is written.
AssertionResult FermateDopoLaRiapertura(RegoleDelManuale& prova, const std::string& testo,
                                        bool leggeLaPianta = true)
{
    if (!prova.SalvatoERiaperto())
        return AssertionFailure() << "progetto non salvato o non riaperto";
    const fs::path progetto = globals::FileAperto;
    const auto prima = FileDellaCartella(progetto.parent_path());
    const bool pianta = plans::GeneraPianta(1).has_value();
    const bool mappa = risultati::CaricaMappa("SPESSORE").has_value();
    Analisi::FinestraCalcolo calcolo;
    calcolo.Apertura();
    const bool eseguito = calcolo.Esegui(Analisi::Esecuzione::Statica) || calcolo.Esegui(Analisi::Esecuzione::Sequenza);
    const std::size_t fermate = prova.Mostrati(testo, "Verifica input");
    if (pianta == leggeLaPianta || mappa || eseguito || fermate != (leggeLaPianta ? 4u : 3u))
        return AssertionFailure() << "pianta " << pianta << ", mappa " << mappa << ", esecuzione " << eseguito << ", "
                                  << fermate << " finestre \"Verifica input\" \"" << testo << "\"";
    const std::string disegno = progetto.stem().string() + "_1.dxf";
    const auto dopo = FileDellaCartella(progetto.parent_path());
    for (const auto& [nome, byte] : dopo)
        if ((!prima.contains(nome) || prima.at(nome) != byte) && (leggeLaPianta || nome != disegno))
            return AssertionFailure() << "file scritto: " << nome;
    const auto tolto = [&](const char* suffisso) {
        const std::string nome = progetto.stem().string() + suffisso;
        return prima.contains(nome) && !dopo.contains(nome);
    };
    if (!tolto(".cal"))
        return AssertionFailure() << "risultati non tolti";
    for (const char* suffisso : {".mur", ".quo", ".nod", ".muq", ".att"})
        if (tolto(suffisso))
            return AssertionFailure() << "file del progetto tolto: " << suffisso;
    return AssertionSuccess();
}

// The sample house calculated, given a second panel of storey 1 from node `ini` to node `fin`
// beside panel 6 (6-1), key 15: the box names the pair.
AssertionResult FermateSulSecondoPannello(RegoleDelManuale& prova, std::string ini, std::string fin,
                                          const std::string& testo)
{
    const Cpannello& sesto = MuroCasa(1, "6");
    globals::QuoteEdificio->Item(1)->Muro->Add(ini, fin, 40, sesto.mat, false, 0, 0, 0, 0, false, true, 0, 0, 0, 0,
                                               0, sesto.Magrone());
    return FermateDopoLaRiapertura(prova, testo + "\r\nQuota 1");
}

// The second panel between nodes 6 and 1, the other way round.
AssertionResult DuePannelliFraGliStessiNodi(RegoleDelManuale& prova)
{
    if (!prova.Calcolata())
        return AssertionFailure() << "calcolo non riuscito";
    const Cpannello& sesto = MuroCasa(1, "6");
    return FermateSulSecondoPannello(prova, sesto.fin, sesto.ini,
                                     "Due pannelli della stessa quota uniscono gli stessi due nodi: pannelli 6 e 15 "
                                     "(nodi 6 e 1). Eliminare uno dei due pannelli.");
}

// The second panel from a new node at node 6's place to node 1.
AssertionResult DuePannelliSugliStessiPunti(RegoleDelManuale& prova)
{
    if (!prova.Calcolata())
        return AssertionFailure() << "calcolo non riuscito";
    const Cnodo& sei = *globals::NodiEdificio->Item("6");
    std::string sopra;
    globals::NodiEdificio->Add(sei.X, sei.Y, sei.Z, true, false, "", 0, sopra);
    const std::string testo = "Due pannelli della stessa quota hanno gli estremi negli stessi due punti: pannelli 6 e "
                              "15 (nodi 6 e 1, " + sopra + " e 1). Eliminare uno dei due pannelli.";
    return FermateSulSecondoPannello(prova, sopra, "1", testo);
}

// A node of the model at (x, y) under the next key; its key.
std::string NodoIn(float x, float y)
{
    std::string chiave;
    globals::NodiEdificio->Add(x, y, 0, true, false, "", 0, chiave);
    return chiave;
}

// The sample house: "Inserisci Nodo" (800, 0), the node turned 90° about (0, 0) by "Ruota Nodi",
// lands a rounding off node 6 without a word; "Pannello (Input Numerico)" on storey 1 then
// refuses a panel from it to node 1 with "Pannello coincidente!", and one from it to node 6 as
// one from a node to itself.
AssertionResult NodoRuotatoSuUnAltro(RegoleDelManuale& prova)
{
    CostruisciCasaDuePiani();
    globals::QuotaAttiva = 1;
    Cnodi& nodi = *globals::NodiEdificio;
    if (!editing::ConfermaInserimento("800", "0").Valide() || nodi.Count() != 7)
        return AssertionFailure() << "nodo non inserito";
    Cnodo& sette = *nodi.Item(7);
    sette.Sel = true;
    if (!editing::ConfermaRotazione(false, "1", "90", "0", "0").chiudi || sette.X == 0 || sette.Y != 800)
        return AssertionFailure() << "nodo ruotato in " << sette.X << ", " << sette.Y;
    const int32_t pannelli = globals::QuoteEdificio->Item(1)->Muro->Count();
    const std::size_t prima = prova.Messaggi().size();
    editing::InserisciPannelloNumerico("30", sette.IDCHIAVE, "1");
    editing::InserisciPannelloNumerico("30", sette.IDCHIAVE, "6");
    if (globals::QuoteEdificio->Item(1)->Muro->Count() != pannelli)
        return AssertionFailure() << "pannello aggiunto";
    const std::vector<std::string> attesi{"Pannello coincidente!",
                                          "Il nodo iniziale e il nodo finale stanno nello stesso punto, a meno di "
                                          "0.5 cm l'uno dall'altro: un pannello deve unire due punti diversi."};
    std::vector<std::string> mostrati = prova.Messaggi();
    mostrati.erase(mostrati.begin(), mostrati.begin() + std::ptrdiff_t(prima));
    return mostrati == attesi ? AssertionSuccess() : AssertionFailure() << mostrati.size() << " messaggi";
}

// The sample house with node 7 at (0, 400), on panel 6 (6-1): "Pannello (Input Numerico)" on
// storey 1 refuses the half 6-7 naming panel 6, and "Copia Pannelli" skips a copy of panel 1
// (1-2) moved 250 cm along X, which would lie on 1-2 and 2-3.
AssertionResult PannelloSovrapposto(RegoleDelManuale& prova)
{
    CostruisciCasaDuePiani();
    globals::QuotaAttiva = 1;
    const std::string sette = NodoIn(0, 400);
    const Cpannelli& muro = *globals::QuoteEdificio->Item(1)->Muro;
    const int32_t pannelli = muro.Count();
    editing::InserisciPannelloNumerico("30", "6", sette);
    const std::size_t rifiuti = prova.Mostrati("Il pannello si sovrappone per un tratto al pannello 6 (nodi 6 e 1) "
                                               "della stessa quota. Per dividere o sostituire quel pannello eliminarlo "
                                               "prima.",
                                               "Verifica input");
    MuroCasa(1, "1").Sel = true;
    const int32_t copie = editing::EseguiCopiaPannelli({1, 250, 0, false}).fatte;
    if (rifiuti != 1 || copie != 0 || muro.Count() != pannelli)
        return AssertionFailure() << rifiuti << " rifiuti, " << copie << " copie, " << muro.Count() << " pannelli";
    return AssertionSuccess();
}

// The sample house calculated with node 7 at (`x`, 800), near node 6, and panel 15 of storey 1
// from it to node 1 beside panel 6: whether the run completed, and the seismic walls of storey 1.
std::pair<bool, int32_t> CalcolataConUnPannelloDa(RegoleDelManuale& prova, float x)
{
    const bool eseguito = prova.Calcolata([x] {
        const Cpannello& sesto = MuroCasa(1, "6");
        globals::QuoteEdificio->Item(1)->Muro->Add(NodoIn(x, 800), "1", 40, sesto.mat, false, 0, 0, 0, 0, false, true,
                                                   0, 0, 0, 0, 0, sesto.Magrone());
    });
    return {eseguito, globals::QuoteEdificio->Item(1)->Setto->Count()};
}

// As shipped the sample's panels meet at points: 1-2 goes on as 2-3 on its line, 2-5 stands on
// node 2 and ends on node 5, the walls meet at corners. Adding panels that meet only at a point or
// leave a gap (from node 6 along 5-6's line, along 6-1's line 100 cm past node 6, and up to 1 cm
// from the middle of 6-1) the run completes without a box.
AssertionResult PannelliCheSiToccanoInUnPunto(RegoleDelManuale& prova)
{
    const bool eseguito = prova.Calcolata([] {
        const Cpannello& sesto = MuroCasa(1, "6");
        const auto pannello = [&](const std::string& ini, const std::string& fin) {
            globals::QuoteEdificio->Item(1)->Muro->Add(ini, fin, 30, sesto.mat, false, 0, 0, 0, 0, false, true, 0, 0,
                                                       0, 0, 0, sesto.Magrone());
        };
        pannello("6", NodoIn(-300, 800));
        pannello(NodoIn(0, 900), NodoIn(0, 1200));
        pannello(NodoIn(-1, 400), NodoIn(-300, 400));
    });
    if (!eseguito || !prova.Messaggi().empty())
        return AssertionFailure() << "calcolo " << eseguito << ", " << prova.Messaggi().size() << " messaggi";
    return AssertionSuccess();
}

// A second panel beside panel 6 from a node 2 cm off node 6 is a wall of its own: the run
// completes with one seismic wall more on storey 1 than with the node within 0.5 cm, where it
// stops.
AssertionResult MuroStorto(RegoleDelManuale& prova)
{
    const bool vicino = CalcolataConUnPannelloDa(prova, 0.3f).first;
    const bool senza = prova.Calcolata();
    const int32_t setti = globals::QuoteEdificio->Item(1)->Setto->Count();
    const auto [storto, settiStorto] = CalcolataConUnPannelloDa(prova, 2);
    if (vicino || !senza || !storto || settiStorto != setti + 1)
        return AssertionFailure() << "calcolo a 0.3 cm " << vicino << ", senza " << senza << ", storto " << storto
                                  << ", setti " << setti << " e " << settiStorto;
    return AssertionSuccess();
}

// The second panel from node 6 to a new node 7 at (0, 400), half of panel 6.
AssertionResult DuePannelliSovrapposti(RegoleDelManuale& prova)
{
    if (!prova.Calcolata())
        return AssertionFailure() << "calcolo non riuscito";
    const std::string sette = NodoIn(0, 400);
    return FermateSulSecondoPannello(prova, "6", sette,
                                     "Due pannelli della stessa quota si sovrappongono per un tratto: pannelli 6 e 15 "
                                     "(nodi 6 e 1, 6 e " + sette + "). Eliminare uno dei due pannelli.");
}

// The cells Mx, Mrd and the verdict of wall 1 of panel 8 on storey 2 in "Verifica Sisma Statico
// Lineare", and the panels whose walls fail there, as "storey/panel".
struct Setto1DelPannello8 {
    std::string mx, mrd, esito;
    std::set<std::string> nonVerificati;
};

Setto1DelPannello8 LeggiSetto1DelPannello8()
{
    const risultati::Tabella tabella = risultati::CreaTabella(risultati::FinestraTabella::VerSismaStatico);
    const auto& griglia = tabella.griglie.at(0).griglia;
    const auto mx = manuale::Colonna(griglia, "Mx (daNxm)");
    const auto mrd = manuale::Colonna(griglia, "Mrd (daNxm)");
    Setto1DelPannello8 letto;
    for (const std::vector<std::string>& celle : manuale::RigheLette(griglia)) {
        if (celle.back() != "VERIFICA")
            letto.nonVerificati.insert(celle[0] + "/" + celle[2]);
        if (mx && mrd && celle[0] == "2" && celle[2] == "8" && celle[3] == "1") {
            letto.mx = celle[*mx];
            letto.mrd = celle[*mrd];
            letto.esito = celle.back();
        }
    }
    return letto;
}

// The sample house as it is: the walls that fail are those of panels 8, 9, 11 and 12 of storey 2,
// which run along x with windows of one size.
AssertionResult MuriLungoXNonVerificati(RegoleDelManuale& prova)
{
    if (!prova.Calcolata())
        return AssertionFailure() << "calcolo non riuscito";
    const Cpannello& muro8 = MuroCasa(2, "8");
    for (const char* chiave : {"8", "9", "11", "12"}) {
        const Cpannello& muro = MuroCasa(2, chiave);
        const Cnodo& i = *globals::NodiEdificio->Item(muro.ini);
        const Cnodo& j = *globals::NodiEdificio->Item(muro.fin);
        if (i.Y != j.Y || muro.BucoB != muro8.BucoB || muro.BucoH != muro8.BucoH || muro.BucoHv != muro8.BucoHv)
            return AssertionFailure() << "il pannello " << chiave << " non corre lungo x con le finestre dell'8";
    }
    const std::set<std::string> nonVerificati = LeggiSetto1DelPannello8().nonVerificati;
    if (nonVerificati != std::set<std::string>{"2/8", "2/9", "2/11", "2/12"}) {
        AssertionResult esito = AssertionFailure();
        esito << "pannelli con setti non verificati:";
        for (const std::string& pannello : nonVerificati)
            esito << " " << pannello;
        return esito;
    }
    return AssertionSuccess();
}

// Panel 8 of the sample house with its window narrowed to 80 cm, where it stands or centred, or
// made 40 cm thick alone: wall 1 of panel 8 still fails.
AssertionResult RimediCheNonBastano(RegoleDelManuale& prova)
{
    const std::pair<const char*, void (*)()> rimedi[] = {
        {"finestra di 80 cm", [] { MuroCasa(2, "8").BucoB = 80; }},
        {"finestra di 80 cm al centro",
         [] {
             MuroCasa(2, "8").BucoB = 80;
             MuroCasa(2, "8").BucoL = 210;
         }},
        {"pannello 8 da 40 cm", [] { MuroCasa(2, "8").spessore = 40; }},
    };
    for (const auto& [nome, rimedio] : rimedi) {
        if (!prova.Calcolata(rimedio))
            return AssertionFailure() << nome << ": calcolo non riuscito";
        if (const Setto1DelPannello8 setto = LeggiSetto1DelPannello8(); setto.esito != "NON VERIFICA")
            return AssertionFailure() << nome << ": Mx " << setto.mx << ", Mrd " << setto.mrd << ", " << setto.esito;
    }
    return AssertionSuccess();
}

// The sample house with its four walls along x on storey 2, panels 8, 9, 11 and 12, made 40 cm
// thick together in the panels pane: wall 1 of panel 8 passes, and so does every wall.
AssertionResult MuriLungoXIspessiti(RegoleDelManuale& prova)
{
    if (!prova.Calcolata([&prova] {
            for (const char* chiave : {"8", "9", "11", "12"})
                MuroCasa(2, chiave).Sel = true;
            prova.Rispondi(platform::Button::Ok);
            editing::ApplicaPannelli(editing::IdSpessore, std::string("40"));
        }))
        return AssertionFailure() << "calcolo non riuscito";
    const Setto1DelPannello8 setto = LeggiSetto1DelPannello8();
    if (setto.mx != "4233" || setto.mrd != "4624" || setto.esito != "VERIFICA")
        return AssertionFailure() << "Mx " << setto.mx << ", Mrd " << setto.mrd << ", " << setto.esito;
    if (!setto.nonVerificati.empty())
        return AssertionFailure() << "setti non verificati nel pannello " << *setto.nonVerificati.begin();
    return AssertionSuccess();
}

// Storey 1 of the sample house calculated, given a slab thickness of -20 cm and, once more, a
// ring-beam unit weight of -25 kN/m³, which the storey window refuses.
AssertionResult QuotaNegativa(RegoleDelManuale& prova)
{
    if (SpessoreSolaioAmmesso(-20) || PesoCordoloAmmesso(-25))
        return AssertionFailure() << "la finestra delle quote accetta un valore negativo";
    const std::pair<void (*)(Cquota&), std::string> valori[] = {
        {[](Cquota& quota) { quota.Tag = "-20"; }, "Spessore del solaio non valido: -20 cm, negativo o oltre 32767 cm."},
        {[](Cquota& quota) { quota.GammaCord = -25; }, "Peso specifico del cordolo negativo: -25 kN/m³."},
    };
    for (const auto& [modifica, valore] : valori) {
        if (!prova.Calcolata())
            return AssertionFailure() << "calcolo non riuscito";
        modifica(*globals::QuoteEdificio->Item(1));
        const AssertionResult fermate = FermateDopoLaRiapertura(
            prova, valore + " La finestra \"Modifica della Quota Esistente\" non lo accetta: correggerlo con "
                            "\"Modifica\" nella finestra \"Gestione QUOTE della struttura\".\r\nQuota 1");
        if (!fermate)
            return fermate;
    }
    return AssertionSuccess();
}

// Node 3 of the sample house calculated, an end of panel 2 of storey 1, moved to X = 3E+38 cm,
// beyond the 1000000000 cm the node windows accept.
AssertionResult NodoOltreIlLimite(RegoleDelManuale& prova)
{
    if (!CoordinataAmmessa(-1e9) || CoordinataAmmessa(1e9 + 1))
        return AssertionFailure() << "le finestre dei nodi non accettano fino a 1000000000 cm";
    if (!prova.Calcolata())
        return AssertionFailure() << "calcolo non riuscito";
    globals::NodiEdificio->Item("3")->X = 3e38f;
    return FermateDopoLaRiapertura(prova, "Coordinata del nodo 3 troppo grande per il calcolo: X = 3E+38 cm. La "
                                          "finestra dei nodi accetta coordinate da -1000000000 a 1000000000 cm: "
                                          "correggere le coordinate del nodo.\r\nQuota 1  IDPannello 2");
}

// Node 3 of the sample house, an end of panel 2 of storey 1, at X = 33577 cm calculates: the second
// pier of that panel, from the opening's end at 810 cm, is 32767 cm long. At X = 40000 cm (4000
// with a zero more) it is 39190 cm long.
AssertionResult MaschioOltreIlLimite(RegoleDelManuale& prova)
{
    if (!prova.Calcolata([] { globals::NodiEdificio->Item("3")->X = 33577; }))
        return AssertionFailure() << "un maschio di 32767 cm non si calcola";
    if (!prova.Calcolata())
        return AssertionFailure() << "calcolo non riuscito";
    globals::NodiEdificio->Item("3")->X = 40000;
    return FermateDopoLaRiapertura(prova, "Maschio di lunghezza oltre 32767 cm: 39190 cm, nel pannello dal nodo 2 al "
                                          "nodo 3. Correggere le coordinate dei nodi.\r\nQuota 1  IDPannello 2  "
                                          "Maschio 2");
}

// The sample house with a ring beam of 1E+30 kN/m³ on storey 1, run in sequence: the walls'
// resisting moment is -inf at the first wall of storey 1, and the run writes no marker.
AssertionResult RisultatoNonFinito(RegoleDelManuale& prova)
{
    if (prova.Calcolata([] { globals::QuoteEdificio->Item(1)->GammaCord = 1e30f; }))
        return AssertionFailure() << "calcolo eseguito";
    const std::string testo = "Il calcolo si è interrotto nella fase \"creazione spaziale dei setti\".\r\nRisultato non "
                              "finito (-inf): un dato del progetto è troppo grande per il calcolo. Controllare i pesi "
                              "specifici, le incidenze dei solai e i carichi.\r\nQuota 1  Setto 1";
    if (prova.Mostrati(testo, "Elaborazione interrotta") != 1)
        return AssertionFailure() << "nessuna finestra \"" << testo << "\"";
    if (fs::exists(fs::path(globals::FileAperto).replace_extension(".cal")))
        return AssertionFailure() << "calcolo segnato come valido";
    return AssertionSuccess();
}

// The sample house, whose panels with an opening need helper nodes, with a node keyed 32767: the
// plan of storey 1 ends in a box, nothing written, the project as it was.
AssertionResult PiantaSenzaChiaviLibere(RegoleDelManuale& prova)
{
    if (!prova.EsempioModificatoERiaperto([] {
            std::string chiave = "32767";
            globals::NodiEdificio->Add(2000, 2000, 0, true, false, "", 0, chiave);
        }))
        return AssertionFailure() << "progetto non salvato o non riaperto";
    const auto prima = FileDellaCartella(fs::path(globals::FileAperto).parent_path());
    const int32_t nodi = globals::NodiEdificio->Count();
    if (plans::GeneraPianta(1))
        return AssertionFailure() << "pianta scritta";
    const std::string testo = "Impossibile creare il disegno: Nessuna chiave libera per i nodi ausiliari "
                              "dell'apertura: prendono le chiavi che seguono la più grande, quella del nodo 32767, e "
                              "una chiave oltre 32767 non è ammessa.\r\nQuota 1  IDPannello 1";
    if (prova.Mostrati(testo, platform::ApplicationTitle) != 1)
        return AssertionFailure() << "nessuna finestra \"" << testo << "\"";
    const auto dopo = FileDellaCartella(fs::path(globals::FileAperto).parent_path());
    if (dopo != prima || globals::NodiEdificio->Count() != nodi)
        return AssertionFailure() << "file o nodi cambiati";
    return AssertionSuccess();
}

// The material of panel 1 of the sample house calculated, given fk = -8 N/mm², which the
// material window refuses.
AssertionResult MaterialeNegativo(RegoleDelManuale& prova)
{
    if (NumeroMaterialeAmmesso(-8))
        return AssertionFailure() << "la finestra \"Materiale\" accetta un numero negativo";
    if (!prova.Calcolata())
        return AssertionFailure() << "calcolo non riuscito";
    const std::string nome = MuroCasa(1, "1").mat;
    for (const auto& materiale : *globals::MaterialiEdificio)
        if (materiale->descr == nome)
            materiale->fk = -8;
    return FermateDopoLaRiapertura(prova, "Valore negativo nel materiale \"" + nome + "\": fk = -8 N/mm². La "
                                          "finestra \"Materiale\" non lo accetta: correggere il materiale dalla "
                                          "finestra Materiali.");
}

// The material of panel 1 of the sample house calculated, given γR,d agli SLU = -1.2 under the
// 2008 code, as new masonry or, without its element class and code of reference, as existing
// masonry: every run, the plans and the maps stop with the box that names the remedy `rimedio`;
// then the list's "Modifica" opens the editor on it, whatever the archive holds of its name.
AssertionResult FermateSulGammaRd(RegoleDelManuale& prova, bool esistente, const std::string& rimedio,
                                  std::optional<materials::ListaMateriali>& lista,
                                  std::optional<materials::EditorMateriale>& editor)
{
    if (!prova.Calcolata())
        return AssertionFailure() << "calcolo non riuscito";
    const std::string nome = MuroCasa(1, "1").mat;
    for (const auto& materiale : *globals::MaterialiEdificio)
        if (materiale->descr == nome) {
            materiale->GammaRdSlu = -1.2f;
            if (esistente) {
                materiale->Categoria.clear();
                materiale->Normativa = 0;
            }
        }
    globals::ParametriSismici->Decreto = Normativa::NTC2008;
    const AssertionResult fermate = FermateDopoLaRiapertura(
        prova, "Valore negativo nel materiale \"" + nome + "\": γR,d agli SLU = -1.2. La finestra \"Materiale\" non "
               "lo accetta: correggere il materiale dalla finestra Materiali, dove " + rimedio);
    if (!fermate)
        return fermate;
    lista.emplace();
    lista->Carica();
    lista->Seleziona(lista->IndiceDi(nome));
    editor.emplace(*lista);
    editor->Nuovo = false;
    editor->Descrizione = lista->PreparaModifica().value_or("");
    if (!editor->Carica())
        return AssertionFailure() << "\"" << nome << "\" non si modifica";
    return AssertionSuccess();
}

// New masonry: "Modifica" opens the γR,d box red on the value.
AssertionResult GammaRdNegativo(RegoleDelManuale& prova)
{
    std::optional<materials::ListaMateriali> lista;
    std::optional<materials::EditorMateriale> editor;
    const AssertionResult aperto = FermateSulGammaRd(
        prova, false, "\"Modifica\" mostra la casella γR,d segnata in rosso.", lista, editor);
    if (!aperto)
        return aperto;
    const materials::StatoCasella& casella = editor->Stato(materials::Casella::TxtM16);
    if (!casella.abilitata || !casella.rossa || casella.testo != "-1.2")
        return AssertionFailure() << "casella γR,d \"" << casella.testo << "\", abilitata " << casella.abilitata
                                  << ", rossa " << casella.rossa;
    return AssertionSuccess();
}

// Existing masonry: "Modifica Materiale" writes γR,d 0, and the runs go on.
AssertionResult GammaRdNegativoEsistente(RegoleDelManuale& prova)
{
    std::optional<materials::ListaMateriali> lista;
    std::optional<materials::EditorMateriale> editor;
    const AssertionResult aperto =
        FermateSulGammaRd(prova, true, "\"Modifica Materiale\" riporta γR,d a 0.", lista, editor);
    if (!aperto)
        return aperto;
    if (editor->MuraturaNuova() || !editor->Inserisci())
        return AssertionFailure() << "\"Modifica Materiale\" non accettato come muratura esistente";
    lista->Chiudi({});
    const std::string nome = MuroCasa(1, "1").mat;
    for (const auto& materiale : *globals::MaterialiEdificio)
        if (materiale->descr == nome && materiale->GammaRdSlu != 0)
            return AssertionFailure() << "γR,d " << materiale->GammaRdSlu;
    Analisi::FinestraCalcolo calcolo;
    calcolo.Apertura();
    if (!calcolo.Esegui(Analisi::Esecuzione::Statica))
        return AssertionFailure() << "calcolo fermato dopo Modifica Materiale";
    return AssertionSuccess();
}

// The first load of panel 3 of storey 1 of the sample house calculated, a floor load, given a
// width of 0: the runs and the maps stop, the plans are drawn; "Modifica o Elimina Carico" shows
// the 0, its "Chiudi" keeps it from being written back, and a width above 0 is.
AssertionResult IncidenzaNulla(RegoleDelManuale& prova)
{
    if (!prova.Calcolata())
        return AssertionFailure() << "calcolo non riuscito";
    globals::QuoteEdificio->Item(1)->Muro->Item(3)->Carico1->Item(1)->IncidenzaSolaio = "0";
    const AssertionResult fermate = FermateDopoLaRiapertura(
        prova,
        "Incidenza solaio non valida nel carico \"Solaio latero-cemento, permanente\" (caso A): 0 cm, non maggiore "
        "di 0. La finestra \"Scelta carico da assegnare\" non la accetta: correggerla con \"Modifica o Azzera "
        "Carichi ai Pannelli\", con il pannello selezionato. Il pannello nella riga sotto è l'unico con un'incidenza "
        "non valida di questo carico.\r\nQuota 1  IDPannello 3",
        false);
    if (!fermate)
        return fermate;
    Cpannello& pannello = *globals::QuoteEdificio->Item(1)->Muro->Item(3);
    pannello.Sel = true;
    std::vector<carichi::RigaCaricoPannello> righe = carichi::RighePannelliSelezionati();
    if (righe.empty() || righe.front().larghezza != "0" || !carichi::LarghezzaModificabile(righe.front()))
        return AssertionFailure() << "la riga del solaio non mostra l'incidenza 0 da correggere";
    if (carichi::ScriviCarichiPannelli(righe) != std::optional<int32_t>(0))
        return AssertionFailure() << "Chiudi riscrive l'incidenza 0";
    righe.front().larghezza = "250";
    if (carichi::ScriviCarichiPannelli(righe) || pannello.Carico1->Item(1)->IncidenzaSolaio != "250")
        return AssertionFailure() << "Chiudi non scrive l'incidenza corretta";
    return AssertionSuccess();
}

// The sample house calculated, its coefficient B of "Masse nello spettro SLU:" given -0.3: the
// dialog refuses it; carried by the file, it stops the seismic runs alone.
AssertionResult MassaNegativa(RegoleDelManuale& prova)
{
    if (!prova.Calcolata())
        return AssertionFailure() << "calcolo non riuscito";
    Csisma& sisma = *globals::ParametriSismici;
    Analisi::ValoriDialogoSismico valori = Analisi::ValoriDaRecord(sisma, "");
    valori.slu[1] = "-0.3";
    if (CoefficienteMassaAmmesso(-0.3) || Analisi::ConfermaDatiSismici(sisma, valori).Accettata())
        return AssertionFailure() << "la finestra accetta un coefficiente negativo";
    sisma.SluB = -0.3f;
    if (!prova.SalvatoERiaperto())
        return AssertionFailure() << "progetto non salvato o non riaperto";
    const bool pianta = plans::GeneraPianta(1).has_value();
    const bool mappa = risultati::CaricaMappa("SPESSORE").has_value();
    Analisi::FinestraCalcolo calcolo;
    calcolo.Apertura();
    const bool statica = calcolo.Esegui(Analisi::Esecuzione::Statica);
    const bool slu = calcolo.Esegui(Analisi::Esecuzione::SLU);
    const bool sequenza = calcolo.Esegui(Analisi::Esecuzione::Sequenza);
    const std::size_t fermate =
        prova.Mostrati("Coefficiente negativo in \"Masse nello spettro SLU:\": caso B = -0.3. La finestra \"Parametri "
                       "sismici\" non lo accetta: correggerlo nella sua pagina \"Masse Associate\".",
                       "Verifica input");
    if (!pianta || !mappa || !statica || slu || sequenza || fermate != 2)
        return AssertionFailure() << "pianta " << pianta << ", mappa " << mappa << ", statica " << statica << ", SLU "
                                  << slu << ", sequenza " << sequenza << ", " << fermate << " fermate";
    return AssertionSuccess();
}

// Storey 1 of the sample house saved with an empty slab thickness and opened again.
AssertionResult SolaioVuoto(RegoleDelManuale& prova)
{
    if (!prova.EsempioModificatoERiaperto([] { globals::QuoteEdificio->Item(1)->Tag = ""; }))
        return AssertionFailure() << "progetto non salvato o non riaperto";
    const float spessore = globals::QuoteEdificio->Item(1)->SpesSolaio;
    if (spessore != 0)
        return AssertionFailure() << "spessore del solaio " << spessore << " cm";
    if (!prova.Messaggi().empty())
        return AssertionFailure() << "finestra \"" << prova.Messaggi().front() << "\"";
    return AssertionSuccess();
}

// Nodes inserted at X = 1000000001 cm, which a Single holds as 1E+09, and at 1000000100 cm, which
// it holds as more.
AssertionResult NodoAppenaOltreIlLimite(RegoleDelManuale&)
{
    globals::InizializzaModello();
    if (!editing::ConfermaInserimento("1000000001", "0").Valide() || globals::NodiEdificio->Count() != 1)
        return AssertionFailure() << "1000000001 rifiutato";
    if (const float X = globals::NodiEdificio->Item(1)->X; X != 1e9f)
        return AssertionFailure() << "X = " << X;
    if (editing::ConfermaInserimento("1000000100", "0").Valide())
        return AssertionFailure() << "1000000100 accettato";
    return AssertionSuccess();
}

// The box of the opening names the open project's file `suffisso` damaged, with `danno`.
AssertionResult FileDanneggiato(RegoleDelManuale& prova, const char* suffisso, const std::string& danno)
{
    const std::string file = fs::path(globals::FileAperto).replace_extension(suffisso).string();
    const std::string testo =
        "Il progetto non è stato letto per intero: i file seguenti sono danneggiati.\r\n" + file + danno;
    if (prova.Mostrati(testo, "Verifica input") != 1)
        return AssertionFailure() << "nessuna finestra \"" << testo << "\"";
    return AssertionSuccess();
}

// Storey 1 of the sample house saved with the slab thickness "venti" and opened again.
AssertionResult SolaioInLettere(RegoleDelManuale& prova)
{
    if (!prova.EsempioModificatoERiaperto([] { globals::QuoteEdificio->Item(1)->Tag = "venti"; }))
        return AssertionFailure() << "progetto non salvato o non riaperto";
    const float spessore = globals::QuoteEdificio->Item(1)->SpesSolaio;
    if (spessore != 0)
        return AssertionFailure() << "spessore del solaio " << spessore << " cm";
    return FileDanneggiato(prova, ".quo", ": 1 campo illeggibile");
}

// The first load applied to panel 3 of storey 1 of the sample house saved with the eccentricity
// sign "1,5" and the width "duecento", and opened again.
AssertionResult CaricoInLettere(RegoleDelManuale& prova)
{
    const auto applicato = [] { return globals::QuoteEdificio->Item(1)->Muro->Item(3)->Carico1->Item(1); };
    if (!prova.EsempioModificatoERiaperto([&] {
            applicato()->Ecc = "1,5";
            applicato()->IncidenzaSolaio = "duecento";
        }))
        return AssertionFailure() << "progetto non salvato o non riaperto";
    if (applicato()->Ecc != "1" || applicato()->IncidenzaSolaio != "0")
        return AssertionFailure() << "eccentricità \"" << applicato()->Ecc << "\", incidenza \""
                                  << applicato()->IncidenzaSolaio << "\"";
    return FileDanneggiato(prova, ".muc2008", ": 2 campi illeggibili");
}

// Both, one project after the other.
AssertionResult CampiInLettere(RegoleDelManuale& prova)
{
    const AssertionResult solaio = SolaioInLettere(prova);
    return solaio ? CaricoInLettere(prova) : solaio;
}

// A second material of the name of the sample house's first, with another fk, saved and opened
// again: the first is kept, the second left out.
AssertionResult MaterialeRipetuto(RegoleDelManuale& prova)
{
    std::string nome;
    float fk = 0;
    int32_t quanti = 0;
    if (!prova.EsempioModificatoERiaperto([&] {
            Cmateriali& materiali = *globals::MaterialiEdificio;
            Cmateriale secondo = *materiali.Item(1);
            nome = secondo.descr;
            fk = secondo.fk;
            quanti = materiali.Count();
            secondo.fk = fk + 1;
            materials::AggiungiMateriale(materiali, secondo);
        }))
        return AssertionFailure() << "progetto non salvato o non riaperto";
    const Cmateriali& materiali = *globals::MaterialiEdificio;
    if (materiali.Count() != quanti || materiali.Item(1)->fk != fk)
        return AssertionFailure() << materiali.Count() << " materiali, il primo con fk = " << materiali.Item(1)->fk;
    return FileDanneggiato(prova, ".ma1",
                           ": record escluso perché ripete il nome \"" + nome + "\" di un record precedente");
}

// "Genera DXF" on the sample house as saved, the store of the viewer's placement gone: the box
// tells the failure, and the project counts as changed.
AssertionResult ErroreDiUnPulsante(RegoleDelManuale& prova)
{
    if (!prova.EsempioModificatoERiaperto([] {}))
        return AssertionFailure() << "progetto non salvato o non riaperto";
    if (globals::Required(globals::StatoModello).Variato)
        return AssertionFailure() << "progetto modificato già all'apertura";
    plans::FrmCarpenterie carpenterie;
    carpenterie.Lista().setCurrentItem(carpenterie.Lista().topLevelItem(0));
    std::string errore;
    {
        platform::Services senzaImpostazioni = platform::CurrentServices();
        senzaImpostazioni.settings = nullptr;
        const platform::ServicesGuard guardia(senzaImpostazioni);
        try {
            platform::SettingsService();
        } catch (const platform::PlatformError& e) {
            errore = e.what();
        }
        carpenterie.findChild<QPushButton*>("CmdGeneraDxf")->click();
    }
    if (prova.Messaggi().empty() || prova.Messaggi().back() != errore)
        return AssertionFailure() << "nessun riquadro con \"" << errore << "\"";
    if (!prova.ChiedeDiRegistrare())
        return AssertionFailure() << "Nuovo non chiede di registrare";
    return AssertionSuccess();
}

// A status bar narrower than its texts: the panels side by side within it, the longest text
// shortened with "…" and whole in its tool tip, the shorter ones whole.
AssertionResult CaselleStrette(RegoleDelManuale&)
{
    const std::vector<std::string> testi = {"Quota n°2 (600 cm)", "Mattoni pieni fbk 20 con malta di calce idraulica M10",
                                            "Calcolo eseguito"};
    QStatusBar barra;
    platform::qt::QtStatusBar pannelli(barra, {{testi[0], 265}, {testi[1], 265}, {testi[2], 212}});
    barra.setSizeGripEnabled(false);
    barra.resize(420, 30);
    barra.show();
    QApplication::processEvents();
    QList<QLabel*> caselle = barra.findChildren<QLabel*>();
    std::sort(caselle.begin(), caselle.end(), [&barra](QLabel* a, QLabel* b) {
        return a->mapTo(&barra, QPoint()).x() < b->mapTo(&barra, QPoint()).x();
    });
    if (caselle.size() != static_cast<qsizetype>(testi.size()))
        return AssertionFailure() << caselle.size() << " caselle";
    for (int i = 0; i < caselle.size(); ++i) {
        const QRect posto(caselle[i]->mapTo(&barra, QPoint()), caselle[i]->size());
        if (!barra.rect().contains(posto) ||
            (i > 0 && posto.left() <= caselle[i - 1]->mapTo(&barra, QPoint()).x() + caselle[i - 1]->width() - 1))
            return AssertionFailure() << "la casella " << i + 1 << " esce dalla barra o copre la precedente";
        const std::string mostrato = caselle[i]->text().toStdString();
        const std::string& testo = testi[static_cast<std::size_t>(i)];
        const bool accorciata = i == 1;
        if (accorciata != (mostrato != testo) ||
            (accorciata && (!caselle[i]->text().endsWith(QStringLiteral("…")) ||
                            caselle[i]->toolTip().toStdString() != testo)))
            return AssertionFailure() << "la casella " << i + 1 << " mostra \"" << mostrato << "\", suggerimento \""
                                      << caselle[i]->toolTip().toStdString() << "\"";
    }
    return AssertionSuccess();
}

const FraseDelManuale Regole[] = {
    {"Errore di un pulsante", "1.3",
     "Un errore che interrompe un comando, un pulsante o un doppio clic non chiude il programma: un riquadro ne "
     "riporta il messaggio, e il progetto resta come l'errore lo ha lasciato, contato fra le modifiche non salvate.",
     ErroreDiUnPulsante},
    {"Caselle della barra di stato in poco spazio", "1.2",
     "se neppure i testi ci stanno, si accorcia il testo più lungo, che finisce con \"…\", e il testo intero "
     "compare fermando il mouse sulla casella.",
     CaselleStrette},
    {"Nota della verifica dei setti", "1.6", "tace qualche colonna (come Nd in \"Verifica Sisma Statico Lineare\")",
     NotaSenzaNd},
    {"Nota della fondazione sismica", "1.6",
     "La nota della tabella \"Tensione in fondazione\" sismica, quella dei setti, descrive anche le colonne "
     "\"Maschio\" e \"Comb\", che la tabella non ha (ha invece la colonna \"Setto\"), e di Sigmat = 0 dice solo che "
     "indica un diagramma di trazione per il terreno",
     NotaDellaFondazioneSismica},
    {"Modifiche da registrare", "1.3",
     "È una modifica ogni cosa diversa da come la si era trovata che una finestra lascia nei dati che il progetto "
     "salva, comunque la si chiuda: anche un materiale nuovo, il materiale attivo, il colore di un piano, lo "
     "spessore attivo, i parametri di fondazione o il comune dei dati generali. Non lo sono la visibilità dei piani "
     "e la vista, che il progetto non salva.",
     OgniModificaSalvata},
    {"Annulla delle quote", "3.1",
     "Annulla chiude la finestra lasciando cadere soltanto le righe aggiunte o cambiate con Nuova e Modifica: il "
     "piano reso attivo e i piani eliminati restano come sono",
     AnnullaDelleQuote},
    {"Quota Attiva su una riga nuova", "3.1",
     "Se però il piano reso attivo è una riga aggiunta con Nuova, che il modello non ha ancora, cade con la sua "
     "riga: il progetto resta senza quota attiva, e la barra di stato lo dice.",
     AttivaSuUnaRigaNuova},
    {"Piano attivo all'uscita dalle quote", "3.1",
     "Comunque si chiuda la finestra, la barra di stato nomina poi il piano attivo come l'elenco \"Quota Attiva\" "
     "della barra dei comandi, con la quota che il piano ha nel modello; e un piano attivo diverso da quello che "
     "c'era all'apertura è una modifica del progetto, che Nuovo e Apri propongono di registrare.",
     PianoAttivoAllUscita},
    {"Colore e visibilità di un piano", "3.1",
     "Lo è anche un piano che esce dalla finestra con un altro colore; la visibilità no, perché il progetto non la "
     "salva: ogni piano si riapre visibile.",
     ColoreEVisibilitaDiUnPiano},
    {"Elimina del piano attivo", "3.1",
     "Sul piano attivo Elimina non toglie nulla: avverte \"La Quota selezionata è una Quota Attiva.\" e lascia il "
     "progetto senza quota attiva; un secondo Elimina lo toglie.",
     EliminaDelPianoAttivo},
    {"Spessore del solaio e cordolo negativi", "3.1",
     "La finestra non accetta uno spessore del solaio o un peso specifico del cordolo negativi. Un progetto il cui "
     "file li porta (scritto a mano o da un altro programma) non si calcola: ogni esecuzione, le carpenterie e le "
     "mappe dei risultati si fermano con la finestra \"Verifica input\", che nomina il valore e nella riga sotto il "
     "piano (\"Quota n\"), senza scrivere nulla",
     QuotaNegativa},
    {"Spessore del solaio in lettere", "3.1",
     "Uno spessore del solaio che nel file non è un numero si legge 0 e l'apertura nomina il file delle quote come "
     "danneggiato (sezione 10.4)",
     SolaioInLettere},
    {"Spessore del solaio vuoto", "3.1", "uno spessore vuoto si legge 0 anch'esso, ma senza alcun avviso.",
     SolaioVuoto},
    {"Coordinate dei nodi oltre il limite", "3.2",
     "Le finestre dei nodi accettano coordinate fino a 1000000000 cm in valore assoluto: un nodo di un pannello che "
     "nel file di progetto va oltre ferma ogni esecuzione, le carpenterie e le mappe con la finestra \"Verifica "
     "input\", che nomina il nodo, la coordinata e il pannello.",
     NodoOltreIlLimite},
    {"Coordinate appena oltre il limite", "3.2",
     "Le coordinate sono numeri in precisione singola: un numero appena oltre il limite, come 1000000001, vale "
     "1000000000 (1E+09) ed è accettato come tale, mentre 1000000100 vale già di più ed è rifiutato.",
     NodoAppenaOltreIlLimite},
    {"Distanza minima dei nodi", "3.2",
     "La casella \"Distanza minima nodi\" del riquadro Visualizza prende un numero di centimetri sopra 0 e fino a "
     "32767, arrotondato all'intero (un mezzo centimetro va al pari più vicino): 0 e la casella vuota lasciano la "
     "distanza com'era, un numero negativo o oltre 32767 fa la casella rossa e non cambia nulla.",
     CasellaDistanzaMinima},
    {"Nodo lontano e maschio troppo lungo", "3.2",
     "Un nodo lontano dagli altri (40000 scritto al posto di 4000) può però dare un maschio più lungo di quanto il "
     "calcolo ammette (sezione 3.4).",
     MaschioOltreIlLimite},
    {"Lunghezza nel riepilogo dei pannelli", "3.3",
     "la colonna \"L (cm)\" è la lunghezza del pannello, da nodo a nodo, non la distanza L dell'apertura",
     LunghezzaNelRiepilogo},
    {"Spunta di Bucatura tolta", "3.3",
     "che parla di inserire una bucatura con posizione e dimensioni di default anche quando la spunta si toglie: lì "
     "OK toglie l'apertura e ne rimette a 0 la distanza, la larghezza e le altezze.",
     SpuntaTolta},
    {"Spunta di Bucatura su un pannello corto", "3.3",
     "La spunta messa dà al pannello un'apertura di default, di 100 cm in ogni misura, e su un pannello più corto "
     "di 230 cm è rifiutata con \"Attenzione la bucatura è esterna al pannello.\"",
     SpuntaSuPannelliCorti},
    {"Copia Pannelli saltata", "3.3",
     "Una copia che sarebbe un secondo muro su un pannello del piano (sezione 3.5), o che avrebbe i due estremi in "
     "un punto solo, non si fa e non lascia nodi; finita la copia, la finestra \"Verifica input\" dice quante "
     "copie sono state saltate e nomina il pannello su cui cadeva la prima.",
     CopiaSaltata},
    {"Copia di un intero piano", "3.3",
     "Le aperture passano alle copie solo se è spuntata la casella \"Copia anche le bucature\", che all'apertura "
     "della finestra non lo è: senza la spunta le copie sono pannelli pieni. I carichi e i disassamenti non si "
     "copiano: ogni copia nasce senza carichi e con dX = 0",
     CopiaDelPiano},
    {"Due pannelli fra gli stessi nodi", "3.5",
     "Un file di progetto con due pannelli di un piano fra gli stessi due nodi (scritto da un altro programma, per "
     "esempio) non si calcola: ogni esecuzione toglie i risultati del calcolo precedente e si ferma con la finestra "
     "\"Verifica input\", che dice \"Due pannelli della stessa quota uniscono gli stessi due nodi: pannelli a e b "
     "(nodi x e y). Eliminare uno dei due pannelli.\" e nella riga sotto \"Quota n\", senza scrivere nulla. La "
     "stessa finestra ferma le carpenterie e, finché il progetto ha i risultati di un calcolo fatto prima, le mappe "
     "dei risultati.",
     DuePannelliFraGliStessiNodi},
    {"Pannello sugli stessi punti", "3.5",
     "Lo stesso vale per un pannello fra due nodi diversi che stanno negli stessi due punti di un pannello del "
     "piano, come quelli che Inserisci Nodo accetta uno sopra l'altro quando la distanza minima dei nodi è 0 (la "
     "casella non prende 0, ma un numero sopra 0 e fino a 0.5, che arrotondato dà 0): la vista mostrerebbe un muro "
     "solo e il calcolo ne conterebbe due.",
     PannelloSugliStessiPunti},
    {"Due pannelli sugli stessi punti", "3.5",
     "Se i due pannelli stanno negli stessi due punti fra nodi diversi, la finestra dice invece \"Due pannelli della "
     "stessa quota hanno gli estremi negli stessi due punti: pannelli a e b (nodi x e y, z e w). Eliminare uno dei "
     "due pannelli.\", con i nodi di ciascuno.",
     DuePannelliSugliStessiPunti},
    {"Estremi a meno di mezzo centimetro", "3.5",
     "Due estremi a meno di 0.5 cm l'uno dall'altro, in pianta e in linea retta, stanno nello stesso punto: così anche "
     "un nodo che Ruota Nodi (che non controlla le coincidenze) o Sposta Nodi porta su un altro a meno di un "
     "arrotondamento. Pannello (Input Numerico) rifiuta un pannello fra due nodi diversi a meno di 0.5 cm l'uno "
     "dall'altro, come rifiuta un pannello da un nodo a sé stesso.",
     NodoRuotatoSuUnAltro},
    {"Pannello sovrapposto", "3.5",
     "I tre strumenti rifiutano un tale pannello con un messaggio che nomina il pannello su cui cadrebbe, da "
     "cancellare prima (\"Il pannello si sovrappone per un tratto al pannello a (nodi x e y) della stessa quota. Per "
     "dividere o sostituire quel pannello eliminarlo prima.\"), e Copia Pannelli lo salta.",
     PannelloSovrapposto},
    {"Pannelli che si toccano in un punto", "3.5",
     "I pannelli che si toccano in un punto restano come sono: un angolo, un pannello a T su un nodo, un muro che "
     "prosegue sulla sua retta con un altro pannello, due pannelli della stessa retta con un vuoto fra loro.",
     PannelliCheSiToccanoInUnPunto},
    {"Muro storto", "3.5",
     "Un muro storto, con un estremo a 0.5 cm o più dalla retta dell'altro, non è riconosciuto come un secondo muro "
     "sul primo: il programma lo calcola come un muro a sé, e va cercato a vista.",
     MuroStorto},
    {"Due pannelli sovrapposti", "3.5",
     "Se si sovrappongono per un tratto, dice \"Due pannelli della stessa quota si sovrappongono per un tratto: "
     "pannelli a e b (nodi x e y, z e w). Eliminare uno dei due pannelli.\"",
     DuePannelliSovrapposti},
    {"Maschio oltre 32767 cm", "3.4",
     "Il calcolo tiene la lunghezza di un maschio in centimetri interi, fino a 32767 cm; un maschio lungo esattamente "
     "32767 cm si calcola. Un pannello che darebbe un maschio più lungo, arrotondato al centimetro (un mezzo "
     "centimetro va al pari più vicino), ferma ogni esecuzione, le carpenterie e le mappe con la finestra \"Verifica "
     "input\", che dice \"Maschio di lunghezza oltre 32767 cm:\", la lunghezza, i due nodi del pannello e \"Correggere "
     "le coordinate dei nodi.\", e nella riga sotto la quota, il pannello e il maschio, senza scrivere nulla.",
     MaschioOltreIlLimite},
    {"Magrone di Copia Intero Piano", "3.6",
     "Copia Intero Piano verso il piano 1 non usa la larghezza attiva: dà a ogni copia un magrone largo quanto il "
     "suo spessore.",
     MagroneDellaCopia},
    {"Valore negativo di un materiale", "4.1",
     "La finestra \"Materiale\" non accetta un numero negativo: se il file di progetto ne porta uno in uno di questi "
     "valori di un materiale usato dai pannelli, ogni esecuzione, le carpenterie e le mappe si fermano con la "
     "finestra \"Verifica input\", che nomina il materiale e il valore (\"Valore negativo nel materiale ...\").",
     MaterialeNegativo},
    {"Gamma Rd negativo sotto le norme 2008", "4.1",
     "Con le norme 2008 le caselle γR,d della finestra \"Materiale\" sono grigie: se una muratura nuova ne porta "
     "uno negativo, Modifica apre la sua casella segnata in rosso, e lo si corregge (0, come per i materiali nuovi "
     "del 2008) prima di Modifica Materiale",
     GammaRdNegativo},
    {"Gamma Rd negativo di una muratura esistente", "4.1",
     "una muratura esistente non ha γR,d, e Modifica Materiale lo riporta a 0.", GammaRdNegativoEsistente},
    {"Materiale ripetuto", "4.1",
     "Un file dei materiali con due materiali della stessa descrizione si apre con il primo: il secondo è escluso e "
     "l'apertura nomina il file come danneggiato (sezione 10.4).",
     MaterialeRipetuto},
    {"Annulla dopo Modifica dei materiali", "4.1",
     "Modifica però conferma l'elenco così com'è prima di aprire l'editor: un Annulla che viene dopo lascia cadere "
     "solo quello che si è fatto da allora.",
     AnnullaDopoModifica},
    {"Materiale usato cambiato", "4.1",
     "Se un materiale usato dai pannelli esce dalla finestra con un valore o un nome diverso da quello che aveva "
     "all'apertura, il calcolo non è più valido (sezione 1.2); ogni altra differenza è una modifica del progetto, "
     "che Nuovo e Apri propongono di registrare.",
     MaterialeUsatoCambiato},
    {"Carico assegnato in lettere", "5.5",
     "Il file dei carichi assegnati ai pannelli tiene il segno dell'eccentricità e l'incidenza di ogni carico come "
     "testo. Un testo che lì non è un numero (scritto a mano o da un altro programma) si legge dalla sua parte "
     "iniziale, 0 se non comincia con un numero (\"1,5\" vale 1, \"duecento\" vale 0), e l'apertura nomina il file "
     "come danneggiato (sezione 10.4)",
     CaricoInLettere},
    {"Incidenza non valida", "5.5",
     "Un progetto il cui file porta un'altra incidenza (0 e un testo vuoto compresi) non si calcola: ogni esecuzione "
     "e le mappe si fermano con la finestra \"Verifica input\", che nomina il carico, il caso e l'incidenza, quanti "
     "pannelli portano un'incidenza non valida di quel carico e nella riga sotto il piano e il primo di essi, senza "
     "scrivere nulla; le carpenterie, che non leggono i carichi, si "
     "disegnano. In \"Modifica o Elimina Carico\" la riga di un solaio mostra la sua incidenza qualunque sia, 0 "
     "compreso, e la si corregge con Modifica; Chiudi non riscrive un'incidenza di un solaio non maggiore di 0",
     IncidenzaNulla},
    {"Coefficienti delle masse negativi", "6.5",
     "Ogni casella deve contenere un numero non negativo: una casella non valida diventa rossa e la conferma non "
     "registra nulla. Se il file di progetto porta un coefficiente negativo, ogni esecuzione sismica (l'intero "
     "calcolo di un progetto sismico, lo SLU e lo SLD) si ferma prima di cominciare con la finestra \"Verifica "
     "input\", che nomina la riga, il caso e il valore; l'esecuzione statica, le carpenterie e le mappe, che non "
     "leggono questi coefficienti, non si fermano.",
     MassaNegativa},
    {"Barra di stato dopo il calcolo", "7.1",
     "La barra di stato non cambia finché la finestra resta aperta: mostra \"Calcolo eseguito\" quando la si chiude "
     "con Esci.",
     BarraDopoIlCalcolo},
    {"Risultato non finito", "7.1",
     "la finestra \"Elaborazione interrotta\" nomina il passo, dice \"Risultato non finito\" e nell'ultima riga dove "
     "il passo lo ha incontrato, la quota con il setto o con il pannello e il maschio; il calcolo non è segnato come "
     "valido.",
     RisultatoNonFinito},
    {"Disassamento del muro superiore", "7.2", "d1 = dX del pannello superiore - dX di questo pannello, in cm",
     DisassamentoD1},
    {"Due pannelli fra gli stessi nodi nelle regole", "7.9",
     "Anche due pannelli dello stesso piano fra gli stessi due nodi fermano ogni esecuzione con la finestra "
     "\"Verifica input\", senza scrivere nulla, e così le carpenterie (sezione 3.5).",
     DuePannelliFraGliStessiNodi},
    {"Due pannelli sugli stessi punti nelle regole", "7.9",
     "Li fermano anche due pannelli dello stesso piano fra nodi diversi che stanno negli stessi due punti, che il "
     "calcolo conterebbe come due muri dove la vista ne mostra uno.",
     DuePannelliSugliStessiPunti},
    {"Due pannelli sovrapposti nelle regole", "7.9",
     "Li fermano anche due pannelli dello stesso piano che si sovrappongono per un tratto, come le due metà di un "
     "muro disegnate accanto al muro intero (sezione 3.5).",
     DuePannelliSovrapposti},
    {"Pianta che non si ricava", "9.2",
     "ogni altro guasto della derivazione, per esempio un nodo con la chiave 32767 quando le aperture chiedono nodi "
     "ausiliari con le chiavi che seguono, con la finestra \"Impossibile creare il disegno:\" e la causa (qui \"Nessuna "
     "chiave libera per i nodi ausiliari dell'apertura:\", il nodo e nella riga sotto il piano e il pannello; lo stesso "
     "guasto interrompe il calcolo e le mappe con lo stesso testo); in entrambi i casi non si scrive nessun file e il "
     "progetto resta com'era.",
     PiantaSenzaChiaviLibere},
    {"Record con un nome ripetuto", "10.4",
     "quali record sono esclusi perché ripetono il nome di uno precedente (un secondo materiale con la stessa "
     "descrizione)",
     MaterialeRipetuto},
    {"Campi che non si leggono", "10.4",
     "quanti campi non si leggono (anche uno spessore del solaio che non è un numero, letto come 0, o il segno "
     "dell'eccentricità o l'incidenza di un carico assegnato a un pannello che non è un numero)",
     CampiInLettere},
    {"Aggiorna vista", "11.5",
     "li ridisegna dopo ogni Inserisci solo se è spuntata la casella \"Aggiorna vista\"", AggiornaVista},
    {"Muri lungo x non verificati", "11.9",
     "come per i setti degli altri tre muri del piano 2 lungo x, che hanno le stesse finestre",
     MuriLungoXNonVerificati},
    {"Rimedi che non bastano", "11.9", "Qui non basta restringere la finestra né ispessire il solo pannello 8",
     RimediCheNonBastano},
    {"Muri lungo x ispessiti", "11.9",
     "con i pannelli 8, 9, 11 e 12 da 40 cm (li si seleziona, si scrive 40 nella riga \"Spessore:\" del riquadro "
     "\"Pannelli\" e si conferma con OK) il setto 1 del pannello 8 ha Mx = 4233 contro Mrd = 4624",
     MuriLungoXIspessiti},
    {"Pannelli delle relazioni", "11.11",
     "La riga con \"Pan.\" 1 e \"Quota\" 2 è quindi il pannello 8 delle tabelle (sezione 11.9)",
     PannelliDelleRelazioni},
};

TEST_P(RegoleDelManuale, TheSectionSaysWhatTheProgramDoes)
{
    const FraseDelManuale& regola = GetParam();
    const std::string sezione = manuale::Leggibile(SezioneManuale(regola.sezione));
    EXPECT_NE(sezione.find(regola.frase), std::string::npos) << "la sezione " << regola.sezione << " non dice: "
                                                             << regola.frase;
    EXPECT_TRUE(regola.programma(*this));
}

INSTANTIATE_TEST_SUITE_P(Regole, RegoleDelManuale, ::testing::ValuesIn(Regole), PerNome());

}  // namespace
