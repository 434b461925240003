// Return and the keypad's Enter on the push button with the focus press that button and no other:
// in a dialog with a default button or without one, in a plain window, whatever made the button
// (the kit's command and "?" buttons, Qt's own). Return in a box is still the window's: the
// default button where there is one, nothing where the buttons keep out of it.
#include "applicazione.h"
#include "nomicasi.h"

#include "dialogs/cornicedialogo.h"
#include "dialogs/invioalpulsante.h"
#include "platform/scriptedplatform.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

// How the window and its buttons are made.
enum class Fattura {
    KitConPredefinito,  // a dialog, the kit's buttons, OK the default
    KitSenzaPredefinito,  // a dialog, the kit's buttons, no default
    QtInDialogo,  // a dialog, Qt's buttons, which Return in a box reaches
    QtInFinestra,  // a plain window, Qt's buttons
};

struct Finestrella {
    std::unique_ptr<QWidget> finestra;
    QLineEdit* casella = nullptr;
    std::map<std::string, QPushButton*> pulsanti;
    std::string premuti;  // the buttons clicked, in order
};

std::unique_ptr<Finestrella> Crea(Fattura fattura)
{
    auto f = std::make_unique<Finestrella>();
    if (fattura == Fattura::QtInFinestra)
        f->finestra = std::make_unique<QWidget>();
    else
        f->finestra = std::make_unique<QDialog>();
    auto* layout = new QHBoxLayout(f->finestra.get());
    f->casella = new QLineEdit(f->finestra.get());
    layout->addWidget(f->casella);
    const bool kit = fattura == Fattura::KitConPredefinito || fattura == Fattura::KitSenzaPredefinito;
    QWidget* genitore = f->finestra.get();
    f->pulsanti["OK"] = kit ? dialogs::Pulsante("xpCmdOk", QStringLiteral("OK"), genitore, true)
                            : new QPushButton(QStringLiteral("OK"), genitore);
    f->pulsanti["Annulla"] = kit ? dialogs::Pulsante("xpCmdAnnulla", QStringLiteral("Annulla"), genitore)
                                 : new QPushButton(QStringLiteral("Annulla"), genitore);
    f->pulsanti["?"] = dialogs::PulsanteAiuto(dialogs::AiutoNodi, genitore);
    if (fattura == Fattura::KitConPredefinito)
        f->pulsanti["OK"]->setDefault(true);
    for (const auto& [nome, pulsante] : f->pulsanti) {
        layout->addWidget(pulsante);
        QObject::connect(pulsante, &QPushButton::clicked, [f = f.get(), nome = nome] { f->premuti += nome + ";"; });
    }
    f->finestra->show();
    QApplication::setActiveWindow(f->finestra.get());
    return f;
}

struct Caso {
    const char* nome;
    Fattura fattura;
    const char* dallaCasella;  // what Return in the box presses
};

void PrintTo(const Caso& caso, std::ostream* os) { *os << caso.nome; }

class InvioAlPulsante : public ::testing::TestWithParam<Caso> {
protected:
    static void SetUpTestSuite()
    {
        static const bool installato = [] {
            dialogs::InvioPremeIlPulsante(ApplicazioneDiProva());
            return true;
        }();
        (void)installato;
    }

    platform::ScriptedPlatform piattaforma;
};

TEST_P(InvioAlPulsante, ReturnAndEnterPressTheFocusedButtonAloneReturnInABoxIsTheWindows)
{
    for (const char* nome : {"OK", "Annulla", "?"})
        for (const auto& [tasto, modificatori] : {std::pair{Qt::Key_Return, Qt::NoModifier},
                                                  std::pair{Qt::Key_Enter, Qt::KeypadModifier}}) {
            SCOPED_TRACE(std::string(nome) + (tasto == Qt::Key_Return ? ", Return" : ", Enter"));
            const auto f = Crea(GetParam().fattura);
            QPushButton* pulsante = f->pulsanti.at(nome);
            pulsante->setFocus();
            ASSERT_TRUE(pulsante->hasFocus());
            QTest::keyClick(pulsante, tasto, modificatori);
            EXPECT_EQ(f->premuti, std::string(nome) + ";");
        }
    const auto f = Crea(GetParam().fattura);
    f->casella->setFocus();
    QTest::keyClick(f->casella, Qt::Key_Return);
    EXPECT_EQ(f->premuti, GetParam().dallaCasella) << "Return in the box";
}

const Caso Casi[] = {
    {"KitConPredefinito", Fattura::KitConPredefinito, "OK;"},
    {"KitSenzaPredefinito", Fattura::KitSenzaPredefinito, ""},
    {"QtInDialogo", Fattura::QtInDialogo, "OK;"},
    {"QtInFinestra", Fattura::QtInFinestra, ""},
};

INSTANTIATE_TEST_SUITE_P(Finestre, InvioAlPulsante, ::testing::ValuesIn(Casi), PerNome());

// A key held down presses the button once.
TEST_F(InvioAlPulsante, AReturnHeldDownPressesTheButtonOnce)
{
    const auto f = Crea(Fattura::KitSenzaPredefinito);
    QPushButton* annulla = f->pulsanti.at("Annulla");
    annulla->setFocus();
    QTest::keyPress(annulla, Qt::Key_Return);
    QKeyEvent ripetuto(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
    QApplication::sendEvent(annulla, &ripetuto);
    QTest::keyRelease(annulla, Qt::Key_Return);
    EXPECT_EQ(f->premuti, "Annulla;");
}

}  // namespace
