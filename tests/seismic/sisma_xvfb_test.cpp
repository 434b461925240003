// The program under Xvfb as a user works it, on the example house: the seismic data changed
// from the linear static analysis to the modal one and the house calculated, which writes the
// modal result files; then the general data's code edition changed to 2005, which warns,
// derives the materials again and names them, and the seismic window then names that edition
// in its banner.
#include "finestremodali.h"
#include "programmaxvfb.h"

#include "mainwindow/frmgenerali.h"
#include "mainwindow/idcomandi.h"
#include "model/globals.h"
#include "model/materiali.h"
#include "model/sisma.h"
#include "seismic/frmdatisismici.h"

#include <QApplication>
#include <QComboBox>
#include <QTreeWidget>

#include <gmock/gmock.h>

#include <vector>

namespace {

using namespace idcomandi;

class SismaXvfb : public ProgrammaXvfb {
protected:
    // "Parametri sismici" chosen from its menu: the window it shows, which has no owner.
    FrmDatiSismici* ApriDatiSismici() const
    {
        Scegli(ID_DATI_PARAMETRISISMICI);
        for (QWidget* finestra : QApplication::topLevelWidgets())
            if (auto* sismica = dynamic_cast<FrmDatiSismici*>(finestra); sismica && sismica->isVisible())
                return sismica;
        ADD_FAILURE() << "no seismic window";
        return nullptr;
    }
    static void ClicNelAlbero(QTreeWidget* albero, const char* testo)
    {
        const auto trovati = albero->findItems(QString::fromUtf8(testo), Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(trovati.size(), 1) << testo;
        Clic(albero, trovati.front());
    }
};

TEST_F(SismaXvfb, ModalAnalysisCalculatedThenTheEditionChangedTo2005)
{
    piattaforma.fileDialogs.Answer(CopiaEsempio());
    Scegli(ID_FILE_OPEN);
    ASSERT_EQ(globals::FileAperto, (progetto / "casa-due-piani.mur").string());
    const Csisma& sisma = *globals::ParametriSismici;
    ASSERT_EQ(sisma.Verifica, AnalisiSismica::StaticaLineare);

    // "Sisma" in the tree, then "Analisi sismica dinamica modale" one row below, then OK.
    FrmDatiSismici* sismica = ApriDatiSismici();
    ASSERT_NE(sismica, nullptr);
    EXPECT_EQ(sismica->Banner(), "Normativa di riferimento NTC del 14 Gennaio 2008");
    ClicNelAlbero(sismica->findChild<QTreeWidget*>(), "Sisma");
    ASSERT_EQ(sismica->PaginaVisibile(), 1);
    QComboBox* verifica = sismica->Lista(FrmDatiSismici::Verifica);
    Tasto(verifica, Qt::Key_Down);
    EXPECT_EQ(verifica->currentText(), "Analisi sismica dinamica modale");
    Premi(sismica, "OK");
    EXPECT_EQ(sisma.Verifica, AnalisiSismica::Modale);

    CalcolaTutto();
    for (const char* suffisso : {".MatrixKx", ".Massa", ".AutoVetX", ".ParModaliy", ".RisulMod", ".VSisModSLD",
                                 ".ForzSetModx1", ".SpostModPianSLU1"})
        EXPECT_TRUE(Esiste(suffisso)) << suffisso;
    EXPECT_FALSE(Esiste(".VSisSLD"));
    EXPECT_TRUE(Esiste(".cal"));
    EXPECT_THAT(piattaforma.messageBoxes.Shown(), ::testing::IsEmpty());

    // "Dati Generali": the edition one row up the list, then OK; only a key typed in the box
    // warns at once.
    AllaProssimaModale([](QWidget* finestra) {
        auto* generali = dynamic_cast<mainwindow::FrmGenerali*>(finestra);
        ASSERT_NE(generali, nullptr);
        Tasto(generali->Decreto(), Qt::Key_Up);
        EXPECT_EQ(generali->Decreto()->currentText(), "NTC 14 Settembre 2005");
        Premi(finestra, "OK");
    });
    Scegli(ID_DATI_DATIGENERALI);
    // After the OK, the project's two materials derived again under the 2005 code.
    const platform::MessageBox ricalcolati{
        "Con la nuova normativa di riferimento sono stati ricalcolati i coefficienti di sicurezza e le resistenze di "
        "progetto dei materiali:\r\nMattoni pieni fbk 20 - M10\r\nBlocchi semipieni fbk 10 - M5",
        platform::ButtonSet::Ok, platform::Icon::Information, "Avvertenza"};
    EXPECT_EQ(piattaforma.messageBoxes.Shown(), (std::vector{ricalcolati}));
    EXPECT_FLOAT_EQ(globals::MaterialiEdificio->Item(1)->fdSlu, 3.33f);  // 8 / 2 / 1.2
    EXPECT_EQ(sisma.Decreto, Normativa::NTC2005);
    EXPECT_FALSE(Esiste(".cal"));

    FrmDatiSismici* dopo = ApriDatiSismici();
    ASSERT_NE(dopo, nullptr);
    EXPECT_EQ(dopo->Banner(), "Normativa di riferimento NTC del 14 Settembre 2005");
    Premi(dopo, "Annulla");
}

}  // namespace
