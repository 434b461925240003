// The material windows offscreen, driven with real key and mouse events: the editor's boxes
// mirror its model, the list opens the editor and writes the project's materials back.
#include "ambientemateriali.h"
#include "applicazione.h"
#include "finestremodali.h"
#include "gesti.h"
#include "nomeeditor.h"
#include "nomicasi.h"

#include "dialogs/casellenumeriche.h"
#include "dialogs/testiinteri.h"
#include "materials/finestreinformative.h"
#include "materials/frmmateriali.h"
#include "materials/frmmaterialinuovo.h"
#include "materials/rigamateriale.h"
#include "model/globals.h"
#include "model/sisma.h"
#include "textio/numbers.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

using materials::Casella;
using materials::Elenco;

namespace {

class Finestre : public AmbienteMateriali {
protected:
    Finestre() { ApplicazioneDiProva(); }

    template <class T>
    static T* Figlio(QWidget* finestra, const char* nome)
    {
        T* figlio = finestra->findChild<T*>(nome);
        EXPECT_NE(figlio, nullptr) << nome;
        return figlio;
    }

    static void Mostra(QWidget& finestra)
    {
        finestra.show();
        QApplication::setActiveWindow(&finestra);
    }

    static void Scrivi(QWidget* finestra, const char* nome, const char* testo)
    {
        QLineEdit* casella = Figlio<QLineEdit>(finestra, nome);
        casella->setFocus();
        casella->selectAll();
        QTest::keyClicks(casella, testo);
    }

    // A new material's editor under the 2008 code, its window shown.
    void ApriEditore()
    {
        globals::ParametriSismici->Decreto = Normativa::NTC2008;
        editor = std::make_unique<materials::EditorMateriale>(lista);
        finestra = std::make_unique<materials::FrmMaterialiNuovo>(*editor);
        ASSERT_TRUE(finestra->Prepara());
        Mostra(*finestra);
    }

    std::unique_ptr<materials::EditorMateriale> editor;
    std::unique_ptr<materials::FrmMaterialiNuovo> finestra;

    // Moves a closed list down by `passi` entries with the arrow key, as the user can.
    static void Scendi(QWidget* finestra, const char* nome, int passi)
    {
        QComboBox* elenco = Figlio<QComboBox>(finestra, nome);
        for (int i = 0; i < passi; ++i)
            QTest::keyClick(elenco, Qt::Key_Down);
    }
};

TEST_F(Finestre, IlFiltroLasciaCifrePuntoESegnoLaVirgolaEUnPunto)
{
    ApriEditore();
    Scrivi(finestra.get(), "TxtM5", "1a2,5");
    EXPECT_EQ(finestra->Casella(Casella::TxtM5)->text(), "12.5");
    EXPECT_EQ(editor->Stato(Casella::TxtM5).testo, "12.5");
    EXPECT_EQ(finestra->Casella(Casella::TxtM8)->text(), "4.60");  // M2,5 between 10 and 15
    QTest::keyClick(finestra->Casella(Casella::TxtM5), Qt::Key_Return);
    EXPECT_TRUE(finestra->Casella(Casella::TxtM6)->hasFocus());
}

TEST_F(Finestre, LaFinestraRispecchiaIlModello)
{
    ApriEditore();
    Scendi(finestra.get(), "CmbMalta", 1);
    EXPECT_EQ(editor->Stato(Elenco::CmbMalta).scelta, 1);
    EXPECT_EQ(finestra->Elenco(Elenco::CmbM4)->itemText(2), "M8");
    auto* esistente = Figlio<QRadioButton>(finestra.get(), "Opt2");
    QTest::mouseClick(esistente, Qt::LeftButton, {}, QPoint(8, esistente->height() / 2));  // on the button
    EXPECT_FALSE(editor->MuraturaNuova());
    EXPECT_EQ(finestra->Elenco(Elenco::CmbM1)->count(), 11);
    EXPECT_FALSE(finestra->Casella(Casella::TxtM5)->isEnabled());
    EXPECT_EQ(finestra->Casella(Casella::TxtM17)->text(), "0.74");
    EXPECT_TRUE(Figlio<QPushButton>(finestra.get(), "xpCmd5")->isEnabled());
    EXPECT_FALSE(Figlio<QPushButton>(finestra.get(), "xpCmd8")->isEnabled());
    EXPECT_FALSE(Figlio<QLabel>(finestra.get(), "Image1")->pixmap().isNull());
}

// The closed "Tipo elemento" of existing masonry, narrower than its types, shows a type's start as
// it is painted, its cursor, which it keeps in view, at its left: the type the window gives it,
// and one the user chose in it and left it with.
TEST_F(Finestre, IlTipoDiMuraturaSiLeggeDallInizio)
{
    ApriEditore();
    auto* esistente = Figlio<QRadioButton>(finestra.get(), "Opt2");
    QTest::mouseClick(esistente, Qt::LeftButton, {}, QPoint(8, esistente->height() / 2));
    QComboBox* elenco = finestra->Elenco(Elenco::CmbM1);
    QLineEdit* tipo = elenco->lineEdit();
    const auto sinistra = [tipo] {
        tipo->grab();
        return tipo->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
    };
    const int margine = 2 * tipo->fontMetrics().averageCharWidth();
    ASSERT_EQ(tipo->text().toStdString(), materials::TipiEsistenti()[0]);
    ASSERT_GT(tipo->fontMetrics().horizontalAdvance(tipo->text()), tipo->width());
    EXPECT_LT(sinistra(), margine) << "dato dalla finestra";

    tipo->setFocus();
    QTRY_VERIFY(tipo->hasFocus());
    QTest::keyClick(elenco, Qt::Key_Down);
    ASSERT_EQ(tipo->text().toStdString(), materials::TipiEsistenti()[1]);
    ASSERT_GT(tipo->fontMetrics().horizontalAdvance(tipo->text()), tipo->width());
    QTest::keyClick(tipo, Qt::Key_Tab);
    QTRY_VERIFY(!tipo->hasFocus());
    EXPECT_LT(sinistra(), margine) << "scelto e lasciato";
}

// A typed name that names an archive entry stays a typed name: leaving the box, by Tab or by
// the click on "Inserisci Materiale", copies nothing over the typed fields; a choice from the
// list does.
TEST_F(Finestre, SoloUnaSceltaDallElencoCopiaLaVoceDellArchivio)
{
    ScriviArchivio("MatArch2008.txt", {MaterialeNuovo("Muro A", 5.3f)});  // unit weight 18
    const auto scriviCampi = [this] {
        for (const auto& [nome, testo] : {std::pair{"TxtM2", "10"}, {"TxtM3", "300"}, {"TxtM4", "6"}, {"TxtM5", "10"},
                                          {"TxtM6", "2"}, {"TxtM10", "21"}})
            Scrivi(finestra.get(), nome, testo);
    };
    for (const char* uscita : {"Tab", "xpCmd3"}) {
        ApriEditore();
        scriviCampi();
        QComboBox* nome = finestra->Elenco(Elenco::CmbM6);
        nome->setFocus();
        ScriviNome(finestra.get(), "Muro A");
        if (std::string(uscita) == "Tab")
            QTest::keyClick(nome->lineEdit(), Qt::Key_Tab);
        else
            PremiPerNome(finestra.get(), uscita);
        EXPECT_FALSE(nome->lineEdit()->hasFocus()) << uscita;
        EXPECT_EQ(editor->Indice, 0) << uscita;
        EXPECT_EQ(editor->Stato(Casella::TxtM10).testo, "21") << uscita;
        EXPECT_EQ(editor->Stato(Casella::TxtM5).testo, "10") << uscita;
    }
    ASSERT_EQ(lista.NumeroRighe(), 1);
    EXPECT_EQ(lista.Riga(0)[0], "Muro A");
    EXPECT_EQ(lista.Riga(0)[15], "21");

    ApriEditore();
    scriviCampi();
    Scendi(finestra.get(), "CmbM6", 1);
    EXPECT_EQ(editor->Indice, 1);
    EXPECT_EQ(finestra->Casella(Casella::TxtM10)->text(), "18");
}

// An fbk the table of fk does not cover: the window says so under fbk, whole in its room, and
// stays as large as it opened.
TEST_F(Finestre, SottoFbkLAvvisoDellaTabellaSenzaFk)
{
    ApriEditore();
    auto* avviso = Figlio<QLabel>(finestra.get(), "AvvisoFbk");
    ASSERT_NE(avviso, nullptr);
    const QSize misura = finestra->size();
    Scrivi(finestra.get(), "TxtM5", "45");
    EXPECT_EQ(finestra->Casella(Casella::TxtM8)->text(), "");
    EXPECT_EQ(avviso->text().toStdString(), editor->AvvisoFbk());
    EXPECT_FALSE(avviso->text().isEmpty());
    EXPECT_TRUE(avviso->isVisible());
    EXPECT_LE(avviso->heightForWidth(avviso->width()), avviso->height()) << "the notice is cut";
    QApplication::processEvents();
    EXPECT_EQ(finestra->size(), misura);
    Scrivi(finestra.get(), "TxtM5", "10");
    EXPECT_EQ(avviso->text(), "");
}

TEST_F(Finestre, UnErroreColoraDiRossoLaCasellaEDaIlFuoco)
{
    ApriEditore();
    ScriviNome(finestra.get(), "Muro");
    PremiPerNome(finestra.get(), "xpCmd3");
    EXPECT_EQ(finestra->Casella(Casella::TxtM2)->palette().color(QPalette::Base), QColor(Qt::red));
    EXPECT_TRUE(finestra->Casella(Casella::TxtM2)->hasFocus());
    EXPECT_EQ(lista.NumeroRighe(), 0);
}

TEST_F(Finestre, LeVerificheSiLeggonoNellaFinestraDellElenco)
{
    ApriEditore();
    for (const auto& [nome, testo] : {std::pair{"TxtM2", "10"}, {"TxtM3", "300"}, {"TxtM4", "6"}, {"TxtM5", "10"},
                                      {"TxtM6", "2"}})
        Scrivi(finestra.get(), nome, testo);
    QStringList righe;
    AllaProssimaModale([&](QWidget* verifica) {
        const auto* elenco = Figlio<QListWidget>(verifica, "Lst1");
        for (int i = 0; i < elenco->count(); ++i)
            righe << elenco->item(i)->text();
        PremiPerNome(verifica, "xpCmd1");
    });
    PremiPerNome(finestra.get(), "xpCmd8");
    ASSERT_EQ(righe.size(), 22);
    EXPECT_EQ(righe[19], "Malta M2,5 non accettabile in ambiente sismico");
    EXPECT_EQ(righe[17], "Percentuale di foratura soddisfatta");
    EXPECT_EQ(righe.last(), "Verifica terminata");
}

TEST_F(Finestre, LaTabellaDeiCoefficientiCorrettivi)
{
    materials::FrmCoefCorretiviMateriali finestra;
    EXPECT_EQ(finestra.windowTitle(), "Coefficienti correttivi");
    const auto* tabella = finestra.findChild<QTableWidget*>("Picture1");
    ASSERT_NE(tabella, nullptr);
    EXPECT_EQ(tabella->rowCount(), 10);
    EXPECT_EQ(tabella->item(0, 5)->text(), "2.5");
    EXPECT_EQ(tabella->item(9, 2)->text(), "-");
}

// The form's client area, 9870 x 4020 twips, at a quarter of the free screen, also once the
// program has fitted its texts: the 27 columns scroll sideways within it.
TEST_F(Finestre, LElencoSiApreAllaSuaMisuraAUnQuartoDelloSchermo)
{
    materials::FrmMateriali finestra([] {});
    EXPECT_EQ(finestra.size(), QSize(658, 268));
    const QRect schermo = finestra.screen()->geometry();
    const QRect cornice = finestra.frameGeometry();
    EXPECT_EQ(cornice.topLeft(), schermo.topLeft() + QPoint((schermo.width() - cornice.width()) / 4,
                                                            (schermo.height() - cornice.height()) / 4));
    Mostra(finestra);
    dialogs::AdattaTesti(&finestra);
    EXPECT_EQ(finestra.size(), QSize(658, 268));
    EXPECT_GT(finestra.Lista()->horizontalScrollBar()->maximum(), 0);
}

// Its opening size is its smallest: the user can enlarge it to see more columns at once.
TEST_F(Finestre, LElencoSiAllargaOltreLaMisuraDiApertura)
{
    materials::FrmMateriali finestra([] {});
    Mostra(finestra);
    dialogs::AdattaTesti(&finestra);
    EXPECT_EQ(finestra.minimumSize(), QSize(658, 268));
    const int lista = finestra.Lista()->width();
    const QSize ingrandita(900, 420);
    finestra.resize(ingrandita);
    EXPECT_TRUE(QTest::qWaitFor([&] { return finestra.size() == ingrandita; }))
        << finestra.width() << " x " << finestra.height();
    EXPECT_EQ(finestra.Lista()->width(), lista + 900 - 658);
}

TEST_F(Finestre, NuovoNellElencoEPoiAnnulla)
{
    globals::ParametriSismici->Decreto = Normativa::NTC2008;
    globals::MaterialeAttivo = "Altro";
    int aggiornamenti = 0;
    materials::FrmMateriali finestra([&] { ++aggiornamenti; });
    Mostra(finestra);
    EXPECT_EQ(Figlio<QLabel>(&finestra, "Label2")->text(), "Altro");
    AllaProssimaModale([&](QWidget* editor) {
        ScriviNome(editor, "Muro A");
        Scendi(editor, "CmbM4", 2);
        for (const auto& [nome, testo] : {std::pair{"TxtM2", "10"}, {"TxtM3", "300"}, {"TxtM4", "6"}, {"TxtM5", "10"},
                                          {"TxtM6", "2"}, {"TxtM10", "18"}})
            Scrivi(editor, nome, testo);
        PremiPerNome(editor, "xpCmd3");
        if (editor->isVisible()) {  // refused: say why and let the test go on
            ADD_FAILURE() << "the editor stayed open";
            static_cast<QDialog*>(editor)->reject();
        }
    });
    PremiPerNome(&finestra, "xpCmdNuovo");
    ASSERT_EQ(finestra.Lista()->topLevelItemCount(), 1);
    EXPECT_EQ(finestra.Lista()->topLevelItem(0)->text(13), "5.30");
    finestra.Lista()->setCurrentItem(finestra.Lista()->topLevelItem(0));
    PremiPerNome(&finestra, "xpCmdAttiva");
    EXPECT_EQ(globals::MaterialeAttivo, "Muro A");
    PremiPerNome(&finestra, "xpCmdAnnulla");
    EXPECT_EQ(globals::MaterialeAttivo, "Altro");
    EXPECT_EQ(globals::MaterialiEdificio->Count(), 0);
    EXPECT_EQ(aggiornamenti, 0);
}

// A γR,d of a project material, whose box the 2008 code greys, and the value the file stores.
struct GammaRdMemorizzato {
    const char* nome;
    Casella casella;
    float Cmateriale::*campo;
    float valore;
    bool rifiutato;  // by the window
};

void PrintTo(const GammaRdMemorizzato& caso, std::ostream* os) { *os << caso.nome; }

const GammaRdMemorizzato GammaRdMemorizzati[] = {
    {"SluNegativo", Casella::TxtM16, &Cmateriale::GammaRdSlu, -1.2f, true},
    {"TensioniNegativo", Casella::TxtM14, &Cmateriale::GammaRdTensioni, -2, true},
    {"SluNullo", Casella::TxtM16, &Cmateriale::GammaRdSlu, 0, false},
};

class GammaRd2008 : public Finestre, public ::testing::WithParamInterface<GammaRdMemorizzato> {};

// "Modifica" under the 2008 code: a stored γR,d the window refuses opens its box red with the
// focus, which "Modifica Materiale" checks, so that it is corrected rather than written back; one
// it accepts stays greyed.
TEST_P(GammaRd2008, UnValoreRifiutatoApreLaCasellaRossaDaCorreggere)
{
    const GammaRdMemorizzato& caso = GetParam();
    Cmateriale materiale = MaterialeNuovo("Mattoni speciali", 8);
    materiale.*caso.campo = caso.valore;
    ScriviArchivio("MatArch2008.txt", {materiale});
    lista.AggiungiRiga(materials::RigaDi(materiale));
    lista.Seleziona(0);
    editor = EditorModifica(Normativa::NTC2008, materiale.descr);
    finestra = std::make_unique<materials::FrmMaterialiNuovo>(*editor);
    ASSERT_TRUE(finestra->Prepara());
    Mostra(*finestra);
    QLineEdit* casella = finestra->Casella(caso.casella);
    EXPECT_EQ(casella->text().toStdString(), textio::SingleToText(caso.valore));
    EXPECT_EQ(casella->isEnabled(), caso.rifiutato);
    EXPECT_EQ(dialogs::Errata(casella), caso.rifiutato);
    if (!caso.rifiutato)
        return;
    QTRY_VERIFY(casella->hasFocus());
    PremiPerNome(finestra.get(), "xpCmd3");
    EXPECT_TRUE(finestra->isVisible());
    EXPECT_TRUE(dialogs::Errata(casella));
    EXPECT_EQ(materials::MaterialeDi(lista.Riga(0)).*caso.campo, caso.valore);
    Scrivi(finestra.get(), materials::NomeCasella(caso.casella).c_str(), "0");
    PremiPerNome(finestra.get(), "xpCmd3");
    EXPECT_FALSE(finestra->isVisible());
    EXPECT_EQ(materials::MaterialeDi(lista.Riga(0)).*caso.campo, 0);
}

INSTANTIATE_TEST_SUITE_P(Casi, GammaRd2008, ::testing::ValuesIn(GammaRdMemorizzati), PerNome());

}  // namespace
