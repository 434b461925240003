// The steps of the build's picture tool: a window's picture is taken once the window is on the
// screen and laid out, and the tool stops when a command does not open the window it is to draw.
// A step that fails ends the tool's process, so each case runs in a process of its own.
#include "ambiente.h"
#include "applicazione.h"
#include "nomicasi.h"

#include "app/cattura.h"
#include "mainwindow/idcomandi.h"
#include "mainwindow/princ.h"

#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest/QTest>

#include <cstdlib>

namespace {

using namespace idcomandi;

class PassiDelleFigure : public Ambiente {
protected:
    PassiDelleFigure()
    {
        ApplicazioneDiProva();
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }
    QString CartellaFigure() const { return QString::fromStdString((Cartella() / "figure").string()); }
};

// A window that is whole only once it is on the screen: as it is first shown it adds a line,
// and its layout grows to it at a later pass of the event loop.
class FinestraCheSiCompleta : public QDialog {
public:
    FinestraCheSiCompleta()
    {
        setWindowTitle(QStringLiteral("Prova delle figure"));
        auto* righe = new QVBoxLayout(this);
        righe->addWidget(new QLabel(QStringLiteral("Prima riga"), this));
    }

protected:
    void showEvent(QShowEvent* evento) override
    {
        QDialog::showEvent(evento);
        if (completa_)
            return;
        completa_ = true;
        QTimer::singleShot(0, this, [this] {
            layout()->addWidget(new QLabel(QStringLiteral("Ultima riga, aggiunta quando la finestra è mostrata"), this));
        });
    }

private:
    bool completa_ = false;
};

QImage ComeRgb(const QImage& immagine) { return immagine.convertToFormat(QImage::Format_RGB32); }

TEST_F(PassiDelleFigure, APictureShowsTheWindowAsItStandsOnceShownAndLaidOut)
{
    EXPECT_EXIT(
        {
            figure::Inizia(CartellaFigure());
            FinestraCheSiCompleta finestra;
            finestra.show();
            figure::Salva(&finestra, "prova", "Prova delle figure");
            const QImage salvata(CartellaFigure() + QStringLiteral("/prova.png"));
            // The window as it stands once the events of its showing are all handled.
            (void)QTest::qWaitForWindowExposed(&finestra);
            (void)QTest::qWaitFor(
                [&finestra] {
                    const QList<QLabel*> righe = finestra.findChildren<QLabel*>();
                    return righe.size() == 2 && righe.back()->isVisible() &&
                           finestra.rect().contains(righe.back()->geometry());
                },
                30000);
            const QImage vista = finestra.grab().toImage();
            std::fprintf(stderr, "figura %dx%d, finestra %dx%d\n", salvata.width(), salvata.height(), vista.width(),
                         vista.height());
            std::exit(!salvata.isNull() && ComeRgb(salvata) == ComeRgb(vista) ? 0 : 2);
        },
        ::testing::ExitedWithCode(0), "");
}

struct ComandoDaRitrarre {
    const char* nome;
    int32_t comando;
    int uscita;             // the tool's exit status
    const char* messaggio;  // what it writes
};

void PrintTo(const ComandoDaRitrarre& c, std::ostream* os) { *os << c.nome; }

class ComandiDaRitrarre : public PassiDelleFigure, public ::testing::WithParamInterface<ComandoDaRitrarre> {};

// The window "Gestione QUOTE" asked of each command: its picture saved, or the tool stopped.
TEST_P(ComandiDaRitrarre, TheToolGoesOnOnlyWhenTheCommandOpensItsWindow)
{
    EXPECT_EXIT(
        {
            figure::Inizia(CartellaFigure());
            mainwindow::PRINC principale;
            figure::Cattura(principale, GetParam().comando, "quote", "Gestione QUOTE");
            std::fprintf(stderr, "figura salvata\n");
            std::exit(QImage(CartellaFigure() + QStringLiteral("/quote.png")).isNull() ? 2 : 0);
        },
        ::testing::ExitedWithCode(GetParam().uscita), GetParam().messaggio);
}

const ComandoDaRitrarre ComandiRitratti[] = {
    {"ComandoCheApreLaFinestra", ID_DATI_QUOTE, 0, "figura salvata"},
    {"ComandoSenzaFinestra", ID_VISUALIZZA_VISTAXY, 1, "il comando non ha aperto \"Gestione QUOTE\""},
};

INSTANTIATE_TEST_SUITE_P(Comandi, ComandiDaRitrarre, ::testing::ValuesIn(ComandiRitratti), PerNome());

}  // namespace
