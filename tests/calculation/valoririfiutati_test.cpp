// Hand edits of the sample house's files that carry a value its windows refuse, or a text the
// reading cannot take for what it should be. Each row is one edit and the box it must meet:
// - at the run: the static run, the sequence, the plans and the maps stop with the box
//   "Verifica input" naming the storey, the material, the node, the load, the coefficient or the
//   analysis kind and the value; where a path does not read the value, or meets another box first, the row says
//   what that path meets instead;
// - at the opening: the reading names the file as damaged; a run then computes what was read
//   and, the project being damaged, keeps it unsaved on the default answer;
// - in the sequence: a value the run cannot compute with stops it at the step that meets it, and
//   the plans, which compute nothing from it, are drawn;
// - in the plans: the derivation fails on the copy the plans work on, and nothing is drawn.
// Either way no run that stops leaves a `.cal`. A row that meets no box runs, draws and maps.
#include "ambientecalcolo.h"

#include "calculation/finestracalcolo.h"
#include "model/globals.h"
#include "model/gestione.h"
#include "nomicasi.h"
#include "plans/generapianta.h"
#include "results/caricamappa.h"
#include "textio/files.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Analisi::Esecuzione;

enum class Quando { AllEsecuzione, AllApertura, NellaSequenza, NellaPianta, Mai };

// The opening of the edited project, and the paths that meet the edited value.
enum class Via { Apertura, Statica, Sequenza, Pianta, Mappa };

// What a path meets: the box it stops on, or, where it goes on (the opening, a run to its .cal,
// the plan to its file, the map to its colours), the box it shows on the way, if any.
struct Percorso {
    bool prosegue = false;
    std::optional<platform::MessageBox> finestra;
};

const Percorso Prosegue{true, std::nullopt};

platform::MessageBox VerificaInput(const std::string& testo)
{
    return {testo, platform::ButtonSet::Ok, platform::Icon::Critical, "Verifica input"};
}

Percorso Ferma(const std::string& testo) { return {false, VerificaInput(testo)}; }

struct Eccezione {
    Via via;
    Percorso percorso;
};

struct ModificaFile {
    const char* nome;
    const char* suffisso;
    std::string prima;  // a text of the file, replaced once
    std::string dopo;   // appended to the file when `prima` is empty
    Quando quando;
    std::string testo;  // of the box; at the opening, after the path of the file
    // The paths that do not stop with `testo`, each with what it meets; the opening shows no box
    // unless it is one of them.
    std::vector<Eccezione> eccezioni{};
};

void PrintTo(const ModificaFile& caso, std::ostream* os) { *os << caso.nome; }

const std::string Mattoni = "\"Mattoni pieni fbk 20 - M10\",\"Laterizio\"";
const std::string RigaMattoni = "1,1.35,1,8,0.3,18,8000,3200,2,0,0,1.9,4,";
const std::string RigaBlocchi = "1,1.35,1,4.7,0.2,13,4700,1880,2.5,0,0,1.12,1.88,";
const std::string CorreggiQuota = " La finestra \"Modifica della Quota Esistente\" non lo accetta: correggerlo con "
                                  "\"Modifica\" nella finestra \"Gestione QUOTE della struttura\".\r\nQuota ";
const std::string CorreggiMateriale = ". La finestra \"Materiale\" non lo accetta: correggere il materiale dalla "
                                      "finestra Materiali";
// The rows of the mass coefficients in the .sis, SLD then SLU, and the line after them.
const std::string RigheMasse = "1,0.3,0,0,0,0,0,0\r\n1,0.3,0,0,0,0,0,0\r\n1,50";

std::string ValoreMateriale(const std::string& materiale, const std::string& valore)
{
    return "Valore negativo nel materiale \"" + materiale + "\": " + valore + CorreggiMateriale + ".";
}

// Node 3 moves along X: the second pier of panel 2, from its opening's end at X = 810 cm (500 +
// 190 + 120) to node 3, takes the rest.
const std::string Nodo3 = "1000,0,0,\"3\"";
std::string Nodo3A(const std::string& X) { return X + ",0,0,\"3\""; }
std::string MaschioOltre(const std::string& lunghezza)
{
    return "Maschio di lunghezza oltre 32767 cm: " + lunghezza + " cm, nel pannello dal nodo 2 al nodo 3. Correggere "
           "le coordinate dei nodi.\r\nQuota 1  IDPannello 2  Maschio 2";
}

// The walls' resisting moment of a stress beyond any strength: -inf.
std::string NonFinitoNeiSetti(const std::string& posizione)
{
    return "Il calcolo si è interrotto nella fase \"creazione spaziale dei setti\".\r\nRisultato non finito (-inf): un "
           "dato del progetto è troppo grande per il calcolo. Controllare i pesi specifici, le incidenze dei solai e i "
           "carichi.\r\n" + posizione;
}

std::string ValoreMattoni(const std::string& valore)
{
    return ValoreMateriale("Mattoni pieni fbk 20 - M10", valore);
}

const std::string UnicoPannello =
    " Il pannello nella riga sotto è l'unico con un'incidenza non valida di questo carico.\r\n";

std::string IncidenzaSolaio(const std::string& valore, const std::string& carico = "Solaio latero-cemento, permanente",
                            const std::string& caso = "A", const std::string& posizione = "Quota 1  IDPannello 3")
{
    return "Incidenza solaio non valida nel carico \"" + carico + "\" (caso " + caso + "): " + valore +
           " cm, non maggiore di 0. La finestra \"Scelta carico da assegnare\" non la accetta: correggerla con "
           "\"Modifica o Azzera Carichi ai Pannelli\", con il pannello selezionato." + UnicoPannello + posizione;
}

std::string IncidenzaNonSolaio(const std::string& carico, const std::string& valore, const std::string& pannelli)
{
    return "Incidenza non valida nel carico \"" + carico + "\" (caso A), che non è un solaio: " + valore +
           ", diversa da 1. Le finestre dei carichi danno 1 a ogni carico che non è un solaio, perché l'incidenza "
           "moltiplica ogni carico: la riporta a 1 \"Chiudi\" in \"Modifica o Azzera Carichi ai Pannelli\", con il "
           "pannello selezionato." + pannelli;
}

// The base loads of the sample, as the .cc2008 holds them.
const std::string SolaioPermanente = "\"Solaio latero-cemento, permanente\",3,-520,0,-520,1,";
const std::string Tramezzi = "\"Tramezzi\",0,";
const std::string CorreggiBase = "\"Modifica\", \"Ok\" e \"Chiudi\" in \"Definisci Carichi Base\".\r\nQuota 1  IDPannello ";

std::string TipoCarico(const std::string& carico, const std::string& tipo, const std::string& pannello)
{
    return "Tipo non valido nel carico \"" + carico + "\": " + tipo +
           ". La finestra del carico base dà i tipi da 0 a 3: sceglierne uno con " + CorreggiBase + pannello;
}

std::string ValoreSolaio(const std::string& valore)
{
    return "Valore non valido nel carico \"Solaio latero-cemento, permanente\", un solaio: " + valore +
           ". La finestra del carico base scrive p2 = 0 e p4 = 1 in ogni solaio: li riscrivono " + CorreggiBase + "3";
}

// The first line of the .sis opens with the analysis kind, 1 in the sample.
const std::string PrimaRigaSisma = "1,1,1,0,2,0,0,1,0,3.6";
std::string TipoDiVerifica(const std::string& tipo)
{
    return "Tipo di verifica non valido: " + tipo + ". La finestra \"Parametri sismici\" dà 0, 1 o 2 (analisi "
           "statica, sismica statica lineare, sismica dinamica modale): sceglierlo nella sua pagina \"Sisma\".";
}

std::string CoefficienteMassa(const std::string& riga, const std::string& valore)
{
    return "Coefficiente negativo in \"Masse nello spettro " + riga + "\": " + valore +
           ". La finestra \"Parametri sismici\" non lo accetta: correggerlo nella sua pagina \"Masse Associate\".";
}

// The mass coefficients are read by the seismic runs alone.
const std::vector<Eccezione> SoloIlSisma{{Via::Statica, Prosegue}, {Via::Pianta, Prosegue}, {Via::Mappa, Prosegue}};
// The plans draw the panels, whatever loads they carry.
const std::vector<Eccezione> NonNellaPianta{{Via::Pianta, Prosegue}};
// The analysis kind is read by the runs alone.
const std::vector<Eccezione> SoloLeEsecuzioni{{Via::Pianta, Prosegue}, {Via::Mappa, Prosegue}};

const std::string FdMattoni = "Impossibile eseguire il calcolo: la resistenza di progetto agli SLU (fd) non è "
                              "positiva per i materiali:\r\nMattoni pieni fbk 20 - M10\r\nCorreggere i materiali "
                              "dalla finestra Materiali.";
const std::string NodoMancante = "Nodo di estremità del pannello inesistente: 4\r\nQuota 1  IDPannello 3";

// The reading's box naming `file` damaged, with `coda` after its path.
platform::MessageBox Danno(const std::filesystem::path& file, const std::string& coda)
{
    return {"Il progetto non è stato letto per intero: i file seguenti sono danneggiati.\r\n" + file.string() + coda,
            platform::ButtonSet::Ok, platform::Icon::Exclamation, "Verifica input"};
}

// At the opening the reading's box (Danno), here only what follows the path of the edited file.
const platform::MessageBox NodoTolto{": 1 record mancante, richiamato da casa-due-piani.muq"};

const ModificaFile Modifiche[] = {
    {"SolaioNegativo", ".quo", "\"SI\",\"20\",0,25", "\"SI\",\"-20\",0,25", Quando::AllEsecuzione,
     "Spessore del solaio non valido: -20 cm, negativo o oltre 32767 cm." + CorreggiQuota + "1"},
    {"CordoloNegativo", ".quo", "\"SI\",\"20\",0,25", "\"SI\",\"20\",0,-25", Quando::AllEsecuzione,
     "Peso specifico del cordolo negativo: -25 kN/m³." + CorreggiQuota + "1"},
    {"SolaioNegativoAlPiano2", ".quo", "\"SI\",\"24\",300,25", "\"SI\",\"-24\",300,25", Quando::AllEsecuzione,
     "Spessore del solaio non valido: -24 cm, negativo o oltre 32767 cm." + CorreggiQuota + "2"},
    {"CordoloNegativoAlPiano2", ".quo", "\"SI\",\"24\",300,25", "\"SI\",\"24\",300,-25", Quando::AllEsecuzione,
     "Peso specifico del cordolo negativo: -25 kN/m³." + CorreggiQuota + "2"},
    {"SolaioOltre16Bit", ".quo", "\"SI\",\"20\",0,25", "\"SI\",\"40000\",0,25", Quando::AllEsecuzione,
     "Spessore del solaio non valido: 40000 cm, negativo o oltre 32767 cm." + CorreggiQuota + "1"},
    {"PesoMuraturaNegativo", ".ma1", RigaMattoni, "1,1.35,1,8,0.3,-18,8000,3200,2,0,0,1.9,4,", Quando::AllEsecuzione,
     ValoreMattoni("peso specifico γ = -18 kN/m³")},
    {"FkvoNegativo", ".ma1", RigaMattoni, "1,1.35,1,8,-0.3,18,8000,3200,2,0,0,1.9,4,", Quando::AllEsecuzione,
     ValoreMattoni("fkvo = -0.3 N/mm²")},
    {"FkNegativo", ".ma1", RigaMattoni, "1,1.35,1,-8,0.3,18,8000,3200,2,0,0,1.9,4,", Quando::AllEsecuzione,
     ValoreMattoni("fk = -8 N/mm²")},
    {"ModuloENegativo", ".ma1", RigaMattoni, "1,1.35,1,8,0.3,18,-8000,3200,2,0,0,1.9,4,", Quando::AllEsecuzione,
     ValoreMattoni("E = -8000 N/mm²")},
    {"ModuloGNegativo", ".ma1", RigaMattoni, "1,1.35,1,8,0.3,18,8000,-3200,2,0,0,1.9,4,", Quando::AllEsecuzione,
     ValoreMattoni("G = -3200 N/mm²")},
    {"GammaMNegativo", ".ma1", RigaMattoni, "1,1.35,1,8,0.3,18,8000,3200,-2,0,0,1.9,4,", Quando::AllEsecuzione,
     ValoreMattoni("γM agli SLU = -2")},
    {"GammaRdNegativo", ".ma1", RigaMattoni, "1,1.35,1,8,0.3,18,8000,3200,2,0,-1.2,1.9,4,", Quando::AllEsecuzione,
     "Valore negativo nel materiale \"Mattoni pieni fbk 20 - M10\": γR,d agli SLU = -1.2" + CorreggiMateriale +
         ", dove \"Modifica\" mostra la casella γR,d segnata in rosso."},
    {"GammaRdNegativoMuraturaEsistente", ".ma1", RigaMattoni + "1", "1,1.35,1,8,0.3,18,8000,3200,2,0,-1.2,1.9,4,2",
     Quando::AllEsecuzione,
     "Valore negativo nel materiale \"Mattoni pieni fbk 20 - M10\": γR,d agli SLU = -1.2" + CorreggiMateriale +
         ", dove \"Modifica Materiale\" riporta γR,d a 0."},
    {"FdNegativo", ".ma1", RigaMattoni, "1,1.35,1,8,0.3,18,8000,3200,2,0,0,1.9,-4,", Quando::AllEsecuzione,
     ValoreMattoni("fd agli SLU = -4 N/mm²"),
     {{Via::Statica, Ferma(FdMattoni)}, {Via::Sequenza, Ferma(FdMattoni)}}},
    {"SecondoMaterialeNegativo", ".ma1", RigaBlocchi, "1,1.35,1,-1,0.2,13,4700,1880,2.5,0,0,1.12,1.88,",
     Quando::AllEsecuzione, ValoreMateriale("Blocchi semipieni fbk 10 - M5", "fk = -1 N/mm²")},
    {"NodoFuoriScala", ".nod", "1000,0,0,\"3\"", "3E+38,0,0,\"3\"", Quando::AllEsecuzione,
     "Coordinata del nodo 3 troppo grande per il calcolo: X = 3E+38 cm. La finestra dei nodi accetta coordinate "
     "da -1000000000 a 1000000000 cm: correggere le coordinate del nodo.\r\nQuota 1  IDPannello 2"},
    {"NodoFuoriScalaInY", ".nod", "1000,0,0,\"3\"", "1000,3E+38,0,\"3\"", Quando::AllEsecuzione,
     "Coordinata del nodo 3 troppo grande per il calcolo: Y = 3E+38 cm. La finestra dei nodi accetta coordinate "
     "da -1000000000 a 1000000000 cm: correggere le coordinate del nodo.\r\nQuota 1  IDPannello 2"},
    {"NodoTolto", ".nod", "1000,800,0,\"4\",\"1\",0,#TRUE#\r\n", "", Quando::AllEsecuzione, NodoMancante,
     {{Via::Apertura, {true, NodoTolto}},
      {Via::Pianta, {true, platform::MessageBox{"Pannelli non disegnati: un loro nodo di estremità non esiste.\r\n"
                                                "P3 (nodi 3 - 4)\r\nP4 (nodi 4 - 5)",
                                                platform::ButtonSet::Ok, platform::Icon::Exclamation}}}}},
    {"IncidenzaNegativa", ".muc2008", "1,3,\"1\",\"0\",\"250\"", "1,3,\"1\",\"0\",\"-250\"", Quando::AllEsecuzione,
     IncidenzaSolaio("-250"), NonNellaPianta},
    {"IncidenzaNulla", ".muc2008", "1,3,\"1\",\"0\",\"250\"", "1,3,\"1\",\"0\",\"0\"", Quando::AllEsecuzione,
     IncidenzaSolaio("0"), NonNellaPianta},
    {"IncidenzaVuota", ".muc2008", "1,3,\"1\",\"0\",\"250\"", "1,3,\"1\",\"0\",\"\"", Quando::AllEsecuzione,
     IncidenzaSolaio("0"), NonNellaPianta},
    {"IncidenzaDeiTramezzi", ".muc2008", "1,7,\"3\",\"0\",\"1\"", "1,7,\"3\",\"0\",\"2\"", Quando::AllEsecuzione,
     IncidenzaNonSolaio("Tramezzi", "2", UnicoPannello + "Quota 1  IDPannello 7"), NonNellaPianta},
    {"IncidenzaNegativaAlPiano2", ".muc2008", "2,3,\"4\",\"0\",\"250\"", "2,3,\"4\",\"0\",\"-250\"",
     Quando::AllEsecuzione, IncidenzaSolaio("-250", "Copertura, permanente", "A", "Quota 2  IDPannello 10"),
     NonNellaPianta},
    {"IncidenzaNegativaNelCasoH", ".muc2008", "\"Carico1\",1\r\n1,3,\"1\",\"0\",\"250\"",
     "\"Carico8\",1\r\n1,3,\"1\",\"0\",\"-250\"", Quando::AllEsecuzione, IncidenzaSolaio("-250", "Solaio latero-cemento, permanente", "H"),
     NonNellaPianta},
    // A floor load made a line load in the file keeps the widths of the panels that carry it.
    {"SolaioDiventatoRipartito", ".cc2008", SolaioPermanente, "\"Solaio latero-cemento, permanente\",0,-520,0,-520,1,",
     Quando::AllEsecuzione,
     IncidenzaNonSolaio("Solaio latero-cemento, permanente", "250",
                        " Pannelli con un'incidenza non valida di questo carico: 3, il primo nella riga sotto.\r\n"
                        "Quota 1  IDPannello 3"),
     NonNellaPianta},
    {"TipoDiCarico4", ".cc2008", Tramezzi, "\"Tramezzi\",4,", Quando::AllEsecuzione, TipoCarico("Tramezzi", "4", "7"),
     NonNellaPianta},
    {"TipoDiCaricoNegativo", ".cc2008", SolaioPermanente, "\"Solaio latero-cemento, permanente\",-1,-520,0,-520,1,",
     Quando::AllEsecuzione, TipoCarico("Solaio latero-cemento, permanente", "-1", "3"), NonNellaPianta},
    {"SolaioConP2", ".cc2008", SolaioPermanente, "\"Solaio latero-cemento, permanente\",3,-520,-1,-520,1,",
     Quando::AllEsecuzione, ValoreSolaio("p2 = -1, diverso da 0"), NonNellaPianta},
    {"SolaioConP4", ".cc2008", SolaioPermanente, "\"Solaio latero-cemento, permanente\",3,-520,0,-520,0,",
     Quando::AllEsecuzione, ValoreSolaio("p4 = 0, diverso da 1"), NonNellaPianta},
    // p3 other than p1: a trapezoid, which the take-down computes.
    {"SolaioATrapezio", ".cc2008", SolaioPermanente, "\"Solaio latero-cemento, permanente\",3,-520,0,-400,1,",
     Quando::Mai, ""},
    {"AnalisiDiTipo3", ".sis", PrimaRigaSisma, "3,1,1,0,2,0,0,1,0,3.6", Quando::AllEsecuzione, TipoDiVerifica("3"),
     SoloLeEsecuzioni},
    {"AnalisiDiTipoNegativo", ".sis", PrimaRigaSisma, "-1,1,1,0,2,0,0,1,0,3.6", Quando::AllEsecuzione,
     TipoDiVerifica("-1"), SoloLeEsecuzioni},
    {"MassaSluNegativa", ".sis", RigheMasse, "1,0.3,0,0,0,0,0,0\r\n1,-0.3,0,0,0,0,0,0\r\n1,50", Quando::AllEsecuzione,
     CoefficienteMassa("SLU:", "caso B = -0.3"), SoloIlSisma},
    {"MassaSldNegativa", ".sis", RigheMasse, "1,0.3,0,0,0,0,0,-0.1\r\n1,0.3,0,0,0,0,0,0\r\n1,50", Quando::AllEsecuzione,
     CoefficienteMassa("SLD:", "caso H = -0.1"), SoloIlSisma},
    {"MaschioDi32767cm", ".nod", Nodo3, Nodo3A("33577"), Quando::Mai, ""},
    {"MaschioDi32768cm", ".nod", Nodo3, Nodo3A("33578"), Quando::AllEsecuzione, MaschioOltre("32768")},
    {"NodoA40000cm", ".nod", Nodo3, Nodo3A("40000"), Quando::AllEsecuzione, MaschioOltre("39190")},
    // 1E+09 - 810 in single precision, with its 7 digits.
    {"NodoA1E9cm", ".nod", Nodo3, Nodo3A("1E+09"), Quando::AllEsecuzione, MaschioOltre("9.999992E+08")},
    // A panel with an opening needs helper nodes keyed after the largest key.
    {"NodoConChiave32767", ".nod", "", "2000,2000,0,\"32767\",\"1\",0,#TRUE#\r\n", Quando::NellaPianta,
     "Impossibile creare il disegno: Nessuna chiave libera per i nodi ausiliari dell'apertura: prendono le chiavi "
     "che seguono la più grande, quella del nodo 32767, e una chiave oltre 32767 non è ammessa.\r\nQuota 1  "
     "IDPannello 1"},
    // The storeys' walls are checked from the top storey down, each storey's in list order.
    {"CordoloEnorme", ".quo", "\"SI\",\"20\",0,25", "\"SI\",\"20\",0,1E+30", Quando::NellaSequenza,
     NonFinitoNeiSetti("Quota 1  Setto 1")},
    {"PesoMuraturaEnorme", ".ma1", RigaMattoni, "1,1.35,1,8,0.3,1E+30,8000,3200,2,0,0,1.9,4,", Quando::NellaSequenza,
     NonFinitoNeiSetti("Quota 2  Setto 1")},
    // A load of panel 3, whose first pier is the fifth wall of storey 1.
    {"IncidenzaEnorme", ".muc2008", "1,3,\"1\",\"0\",\"250\"", "1,3,\"1\",\"0\",\"1E+30\"",
     Quando::NellaSequenza, NonFinitoNeiSetti("Quota 1  Setto 5")},
    {"SolaioInLettere", ".quo", "\"SI\",\"20\",0,25", "\"SI\",\"venti\",0,25", Quando::AllApertura,
     ": 1 campo illeggibile"},
    {"IncidenzaInLettere", ".muc2008", "1,3,\"1\",\"0\",\"250\"", "1,3,\"1\",\"0\",\"duecento\"",
     Quando::AllApertura, ": 1 campo illeggibile"},
    {"MaterialeRipetuto", ".ma1", "",
     Mattoni + ",\"Pieno\",\"Verticale\",0,300,0,20,5,\"M10\",1,1.35,1,8,0.3,18,800,320,2,0,0,1.9,4,1,"
               "\"Categoria I\",\"A prestazione garantita\",\"1 - Personale qualificato\"\r\n",
     Quando::AllApertura,
     ": record escluso perché ripete il nome \"Mattoni pieni fbk 20 - M10\" di un record precedente"},
};

class ModificaDelFile : public AmbienteCalcolo, public ::testing::WithParamInterface<ModificaFile> {
protected:
    // The sample's copy with the row's edit; the edited file.
    std::filesystem::path CopiaModificata()
    {
        const ModificaFile& caso = GetParam();
        const std::filesystem::path file = std::filesystem::path(CopiaEsempio()).replace_extension(caso.suffisso);
        std::string byte = textio::ReadFileBytes(file);
        if (caso.prima.empty()) {
            byte += caso.dopo;
        } else {
            const std::size_t dove = byte.find(caso.prima);
            EXPECT_NE(dove, std::string::npos) << caso.prima;
            if (dove != std::string::npos)
                byte.replace(dove, caso.prima.size(), caso.dopo);
        }
        textio::WriteFileAtomic(file, byte);
        return file;
    }


    // What `via` meets in the row: its exception, or the stop with the row's box.
    Percorso Atteso(Via via) const
    {
        for (const Eccezione& eccezione : GetParam().eccezioni)
            if (eccezione.via == via)
                return eccezione.percorso;
        return via == Via::Apertura ? Prosegue : Ferma(GetParam().testo);
    }

    // The boxes shown since the last look are the one the path shows, if any.
    void MostraSoltanto(const Percorso& percorso)
    {
        std::vector<platform::MessageBox> attese;
        if (percorso.finestra)
            attese.push_back(*percorso.finestra);
        EXPECT_EQ(NuoveFinestre(), attese);
    }

    // The opening's box, if any, is the reading's naming the edited file damaged.
    void Apertura(const std::filesystem::path& file)
    {
        Percorso percorso = Atteso(Via::Apertura);
        if (percorso.finestra)
            percorso.finestra = Danno(file, percorso.finestra->text);
        MostraSoltanto(percorso);
    }

    // The run stops with the path's box first and writes no .cal, or completes and writes one.
    void Esegui(Via via, Esecuzione esecuzione)
    {
        SCOPED_TRACE(static_cast<int>(via));
        const Percorso percorso = Atteso(via);
        textio::RemoveFile(File(".cal"));
        Analisi::FinestraCalcolo finestra;
        EXPECT_EQ(finestra.Esegui(esecuzione), percorso.prosegue);
        const auto finestre = NuoveFinestre();
        if (percorso.finestra) {
            ASSERT_FALSE(finestre.empty());
            EXPECT_EQ(finestre.front(), *percorso.finestra);
        }
        EXPECT_EQ(Esiste(".cal"), percorso.prosegue);
    }

    void SoloLaSequenzaSiFerma(const platform::MessageBox& fermata)
    {
        Analisi::FinestraCalcolo finestra;
        EXPECT_FALSE(finestra.Esegui(Esecuzione::Sequenza));
        EXPECT_THAT(NuoveFinestre(), ::testing::ElementsAre(fermata));
        EXPECT_FALSE(Esiste(".cal"));
        EXPECT_TRUE(plans::GeneraPianta(1).has_value());
        EXPECT_THAT(NuoveFinestre(), ::testing::IsEmpty());
    }

    void LaPiantaSiFerma(const platform::MessageBox& fermata)
    {
        EXPECT_EQ(plans::GeneraPianta(1), std::nullopt);
        EXPECT_THAT(NuoveFinestre(), ::testing::ElementsAre(fermata));
        EXPECT_FALSE(Esiste("_1.dxf"));
    }

    void TuttoProcede()
    {
        for (const Esecuzione esecuzione : {Esecuzione::Statica, Esecuzione::Sequenza}) {
            Analisi::FinestraCalcolo finestra;
            EXPECT_TRUE(finestra.Esegui(esecuzione));
            EXPECT_TRUE(Esiste(".cal"));
        }
        EXPECT_TRUE(plans::GeneraPianta(1).has_value());
        EXPECT_TRUE(risultati::CaricaMappa("SPESSORE").has_value());
        EXPECT_THAT(NuoveFinestre(), ::testing::IsEmpty());
    }
};

TEST_P(ModificaDelFile, LaFinestraDelValoreRifiutatoENessunCal)
{
    const ModificaFile& caso = GetParam();
    const std::filesystem::path file = CopiaModificata();
    const std::string percorso = std::filesystem::path(file).replace_extension(".mur").string();
    ASSERT_TRUE(Riapri(percorso));
    if (caso.quando == Quando::AllApertura) {
        EXPECT_THAT(NuoveFinestre(), ::testing::ElementsAre(Danno(file, caso.testo)));
        globals::Required(globals::StatoModello).Danneggiato = true;
        Analisi::FinestraCalcolo finestra;
        EXPECT_FALSE(finestra.Esegui(Esecuzione::Sequenza));
        EXPECT_FALSE(Esiste(".cal"));
        return;
    }
    Apertura(file);
    if (caso.quando == Quando::NellaSequenza)
        return SoloLaSequenzaSiFerma({caso.testo, platform::ButtonSet::Ok, platform::Icon::Critical,
                                      "Elaborazione interrotta"});
    if (caso.quando == Quando::NellaPianta)
        return LaPiantaSiFerma({caso.testo, platform::ButtonSet::Ok, platform::Icon::Critical});
    if (caso.quando == Quando::Mai)
        return TuttoProcede();
    Esegui(Via::Statica, Esecuzione::Statica);
    Esegui(Via::Sequenza, Esecuzione::Sequenza);
    const Percorso pianta = Atteso(Via::Pianta);
    EXPECT_EQ(plans::GeneraPianta(1).has_value(), pianta.prosegue);
    MostraSoltanto(pianta);
    const Percorso mappa = Atteso(Via::Mappa);
    EXPECT_EQ(risultati::CaricaMappa("SPESSORE").has_value(), mappa.prosegue);
    MostraSoltanto(mappa);
}

INSTANTIATE_TEST_SUITE_P(Esempio, ModificaDelFile, ::testing::ValuesIn(Modifiche), PerNome());

}  // namespace
