// A step stopped at any operation of the commit of its result files, as a crash stops it: once
// the project is opened again its files are all those of the run before or all new, and no
// other file of the folder changed.
#include "ambientecalcolo.h"
#include "arresto.h"
#include "edificiogenerato.h"
#include "foldercontent.h"

#include "calculation/finestracalcolo.h"
#include "calculation/sequenzacalcolo.h"
#include "model/carichi.h"
#include "model/globals.h"
#include "textio/filefaults.h"
#include "textio/files.h"

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Cartella = std::map<std::string, std::string>;

class ArrestiRisultati : public AmbienteCalcolo {
protected:
    void SetUp() override
    {
        AmbienteCalcolo::SetUp();
        righe_ = Analisi::RigheEsecuzione(Analisi::Esecuzione::Statica, AnalisiSismica::SoloStatica);
    }

    // The first step of the static run that writes several files.
    const Analisi::Operazione& Passo() const
    {
        for (const auto& riga : righe_)
            for (const auto& operazione : riga.operazioni)
                if (operazione.file.size() > 1)
                    return operazione;
        throw std::logic_error("nessun passo scrive piu' file");
    }

    // The building (its floor loads doubled for the new run) with the steps before Passo() run.
    void PrimaDelPasso(bool nuovo)
    {
        CostruisciEdificio({2, 1, 1}, 0, 1);
        if (nuovo)
            for (const auto& carico : *globals::CarichiBase)
                carico->p1 *= 2;
        globals::FileAperto = percorso_;
        for (const auto& riga : righe_)
            for (const auto& operazione : riga.operazioni) {
                if (&operazione == &Passo())
                    return;
                ASSERT_TRUE(operazione.esegui()) << operazione.descrizione;
            }
    }

    // The folder's files, less the temporaries the next write of their targets sweeps.
    Cartella Contenuto() const
    {
        Cartella file;
        for (const auto& voce : fs::directory_iterator(progetto))
            if (voce.path().extension() != ".nuovo")
                file[voce.path().filename().string()] = textio::ReadFileBytes(voce.path());
        return file;
    }

    void Ripristina(const Cartella& file) const { foldercontent::Restore(progetto, file); }

    // The folder as `base` with the step's files as `passo` has them.
    Cartella Con(const Cartella& base, const Cartella& passo) const
    {
        Cartella attesa = base;
        for (const auto& file : Passo().file) {
            const std::string nome = "prova" + std::string(file.suffisso);
            attesa[nome] = passo.at(nome);
        }
        return attesa;
    }

    std::vector<Analisi::Riga> righe_;
    std::string percorso_;
};

TEST_F(ArrestiRisultati, UnPassoFermatoAOgniOperazioneLasciaISuoiFileVecchiONuovi)
{
    CostruisciEdificio({2, 1, 1}, 0, 1);
    SalvaProgetto();
    percorso_ = globals::FileAperto;
    ASSERT_TRUE(Analisi::FinestraCalcolo().Esegui(Analisi::Esecuzione::Statica));
    const Cartella vecchia = Contenuto();
    PrimaDelPasso(true);
    int32_t operazioni = 0;
    textio::WatchFileOperations([&operazioni](textio::FileOperation) { ++operazioni; });
    ASSERT_TRUE(Passo().esegui());
    textio::WatchFileOperations({});
    const Cartella nuova = Con(vecchia, Contenuto());
    ASSERT_NE(nuova, vecchia);
    int32_t nuovi = 0;
    for (int32_t n = 1; n <= operazioni; ++n) {
        SCOPED_TRACE("operazione " + std::to_string(n));
        Ripristina(vecchia);
        PrimaDelPasso(true);
        ASSERT_TRUE(ArrestaAllOperazione(n, [this] { Passo().esegui(); }));
        NuoviMessaggi();
        ASSERT_TRUE(Riapri(percorso_));
        EXPECT_THAT(NuoviMessaggi(), ::testing::IsEmpty());
        const Cartella trovata = Contenuto();
        EXPECT_TRUE(trovata == vecchia || trovata == nuova);
        nuovi += trovata == nuova;
    }
    EXPECT_GT(nuovi, 0);
    EXPECT_LT(nuovi, operazioni);
}

}  // namespace
