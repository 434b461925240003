// The whole program under Xvfb as a user works it: "Dati di calcolo" -> "Materiali" ->
// "Nuovo", a 2008 clay masonry entered, made active, given to a new panel, the project saved
// and opened again.
#include "ambientemateriali.h"
#include "applicazionegl.h"
#include "finestremodali.h"
#include "gesti.h"
#include "nomeeditor.h"

#include "mainwindow/idcomandi.h"
#include "mainwindow/princ.h"
#include "model/globals.h"
#include "model/nodi.h"
#include "model/pannelli.h"
#include "model/quote.h"
#include "model/sisma.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

class Programma : public AmbienteMateriali {
protected:
    Programma() { provavista::ApplicazioneGL(); }

    // The editor, once open: a clay masonry of fbk 10 with M10, entered.
    static void CompilaEditor(QWidget* editor)
    {
        ScriviNome(editor, "Muro in laterizio");
        auto* malta = editor->findChild<QComboBox*>("CmbM4");
        Tasto(malta, Qt::Key_Down);
        Tasto(malta, Qt::Key_Down);
        for (const auto& [nome, testo] : {std::pair{"TxtM2", "10"}, {"TxtM3", "300"}, {"TxtM4", "6"},
                                          {"TxtM5", "10"}, {"TxtM6", "2"}, {"TxtM10", "18"}})
            ::Scrivi(editor->findChild<QLineEdit*>(nome), testo);
        PremiPerNome(editor, "xpCmd3");
    }

    // The material list: "Nuovo", then the new row made active, then "Chiudi".
    static void UsaLista(QWidget* lista)
    {
        AllaProssimaModale(CompilaEditor, lista);
        PremiPerNome(lista, "xpCmdNuovo");
        auto* righe = lista->findChild<QTreeWidget*>("lstmateriali");
        ASSERT_EQ(righe->topLevelItemCount(), 1);
        Tasto(righe, Qt::Key_Down);  // the first row becomes the selected one
        ASSERT_EQ(righe->currentItem(), righe->topLevelItem(0));
        PremiPerNome(lista, "xpCmdAttiva");
        PremiPerNome(lista, "xpCmdChiudi");
    }
};

TEST_F(Programma, UnaMuraturaNuovaDallaBarraFinoAlProgettoRiaperto)
{
    mainwindow::PRINC principale;
    principale.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&principale));
    globals::ParametriSismici->Decreto = Normativa::NTC2008;
    AllaProssimaModale(UsaLista);
    Scegli(principale, idcomandi::ID_DATI_MATERIALI, "Dati di calcolo");
    EXPECT_EQ(globals::MaterialeAttivo, "Muro in laterizio");
    ASSERT_EQ(globals::MaterialiEdificio->Count(), 1);
    EXPECT_FLOAT_EQ(globals::MaterialiEdificio->Item(1)->fk, 5.3f);
    EXPECT_EQ(principale.ListaMateriali().currentText(), "Muro in laterizio");

    // A panel drawn now takes the active material, as the panel tools give it.
    globals::NodiEdificio->Add(0, 0, 0, true, false, "", 0);
    globals::NodiEdificio->Add(500, 0, 0, true, false, "", 0);
    globals::QuoteEdificio->Add(300, "SI", true, 0xB4C8DC, "20", 20, 25);
    globals::QuoteEdificio->Item(1)->Muro->Add("1", "2", 30, globals::MaterialeAttivo, false, 0, 0, 0, 0, false, true,
                                                0, 0, 0, 0, 0, 0);
    const std::string progetto = Percorso();
    piattaforma.fileDialogs.Answer(progetto);
    principale.Esegui(idcomandi::ID_FILE_SAVE);
    ASSERT_TRUE(std::filesystem::exists(progetto));

    globals::InizializzaModello();
    piattaforma.fileDialogs.Answer(progetto);
    for (int i = 0; i < 3; ++i)
        piattaforma.messageBoxes.Answer(platform::Button::No);
    principale.Esegui(idcomandi::ID_FILE_OPEN);
    ASSERT_EQ(globals::MaterialiEdificio->Count(), 1);
    const Cmateriale& letto = *globals::MaterialiEdificio->Item(1);
    EXPECT_EQ(letto.descr, "Muro in laterizio");
    EXPECT_FLOAT_EQ(letto.fdSlu, 2.65f);
    EXPECT_EQ(letto.GammaRdSlu, 0);
    EXPECT_EQ(letto.Malta, "A prestazione garantita");
    EXPECT_EQ(globals::QuoteEdificio->Item(1)->Muro->Item(1)->mat, "Muro in laterizio");
}

}  // namespace
