// The window "Parametri sismici" offscreen: OK with a change invalidates the results and stores
// it with what derives from it, closing it otherwise keeps only the behaviour factor derived at
// opening, a bad mass box refuses with the box red, the page check, the suggested coefficients
// and the spectral table.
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
#include "nomicasi.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>

namespace {

class FinestraSismica : public AmbienteProgetto {
protected:
    void SetUp() override
    {
        ApplicazioneDiProva();
        AmbienteProgetto::SetUp();
        ConRisultati();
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
    QPushButton* Pulsante(const QString& testo, const QWidget* finestra = nullptr) const
    {
        for (auto* p : (finestra ? finestra : finestra_.data())->findChildren<QPushButton*>())
            if (p->text() == testo) return p;
        return nullptr;
    }
    // The code edition chosen in "Dati Generali" and confirmed with OK.
    static void CambiaNormativa(int posizione)
    {
        mainwindow::FrmGenerali generali;
        generali.show();
        generali.Decreto()->setCurrentIndex(posizione);
        for (auto* p : generali.findChildren<QPushButton*>())
            if (p->text() == "OK") QTest::mouseClick(p, Qt::LeftButton);
    }

    QPointer<FrmDatiSismici> finestra_;
};

// The rows of `immagine` that hold a pixel darker than mid grey: the text drawn there.
std::pair<int, int> RigheDisegnate(const QImage& immagine)
{
    int prima = immagine.height(), ultima = -1;
    for (int y = 0; y < immagine.height(); ++y)
        for (int x = 0; x < immagine.width(); ++x)
            if (qGray(immagine.pixel(x, y)) < 128) {
                prima = std::min(prima, y);
                ultima = y;
                break;
            }
    return {prima, ultima};
}

// The captions over the hazard boxes with a sign above the line, "m/s²" and "Tc*", as drawn in
// their row and in their own size: as tall as their text drawn with room around it.
TEST_F(FinestraSismica, TheCaptionsWithASignAboveTheLineAreDrawnWhole)
{
    auto* albero = finestra_->findChild<QTreeWidget*>();
    QTreeWidgetItem* spettro =
        albero->findItems(QStringLiteral("Spettro di risposta"), Qt::MatchExactly | Qt::MatchRecursive).value(0);
    ASSERT_NE(spettro, nullptr);
    albero->setCurrentItem(spettro);
    emit albero->itemClicked(spettro, 0);
    std::vector<std::string> viste;
    for (QLabel* etichetta : finestra_->findChildren<QLabel*>()) {
        QTextDocument testo;
        testo.setDefaultFont(etichetta->font());
        testo.setDocumentMargin(0);
        if (etichetta->textFormat() == Qt::RichText)
            testo.setHtml(etichetta->text());
        else
            testo.setPlainText(etichetta->text());
        const QString mostrato = testo.toPlainText();
        if (mostrato != QStringLiteral("Tc*") && !mostrato.startsWith(QStringLiteral("m/s")))
            continue;
        viste.push_back(mostrato.toStdString());
        SCOPED_TRACE(etichetta->text().toStdString());
        ASSERT_TRUE(etichetta->isVisible());
        QImage libero(testo.size().toSize() + QSize(40, 40), QImage::Format_RGB32);
        libero.fill(Qt::white);
        {
            QPainter pittore(&libero);
            pittore.translate(20, 20);
            testo.drawContents(&pittore);
        }
        const auto [alto, basso] = RigheDisegnate(libero);
        const auto [altoMostrato, bassoMostrato] = RigheDisegnate(etichetta->grab().toImage());
        EXPECT_EQ(bassoMostrato - altoMostrato, basso - alto) << "nella sua riga";
        // Whole also in the size the caption asks for, not only in a row the boxes beside it make tall.
        for (const QSize misura : {etichetta->sizeHint(), etichetta->minimumSizeHint()}) {
            etichetta->resize(misura);
            const auto [altoProprio, bassoProprio] = RigheDisegnate(etichetta->grab().toImage());
            EXPECT_EQ(bassoProprio - altoProprio, basso - alto) << "alta " << misura.height();
        }
    }
    EXPECT_EQ(viste.size(), 2u);
}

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

// A nominal life typed or a use class chosen, then OK: the reference period shown as it changes,
// and stored with its return period (TR = VR / -ln 0.9, whole).
struct PeriodoRiferimento {
    const char* nome;
    std::function<void(FrmDatiSismici&)> cambia;
    const char* VR;
    float TR;
};

void PrintTo(const PeriodoRiferimento& riga, std::ostream* os) { *os << riga.nome; }

class PeriodoMostrato : public FinestraSismica, public ::testing::WithParamInterface<PeriodoRiferimento> {};

TEST_P(PeriodoMostrato, FollowsTheBoxesBeforeOkAndIsStoredOnOk)
{
    const QLineEdit* VR = finestra_->findChild<QLineEdit*>("TxtVR");
    ASSERT_NE(VR, nullptr);
    ASSERT_EQ(VR->text(), "35");  // VN 50 of class I
    GetParam().cambia(*finestra_);
    EXPECT_EQ(VR->text(), GetParam().VR);
    QTest::mouseClick(Pulsante("OK"), Qt::LeftButton);
    EXPECT_EQ(Sisma().VR, QString::fromLatin1(GetParam().VR).toFloat());
    EXPECT_EQ(Sisma().TR, GetParam().TR);
}

INSTANTIATE_TEST_SUITE_P(
    FinestraSismica, PeriodoMostrato,
    ::testing::Values(PeriodoRiferimento{"NominalLifeTyped",
                                         [](FrmDatiSismici& finestra) {
                                             finestra.CasellaVN()->selectAll();
                                             QTest::keyClicks(finestra.CasellaVN(), QStringLiteral("100"));
                                         },
                                         "70", 664},
                      PeriodoRiferimento{"UseClassChosen",
                                         [](FrmDatiSismici& finestra) {
                                             finestra.Lista(FrmDatiSismici::ClasseUso)->setCurrentIndex(1);
                                         },
                                         "50", 475}),
    PerNome());

// The ways of closing the window without a confirmation.
enum class Chiusura { Annulla, CloseBox, Escape };

const char* NomeChiusura(Chiusura modo)
{
    constexpr const char* nomi[] = {"Annulla", "CloseBox", "Escape"};
    return nomi[static_cast<int>(modo)];
}

class ChiusuraSenzaConferma : public FinestraSismica, public ::testing::WithParamInterface<Chiusura> {
protected:
    void Chiudi(FrmDatiSismici& finestra) const
    {
        switch (GetParam()) {
        case Chiusura::Annulla: QTest::mouseClick(Pulsante("Annulla", &finestra), Qt::LeftButton); break;
        case Chiusura::CloseBox: finestra.close(); break;
        case Chiusura::Escape: QTest::keyClick(&finestra, Qt::Key_Escape); break;
        }
    }
};

// Nothing typed or chosen reaches the record while the window is open, nor when it closes without
// a confirmation: the record keeps all it held but the behaviour factor derived at opening.
TEST_P(ChiusuraSenzaConferma, KeepsOnlyTheBehaviourFactorDerivedAtOpening)
{
    auto& s = Sisma();
    s.FattStruttura = 1.5f;  // stale: the 2005 code gives 2.8 for a new one-storey building
    s.Suolo = 2;
    s.ag = 2, s.Fo = 2.5f, s.TcAsterisco = 0.3f;
    s.agSLD = 1, s.FoSLD = 2.5f, s.TcAsteriscoSLD = 0.25f;
    s.TC = 0.1f, s.TCSLD = 0.2f;
    Csisma atteso = s;
    atteso.FattStruttura = 2.8f;

    FrmDatiSismici finestra(cad::InvalidaCalcolo);
    finestra.show();
    EXPECT_TRUE(s == atteso);
    finestra.findChild<QLineEdit*>("Txtag")->setText("3");
    EXPECT_TRUE(s == atteso);
    finestra.Lista(FrmDatiSismici::Edificio)->setCurrentIndex(1);
    EXPECT_TRUE(s == atteso);
    finestra.Lista(FrmDatiSismici::Suolo)->setCurrentIndex(3);
    finestra.CasellaVN()->setText("60");
    Chiudi(finestra);
    EXPECT_FALSE(finestra.isVisible());
    EXPECT_TRUE(s == atteso);
    EXPECT_TRUE(CalcoloValido());
}

INSTANTIATE_TEST_SUITE_P(FinestraSismica, ChiusuraSenzaConferma,
                         ::testing::Values(Chiusura::Annulla, Chiusura::CloseBox, Chiusura::Escape),
                         NomeDa(NomeChiusura));

// A control the record derives a field from, the change made to it, and the value that field
// takes on OK.
struct DerivazioneConfermata {
    const char* controllo;
    const char* testo;  // a box's new text; nullptr for a list
    int voce;           // a list's new choice
    float Csisma::*campo;
    float atteso;
};

std::ostream& operator<<(std::ostream& out, const DerivazioneConfermata& riga) { return out << riga.controllo; }

class DerivaAllaConferma : public FinestraSismica, public ::testing::WithParamInterface<DerivazioneConfermata> {};

TEST_P(DerivaAllaConferma, TheRecordTakesTheChangeOnlyOnOk)
{
    const DerivazioneConfermata& riga = GetParam();
    auto& s = Sisma();
    s.Decreto = Normativa::NTC2008;  // the plan regularity counts
    s.Suolo = 2;                     // C: Ss = 1.7 - 0.6 Fo ag / g, Cc = 1.05 T*c^-0.33
    s.ag = s.agSLD = 0.981f, s.Fo = s.FoSLD = 2.5f, s.TcAsterisco = s.TcAsteriscoSLD = 0.3f;
    s.ss = s.TC = s.TD = 0;  // stale: the opening derives the factor alone (2.8)
    FrmDatiSismici finestra(cad::InvalidaCalcolo);
    finestra.show();
    const Csisma aperto = s;
    ASSERT_NE(s.*riga.campo, riga.atteso);
    if (riga.testo) {
        auto* casella = finestra.findChild<QLineEdit*>(riga.controllo);
        ASSERT_NE(casella, nullptr);
        casella->setText(riga.testo);
    } else {
        auto* lista = finestra.findChild<QComboBox*>(riga.controllo);
        ASSERT_NE(lista, nullptr);
        lista->setCurrentIndex(riga.voce);
    }
    EXPECT_TRUE(s == aperto);
    QTest::mouseClick(Pulsante("OK", &finestra), Qt::LeftButton);
    EXPECT_FALSE(finestra.isVisible());
    EXPECT_FLOAT_EQ(s.*riga.campo, riga.atteso);
    EXPECT_FALSE(CalcoloValido());
}

INSTANTIATE_TEST_SUITE_P(
    FinestraSismica, DerivaAllaConferma,
    ::testing::Values(DerivazioneConfermata{"Txtag", "1.962", 0, &Csisma::TD, 2.4f},  // 4 ag / g + 1.6
                      DerivazioneConfermata{"TxtFo", "5", 0, &Csisma::ss, 1.4f},
                      DerivazioneConfermata{"TxtTcAsterisco", "1", 0, &Csisma::TC, 1.05f},
                      DerivazioneConfermata{"CmbEdificio", nullptr, 1, &Csisma::FattStruttura, 3.0f},
                      DerivazioneConfermata{"CmbRegolaritaPianta", nullptr, 1, &Csisma::FattStruttura, 2.4f},
                      DerivazioneConfermata{"CmbRegolaritaAltezza", nullptr, 1, &Csisma::FattStruttura, 2.24f},
                      DerivazioneConfermata{"CmbAlfa", nullptr, 1, &Csisma::FattStruttura, 3.6f}),
    NomeDa([](const DerivazioneConfermata& riga) { return riga.controllo; }));

// The factor derived at opening follows the code edition chosen since in "Dati Generali".
TEST_F(FinestraSismica, OpenedAndClosedAfterAnEditionChangeItLeavesTheNewEditionsFactor)
{
    auto& s = Sisma();
    s.Decreto = Normativa::NTC2008;
    s.RegolareAltezza = 1;
    s.FattStruttura = 2.24f;  // 2.8 x 0.8 of the 2008 code
    CambiaNormativa(0);
    ASSERT_EQ(s.Decreto, Normativa::NTC2005);
    FrmDatiSismici finestra(cad::InvalidaCalcolo);
    finestra.show();
    QTest::mouseClick(Pulsante("Annulla", &finestra), Qt::LeftButton);
    EXPECT_EQ(s.FattStruttura, 2.1f);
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

// A mass box, by its number (SLD row 0..7, SLU row 8..15), and the coefficient it edits.
struct CasellaMassaNegativa {
    const char* nome;
    int casella;
    float Csisma::*coefficiente;
};

void PrintTo(const CasellaMassaNegativa& caso, std::ostream* os) { *os << caso.nome; }

class MassaNegativa : public FinestraSismica, public ::testing::WithParamInterface<CasellaMassaNegativa> {};

// A negative coefficient typed in a mass box is refused there, as before a seismic run: the box
// red with the focus on the page of the masses, the record as it was, the dialog open.
TEST_P(MassaNegativa, IsRefusedInItsBox)
{
    finestra_->MostraPagina(3);
    QLineEdit* casella = finestra_->CasellaMassa(GetParam().casella);
    const float prima = Sisma().*GetParam().coefficiente;
    casella->setFocus();
    casella->selectAll();
    QTest::keyClicks(casella, "-0.3");
    ASSERT_EQ(casella->text(), "-0.3");
    QTest::mouseClick(Pulsante("OK"), Qt::LeftButton);
    EXPECT_EQ(Sisma().*GetParam().coefficiente, prima);
    EXPECT_TRUE(CalcoloValido());
    EXPECT_TRUE(finestra_->isVisible());
    EXPECT_TRUE(dialogs::Errata(casella));
    EXPECT_EQ(finestra_->focusWidget(), casella);
    EXPECT_EQ(finestra_->PaginaVisibile(), 3);
}

INSTANTIATE_TEST_SUITE_P(FinestraSismica, MassaNegativa,
                         ::testing::Values(CasellaMassaNegativa{"SluCasoB", 9, &Csisma::SluB},
                                           CasellaMassaNegativa{"SluCasoH", 15, &Csisma::SluH},
                                           CasellaMassaNegativa{"SldCasoH", 7, &Csisma::SldH}),
                         PerNome());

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

// The table derives from the boxes as they stand, the record still holding the confirmed values.
TEST_F(FinestraSismica, SpectralTableFollowsTheBoxesNotYetConfirmed)
{
    constexpr int ColonnaTD = 8;
    const auto TDMostrato = [this] {
        QString TD;
        QTimer::singleShot(0, [&TD] {
            auto* tabella = dynamic_cast<FrmParametriSpettro*>(QApplication::activeModalWidget());
            ASSERT_NE(tabella, nullptr);
            TD = tabella->Elenco()->topLevelItem(0)->text(ColonnaTD);
            tabella->accept();
        });
        QTest::mouseClick(finestra_->findChild<QPushButton*>("xpCmdVisualizzaSpettro"), Qt::LeftButton);
        return TD;
    };
    const Csisma confermato = Sisma();
    const QString prima = TDMostrato();
    finestra_->findChild<QLineEdit*>("Txtag")->setText("1.962");
    EXPECT_NE(TDMostrato(), prima);
    EXPECT_TRUE(Sisma() == confermato);
}

// Chosen from the list, the edition warns of nothing: the warning is for a key typed in the box.
TEST_F(FinestraSismica, EditionChangedTo2005ShowsInTheBanner)
{
    Sisma().Decreto = Normativa::NTC2008;
    CambiaNormativa(0);
    EXPECT_TRUE(piattaforma.messageBoxes.Shown().empty());
    EXPECT_EQ(Sisma().Decreto, Normativa::NTC2005);
    EXPECT_FALSE(CalcoloValido());
    FrmDatiSismici nuova(cad::InvalidaCalcolo);
    EXPECT_EQ(nuova.Banner(), "Normativa di riferimento NTC del 14 Settembre 2005");
}

}  // namespace
