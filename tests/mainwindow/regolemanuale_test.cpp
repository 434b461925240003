// The manual's sentences on what the program does that no text of a window shows, against the
// program. Each row gives a section, the sentence as a reader reads it there, and what the
// program does on the sample house that makes it true.
#include "ambiente.h"
#include "applicazione.h"
#include "cartellaprogramma.h"
#include "cartellarisultati.h"
#include "casaduepiani.h"
#include "manualehtml.h"
#include "manualemarcato.h"
#include "nomicasi.h"
#include "schermofinto.h"

#include "editing/copiepannelli.h"
#include "editing/frminspannellonum.h"
#include "mainwindow/comandifile.h"
#include "mainwindow/idcomandi.h"
#include "mainwindow/princ.h"
#include "model/cdcmaschi.h"
#include "model/globals.h"
#include "model/maschi.h"
#include "model/pannelli.h"
#include "model/quote.h"
#include "model/tipisisma.h"
#include "platform/pannellistato.h"
#include "platform/qt/qtstatusbar.h"
#include "reports/stampe.h"
#include "results/tabelle.h"
#include "textio/files.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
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

    // The program's folder in the scratch folder, with the shipped data.
    void ConDatiSpediti() { PreparaCartellaProgramma(piattaforma, Cartella()); }
    // The sample house copied into the scratch folder; its .mur path.
    std::string CopiaEsempio() const { return Esempio(); }
    // The sample house calculated in the scratch folder with the linear static analysis, after
    // `modifica`.
    bool Calcolata(const std::function<void()>& modifica = {})
    {
        ConDatiSpediti();
        return CalcolaEsempio(Cartella() / "esempio", static_cast<int16_t>(AnalisiSismica::StaticaLineare), modifica);
    }
};

// The note of a result table of the sample house: "Verifica Sisma Statico Lineare" has the
// column Nd, its note says nothing of it.
AssertionResult NotaSenzaNd(RegoleDelManuale& prova)
{
    if (!prova.Calcolata())
        return AssertionFailure() << "calcolo non riuscito";
    const risultati::Tabella tabella = risultati::CreaTabella(risultati::FinestraTabella::VerSismaStatico);
    if (tabella.titolo != "Verifica Sisma Statico Lineare" || !tabella.nota)
        return AssertionFailure() << "tabella \"" << tabella.titolo << "\" senza nota";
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
    for (const char* fin : {"3", "4"}) {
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

const FraseDelManuale Regole[] = {
    {"Nota della verifica dei setti", "1.6", "tace qualche colonna (come Nd in \"Verifica Sisma Statico Lineare\")",
     NotaSenzaNd},
    {"Magrone di Copia Intero Piano", "3.6",
     "Copia Intero Piano verso il piano 1 non usa la larghezza attiva: dà a ogni copia un magrone largo quanto il "
     "suo spessore.",
     MagroneDellaCopia},
    {"Barra di stato dopo il calcolo", "7.1",
     "La barra di stato non cambia finché la finestra resta aperta: mostra \"Calcolo eseguito\" quando la si chiude "
     "con Esci.",
     BarraDopoIlCalcolo},
    {"Disassamento del muro superiore", "7.2", "d1 = dX del pannello superiore - dX di questo pannello, in cm",
     DisassamentoD1},
    {"Aggiorna vista", "11.5",
     "li ridisegna dopo ogni Inserisci solo se è spuntata la casella \"Aggiorna vista\"", AggiornaVista},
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
