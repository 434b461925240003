// The fixture of the tests that stop a save of one generated project over another, as a crash
// stops it, and open the folder it leaves: the two sets, the copies beside them, the operations
// among the renames, the ways a journal is found damaged, and the box's lists.
#pragma once

#include "ambienteprogetto.h"
#include "arresto.h"
#include "foldercontent.h"
#include "progettogenerato.h"
#include "textio/filefaults.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using Insieme = std::map<std::string, std::string>;

// Without applied loads the set holds an empty .muc and .cc1, which the new save removes.
inline void Vecchio() { CostruisciProgettoDistinto(2, 6, 0, "Vecchio"); }
inline void Nuovo() { CostruisciProgettoDistinto(3, 9, 2, "Nuovo"); }

class Arresti : public AmbienteProgetto {
protected:
    fs::path Principale() const { return Percorso(); }
    fs::path CartellaProgetto() const { return cartella / "progetto"; }

    // The set `costruisci` makes, as a save writes it.
    Insieme SetSalvato(const std::function<void()>& costruisci)
    {
        costruisci();
        EXPECT_TRUE(Salva(Percorso()));
        return FileDelSet(Principale());
    }

    // The folder holding `insieme` alone, as after a save that went through.
    void Ripristina(const Insieme& insieme) const { foldercontent::Restore(CartellaProgetto(), insieme); }

    // Opens the folder as the main window does: true when it opened without a box, its set
    // then being `vecchio` or `nuovo` (`nuovoTrovato` tells which).
    bool ApreUnoDeiDue(const Insieme& vecchio, const Insieme& nuovo, bool& nuovoTrovato)
    {
        NuoviMessaggi();
        const bool aperto = Apri(Percorso());
        const auto messaggi = NuoviMessaggi();
        EXPECT_THAT(messaggi, ::testing::IsEmpty());
        const Insieme trovato = FileDelSet(Principale());
        nuovoTrovato = trovato == nuovo;
        EXPECT_TRUE(trovato == vecchio || nuovoTrovato) << ::testing::PrintToString(ElencoCartella());
        return aperto && messaggi.empty() && (trovato == vecchio || nuovoTrovato);
    }

    // The files a save leaves beside those of the set while it runs: old ones set aside, new ones
    // not yet in place.
    Insieme Copie() const
    {
        Insieme copie = FileDellaCartella(CartellaProgetto());
        std::erase_if(copie, [](const auto& file) { return file.first.find(".~") == std::string::npos; });
        return copie;
    }

    // The only old file set aside, deleted by another hand.
    void CancellaLaCopiaVecchia() const
    {
        std::vector<std::string> vecchie;
        for (const auto& [nome, byte] : Copie())
            if (nome.ends_with(".vecchio"))
                vecchie.push_back(nome);
        ASSERT_EQ(vecchie.size(), 1u);
        fs::remove(CartellaProgetto() / vecchie[0]);
    }

    // The operations of the save of Nuovo() over `vecchio` before which an old file lies aside and
    // the journal tells of it.
    std::vector<int32_t> TraIRinomini(const Insieme& vecchio)
    {
        Ripristina(vecchio);
        Nuovo();
        std::vector<int32_t> operazioni;
        int32_t operazione = 0;
        textio::WatchFileOperations([&](textio::FileOperation) {
            ++operazione;
            const Insieme copie = Copie();
            if (fs::exists(Compagno(".giornale")) && std::any_of(copie.begin(), copie.end(), [](const auto& file) {
                    return file.first.ends_with(".vecchio");
                }))
                operazioni.push_back(operazione);
        });
        EXPECT_TRUE(Salva(Percorso()));
        textio::WatchFileOperations({});
        return operazioni;
    }

    // The one in the middle of those; 0 when there is none.
    int32_t InMezzoAiRinomini(const Insieme& vecchio)
    {
        const std::vector<int32_t> operazioni = TraIRinomini(vecchio);
        return operazioni.empty() ? 0 : operazioni[operazioni.size() / 2];
    }

    // The first operation of the save of Nuovo() over `vecchio` before which the file of
    // `suffisso` lies aside, its new one not yet in place.
    int32_t MessoDaParteNonCollocato(const Insieme& vecchio, const std::string& suffisso)
    {
        Ripristina(vecchio);
        Nuovo();
        int32_t trovata = 0, operazione = 0;
        textio::WatchFileOperations([&](textio::FileOperation) {
            ++operazione;
            if (trovata > 0 || fs::exists(Compagno(suffisso)))
                return;
            for (const auto& [nome, byte] : Copie())
                if (nome.starts_with("casa" + suffisso + ".~") && nome.ends_with(".vecchio"))
                    trovata = operazione;
        });
        EXPECT_TRUE(Salva(Percorso()));
        textio::WatchFileOperations({});
        return trovata;
    }

    // The folder as a save of Nuovo() over `vecchio` killed before its operation `n` leaves it,
    // its journal then garbled; the copies it left.
    Insieme InterrottoColGiornaleAlterato(const Insieme& vecchio, int32_t n)
    {
        Ripristina(vecchio);
        return NuovoInterrottoColGiornaleAlterato(n);
    }

    // The same over the set in place.
    Insieme NuovoInterrottoColGiornaleAlterato(int32_t n)
    {
        Nuovo();
        EXPECT_TRUE(ArrestaAllOperazione(n, [this] { Salva(Percorso()); }));
        std::string byte = LeggiByte(Compagno(".giornale"));
        byte[byte.size() / 2] ^= 0x01;
        ScriviByte(Compagno(".giornale"), byte);
        return Copie();
    }

    // Opens the folder as it lies, every file operation failing as in a folder that cannot be
    // written: true when it opened; `danneggiato` as the opening tells.
    bool ApriInSolaLettura(bool& danneggiato)
    {
        textio::ResetFileFaults();
        for (const auto operazione : {textio::FileOperation::Write, textio::FileOperation::Rename,
                                      textio::FileOperation::Remove, textio::FileOperation::Flush})
            textio::AlsoFailFileOperation(operazione, 1, std::numeric_limits<int32_t>::max());
        const bool aperto = ApriComeLaFinestra(Percorso(), danneggiato);
        textio::ResetFileFaults();
        return aperto;
    }

    // Opens the folder as it lies: the box of an interrupted save first, the project damaged; a
    // save then leaves no copy beside the set, and `vecchio` and `nuovo`, where whole in the folder
    // before, can still be put together; the project then opens without a word. The box's text.
    std::string ApreColRiquadroESalva(const Insieme& vecchio, const Insieme& nuovo)
    {
        const Insieme disposta = FileDellaCartella(CartellaProgetto());
        NuoviMessaggi();
        bool danneggiato = false;
        EXPECT_TRUE(ApriComeLaFinestra(Percorso(), danneggiato));
        const std::vector<std::string> messaggi = NuoviMessaggi();
        const std::string testo = messaggi.empty() ? std::string() : messaggi[0];
        EXPECT_THAT(testo, ::testing::StartsWith("Un salvataggio del progetto è stato interrotto"));
        EXPECT_TRUE(danneggiato);
        EXPECT_TRUE(Salva(Percorso()));
        EXPECT_THAT(Copie(), ::testing::IsEmpty());
        const auto conservate = CartelleConservate(CartellaProgetto(), Compagno(".salvataggio-interrotto"));
        for (const Insieme* insieme : {&vecchio, &nuovo})
            if (NessunFilePerso(*insieme, disposta)) {
                EXPECT_THAT(FilePersi(*insieme, conservate), ::testing::IsEmpty());
            }
        NuoviMessaggi();
        EXPECT_TRUE(ApriComeLaFinestra(Percorso(), danneggiato));
        EXPECT_THAT(NuoviMessaggi(), ::testing::IsEmpty());
        EXPECT_FALSE(danneggiato);
        return testo;
    }

    std::vector<std::string> ElencoCartella() const
    {
        std::vector<std::string> nomi;
        for (const auto& voce : fs::directory_iterator(CartellaProgetto()))
            nomi.push_back(voce.path().filename().string());
        return nomi;
    }
};

// Where the save of the new set over the old one is stopped.
enum class Fermata {
    GiornaleScritto,      // its journal named, no file renamed
    PrincipaleDaParte,    // the main file's old one set aside, its new one not in place
    PrincipaleCollocato,  // the main file's new one in place, every other still under its temporary
    TraIRinomini,         // halfway through its renames
    GiornaleConcluso,     // its journal marked done, every old file still aside
    VecchiRimossi,        // its journal marked done, its first old file removed
};

// The same with both sets saved first, as Vecchio() and Nuovo() make them.
class ArrestiTraDueInsiemi : public Arresti {
protected:
    void SetUp() override
    {
        Arresti::SetUp();
        vecchio = SetSalvato(Vecchio);
        nuovo = SetSalvato(Nuovo);
    }

    // The folder as the save of Nuovo() over the old set stopped before its operation `n` leaves it.
    Insieme FermatoAllOperazione(int32_t n)
    {
        Ripristina(vecchio);
        Nuovo();
        EXPECT_TRUE(ArrestaAllOperazione(n, [this] { Salva(Percorso()); }));
        return FileDellaCartella(CartellaProgetto());
    }

    // The first operation of the save of Nuovo() over the old set before which `fermata` holds.
    int32_t Operazione(Fermata fermata)
    {
        if (fermata == Fermata::PrincipaleDaParte)
            return MessoDaParteNonCollocato(vecchio, ".mur");
        if (fermata == Fermata::TraIRinomini)
            return InMezzoAiRinomini(vecchio);
        std::size_t vecchieAlFatto = 0;
        const auto giunta = [&] {
            switch (fermata) {
            case Fermata::GiornaleScritto: return fs::exists(Compagno(".giornale"));
            case Fermata::PrincipaleCollocato:
                return fs::exists(Principale()) && LeggiByte(Principale()) == nuovo.at("casa.mur");
            default: break;
            }
            if (!fs::exists(Compagno(".giornale.fatto")))
                return false;
            if (fermata == Fermata::GiornaleConcluso)
                return true;
            if (vecchieAlFatto == 0)
                vecchieAlFatto = Copie().size();
            return Copie().size() < vecchieAlFatto;
        };
        Ripristina(vecchio);
        Nuovo();
        return foldercontent::FirstOperationWhen(giunta, [this] { Salva(Percorso()); });
    }

    Insieme vecchio, nuovo;
};

// The lines of a box's text that follow the line `titolo`, up to the next heading (a line ending
// with ":") or the end.
std::set<std::string> RigheSotto(const std::string& testo, const std::string& titolo)
{
    std::set<std::string> righe;
    bool sotto = false;
    for (std::size_t inizio = 0; inizio <= testo.size();) {
        const std::size_t fine = std::min(testo.find("\r\n", inizio), testo.size());
        const std::string riga = testo.substr(inizio, fine - inizio);
        inizio = fine + 2;
        if (riga.ends_with(':'))
            sotto = riga == titolo;
        else if (sotto)
            righe.insert(riga);
    }
    return righe;
}

// How a journal is found after the crash: cut, a byte changed, emptied or deleted.
struct GuastoGiornale {
    const char* nome;
    void (*applica)(const fs::path& giornale);
};

const GuastoGiornale GuastiGiornale[] = {
    {"troncato", [](const fs::path& giornale) { ScriviByte(giornale, LeggiByte(giornale).substr(0, 40)); }},
    {"alterato",
     [](const fs::path& giornale) {
         std::string byte = LeggiByte(giornale);
         byte[byte.size() / 2] ^= 0x01;
         ScriviByte(giornale, byte);
     }},
    {"vuoto", [](const fs::path& giornale) { ScriviByte(giornale, ""); }},
    {"mancante", [](const fs::path& giornale) { fs::remove(giornale); }},
};

}  // namespace
