// The example project opened through File > Apri's reading with one file of its set absent,
// empty or garbled, or two garbled at once, then File > Salva answered as Enter answers (No, the
// default):
// - the boxes name the files that lost something, and no other file of the set; the reading box
//   says of a file the set needs whether it is absent or empty;
// - the project counts as damaged exactly when the set lost records that a file read refers to
//   (panels to nodes, storeys and materials, applied loads to base loads, base loads to load
//   sets), or the main data files (.sis, .att) are absent or empty, or a line of .sis is not
//   the one its place holds; a missing main file is no project at all;
// - a damaged project's save asks first, and No leaves every file as it was, byte for byte; a
//   whole one is saved without a question;
// - a set of an older layout (.cc1, .muc) is whole without the files that layout never had.
#include "ambiente.h"
#include "ambienteprogetto.h"

#include "mainwindow/comandifile.h"
#include "model/carichi.h"
#include "model/gestione.h"
#include "model/setcarichi.h"
#include "projectfiles/csalva.h"
#include "projectfiles/salvataggiodanneggiato.h"

#include <gmock/gmock.h>

#include <functional>
#include <set>

namespace fs = std::filesystem;

namespace {

// Every file a set of the example may hold, the older layout's included.
const char* const Suffissi[] = {".mur", ".sis", ".quo", ".ma1", ".att", ".nod", ".muq", ".cc2008", ".cc1",
                                ".SetCarico", ".muc2008", ".muc", ".sez", ".cdc", ".trv"};

struct Caso {
    std::string nome;
    std::function<void(const std::string& base)> guasta;
    std::set<std::string> nominati;  // the suffixes of the files the boxes name
    bool danneggiato = false;
    bool aperto = true;
    std::function<void()> verifica = [] {};
    std::string parole{};  // what the reading box says of the one file named; empty: not read
};

// The file with the line end after its `n`-th line (from 1) replaced by `resto`: that line and
// the next run together.
void UnisciRighe(const fs::path& file, int n, const std::string& resto)
{
    std::string byte = LeggiByte(file);
    std::size_t fine = 0;
    for (int i = 0; i < n; ++i)
        fine = byte.find("\r\n", i == 0 ? 0 : fine + 2);
    ScriviByte(file, byte.replace(fine, 2, resto));
}

// The first `n` fields of each line of a record file (no field holds a comma but in quotes).
std::string PrimiCampi(const std::string& byte, int n, const std::string& salvoSeInizia = "\x01")
{
    std::string fuori;
    std::size_t inizio = 0;
    for (std::size_t fine = byte.find("\r\n"); fine != std::string::npos; fine = byte.find("\r\n", inizio)) {
        const std::string riga = byte.substr(inizio, fine - inizio);
        inizio = fine + 2;
        if (riga.rfind(salvoSeInizia, 0) == 0) {
            fuori += riga + "\r\n";
            continue;
        }
        bool virgolette = false;
        int campi = 1;
        std::size_t taglio = riga.size();
        for (std::size_t i = 0; i < riga.size() && taglio == riga.size(); ++i) {
            if (riga[i] == '"')
                virgolette = !virgolette;
            else if (riga[i] == ',' && !virgolette && ++campi > n)
                taglio = i;
        }
        fuori += riga.substr(0, taglio) + "\r\n";
    }
    return fuori;
}

std::vector<Caso> Casi()
{
    // The file of each row with what the example loses without it: absent, then empty.
    const struct {
        const char* suffisso;
        bool danneggiato;
        bool nominatoVuoto;  // an empty file that the set may hold empty is not named
    } file[] = {
        {".sis", true, true},      {".quo", true, true},      {".ma1", true, true},      {".att", true, true},
        {".nod", true, true},      {".muq", true, true},      {".cc2008", true, true},   {".SetCarico", true, true},
        {".muc2008", false, false}, {".sez", false, false},   {".cdc", false, false},
    };
    std::vector<Caso> casi;
    for (const bool vuoto : {false, true}) {
        const std::string come = vuoto ? " vuoto" : " assente";
        const auto guasta = [vuoto](const std::string& suffisso) {
            return [vuoto, suffisso](const std::string& base) {
                if (vuoto)
                    ScriviByte(base + suffisso, "");
                else
                    fs::remove(base + suffisso);
            };
        };
        casi.push_back({std::string(".mur") + come, guasta(".mur"), {".mur"}, false, false});
        for (const auto& f : file) {
            Caso caso{f.suffisso + come, guasta(f.suffisso), {f.suffisso}, f.danneggiato};
            // A file the set needs is named in the reading box too, with what it is.
            if (vuoto && !f.nominatoVuoto)
                caso.nominati.clear();
            else if (f.danneggiato)
                caso.parole = vuoto ? "file vuoto" : "file mancante";
            casi.push_back(caso);
        }
        casi.push_back({std::string(".trv") + come, guasta(".trv"), {}, false});
    }
    // A line break eaten, or turned into a comma: the record after it is lost, and a record
    // read refers to it.
    const struct {
        const char* suffisso;
        int riga;
        const char* perso;
    } unite[] = {{".SetCarico", 1, "il set 2"}, {".nod", 1, "il nodo 2"}, {".cc2008", 3, "il carico 4"},
                 {".quo", 1, "il piano 2"}};
    for (const auto& u : unite)
        for (const std::string resto : {"", ","})
            casi.push_back({std::string(u.suffisso) + " senza " + u.perso + (resto.empty() ? ", a capo mangiato" : ", a capo in virgola"),
                            [u, resto](const std::string& b) { UnisciRighe(b + u.suffisso, u.riga, resto); },
                            {u.suffisso}, true});
    // A line of the seismic file removed or doubled: the lines from the first out of place on
    // are left out, never read into another line's properties; a file that ends after a whole
    // line is whole.
    const struct {
        const char* nome;
        int riga;
        int volte;
        const char* escluse;  // empty: whole
    } sisma[] = {{"senza la riga 1", 1, 0, "6 record esclusi"}, {"senza la riga 2", 2, 0, "5 record esclusi"},
                 {"senza la riga 3", 3, 0, "5 record esclusi"}, {"senza la riga 4", 4, 0, "3 record esclusi"},
                 {"senza la riga 5", 5, 0, "2 record esclusi"}, {"senza la riga 6", 6, 0, "1 record escluso"},
                 {"con la riga 5 doppia", 5, 2, "3 record esclusi"}, {"senza la riga 7", 7, 0, ""}};
    for (const auto& r : sisma) {
        const bool guasto = *r.escluse != '\0';
        Caso caso{std::string(".sis ") + r.nome,
                  [r](const std::string& b) { ScriviByte(b + ".sis", ConRigaRipetuta(LeggiByte(b + ".sis"), r.riga, r.volte)); },
                  {}, guasto};
        if (guasto)
            caso.nominati = {".sis"};
        caso.parole = r.escluse;
        casi.push_back(caso);
    }
    casi.push_back({".att con il materiale in byte senza senso",
                    [](const std::string& b) { ScriviByte(b + ".att", "\x80\x9d\xe8\xff\x01,30,2.5,1,60\r\n"); }, {".att"},
                    true, true, [] { EXPECT_EQ(globals::MaterialeAttivo, ""); }});
    // The older layout: base loads in .cc1 (8 fields, no load sets), applied loads in .muc (no
    // floor width).
    casi.push_back({"carichi nel formato precedente",
                    [](const std::string& b) {
                        ScriviByte(b + ".cc1", PrimiCampi(LeggiByte(b + ".cc2008"), 8));
                        ScriviByte(b + ".muc", PrimiCampi(LeggiByte(b + ".muc2008"), 4, "\"Carico"));
                        for (const char* s : {".cc2008", ".SetCarico", ".muc2008"})
                            fs::remove(b + s);
                    },
                    {}, false, true, [] { EXPECT_GT(globals::CarichiBase->Count(), 0); }});
    // No base loads and none applied: a missing base-load file loses nothing, and its load sets
    // stay to be saved.
    casi.push_back({".cc2008 assente senza carichi applicati",
                    [](const std::string& b) {
                        fs::remove(b + ".cc2008");
                        ScriviByte(b + ".muc2008", "");
                    },
                    {".cc2008"}, false, true, [] { EXPECT_EQ(globals::ElencoSetCarico->Count(), 2); }});
    // A new project the program saves holds empty files: it is whole.
    casi.push_back({"progetto nuovo salvato",
                    [](const std::string& b) {
                        globals::InizializzaModello();
                        ASSERT_TRUE(projectfiles::SalvaProgetto(b + ".mur"));
                    },
                    {}, false});
    // Two files damaged at once: the storey file without its last storey, and a stray field after
    // a count line of the panel file, the kept storey's or the lost one's.
    for (const bool delPerso : {false, true})
        casi.push_back({std::string(".quo senza l'ultimo piano e .muq con un campo in più dopo il conteggio del piano ") +
                            (delPerso ? "perso" : "rimasto"),
                        [delPerso](const std::string& b) {
                            const std::string quo = LeggiByte(b + ".quo");
                            ScriviByte(b + ".quo", quo.substr(0, quo.find("\r\n") + 2));
                            UnisciRighe(b + ".muq", delPerso ? 9 : 1, ",5\r\n");  // 7 panels a storey
                        },
                        {".quo", ".muq"}, true});
    return casi;
}

// The suffixes of the set's files that the texts name, whole path followed by ":" or ending the line.
std::set<std::string> Nominati(const std::vector<platform::MessageBox>& finestre, const std::string& base)
{
    std::set<std::string> nominati;
    for (const auto& finestra : finestre)
        for (const char* suffisso : Suffissi) {
            const std::string percorso = base + suffisso;
            for (std::size_t p = finestra.text.find(percorso); p != std::string::npos;
                 p = finestra.text.find(percorso, p + 1)) {
                const std::size_t dopo = p + percorso.size();
                if (dopo == finestra.text.size() || finestra.text[dopo] == ':' || finestra.text[dopo] == '\r')
                    nominati.insert(suffisso);
            }
        }
    return nominati;
}

// What the reading box says of `percorso`: the rest of the line that starts with it and ": ";
// empty when no box has such a line.
std::string DettoNelRapporto(const std::vector<platform::MessageBox>& finestre, const std::string& percorso)
{
    const std::string inizioRiga = "\r\n" + percorso + ": ";
    for (const auto& finestra : finestre)
        if (const std::size_t p = finestra.text.find(inizioRiga); p != std::string::npos) {
            const std::size_t inizio = p + inizioRiga.size();
            return finestra.text.substr(inizio, finestra.text.find("\r\n", inizio) - inizio);
        }
    return {};
}

class AperturaDanneggiata : public Ambiente {
protected:
    std::vector<platform::MessageBox> NuoveFinestre()
    {
        const auto& mostrate = piattaforma.messageBoxes.Shown();
        std::vector<platform::MessageBox> nuove(mostrate.begin() + static_cast<std::ptrdiff_t>(lette_), mostrate.end());
        lette_ = mostrate.size();
        return nuove;
    }

private:
    std::size_t lette_ = 0;
};

TEST_F(AperturaDanneggiata, OgniFileDelSetAssenteVuotoOGuasto)
{
    const platform::MessageBox domanda = projectfiles::DomandaDanneggiato();
    for (const Caso& caso : Casi()) {
        SCOPED_TRACE(caso.nome);
        for (const auto& [nome, byte] : FileDellaCartella(Cartella()))
            fs::remove(Cartella() / nome);
        const std::string percorso = Esempio();
        const std::string base = percorso.substr(0, percorso.size() - 4);
        caso.guasta(base);
        globals::FileAperto.clear();
        globals::StatoModello->Danneggiato = false;
        NuoveFinestre();

        comandifile::ApriFile(finestra, percorso);
        const auto apertura = NuoveFinestre();
        EXPECT_EQ(globals::FileAperto, caso.aperto ? percorso : "");
        EXPECT_EQ(Nominati(apertura, base), caso.nominati);
        if (!caso.parole.empty()) {
            EXPECT_EQ(DettoNelRapporto(apertura, base + *caso.nominati.begin()), caso.parole);
        }
        EXPECT_EQ(globals::StatoModello->Danneggiato, caso.danneggiato);
        caso.verifica();

        const auto prima = FileDellaCartella(Cartella());
        if (!caso.aperto)
            piattaforma.fileDialogs.Cancel();  // no path: Salva goes to Salva con nome
        const bool salvato = comandifile::Salva(finestra);
        const auto salvataggio = NuoveFinestre();
        if (caso.danneggiato || !caso.aperto) {
            EXPECT_FALSE(salvato);
            EXPECT_EQ(FileDellaCartella(Cartella()), prima);
        } else {
            EXPECT_TRUE(salvato);
        }
        EXPECT_EQ(salvataggio, caso.danneggiato ? std::vector{domanda} : std::vector<platform::MessageBox>{});
    }
}

}  // namespace
