// The program on a display that gives the 3-D view no OpenGL context: the fatal box, and how
// the program ends.
#include "ambiente.h"
#include "applicazione.h"

#include "mainwindow/princ.h"
#include "model/gestione.h"
#include "view3d/vistagl.h"

#include <QCoreApplication>

#include <memory>

namespace {

using OpenGL::VistaGL;
using platform::Button;

const platform::MessageBox ErroreFatale{"Fatal Error: Could not retrieve pixel format!", platform::ButtonSet::Ok,
                                        platform::Icon::Critical, "Fatal Error In Lapidara", {}};

class SenzaOpenGL : public Ambiente {
protected:
    SenzaOpenGL()
    {
        ApplicazioneDiProva();
        VistaGL::ImpostaProvaContesto(VistaGL::ProvaContesto::Fallito);
        principale = std::make_unique<mainwindow::PRINC>();
    }
    ~SenzaOpenGL() override { VistaGL::ImpostaProvaContesto(VistaGL::ProvaContesto::Ignorato); }

    // The boxes wait for the event loop, as the window's first frame does.
    static void Eventi()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    const std::vector<platform::MessageBox>& Boxes() const { return piattaforma.messageBoxes.Shown(); }

    std::unique_ptr<mainwindow::PRINC> principale;
};

TEST_F(SenzaOpenGL, AtStartTheFatalErrorComesBeforeAnyWindow)
{
    EXPECT_FALSE(VistaGL::ContestoDisponibile());
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0], ErroreFatale);
    EXPECT_FALSE(principale->isVisible());

    VistaGL::ImpostaProvaContesto(VistaGL::ProvaContesto::Ignorato);
    EXPECT_TRUE(VistaGL::ContestoDisponibile());
    EXPECT_EQ(Boxes().size(), 1u);
}

TEST_F(SenzaOpenGL, AViewLeftWithoutContextEndsTheProgramAtOnceWhenNothingIsToSave)
{
    principale->show();
    Eventi();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0], ErroreFatale);
    EXPECT_FALSE(principale->isVisible());
    // Ended at once: the layout of a normal close is not stored.
    EXPECT_EQ(piattaforma.settings.Get("Layout", "Lapidara", ""), "");
}

TEST_F(SenzaOpenGL, UnsavedChangesAreSavedBeforeTheEnd)
{
    globals::StatoModello->Variato = true;
    piattaforma.messageBoxes.Answer(Button::Ok);
    piattaforma.messageBoxes.Answer(Button::Yes);
    piattaforma.fileDialogs.Answer(Cartella() / "salvata.mur");
    principale->show();
    Eventi();
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[0], ErroreFatale);
    EXPECT_EQ(Boxes()[1].text, "Vuoi salvare la Struttura ?");
    EXPECT_TRUE(std::filesystem::exists(Cartella() / "salvata.mur"));
    EXPECT_FALSE(principale->isVisible());
}

}  // namespace
