// The keyboard in the windows of the menus, in the whole program under a window manager with keys
// pressed on the X server's keyboard: the name box of "Materiale" takes the keys in place of its
// prompt, at opening and after the box that asks for a name.
#include "programmawm.h"
#include "tastierax.h"

#include "materials/frmmaterialinuovo.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace idcomandi;

class TastieraFinestre : public ProgrammaWm {
protected:
    void SetUp() override
    {
        ProgrammaWm::SetUp();
        ApriDalMenu(CopiaEsempio());
    }

    static bool Attiva(QWidget* finestra)
    {
        finestra->activateWindow();
        return QTest::qWaitFor([finestra] { return QApplication::activeWindow() == finestra; }, 10000);
    }

    // Each character of `testo` typed on the keyboard (letters and digits).
    static void Digita(const char* testo)
    {
        for (const char* c = testo; *c; ++c) {
            const char tasto[] = {*c, '\0'};
            TastieraX(tasto).Premi();
        }
    }

    // "Materiale" opened by "Nuovo" of the material list, handed to `agisci`, then cancelled.
    void ConMateriale(const std::function<void(materials::FrmMaterialiNuovo&)>& agisci)
    {
        bool aperta = false;
        AllaProssimaModale([&](QWidget* elenco) {
            AllaProssimaModale(
                [&](QWidget* finestra) {
                    auto* materiale = dynamic_cast<materials::FrmMaterialiNuovo*>(finestra);
                    ASSERT_NE(materiale, nullptr);
                    aperta = true;
                    ASSERT_TRUE(Attiva(materiale));
                    agisci(*materiale);
                    materiale->reject();
                },
                elenco);
            PremiPerNome(elenco, "xpCmdNuovo");
            static_cast<QDialog*>(elenco)->reject();
        });
        Scegli(ID_DATI_MATERIALI);
        EXPECT_TRUE(aperta);
    }
};

QString NomeMateriale(const materials::FrmMaterialiNuovo& materiale)
{
    return materiale.Elenco(materials::Elenco::CmbM6)->currentText();
}

TEST_F(TastieraFinestre, TheMaterialNameTypedAtOpeningReplacesThePrompt)
{
    ConMateriale([](materials::FrmMaterialiNuovo& materiale) {
        QComboBox* nome = materiale.Elenco(materials::Elenco::CmbM6);
        ASSERT_TRUE(QTest::qWaitFor([nome] { return nome->hasFocus(); }, 5000));
        Digita("Zq");
        EXPECT_EQ(NomeMateriale(materiale), QStringLiteral("Zq"));
    });
}

TEST_F(TastieraFinestre, TheMaterialNameTypedAfterTheBoxThatAsksForItReplacesThePrompt)
{
    ConMateriale([this](materials::FrmMaterialiNuovo& materiale) {
        QComboBox* nome = materiale.Elenco(materials::Elenco::CmbM6);
        auto* inserisci = materiale.findChild<QPushButton*>(QStringLiteral("xpCmd3"));
        ASSERT_NE(inserisci, nullptr);
        NuoviMessaggi();
        QTest::mouseClick(inserisci, Qt::LeftButton);
        ASSERT_EQ(NuoviMessaggi(), std::vector<std::string>{"Inserire la descrizione del materiale."});
        ASSERT_TRUE(QTest::qWaitFor([nome] { return nome->hasFocus(); }, 5000));
        Digita("Zq");
        EXPECT_EQ(NomeMateriale(materiale), QStringLiteral("Zq"));
    });
}

}  // namespace
