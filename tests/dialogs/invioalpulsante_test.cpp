// Return and the keypad's Enter on the push button with the focus press that button and no other:
// in a dialog with a default button or without one, in a plain window, whatever made the button
// (the kit's command and "?" buttons, Qt's own). Return in a box, on a check box, an option or a
// tool button presses the window's default where the window has one on purpose, and nothing
// where it has none, Qt's own buttons in a dialog included; never the control itself. One press
// is one press: repeats, marked or sent unmarked as X11 sends them, press nothing more, nor walk
// from a box onto a button; Space held on a button clicks it once.
#include "applicazione.h"
#include "nomicasi.h"
#include "tastotenuto.h"

#include "dialogs/casellenumeriche.h"
#include "dialogs/cornicedialogo.h"
#include "dialogs/invioalpulsante.h"
#include "platform/scriptedplatform.h"

#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

// How the window and its buttons are made.
enum class Fattura {
    KitConPredefinito,  // a dialog, the kit's buttons, OK the default
    KitSenzaPredefinito,  // a dialog, the kit's buttons, no default
    QtInDialogo,  // a dialog, Qt's buttons
    QtInFinestra,  // a plain window, Qt's buttons
};

struct Finestrella {
    std::unique_ptr<QWidget> finestra;
    QLineEdit* casella = nullptr;
    std::vector<QWidget*> controlli;  // the box, a check box, an option, a tool button
    std::map<std::string, QPushButton*> pulsanti;
    std::string premuti;  // the buttons clicked, in order, the controls' own included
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
    auto* spunta = new QCheckBox(QStringLiteral("spunta"), f->finestra.get());
    auto* opzione = new QRadioButton(QStringLiteral("opzione"), f->finestra.get());
    auto* strumento = new QToolButton(f->finestra.get());
    strumento->setText(QStringLiteral("strumento"));
    strumento->setFocusPolicy(Qt::StrongFocus);
    f->controlli = {f->casella, spunta, opzione, strumento};
    for (QWidget* controllo : f->controlli)
        layout->addWidget(controllo);
    for (QAbstractButton* controllo : std::initializer_list<QAbstractButton*>{spunta, opzione, strumento})
        QObject::connect(controllo, &QAbstractButton::clicked,
                         [f = f.get(), nome = controllo->text().toStdString()] { f->premuti += nome + ";"; });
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

// The key filter installed once for the whole test program, as the program's start-up does.
template <typename Base>
class ConFiltro : public Base {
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

class InvioAlPulsante : public ConFiltro<::testing::TestWithParam<Caso>> {};

TEST_P(InvioAlPulsante, ReturnAndEnterPressTheFocusedButtonAloneReturnElsewhereOnlyTheDefault)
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
    for (std::size_t c = 0; c < 4; ++c) {
        const auto f = Crea(GetParam().fattura);
        QWidget* controllo = f->controlli[c];
        SCOPED_TRACE(controllo->metaObject()->className());
        controllo->setFocus();
        ASSERT_TRUE(controllo->hasFocus());
        QTest::keyClick(controllo, Qt::Key_Return);
        EXPECT_EQ(f->premuti, GetParam().dallaCasella);
    }
}

const Caso Casi[] = {
    {"KitConPredefinito", Fattura::KitConPredefinito, "OK;"},
    {"KitSenzaPredefinito", Fattura::KitSenzaPredefinito, ""},
    {"QtInDialogo", Fattura::QtInDialogo, ""},
    {"QtInFinestra", Fattura::QtInFinestra, ""},
};

INSTANTIATE_TEST_SUITE_P(Finestre, InvioAlPulsante, ::testing::ValuesIn(Casi), PerNome());

// A key held down on a button or a check box of a window without a default, however its repeats
// come.
struct Tenuto {
    const char* nome;
    const char* controllo;  // by its text
    Qt::Key tasto;
    Ripetizioni ripetizioni;
};

void PrintTo(const Tenuto& caso, std::ostream* os) { *os << caso.nome; }

class TastiTenuti : public ConFiltro<::testing::TestWithParam<Tenuto>> {};

TEST_P(TastiTenuti, PressTheControlOnce)
{
    const auto f = Crea(Fattura::KitSenzaPredefinito);
    QAbstractButton* controllo = nullptr;
    for (auto* pulsante : f->finestra->findChildren<QAbstractButton*>())
        if (pulsante->text() == QString::fromLatin1(GetParam().controllo))
            controllo = pulsante;
    ASSERT_NE(controllo, nullptr);
    controllo->setFocus();
    ASSERT_TRUE(controllo->hasFocus());
    TastoTenuto(GetParam().tasto, GetParam().ripetizioni, 10);
    EXPECT_EQ(f->premuti, std::string(GetParam().controllo) + ";");
}

const Tenuto Tenuti[] = {
    {"ReturnRepeatsMarked", "Annulla", Qt::Key_Return, Ripetizioni::Segnate},
    {"ReturnRepeatsUnmarkedAsX11SendsThem", "Annulla", Qt::Key_Return, Ripetizioni::ComeX11},
    {"EnterRepeatsUnmarkedAsX11SendsThem", "Annulla", Qt::Key_Enter, Ripetizioni::ComeX11},
    {"ReturnRepeatsAsPressesAlone", "Annulla", Qt::Key_Return, Ripetizioni::SoloPressioni},
    {"SpaceRepeatsMarked", "Annulla", Qt::Key_Space, Ripetizioni::Segnate},
    {"SpaceRepeatsUnmarkedAsX11SendsThem", "Annulla", Qt::Key_Space, Ripetizioni::ComeX11},
    {"SpaceRepeatsAsPressesAlone", "Annulla", Qt::Key_Space, Ripetizioni::SoloPressioni},
    {"SpaceOnACheckBoxRepeatsUnmarkedAsX11SendsThem", "spunta", Qt::Key_Space, Ripetizioni::ComeX11},
};

INSTANTIATE_TEST_SUITE_P(Tasti, TastiTenuti, ::testing::ValuesIn(Tenuti), PerNome());

// Held in the first of two boxes where Return moves to the next control, with a button after them,
// the repeats unmarked: no button is pressed.
TEST_F(InvioAlPulsante, AReturnHeldFromABoxOntoAButtonPressesNothing)
{
    QDialog finestra;
    auto* layout = new QHBoxLayout(&finestra);
    auto* prima = dialogs::CasellaNumerica(QStringLiteral("1"), dialogs::FiltroTasti::Intero, &finestra);
    auto* seconda = dialogs::CasellaNumerica(QStringLiteral("2"), dialogs::FiltroTasti::Intero, &finestra);
    auto* ok = dialogs::Pulsante("CmdOk", QStringLiteral("Ok"), &finestra);
    for (QWidget* w : std::initializer_list<QWidget*>{prima, seconda, ok})
        layout->addWidget(w);
    int premuto = 0;
    QObject::connect(ok, &QPushButton::clicked, [&premuto] { ++premuto; });
    finestra.show();
    QApplication::setActiveWindow(&finestra);
    prima->setFocus();
    TastoTenuto(Qt::Key_Return, Ripetizioni::ComeX11, 10);
    EXPECT_EQ(premuto, 0);
    EXPECT_TRUE(finestra.isVisible());
}

// Held in a note box, where Return types a new line: a line each repeat, as a text editor takes it.
TEST_F(InvioAlPulsante, AReturnHeldInANoteBoxTypesALineEachRepeat)
{
    QDialog finestra;
    auto* layout = new QHBoxLayout(&finestra);
    auto* nota = new QPlainTextEdit(&finestra);
    layout->addWidget(nota);
    finestra.show();
    QApplication::setActiveWindow(&finestra);
    nota->setFocus();
    TastoTenuto(Qt::Key_Return, Ripetizioni::ComeX11, 10);
    EXPECT_EQ(nota->toPlainText(), QString(11, QLatin1Char('\n')));
}

}  // namespace
