// A project opened from damaged files, saved over its own files by each way the main window
// offers (File > Salva, Ctrl+S, "Sì" to the close question, Salva con nome onto the same name):
// - the save asks first, with No the default;
// - No (or Enter) leaves every file of the folder as it was, and the project still damaged;
// - Yes writes the project, which then counts as whole;
// - a copy under another name asks nothing;
// - a save interrupted whose journal is lost is told on opening, and no save removes its copies;
// - so is one of the earlier build, whose journal, when whole, finishes it instead.
#include "ambiente.h"
#include "ambienteprogetto.h"
#include "applicazione.h"

#include "mainwindow/comandifile.h"
#include "mainwindow/idcomandi.h"
#include "mainwindow/princ.h"
#include "model/carichi.h"
#include "model/condizioni.h"
#include "model/gestione.h"
#include "model/setcarichi.h"
#include "projectfiles/salvataggiodanneggiato.h"
#include "salvataggioprecedente.h"

#include <gmock/gmock.h>

#include <QAction>
#include <QKeySequence>

#include <functional>
#include <memory>
#include <optional>

using platform::Button;

namespace {

struct Via {
    const char* nome;
    // Runs the save, with `rispondi` queuing the answer to the question on damage after the
    // answers that come before it; false when the window did not close (or was not asked to).
    std::function<bool(mainwindow::PRINC&, platform::ScriptedPlatform&, const std::string& percorso,
                       const std::function<void()>& rispondi)>
        salva;
};

const Via Vie[] = {
    {"File > Salva",
     [](mainwindow::PRINC& p, platform::ScriptedPlatform&, const std::string&, const auto& rispondi) {
         rispondi();
         p.Esegui(idcomandi::ID_FILE_SAVE);
         return false;
     }},
    {"Ctrl+S",
     [](mainwindow::PRINC& p, platform::ScriptedPlatform&, const std::string&, const auto& rispondi) {
         rispondi();
         // The window's one action on the key (an event loop would paint the view, which
         // the offscreen platform cannot).
         QList<QAction*> azioni;
         for (QAction* azione : p.findChildren<QAction*>())
             if (azione->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_S))
                 azioni.push_back(azione);
         EXPECT_EQ(azioni.size(), 1);
         for (QAction* azione : azioni)
             azione->trigger();
         return false;
     }},
    {"Salva con nome sullo stesso nome",
     [](mainwindow::PRINC& p, platform::ScriptedPlatform& piattaforma, const std::string& percorso,
        const auto& rispondi) {
         rispondi();
         piattaforma.fileDialogs.Answer(percorso);
         p.Esegui(idcomandi::ID_FILE_SAVE_AS);
         return false;
     }},
    {"Sì alla domanda di chiusura",
     [](mainwindow::PRINC& p, platform::ScriptedPlatform& piattaforma, const std::string& percorso,
        const auto& rispondi) {
         piattaforma.messageBoxes.Answer(Button::Yes);  // "Vuoi salvare la Struttura ?"
         rispondi();
         piattaforma.fileDialogs.Answer(percorso);
         return p.close();
     }},
};

class SalvataggioDanneggiato : public Ambiente {
protected:
    SalvataggioDanneggiato() { ApplicazioneDiProva(); }

    // The example with its panel file cut inside storey 2, opened in a new main window.
    std::string ApriDanneggiato()
    {
        return ApriDanneggiato([](const std::string& percorso) {
            const std::filesystem::path muq = percorso.substr(0, percorso.size() - 4) + ".muq";
            const std::string byte = LeggiByte(muq);
            ScriviByte(muq, byte.substr(0, byte.size() - 300));
        });
    }

    // The example damaged by `guasta`, opened in a new main window.
    std::string ApriDanneggiato(const std::function<void(const std::string& percorso)>& guasta)
    {
        const std::string percorso = Esempio();
        guasta(percorso);
        principale.reset();  // the window closed gives its services back first
        principale = std::make_unique<mainwindow::PRINC>();
        principale->show();
        comandifile::ApriFile(*principale, percorso);
        return percorso;
    }

    std::vector<platform::MessageBox> NuoveFinestre()
    {
        const auto& mostrate = piattaforma.messageBoxes.Shown();
        std::vector<platform::MessageBox> nuove(mostrate.begin() + static_cast<std::ptrdiff_t>(lette_), mostrate.end());
        lette_ = mostrate.size();
        return nuove;
    }

    std::unique_ptr<mainwindow::PRINC> principale;

private:
    std::size_t lette_ = 0;
};

TEST_F(SalvataggioDanneggiato, OgniSalvataggioSuiSuoiFileChiedePrimaConIlNoPredefinito)
{
    const platform::MessageBox domanda = projectfiles::DomandaDanneggiato();
    ASSERT_EQ(domanda.defaultButton, Button::No);
    for (const Via& via : Vie)
        for (const std::optional<Button> risposta : {std::optional<Button>(), std::optional(Button::No),
                                                     std::optional(Button::Yes)}) {
            SCOPED_TRACE(std::string(via.nome) + (risposta ? risposta == Button::Yes ? ", Sì" : ", No" : ", Invio"));
            const std::string percorso = ApriDanneggiato();
            ASSERT_TRUE(globals::StatoModello->Danneggiato);
            const auto prima = FileDellaCartella(Cartella());
            NuoveFinestre();
            const bool chiusa = via.salva(*principale, piattaforma, percorso, [&] {
                if (risposta)
                    piattaforma.messageBoxes.Answer(*risposta);
            });
            const auto finestre = NuoveFinestre();
            ASSERT_FALSE(finestre.empty());
            EXPECT_EQ(finestre.back(), domanda);
            EXPECT_EQ(piattaforma.messageBoxes.PendingAnswers(), 0u);
            if (risposta == Button::Yes) {
                EXPECT_NE(FileDellaCartella(Cartella()), prima);
                EXPECT_FALSE(globals::StatoModello->Danneggiato);
            } else {
                EXPECT_EQ(FileDellaCartella(Cartella()), prima);
                EXPECT_TRUE(globals::StatoModello->Danneggiato);
                EXPECT_FALSE(chiusa);  // the close question's "Sì" not carried out keeps the window
            }
            EXPECT_EQ(globals::FileAperto, percorso);
        }

    // A copy under another name leaves the damaged files as they are: it asks nothing.
    ApriDanneggiato();
    const auto prima = FileDellaCartella(Cartella());
    NuoveFinestre();
    std::filesystem::create_directories(Cartella() / "copia");
    piattaforma.fileDialogs.Answer(Cartella() / "copia" / "casa.mur");
    principale->Esegui(idcomandi::ID_FILE_SAVE_AS);
    EXPECT_TRUE(NuoveFinestre().empty());
    EXPECT_EQ(FileDellaCartella(Cartella()), prima);
    EXPECT_TRUE(std::filesystem::exists(Cartella() / "copia" / "casa.muq"));
}

// A save killed among its renames, its journal lost: the old main file waits aside, the new
// storey file has not taken its name. The save answered Sì moves both into the folder the box
// names, and keeps there, in the folder of replaced files the box names too, each file of the
// project as it was before.
TEST_F(SalvataggioDanneggiato, UnSalvataggioInterrottoSenzaGiornaleLoDiceChiedePrimaENonNeTogliLeCopie)
{
    for (const Button risposta : {Button::No, Button::Yes}) {
        SCOPED_TRACE(risposta == Button::Yes ? "Sì" : "No");
        std::filesystem::path vecchio, nuovo, spostate;
        NuoveFinestre();
        const std::string percorso = ApriDanneggiato([&](const std::string& percorso) {
            vecchio = percorso + ".~7.vecchio";
            nuovo = percorso.substr(0, percorso.size() - 4) + ".quo.~8.nuovo";
            spostate = percorso.substr(0, percorso.size() - 4) + ".salvataggio-interrotto";
            ScriviByte(vecchio, LeggiByte(percorso));
            ScriviByte(nuovo, "300,12632256,\"SI\",\"20\",0,25\r\n");
        });
        const auto aperte = NuoveFinestre();
        ASSERT_FALSE(aperte.empty());
        EXPECT_TRUE(aperte.front().text.starts_with("Un salvataggio del progetto è stato interrotto"));
        EXPECT_THAT(aperte.front().text, ::testing::HasSubstr(vecchio.string()));
        EXPECT_THAT(aperte.front().text, ::testing::HasSubstr(nuovo.string()));
        EXPECT_THAT(aperte.front().text, ::testing::HasSubstr(spostate.string()));
        EXPECT_THAT(aperte.front().text, ::testing::HasSubstr((spostate / "file sostituiti").string()));
        ASSERT_TRUE(globals::StatoModello->Danneggiato);
        const auto prima = FileDellaCartella(Cartella());
        Vie[0].salva(*principale, piattaforma, percorso, [&] { piattaforma.messageBoxes.Answer(risposta); });
        EXPECT_EQ(NuoveFinestre().back(), projectfiles::DomandaDanneggiato());
        const auto dopo = FileDellaCartella(Cartella());
        EXPECT_EQ(globals::StatoModello->Danneggiato, risposta == Button::No);
        if (risposta == Button::No) {
            EXPECT_EQ(dopo, prima);
            continue;
        }
        EXPECT_FALSE(dopo.count(vecchio.filename().string()));
        EXPECT_FALSE(dopo.count(nuovo.filename().string()));
        const auto copie = FileDellaCartella(spostate);
        EXPECT_EQ(copie.at(vecchio.filename().string()), prima.at(vecchio.filename().string()));
        EXPECT_EQ(copie.at(nuovo.filename().string()), prima.at(nuovo.filename().string()));
        const auto sostituiti = FileDellaCartella(spostate / "file sostituiti");
        EXPECT_TRUE(sostituiti.count(std::filesystem::path(percorso).filename().string()));
        for (const auto& [nome, byte] : sostituiti)
            EXPECT_EQ(byte, prima.at(nome)) << nome;
    }
}

// ---- The earlier build's own example: the example saved with a new title, thickness and
// descriptions, cut off after its main file and .sis were replaced. Its journal whole, the new
// project opens without a word and Ctrl+S leaves no copy; its journal cut or lost, the box names
// the 13 copies that build left, and Ctrl+S, answered Sì, moves every one into the folder the
// box names, and the project opens again without a word.
struct GiornaleDellEsempio {
    const char* nome;
    void (*guasta)(const std::filesystem::path& giornale);  // nullptr: whole
};

const GiornaleDellEsempio GiornaliDellEsempio[] = {
    {"intero", nullptr},
    {"troncato", [](const std::filesystem::path& g) { ScriviByte(g, LeggiByte(g).substr(0, 100)); }},
    {"mancante", [](const std::filesystem::path& g) { std::filesystem::remove(g); }},
};

TEST_F(SalvataggioDanneggiato, LEsempioDellaVersionePrecedenteInterrottoSiApreInteroOConLeCopieCheCtrlSTiene)
{
    for (const GiornaleDellEsempio& giornale : GiornaliDellEsempio) {
        SCOPED_TRACE(giornale.nome);
        std::optional<salvataggioprecedente::Salvataggio> salvataggio;
        NuoveFinestre();
        const std::string percorso = ApriDanneggiato([&](const std::string&) {
            for (const auto& voce : std::filesystem::directory_iterator(Cartella()))
                if (voce.is_regular_file())
                    std::filesystem::remove(voce.path());
            std::filesystem::remove_all(Cartella() / "casa-due-piani.salvataggio-interrotto");
            salvataggio.emplace(salvataggioprecedente::SalvataggioDellEsempio(Cartella(), Cartella() / "altrove"));
            salvataggioprecedente::Esegui(salvataggio->Commit(), salvataggio->Collocato(2));
            if (giornale.guasta)
                giornale.guasta(salvataggio->Giornale());
        });
        const auto aperte = NuoveFinestre();
        const auto copie = salvataggio->Copie();
        if (!giornale.guasta) {
            EXPECT_TRUE(aperte.empty());
            EXPECT_FALSE(globals::StatoModello->Danneggiato);
            EXPECT_EQ(globals::TitoloOpera, salvataggioprecedente::TitoloNuovo);
            EXPECT_EQ(globals::SpessoreAttivo, salvataggioprecedente::SpessoreNuovo);
            EXPECT_EQ(globals::CarichiBase->Item(1)->descr, salvataggioprecedente::DescrizioneNuova);
            EXPECT_EQ(globals::ElencoSetCarico->Item(1)->descr, salvataggioprecedente::DescrizioneNuova);
            EXPECT_EQ(globals::CondizioniCarico->Item(1)->descr, salvataggioprecedente::DescrizioneNuova);
            EXPECT_TRUE(copie.empty());
            Vie[1].salva(*principale, piattaforma, percorso, [] {});
            EXPECT_TRUE(NuoveFinestre().empty());
            EXPECT_EQ(FileDelSet(percorso), salvataggio->Nuovo());
            continue;
        }
        ASSERT_EQ(copie.size(), 13u);
        ASSERT_FALSE(aperte.empty());
        EXPECT_TRUE(aperte.front().text.starts_with("Un salvataggio del progetto è stato interrotto"));
        for (const auto& [nome, byte] : copie)
            EXPECT_THAT(aperte.front().text, ::testing::HasSubstr((Cartella() / nome).string()));
        EXPECT_THAT(aperte.front().text,
                    ::testing::HasSubstr((Cartella() / "casa-due-piani.salvataggio-interrotto").string()));
        ASSERT_TRUE(globals::StatoModello->Danneggiato);
        Vie[1].salva(*principale, piattaforma, percorso, [&] { piattaforma.messageBoxes.Answer(Button::Yes); });
        EXPECT_EQ(NuoveFinestre().back(), projectfiles::DomandaDanneggiato());
        EXPECT_FALSE(globals::StatoModello->Danneggiato);
        auto dopo = FileDellaCartella(Cartella());
        std::erase_if(dopo, [&copie](const auto& file) { return !copie.count(file.first); });
        EXPECT_THAT(dopo, ::testing::IsEmpty());
        EXPECT_EQ(FileDellaCartella(Cartella() / "casa-due-piani.salvataggio-interrotto"), copie);
        comandifile::ApriFile(*principale, percorso);
        EXPECT_TRUE(NuoveFinestre().empty());
        EXPECT_FALSE(globals::StatoModello->Danneggiato);
    }
}

}  // namespace
