// What is typed or chosen in "Parametri sismici" belongs to the window until OK. With ag, Fo, T*c
// or a building choice changed there and not confirmed, a save writes the seismic file a save
// before the window wrote, a run gives the results of the project as confirmed, and the exit
// answered "Sì" saves the confirmed data. OK then writes the change and the run uses it, as the
// confirmation of the same values gives them.
#include "ambiente.h"
#include "ambienteprogetto.h"
#include "applicazione.h"
#include "finestresismiche.h"
#include "nomicasi.h"

#include "calculation/finestracalcolo.h"
#include "calculation/invalidacalcolo.h"
#include "mainwindow/comandifile.h"
#include "model/globals.h"
#include "model/sisma.h"
#include "seismic/dialogosismico.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <map>
#include <memory>
#include <ostream>
#include <string>

namespace {

namespace fs = std::filesystem;
using Analisi::ValoriDialogoSismico;
using FileCartella = std::map<std::string, std::string>;  // bytes by file name

// A change made in the window, and the same change made to the values its confirmation takes.
struct Modifica {
    const char* controllo;
    const char* testo;  // a box's new text; nullptr for a list
    int voce;           // a list's new choice
    std::string ValoriDialogoSismico::*casella;
    int16_t ValoriDialogoSismico::*lista;

    void Su(ValoriDialogoSismico& valori) const
    {
        if (testo)
            valori.*casella = testo;
        else
            valori.*lista = static_cast<int16_t>(voce);
    }
};

void PrintTo(const Modifica& modifica, std::ostream* os) { *os << modifica.controllo; }

class DatiSismiciNonConfermati : public Ambiente, public ::testing::WithParamInterface<Modifica> {
protected:
    DatiSismiciNonConfermati()
    {
        ApplicazioneDiProva();
        fs::copy(fs::path(LAPIDARA_SOURCE_DIR) / "Files" / "Coefficienti", Cartella() / "Files" / "Coefficienti");
        principale = std::make_unique<mainwindow::PRINC>();
        comandifile::ApriFile(*principale, Esempio());
    }
    ~DatiSismiciNonConfermati() override
    {
        for (QWidget* finestra : FinestreSismiche())
            delete finestra;
        principale.reset();
        EliminaFinestreChiuse();
    }

    // "Parametri sismici" opened from the menu on the open project and the row's change made in it.
    QWidget* Cambia() const
    {
        QWidget* finestra = ApriParametriSismici(*principale);
        EXPECT_NE(finestra, nullptr);
        if (!finestra)
            return nullptr;
        const Modifica& modifica = GetParam();
        if (modifica.testo)
            finestra->findChild<QLineEdit*>(modifica.controllo)->setText(modifica.testo);
        else
            finestra->findChild<QComboBox*>(modifica.controllo)->setCurrentIndex(modifica.voce);
        return finestra;
    }

    std::string Sis(const std::string& nome = "casa-due-piani") const
    {
        return LeggiByte(Cartella() / (nome + ".sis"));
    }

    // Every run in sequence, as the calculation window runs them; the project's folder after it.
    static FileCartella Calcola(const fs::path& cartella)
    {
        Analisi::FinestraCalcolo calcolo;
        calcolo.Apertura();
        EXPECT_TRUE(calcolo.Esegui(Analisi::Esecuzione::Sequenza));
        return FileDellaCartella(cartella);
    }

    static void ConfrontaFile(const FileCartella& ottenuti, const FileCartella& attesi)
    {
        ASSERT_EQ(ottenuti.size(), attesi.size());
        for (const auto& [nome, byte] : attesi) {
            ASSERT_TRUE(ottenuti.count(nome)) << nome;
            EXPECT_TRUE(ottenuti.at(nome) == byte) << nome;
        }
    }

    std::unique_ptr<mainwindow::PRINC> principale;
};

TEST_P(DatiSismiciNonConfermati, ASaveWritesTheSeismicFileOfTheConfirmedData)
{
    principale->Esegui(idcomandi::ID_FILE_SAVE);
    const std::string confermato = Sis();
    ASSERT_NE(Cambia(), nullptr);
    principale->Esegui(idcomandi::ID_FILE_SAVE);
    EXPECT_EQ(Sis(), confermato);
}

TEST_P(DatiSismiciNonConfermati, ARunGivesTheResultsOfTheConfirmedProject)
{
    const auto confermati = Calcola(Cartella());
    ASSERT_NE(Cambia(), nullptr);
    ConfrontaFile(Calcola(Cartella()), confermati);
}

TEST_P(DatiSismiciNonConfermati, TheExitAnsweredSiSavesTheConfirmedData)
{
    principale->Esegui(idcomandi::ID_FILE_SAVE);
    const std::string confermato = Sis();
    ASSERT_NE(Cambia(), nullptr);
    principale->show();
    piattaforma.messageBoxes.Answer(platform::Button::Yes);
    piattaforma.fileDialogs.Answer(Cartella() / "uscita.mur");
    ASSERT_TRUE(principale->close());
    EXPECT_EQ(Sis("uscita"), confermato);
}

// After OK the run is the one of the project whose data the confirmation itself took, and not
// the one of the data as they were.
TEST_P(DatiSismiciNonConfermati, OkThenWritesTheChangeAndTheRunUsesIt)
{
    const fs::path altrove = Cartella() / "confermato";
    fs::create_directories(altrove);
    for (const auto& [nome, byte] : FileDellaCartella(Cartella()))
        ScriviByte(altrove / nome, byte);
    const auto prima = Calcola(Cartella());

    QWidget* finestra = Cambia();
    ASSERT_NE(finestra, nullptr);
    for (auto* pulsante : finestra->findChildren<QPushButton*>())
        if (pulsante->text() == QStringLiteral("OK"))
            QTest::mouseClick(pulsante, Qt::LeftButton);
    ASSERT_TRUE(FinestreSismiche().empty());
    const auto ottenuti = Calcola(Cartella());
    EXPECT_NE(ottenuti.at("casa-due-piani.FSisSta"), prima.at("casa-due-piani.FSisSta"));

    comandifile::ApriFile(*principale, (altrove / "casa-due-piani.mur").string());
    Csisma& sisma = globals::Required(globals::ParametriSismici);
    ValoriDialogoSismico valori = Analisi::ApriDatiSismici(sisma, globals::ComuneOpera);
    GetParam().Su(valori);
    ASSERT_TRUE(Analisi::ConfermaDatiSismici(sisma, valori).Accettata());
    cad::InvalidaCalcolo();
    ConfrontaFile(ottenuti, Calcola(altrove));
}

INSTANTIATE_TEST_SUITE_P(
    Cambi, DatiSismiciNonConfermati,
    ::testing::Values(Modifica{"Txtag", "3.5", 0, &ValoriDialogoSismico::ag, nullptr},
                      Modifica{"TxtFo", "2.6", 0, &ValoriDialogoSismico::Fo, nullptr},
                      Modifica{"TxtTcAsterisco", "0.6", 0, &ValoriDialogoSismico::TcAsterisco, nullptr},
                      Modifica{"CmbEdificio", nullptr, 1, nullptr, &ValoriDialogoSismico::tipologia},
                      Modifica{"CmbRegolaritaAltezza", nullptr, 1, nullptr, &ValoriDialogoSismico::regolareAltezza}),
    NomeDa([](const Modifica& modifica) { return modifica.controllo; }));

}  // namespace
