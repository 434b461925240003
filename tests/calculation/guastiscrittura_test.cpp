// A disk that fails at any one write, rename or removal, through the file layer's seam: a save
// leaves the old set byte for byte, a run names the file and reports failure, and the step
// that failed leaves none of its files and none of its records. A rename that fails once every
// file is in place (the journal marked done) fails nothing: the new files stay, the journal and
// the old files with them until the next commit or opening.
#include "ambientecalcolo.h"
#include "ambienteprogetto.h"
#include "foldercontent.h"
#include "edificiogenerato.h"

#include "calculation/finestracalcolo.h"
#include "calculation/sequenzacalcolo.h"
#include "model/analisimodali.h"
#include "model/globals.h"
#include "model/quote.h"
#include "projectfiles/csalva.h"
#include "textio/filefaults.h"
#include "textio/files.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using textio::FileOperation;

constexpr FileOperation Operazioni[] = {FileOperation::Write, FileOperation::Rename, FileOperation::Remove};

class GuastiScrittura : public AmbienteCalcolo {
protected:
    void TearDown() override
    {
        textio::ResetFileFaults();
        AmbienteCalcolo::TearDown();
    }

    // Every file of the project folder and its bytes.
    std::map<std::string, std::string> Cartella() const { return FileDellaCartella(progetto); }

    // The same less the journal and the old files it keeps aside.
    std::map<std::string, std::string> CartellaSenzaGiornale() const
    {
        auto file = Cartella();
        std::erase_if(file, [](const auto& f) {
            return f.first.find(".giornale") != std::string::npos || f.first.ends_with(".vecchio");
        });
        return file;
    }

    // The folder as `file` alone.
    void Ripristina(const std::map<std::string, std::string>& file) const { foldercontent::Restore(progetto, file); }

    // How many operations of each kind `azione` makes when nothing fails.
    template <class Azione>
    std::map<FileOperation, int32_t> Conta(Azione azione)
    {
        textio::ResetFileFaults();
        azione();
        std::map<FileOperation, int32_t> conti;
        for (FileOperation o : Operazioni)
            conti[o] = textio::FileOperationCount(o);
        textio::ResetFileFaults();
        return conti;
    }

    // The file a box names after "Impossibile scrivere il File ", anywhere in its text.
    static std::string FileNominato(const std::vector<std::string>& messaggi)
    {
        const std::string testo = "Impossibile scrivere il File ";
        for (const auto& m : messaggi)
            if (const auto p = m.find(testo); p != std::string::npos)
                return m.substr(p + testo.size(), m.find('\r', p) - p - testo.size());
        return {};
    }
};

TEST_F(GuastiScrittura, UnSalvataggioCheFallisceInUnPuntoQualsiasiLasciaIlVecchioInsieme)
{
    CostruisciEdificio({2, 1, 1}, 1, 1);
    SalvaProgetto();
    Analisi::FinestraCalcolo finestra;
    ASSERT_TRUE(finestra.Esegui(Analisi::Esecuzione::Statica));  // piers: the pier files too
    NuoviMessaggi();
    const auto prima = Cartella();
    globals::TitoloOpera = "Un titolo mai salvato";
    const auto salva = [] { return projectfiles::Csalva().Nome(globals::FileAperto); };
    const auto conti = Conta(salva);
    EXPECT_GE(conti.at(FileOperation::Write), 14);
    const auto dopo = Cartella();
    ASSERT_NE(dopo, prima);
    Ripristina(prima);
    for (FileOperation o : {FileOperation::Write, FileOperation::Rename}) {
        for (int32_t n = 1; n <= conti.at(o); ++n) {
            textio::FailFileOperation(o, n);
            const bool salvato = salva();
            textio::ResetFileFaults();
            // The last rename marks the journal done.
            if (o == FileOperation::Rename && n == conti.at(o)) {
                EXPECT_TRUE(salvato);
                EXPECT_EQ(CartellaSenzaGiornale(), dopo);
                EXPECT_TRUE(Esiste(".giornale"));
                Ripristina(prima);
                continue;
            }
            EXPECT_FALSE(salvato) << n;
            const std::string nominato = FileNominato(NuoviMessaggi());
            EXPECT_TRUE(prima.count(fs::path(nominato).filename().string())) << n << " " << nominato;
            EXPECT_EQ(Cartella(), prima) << "operation " << n;
        }
    }
}

TEST_F(GuastiScrittura, UnaEsecuzioneCheNonScriveLoDiceENonLasciaNullaDelPasso)
{
    CostruisciEdificio({2, 1, 1}, 2, 1);
    SalvaProgetto();
    const auto righe = Analisi::RigheEsecuzione(Analisi::Esecuzione::Sequenza, AnalisiSismica::Modale);
    // The suffixes of each step's files.
    std::vector<std::vector<std::string>> passi;
    for (const auto& riga : righe)
        for (const auto& operazione : riga.operazioni) {
            passi.emplace_back();
            for (const auto& file : operazione.file)
                passi.back().emplace_back(file.suffisso);
        }
    const auto esegui = [] { return Analisi::FinestraCalcolo().Esegui(Analisi::Esecuzione::Sequenza); };
    const auto conti = Conta([&] { ASSERT_TRUE(esegui()); });
    const auto eseguito = CartellaSenzaGiornale();
    NuoviMessaggi();
    const std::string base = globals::FileAperto.substr(0, globals::FileAperto.size() - 4);
    for (FileOperation o : Operazioni) {
        for (int32_t n = 1; n <= conti.at(o); ++n) {
            SCOPED_TRACE(std::to_string(static_cast<int>(o)) + " " + std::to_string(n));
            textio::FailFileOperation(o, n);
            const bool riuscito = esegui();
            textio::ResetFileFaults();
            const auto messaggi = NuoviMessaggi();
            if (o == FileOperation::Remove && riuscito)
                continue;  // an old file left over after everything was in place
            if (o == FileOperation::Rename && riuscito) {
                EXPECT_EQ(CartellaSenzaGiornale(), eseguito);  // a journal not marked done
                continue;
            }
            EXPECT_FALSE(riuscito);
            EXPECT_FALSE(Esiste(".cal"));
            const std::string nominato = FileNominato(messaggi);
            ASSERT_EQ(nominato.rfind(base, 0), 0u) << ::testing::PrintToString(messaggi);
            std::string suffisso = nominato.substr(base.size());
            while (!suffisso.empty() && std::isdigit(static_cast<unsigned char>(suffisso.back())))
                suffisso.pop_back();  // a per-mode file
            // A removal that fails stops the run before its first step, at the old results.
            if (o == FileOperation::Remove)
                continue;
            for (const auto& passo : passi) {
                if (std::find(passo.begin(), passo.end(), suffisso) == passo.end())
                    continue;
                for (const auto& s : passo)
                    EXPECT_FALSE(Esiste(s)) << s << " after " << nominato;
            }
            if (suffisso == ".Bar" || suffisso == ".FSisSta" || suffisso == ".SpoSLU" || suffisso == ".DefSLU") {
                for (const auto& quota : *globals::QuoteEdificio)
                    EXPECT_EQ(quota->SismaStatico->Count(), 0);
            }
            if (suffisso == ".VSisSLU" || suffisso == ".SpostSet") {
                for (const auto& quota : *globals::QuoteEdificio)
                    EXPECT_EQ(quota->VerSetto->Count(), 0);
            }
            if (suffisso == ".AutoVetX" || suffisso == ".ParModalix") {
                EXPECT_EQ(globals::RisultatiModali->Count(), 0);
            }
        }
    }
}

}  // namespace
