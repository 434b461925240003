// The help of a modal dialog under a window manager: "?" opens the manual over the dialog that
// asked, wholly on the screen, and the manual takes clicks while the dialog stays open; Escape
// closes it and leaves the dialog open.
#include "gestorex.h"
#include "programmawm.h"

#include "platform/qt/qthelpviewer.h"
#include "nomicasi.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QTextBrowser>

namespace {

using namespace idcomandi;

class AiutoWm : public ProgrammaWm {
protected:
    // "?" opens the manual in the program's own help window.
    platform::qt::QtHelpViewer manuale_;
    const platform::ServicesGuard guardia_{ConManuale(manuale_)};

    static platform::Services ConManuale(platform::qt::QtHelpViewer& manuale)
    {
        platform::Services servizi = platform::CurrentServices();
        servizi.help = &manuale;
        return servizi;
    }

    // The manual's window, once shown.
    static QTextBrowser* Manuale()
    {
        QTextBrowser* trovato = nullptr;
        (void)QTest::qWaitFor([&trovato] {
            for (QWidget* w : QApplication::allWidgets())
                if (auto* b = dynamic_cast<QTextBrowser*>(w); b && b->isWindow() && b->isVisible())
                    trovato = b;
            return trovato != nullptr;
        });
        return trovato;
    }
};

struct DialogoConAiuto {
    const char* nome;
    int32_t comando;
    const char* chiudi;  // the button that closes it
};

void PrintTo(const DialogoConAiuto& d, std::ostream* os) { *os << d.nome; }

class AiutoDiDialoghi : public AiutoWm, public ::testing::WithParamInterface<DialogoConAiuto> {};

TEST_P(AiutoDiDialoghi, TheManualOpensOverTheDialogAndTakesAClickWhileItStaysOpen)
{
    bool visto = false;
    const char* chiudi = GetParam().chiudi;
    AllaProssimaModale([&visto, chiudi](QWidget* dialogo) {
        PremiPerNome(dialogo, "xpCmdHelp");
        QTextBrowser* aiuto = Manuale();
        ASSERT_NE(aiuto, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(aiuto));
        const auto id = xcb_window_t(aiuto->winId());
        (void)QTest::qWaitFor([id] { return gestorex::FinestraInCima() == id; }, 2000);
        EXPECT_EQ(gestorex::FinestraInCima(), id);
        EXPECT_TRUE(aiuto->screen()->availableGeometry().contains(aiuto->frameGeometry()))
            << aiuto->frameGeometry().x() << "," << aiuto->frameGeometry().y() << " "
            << aiuto->frameGeometry().width() << "x" << aiuto->frameGeometry().height();
        // A click inside the manual, delivered as the window system delivers it, reaches it.
        const QPoint dentro = aiuto->viewport()->mapTo(aiuto, aiuto->viewport()->rect().center());
        QTest::mouseClick(aiuto->windowHandle(), Qt::LeftButton, {}, dentro);
        EXPECT_TRUE(aiuto->hasFocus() || aiuto->isAncestorOf(QApplication::focusWidget()));
        EXPECT_EQ(QApplication::activeModalWidget(), dialogo);
        EXPECT_TRUE(dialogo->isVisible());
        visto = true;
        aiuto->close();
        Premi(dialogo, chiudi);
    });
    Scegli(GetParam().comando);
    EXPECT_TRUE(visto);
}

const DialogoConAiuto DialoghiConAiuto[] = {
    {"DatiGenerali", ID_DATI_DATIGENERALI, "Annulla"},
    {"Quote", ID_DATI_QUOTE, "Chiudi"},
    {"Materiali", ID_DATI_MATERIALI, "Chiudi"},
};

INSTANTIATE_TEST_SUITE_P(DialoghiModali, AiutoDiDialoghi, ::testing::ValuesIn(DialoghiConAiuto),
                         PerNome());

TEST_F(AiutoWm, EscapeClosesTheManualAndLeavesTheDialogOpen)
{
    bool chiuso = false;
    AllaProssimaModale([&chiuso](QWidget* dialogo) {
        PremiPerNome(dialogo, "xpCmdHelp");
        QPointer<QTextBrowser> aiuto = Manuale();
        ASSERT_NE(aiuto, nullptr);
        aiuto->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&aiuto] { return QApplication::activeWindow() == aiuto; }, 10000));
        QTest::keyClick(aiuto->windowHandle(), Qt::Key_Escape);
        chiuso = QTest::qWaitFor([&aiuto] { return !aiuto || !aiuto->isVisible(); }, 5000);
        EXPECT_TRUE(dialogo->isVisible());
        Premi(dialogo, "Chiudi");
    });
    Scegli(ID_DATI_QUOTE);
    EXPECT_TRUE(chiuso);
}

}  // namespace
