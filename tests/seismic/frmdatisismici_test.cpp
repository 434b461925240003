// The window "Parametri sismici" offscreen: OK with a change invalidates the results, Annulla
// changes nothing, a bad mass box refuses with the box red, the page check, the suggested
// coefficients and the spectral table.
#include "ambienteprogetto.h"
#include "applicazione.h"
#include "calculation/invalidacalcolo.h"
#include "dialogs/casellenumeriche.h"
#include "mainwindow/frmgenerali.h"
#include "model/gestione.h"
#include "model/globals.h"
#include "model/sisma.h"
#include "seismic/frmdatisismici.h"
#include "seismic/frmparametrispettro.h"
#include "seismic/frmsismacoeff.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <fstream>

namespace {

class FinestraSismica : public AmbienteProgetto {
protected:
    void SetUp() override
    {
        ApplicazioneDiProva();
        AmbienteProgetto::SetUp();
        globals::FileAperto = Percorso();
        std::ofstream(Compagno(".cal"));
        auto& s = Sisma();
        s.SetVitaNominale(1);
        s.VN = 50;
        s.SldA = s.SluA = 1;
        finestra_ = new FrmDatiSismici(cad::InvalidaCalcolo);
        finestra_->show();
    }
    void TearDown() override
    {
        delete finestra_.data();
        AmbienteProgetto::TearDown();
    }
    static Csisma& Sisma() { return globals::Required(globals::ParametriSismici); }
    QPushButton* Pulsante(const QString& testo) const
    {
        for (auto* p : finestra_->findChildren<QPushButton*>())
            if (p->text() == testo) return p;
        return nullptr;
    }
    bool CalcoloValido() const { return std::filesystem::exists(Compagno(".cal")); }

    QPointer<FrmDatiSismici> finestra_;
};

TEST_F(FinestraSismica, OkWithAChangeInvalidatesTheResults)
{
    EXPECT_EQ(finestra_->CasellaVN()->text(), "50");
    finestra_->Lista(FrmDatiSismici::Verifica)->setCurrentIndex(2);
    QTest::mouseClick(Pulsante("OK"), Qt::LeftButton);
    EXPECT_EQ(Sisma().Verifica, AnalisiSismica::Modale);
    EXPECT_FALSE(CalcoloValido());
    EXPECT_EQ(piattaforma.statusBar.Text(6), "Calcolo Non Eseguito");
    EXPECT_TRUE(globals::Required(globals::StatoModello).Variato);
    EXPECT_TRUE(finestra_.isNull() || !finestra_->isVisible());
}

TEST_F(FinestraSismica, OkWithoutChangeKeepsTheResults)
{
    QTest::mouseClick(Pulsante("OK"), Qt::LeftButton);
    EXPECT_TRUE(CalcoloValido());
    EXPECT_EQ(Sisma().TR, 332);  // VR 35 of class I
}

TEST_F(FinestraSismica, AnnullaChangesNothing)
{
    const float q = Sisma().FattStruttura;
    finestra_->Lista(FrmDatiSismici::Suolo)->setCurrentIndex(3);
    finestra_->CasellaVN()->setText("60");
    QTest::mouseClick(Pulsante("Annulla"), Qt::LeftButton);
    EXPECT_EQ(Sisma().Suolo, 0);
    EXPECT_EQ(Sisma().VN, 50);
    EXPECT_EQ(Sisma().FattStruttura, q);
    EXPECT_TRUE(CalcoloValido());
}

TEST_F(FinestraSismica, BadMassBoxRefusesAndStoresNothing)
{
    finestra_->Lista(FrmDatiSismici::Verifica)->setCurrentIndex(1);
    finestra_->CasellaMassa(12)->setText("a");
    QTest::mouseClick(Pulsante("OK"), Qt::LeftButton);
    EXPECT_EQ(Sisma().Verifica, AnalisiSismica::SoloStatica);
    EXPECT_TRUE(CalcoloValido());
    EXPECT_TRUE(finestra_->isVisible());
    EXPECT_TRUE(dialogs::Errata(finestra_->CasellaMassa(12)));
    EXPECT_EQ(finestra_->PaginaVisibile(), 3);
}

// Each mass box goes by its control's name, the SLD row above the SLU row in the numbering.
TEST_F(FinestraSismica, MassBoxesGoByTheirControlNames)
{
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(finestra_->findChild<QLineEdit*>(QStringLiteral("Txtsld(%1)").arg(k + 1)),
                  finestra_->CasellaMassa(k)) << k;
        EXPECT_EQ(finestra_->findChild<QLineEdit*>(QStringLiteral("Txtslu(%1)").arg(k + 1)),
                  finestra_->CasellaMassa(8 + k)) << k;
    }
}

TEST_F(FinestraSismica, PageCheckKeepsEdificioOnABadNominalLife)
{
    finestra_->Lista(FrmDatiSismici::VitaNominale)->setCurrentIndex(2);
    EXPECT_EQ(finestra_->CasellaVN()->text(), "100");
    finestra_->CasellaVN()->setText("60");
    finestra_->MostraPagina(2);
    EXPECT_EQ(finestra_->PaginaVisibile(), 0);
    ASSERT_EQ(piattaforma.messageBoxes.Shown().size(), 1u);
    finestra_->MostraPagina(2);
    finestra_->CasellaVN()->setText("100");
    finestra_->MostraPagina(2);
    EXPECT_EQ(finestra_->PaginaVisibile(), 2);
    finestra_->MostraPagina(-1);
    EXPECT_EQ(finestra_->PaginaVisibile(), -1);
}

TEST_F(FinestraSismica, SuggestedCoefficientsFillBothRows)
{
    QTimer::singleShot(0, [] {
        auto* scelta = dynamic_cast<FrmSismaCoeff*>(QApplication::activeModalWidget());
        ASSERT_NE(scelta, nullptr);
        scelta->Azioni()->setCurrentIndex(2);
        for (auto* p : scelta->findChildren<QPushButton*>())
            if (p->text() == "Ok") QTest::mouseClick(p, Qt::LeftButton);
    });
    finestra_->CasellaMassa(4)->setText("0.5");
    QTest::mouseClick(Pulsante("Coeff. Consigliati"), Qt::LeftButton);
    const char* attesi[] = {"1", "0.2", "0.2", "0", "0", "0", "0", "0"};
    for (int k = 0; k < 16; ++k) EXPECT_EQ(finestra_->CasellaMassa(k)->text(), attesi[k % 8]) << k;
    ASSERT_EQ(piattaforma.messageBoxes.Shown().size(), 1u);
    EXPECT_EQ(piattaforma.messageBoxes.Shown()[0].title, "Avvertenza");
}

TEST_F(FinestraSismica, SpectralTableShowsTwoRowsAndStoresNothing)
{
    int righe = 0;
    QTimer::singleShot(0, [&righe] {
        auto* tabella = dynamic_cast<FrmParametriSpettro*>(QApplication::activeModalWidget());
        ASSERT_NE(tabella, nullptr);
        righe = tabella->Elenco()->topLevelItemCount();
        EXPECT_EQ(tabella->Elenco()->topLevelItem(0)->text(5), "475");
        tabella->accept();
    });
    finestra_->Lista(FrmDatiSismici::ClasseUso)->setCurrentIndex(1);
    QTest::mouseClick(finestra_->findChild<QPushButton*>("xpCmdVisualizzaSpettro"), Qt::LeftButton);
    EXPECT_EQ(righe, 2);
    EXPECT_EQ(Sisma().TR, 0);
}

TEST_F(FinestraSismica, EditionChangedTo2005WarnsAndShowsInTheBanner)
{
    Sisma().Decreto = Normativa::NTC2008;
    mainwindow::FrmGenerali generali;
    generali.show();
    generali.Decreto()->setCurrentIndex(0);
    for (auto* p : generali.findChildren<QPushButton*>())
        if (p->text() == "OK") QTest::mouseClick(p, Qt::LeftButton);
    ASSERT_EQ(piattaforma.messageBoxes.Shown().size(), 1u);
    EXPECT_EQ(piattaforma.messageBoxes.Shown()[0].title, "Avvertenza");
    EXPECT_EQ(Sisma().Decreto, Normativa::NTC2005);
    EXPECT_FALSE(CalcoloValido());
    FrmDatiSismici nuova(cad::InvalidaCalcolo);
    EXPECT_EQ(nuova.Banner(), "Normativa di riferimento NTC del 14 Settembre 2005");
}

}  // namespace
