// The result tables on the X server as the user reaches them: the sample house calculated,
// "Verifica Pannelli Muratura" run from the main window, every option of every available tab
// chosen and opened with "OK" (the mode picker answered with mode 1), every table closed with its
// "OK". The chooser and the static and modal check tables are saved under the build's
// screenshots/ for review.
#include "applicazionegl.h"
#include "cartellarisultati.h"

#include "mainwindow/idcomandi.h"
#include "mainwindow/princ.h"
#include "results/frmnummodo.h"
#include "results/frmtabella.h"
#include "results/frmvisualizzarisultati.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>

#include <set>

namespace {

using mainwindow::PRINC;
using ::testing::ElementsAreArray;

class TabelleMostrate : public CartellaRisultati {
protected:
    void SetUp() override
    {
        CartellaRisultati::SetUp();
        provavista::ApplicazioneGL();
    }

    template <class W>
    static W& Figlio(QWidget& w, const QString& nome)
    {
        W* figlio = w.findChild<W*>(nome);
        if (!figlio)
            throw std::runtime_error("controllo mancante: " + nome.toStdString());
        return *figlio;
    }

    static void Clic(QWidget& w) { QTest::mouseClick(&w, Qt::LeftButton, {}, w.rect().center()); }

    // The next step, on a timer of its own: a step that opens a window runs that window's loop,
    // within which the following steps run.
    void Programma()
    {
        QTimer::singleShot(20, &passi_, [this] { Passo(); });
    }

    // One step on the window in front.
    void Passo()
    {
        if (finito_)
            return;
        Programma();
        QWidget* davanti = QApplication::activeModalWidget();
        if (!davanti || occupato_)
            return;
        occupato_ = true;
        if (auto* scelta = dynamic_cast<risultati::FrmVisualizzaRisultati*>(davanti))
            Scelta(*scelta);
        else if (auto* tabella = dynamic_cast<risultati::FrmTabella*>(davanti))
            Tabella(*tabella);
        else if (auto* modo = dynamic_cast<risultati::FrmNumModo*>(davanti))
            Modo(*modo);
        occupato_ = false;
    }

    // The next option of the next available tab, then "Annulla".
    void Scelta(risultati::FrmVisualizzaRisultati& scelta)
    {
        QTabWidget& schede = scelta.Schede();
        if (scheda_ == 0 && opzione_ == 0) {
            EXPECT_TRUE(scelta.grab().save(QStringLiteral(LAPIDARA_BINARY_DIR "/screenshots/Risultati.png")));
        }
        while (scheda_ < schede.count()) {
            QWidget* pagina = schede.widget(scheda_);
            const auto opzioni = pagina->findChildren<QRadioButton*>();
            if (!schede.isTabEnabled(scheda_) || opzione_ >= opzioni.size()) {
                ++scheda_;
                opzione_ = 0;
                continue;
            }
            disponibili_.push_back(scheda_);
            QTabBar* barra = schede.tabBar();
            QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(scheda_).center());
            QRadioButton* opzione = opzioni[opzione_++];
            QTest::mouseClick(opzione, Qt::LeftButton, {}, QPoint(8, opzione->height() / 2));  // its circle
            EXPECT_TRUE(opzione->isChecked()) << opzione->text().toStdString();
            occupato_ = false;
            Clic(*pagina->findChildren<QPushButton*>().at(0));  // "OK"
            return;
        }
        Clic(*schede.currentWidget()->findChildren<QPushButton*>().at(1));  // "Annulla"
    }

    void Tabella(risultati::FrmTabella& tabella)
    {
        titoli_.push_back(tabella.windowTitle().toStdString());
        for (const char* daSalvare : {"Verifica Statica a Flessione", "Verifica Sisma Analisi Modale"})
            if (tabella.windowTitle() == QString::fromUtf8(daSalvare)) {
                EXPECT_TRUE(QTest::qWaitForWindowExposed(&tabella, 30000)) << daSalvare << " not shown after 30 s";
                // Named after the test too: the two tests run side by side and read back what they save.
                const QString file = QStringLiteral(LAPIDARA_BINARY_DIR "/screenshots/%1 - %2.png")
                                         .arg(QString::fromUtf8(daSalvare),
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
                EXPECT_TRUE(tabella.grab().save(file));
                salvate_.push_back(file);
            }
        Clic(Figlio<QPushButton>(tabella, QStringLiteral("xpCmd1")));
    }

    void Modo(risultati::FrmNumModo& modo)
    {
        if (!modoMostrato_) {
            modoMostrato_ = true;
            occupato_ = false;
            Clic(Figlio<QPushButton>(modo, QStringLiteral("Visualizza")));
            return;
        }
        modoMostrato_ = false;
        Clic(Figlio<QPushButton>(modo, QStringLiteral("Esci")));
    }

    // The main window started, the sample house calculated with the analysis kind, then the
    // command run with the driver on, until the chooser closes.
    void Percorri(int16_t verifica)
    {
        ASSERT_TRUE(QDir().mkpath(QStringLiteral(LAPIDARA_BINARY_DIR "/screenshots")));
        PRINC principale;
        principale.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&principale));
        ApriEsempioCalcolato(verifica);
        Programma();
        principale.Esegui(idcomandi::ID_ELABORA_VERIFICAMURATURA);
        finito_ = true;
    }

    std::vector<std::string> titoli_;
    std::vector<int> disponibili_;
    std::vector<QString> salvate_;

private:
    int scheda_ = 0;
    qsizetype opzione_ = 0;
    bool modoMostrato_ = false;
    bool occupato_ = false;
    bool finito_ = false;
    QObject passi_;  // the steps' timers, which go with the test
};

const std::vector<std::string> TabelleComuni = {"Dati Muratura",
                                                "Parametri di regolarità",
                                                "Forza Statica in Testa",
                                                "Forza Statica in Mezzeria",
                                                "Forza Statica al Piede",
                                                "Verifica Statica a Flessione",
                                                "Verifica Statica a Pressoflessione",
                                                "Tensione in fondazione"};

std::vector<std::string> Con(std::vector<std::string> prime, const std::vector<std::string>& altre)
{
    prime.insert(prime.end(), altre.begin(), altre.end());
    return prime;
}

TEST_F(TabelleMostrate, ProgettoLineareOgniTabellaDelleSueSchede)
{
    Percorri(1);
    EXPECT_THAT(titoli_, ElementsAreArray(Con(TabelleComuni,
                                              {"Forze di Piano", "Baricentro delle masse e delle rigidezze",
                                               "Verifica Sisma Ortogomale", "Verifica Sisma Statico Lineare",
                                               "Verifica Stato Limite di Danno", "Tensione in fondazione",
                                               "Spostamenti relativi di piano (SLU)", "Spostamenti dei setti  (SLU)",
                                               "Deformata (SLU)"})));
    EXPECT_EQ(std::set<int>(disponibili_.begin(), disponibili_.end()), (std::set<int>{0, 1, 2}));
    ASSERT_EQ(salvate_.size(), 1u);
    EXPECT_FALSE(QImage(salvate_[0]).isNull());
    EXPECT_THAT(NuoviMessaggi(), ::testing::IsEmpty());
}

TEST_F(TabelleMostrate, ProgettoModaleOgniTabellaDelleSueSchede)
{
    Percorri(2);
    EXPECT_THAT(titoli_, ElementsAreArray(Con(TabelleComuni,
                                              {"Parametri Modali", "Baricentro delle masse e delle rigidezze",
                                               "Verifica Sisma Ortogomale", "Verifica Sisma Analisi Modale",
                                               "Verifica Stato Limite di Danno", "Tensione in fondazione",
                                               "Spostamenti relativi di piano (SLU)   Modo1",
                                               "Spostamenti relativi di piano (SLU)",
                                               "Spostamenti dei setti  (SLU)   Modo1", "Spostamenti dei setti  (SLU)",
                                               "Deformata (SLU)"})));
    EXPECT_EQ(std::set<int>(disponibili_.begin(), disponibili_.end()), (std::set<int>{0, 1, 3}));
    EXPECT_EQ(salvate_.size(), 2u);
    EXPECT_THAT(NuoviMessaggi(), ::testing::IsEmpty());
}

}  // namespace
