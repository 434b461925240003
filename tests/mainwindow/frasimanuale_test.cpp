// The manual's sentences that name what the program shows or writes, against the program. Each
// row gives a section, the texts the section quotes, and where the program shows or writes them:
// a window's title and lines, the question before a window, the boxes of a refusal, the captions
// of a menu, the files a run writes, the reports of the sample house calculated now. The
// program's texts hold every quoted text, and so does the section.
#include "ambiente.h"
#include "applicazione.h"
#include "cartellaprogramma.h"
#include "cartellarisultati.h"
#include "casaduepiani.h"
#include "gesti.h"
#include "manualehtml.h"
#include "nomicasi.h"

#include "calculation/sequenzacalcolo.h"
#include "editing/attributipannelli.h"
#include "editing/formattributi.h"
#include "editing/formnodi.h"
#include "editing/frminspannellonum.h"
#include "editing/proprietapannelli.h"
#include "editing/quotanuova.h"
#include "loads/frmcdc.h"
#include "loads/frmsceglicarico.h"
#include "mainwindow/barrecomandi.h"
#include "mainwindow/benvenuto.h"
#include "mainwindow/chiusura.h"
#include "mainwindow/frmhelp.h"
#include "materials/editormateriale.h"
#include "materials/frmmaterialinuovo.h"
#include "materials/listamateriali.h"
#include "model/nodi.h"
#include "model/quote.h"
#include "model/tipisisma.h"
#include "platform/qt/qtfiledialogs.h"
#include "reports/frmstampa.h"
#include "reports/stampe.h"
#include "textio/files.h"
#include "verticalloads/controllomodello.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class FrasiDelManuale;

struct Frase {
    const char* nome;
    const char* sezione;
    std::vector<std::string> citati;                  // as the section quotes them
    std::string (*programma)(FrasiDelManuale& prova);  // what the program shows or writes there
};

// Blanks collapsed, as a reader reads them.
std::string Compatto(const std::string& testo)
{
    return std::regex_replace(testo, std::regex(R"(\s+)"), " ");
}

void PrintTo(const Frase& frase, std::ostream* os) { *os << frase.nome; }

// The window's title and the texts of its labels and buttons, a line each.
std::string TestiDi(const QWidget& finestra)
{
    QString testi = finestra.windowTitle();
    for (const QLabel* etichetta : finestra.findChildren<QLabel*>())
        testi += QLatin1Char('\n') + etichetta->text();
    for (const QAbstractButton* pulsante : finestra.findChildren<QAbstractButton*>())
        testi += QLatin1Char('\n') + pulsante->text();
    return testi.toStdString();
}

// An RTF report's text without its control words, groups and non-ASCII characters.
std::string TestoDiRtf(const fs::path& file)
{
    std::string testo = textio::ReadFileBytes(file);
    for (const char* controllo : {R"(\\'[0-9a-fA-F]{2})", R"(\\[a-zA-Z]+-?[0-9]* ?)", R"(\\.)", "[{}]"})
        testo = std::regex_replace(testo, std::regex(controllo), "");
    return testo;
}

// The file's name from its first point on: ".Input.rtf" of "casa.Input.rtf".
std::string Finale(const fs::path& file)
{
    const std::string nome = file.filename().string();
    return nome.substr(std::min(nome.find('.'), nome.size()));
}

// The files the damage-limit-state run writes for `verifica`, a line each.
std::string FileDellaVerificaSLD(AnalisiSismica verifica)
{
    std::string file;
    for (const Analisi::Riga& riga : Analisi::RigheEsecuzione(Analisi::Esecuzione::SLD, verifica))
        for (const Analisi::Operazione& operazione : riga.operazioni)
            for (const Analisi::FileRisultato& risultato : operazione.file)
                file += std::string(risultato.suffisso) + "\n";
    return file;
}

class FrasiDelManuale : public Ambiente, public ::testing::WithParamInterface<Frase> {
public:
    FrasiDelManuale() { ApplicazioneDiProva(); }

    std::string Benvenuto() { return TestiDi(mainwindow::Benvenuto("")); }

    // The question at the close, answered Yes, then the title of the save dialog it opens.
    std::string ChiusuraConSalvataggio()
    {
        piattaforma.messageBoxes.Answer(platform::Button::Yes);
        piattaforma.fileDialogs.Cancel();
        avvio::ConfermaChiusura(finestra);
        const auto& chiamate = piattaforma.fileDialogs.Calls();
        if (piattaforma.messageBoxes.Shown().empty() || chiamate.empty())
            return {};
        const auto dialogo =
            platform::qt::CreateFileDialog(chiamate.back().request, platform::qt::FileDialogKind::Save);
        return piattaforma.messageBoxes.Shown().front().text + "\n" + dialogo->windowTitle().toStdString();
    }

    // The windows of a new condition and of the edit of one.
    static std::string CondizioneDiCarico()
    {
        auto elenco = carichi::ElencoCondizioni::DaModello();
        elenco.Aggiungi({"", "SLU fondamentale", {"1.3", "1.5", "0", "0", "0", "0", "0", "0"}, "STU"});
        return TestiDi(FrmCdcNuova(elenco, std::nullopt)) + "\n" + TestiDi(FrmCdcNuova(elenco, 0));
    }

    static std::string Disassamenti() { return TestiDi(editing::FrmDisassamenti()); }

    // A selected panel 800 cm long, "Bucatura" unticked, holding an opening's distance and width:
    // the box of the pane's distance row, the stop of the run's check, the pane's captions, then
    // the box of "Assegna Bucature" given a width of 0.
    std::string RegolaDelleAperture()
    {
        std::string chiave;
        globals::NodiEdificio->Add(0, 0, 0, true, false, "", 0, chiave = "1");
        globals::NodiEdificio->Add(800, 0, 0, true, false, "", 0, chiave = "2");
        globals::QuoteEdificio->Add(300, "SI", true, 0, "20", 20, 25);
        globals::QuoteEdificio->Item(1)->Muro->Add("1", "2", 30, "", false, 200, 0, 120, 210, true, true, 0, 0, 0,
                                                   0, 0, 0);
        editing::ApplicaPannelli(editing::IdDistanzaForo, std::string("150"));
        std::string testi = Analisi::ControllaModelloDisegnato().value_or("");
        for (const platform::DescrizioneRiga& riga : editing::SchedaPannelli().righe)
            testi += "\n" + riga.didascalia;
        editing::AssegnaBucature("200", "0", "110", "150");
        for (const platform::MessageBox& box : piattaforma.messageBoxes.Shown())
            testi += "\n" + box.text;
        return testi;
    }

    // The captions of the menu "?", a line each, and the title of the window of a result table's
    // note.
    static std::string AiutoEAssistenza()
    {
        std::string testi;
        for (const barrecomandi::Barra& menu : barrecomandi::Menu())
            if (menu.Titolo == "?")
                for (const auto& comando : menu.Controlli)
                    testi += comando.Caption + "\n";
        return testi + TestiDi(mainwindow::FrmHelp(""));
    }

    // The boxes of a new storey at the top storey's level of the sample house, then below it.
    std::string QuoteRifiutate()
    {
        CostruisciCasaDuePiani();
        for (const char* livello : {"600", "300"})
            editing::ConfermaQuota({livello, true, true, 0, "20", "25"}, 0);
        std::string testi;
        for (const platform::MessageBox& box : piattaforma.messageBoxes.Shown())
            testi += box.text + "\n";
        return testi;
    }

    // "Inserimento Pannello Singolo" on storey 1 of the sample house.
    static std::string PannelloNumerico()
    {
        CostruisciCasaDuePiani();
        globals::QuotaAttiva = 1;
        return TestiDi(editing::FrmInsPannelloNum({}));
    }

    // "Materiale" for a new masonry as it opens, fbk 45 typed: the notice under fbk.
    std::string AvvisoSottoFbk()
    {
        PreparaCartellaProgramma(piattaforma, Cartella());
        materials::ListaMateriali lista;
        lista.Carica();
        materials::EditorMateriale editor(lista);
        materials::FrmMaterialiNuovo finestra(editor);
        if (!finestra.Prepara())
            return {};
        Scrivi(finestra.Casella(materials::Casella::TxtM5), QStringLiteral("45"));
        const auto* avviso = finestra.findChild<QLabel*>(QStringLiteral("AvvisoFbk"));
        return avviso ? avviso->text().toStdString() : "";
    }

    // The sample house calculated with the linear static analysis, then "Stampe" confirmed as it
    // opens: every report written and handed to the desktop.
    reports::Stampe StampeDellEsempio()
    {
        PreparaCartellaProgramma(piattaforma, Cartella());
        reports::Stampe stampe;
        EXPECT_TRUE(CalcolaEsempio(Cartella() / "esempio", static_cast<int16_t>(AnalisiSismica::StaticaLineare)));
        EXPECT_TRUE(stampe.Ok(reports::SceltaStampe{}));
        return stampe;
    }

    std::string RelazioneDiCalcolo()
    {
        const std::optional<fs::path> relazione = StampeDellEsempio().NomeRelazione;
        return relazione ? TestoDiRtf(*relazione) : "";
    }

    // The input report's text and the ending of its name.
    std::string RelazioneDatiInput()
    {
        const std::optional<fs::path> input = StampeDellEsempio().NomeInput;
        return input ? TestoDiRtf(*input) + "\n" + Finale(*input) : "";
    }

    // The sentence of the "Stampe" window and the endings of the files it opens.
    std::string FinestraStampe()
    {
        StampeDellEsempio();
        std::string testi = TestiDi(FrmStampa());
        for (const std::string& aperto : piattaforma.shell.Opened())
            testi += "\n" + Finale(aperto);
        return testi;
    }
};

const Frase Frasi[] = {
    {"Finestra di benvenuto", "1.1",
     {"BENVENUTI A", "VERIFICA STRUTTURE IN MURATURA", "IN ZONA SISMICA", "Con il metodo degli Stati limite",
      "\"Norme Tecniche per le Costruzioni\" - D.M. 14 Settembre 2005", "A lavoro"},
     [](FrasiDelManuale& p) { return p.Benvenuto(); }},
    {"Salva alla chiusura", "1.3", {"Vuoi salvare la Struttura ?", "Salva come"},
     [](FrasiDelManuale& p) { return p.ChiusuraConSalvataggio(); }},
    {"Menu di aiuto e note delle tabelle", "1.6",
     {"Filmati Tutorial", "Modulo Assistenza", "Verifica Aggiornamento Internet", "Informazioni",
      "Pannello di Controllo", "Manuale PDF", "Note Importanti"},
     [](FrasiDelManuale&) { return FrasiDelManuale::AiutoEAssistenza(); }},
    {"Quote in ordine", "3.1", {"Quota coincidente.", "Impossibile inserire delle Quote intermedie."},
     [](FrasiDelManuale& p) { return p.QuoteRifiutate(); }},
    {"Avviso sotto fbk", "4.2",
     {"La tabella di fk non ha valori per fbk 45 N/mm²: con la malta M2,5 copre fbk da 2 a 30 N/mm²."},
     [](FrasiDelManuale& p) { return p.AvvisoSottoFbk(); }},
    {"Finestra dei disassamenti", "3.3",
     {"Applicazione disassamenti Pannelli",
      "Il valore di dX è positivo se concorde con il sistema locale del pannello"},
     [](FrasiDelManuale&) { return FrasiDelManuale::Disassamenti(); }},
    {"Finestre della condizione di carico", "5.6",
     {"Inserimento Nuova Condizione di carico", "Modifica Condizione di carico Esistente", "COMBINAZIONI STATICHE"},
     [](FrasiDelManuale&) { return FrasiDelManuale::CondizioneDiCarico(); }},
    {"Regola delle aperture", "3.3",
     {"Impossibile assegnare una bucatura di larghezza B = 0 cm: la larghezza deve essere maggiore di 0.",
      "Apertura non disegnata", "nessuno dei pannelli selezionati ha una bucatura", "Bucatura:",
      "Distanza foro da I", "Dim. Base Foro(cm)", "Foratura Pannelli"},
     [](FrasiDelManuale& p) { return p.RegolaDelleAperture(); }},
    {"Verifica SLD statica lineare", "6.7", {".VSisSLD"},
     [](FrasiDelManuale&) { return FileDellaVerificaSLD(AnalisiSismica::StaticaLineare); }},
    {"Verifica SLD modale", "6.7", {".VSisModSLD"},
     [](FrasiDelManuale&) { return FileDellaVerificaSLD(AnalisiSismica::Modale); }},
    {"Relazione di calcolo", "9.1",
     {"Opera", "Comune", "Provincia", "Committente", "Progettista", "1. Normativa di riferimento",
      "D.M. 14 gennaio 2008"},
     [](FrasiDelManuale& p) { return p.RelazioneDiCalcolo(); }},
    {"Nodi dell'esempio", "11.3", {"Inserisci nodi", "Esci senza inserire"},
     [](FrasiDelManuale&) { return TestiDi(editing::frminseriscinodi()); }},
    {"Pannelli dell'esempio", "11.5", {"Inserimento Pannello Singolo", "Esci senza inserire", "Aggiorna vista"},
     [](FrasiDelManuale&) { return FrasiDelManuale::PannelloNumerico(); }},
    {"Carichi dell'esempio", "11.6", {"Scelta carico da assegnare", "Esci senza Assegnare"},
     [](FrasiDelManuale&) { return TestiDi(FrmScegliCarico()); }},
    {"Fattore di struttura dell'esempio", "11.7", {"Fattore di struttura q = 3.6", ".Input.rtf"},
     [](FrasiDelManuale& p) { return p.RelazioneDatiInput(); }},
    {"Relazioni dell'esempio", "11.11",
     {"I file di stampa ha estensione .Stampa", ".Relazione.rtf", ".Input.rtf", ".VerStatica.rtf",
      ".VerSismicaSLU.rtf", ".VerSismicaSLD.rtf"},
     [](FrasiDelManuale& p) { return p.FinestraStampe(); }},
};

TEST_P(FrasiDelManuale, TheSectionQuotesWhatTheProgramShowsThere)
{
    const Frase& frase = GetParam();
    const std::string sezione = TestoManuale(SezioneManuale(frase.sezione));
    ASSERT_FALSE(sezione.empty()) << "nessuna sezione " << frase.sezione;
    const std::string programma = Compatto(frase.programma(*this));
    for (const std::string& citato : frase.citati) {
        EXPECT_NE(programma.find(citato), std::string::npos) << "il programma non scrive \"" << citato << "\"";
        EXPECT_NE(sezione.find(citato), std::string::npos)
            << "la sezione " << frase.sezione << " non dice \"" << citato << "\"";
    }
    EliminaFinestreChiuse();
}

INSTANTIATE_TEST_SUITE_P(Frasi, FrasiDelManuale, ::testing::ValuesIn(Frasi), PerNome());

}  // namespace
