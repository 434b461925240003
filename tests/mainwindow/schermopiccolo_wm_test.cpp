// The widest windows of the menus on a 1024 x 768 screen, in the whole program under a window
// manager: "Parametri sismici" on each of its pages and "Materiale" for either kind of masonry
// open with their frame on the screen, every control whole inside the window and every entry of
// their lists whole in the list's drop-down; the main window's frame, title bar included, covers
// the free screen, and the panels of its status bar stand side by side within the bar, each text
// whole but an active material's name too long for the bar, which alone is shortened. Each is
// saved under the build's screenshots/schermo-1024/ for review.
#include "nomicasi.h"
#include "programmawm.h"
#include "tendine.h"

#include "dialogs/testitagliati.h"
#include "mainwindow/barrastato.h"
#include "materials/frmmaterialinuovo.h"
#include "model/globals.h"
#include "platform/pannellistato.h"
#include "platform/qt/qtstatusbar.h"
#include "seismic/frmdatisismici.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>

#include <algorithm>

#include <functional>
#include <string>
#include <vector>

namespace schermopiccolo {
namespace {

using namespace idcomandi;

const QSize Schermo(1024, 768);

// The controls of `finestra` shown in part only: reaching past the window or past a frame they
// sit in.
std::vector<std::string> ControlliTagliati(QWidget& finestra)
{
    std::vector<std::string> tagliati;
    for (QWidget* controllo : finestra.findChildren<QWidget*>()) {
        if (!controllo->isVisibleTo(&finestra) || controllo->window() != &finestra)
            continue;
        QRect dentro = controllo->rect();
        for (QWidget* w = controllo; w != &finestra; w = w->parentWidget())
            dentro = dentro.translated(w->pos()) & w->parentWidget()->rect();
        if (dentro.size() != controllo->size())
            tagliati.push_back(std::string(controllo->metaObject()->className()) + " " +
                               controllo->objectName().toStdString() + " of " +
                               std::to_string(controllo->width()) + " x " + std::to_string(controllo->height()) +
                               ", seen " + std::to_string(dentro.width()) + " x " + std::to_string(dentro.height()));
    }
    return tagliati;
}

// The screen saved for review, the changes waiting to be drawn drawn first.
void Schermata(QWidget& finestra, const std::string& nome)
{
    QApplication::processEvents();
    const QString cartella = QStringLiteral(LAPIDARA_BINARY_DIR "/screenshots/schermo-1024");
    QDir().mkpath(cartella);
    finestra.screen()->grabWindow(0).save(cartella + u'/' + QString::fromStdString(NomeProva(nome)) + ".png");
}

// Lines of a report, for a failure's message.
std::string Righe(const std::vector<std::string>& righe)
{
    std::string elenco;
    for (const std::string& riga : righe)
        elenco += riga + "\n";
    return elenco;
}

// The window with its frame on the screen, every control whole in it and every entry of its
// lists whole in their drop-downs; the screen saved.
void SulloSchermo(QWidget& finestra, const std::string& nome)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
    // The frame's size is known once the window manager has told it.
    ASSERT_TRUE(QTest::qWaitFor([&finestra] { return finestra.frameGeometry() != finestra.geometry(); }, 5000));
    QApplication::processEvents();
    const QRect schermo = finestra.screen()->geometry();
    ASSERT_EQ(schermo.size(), Schermo);
    EXPECT_TRUE(schermo.contains(finestra.frameGeometry()))
        << "frame " << finestra.frameGeometry().x() << "," << finestra.frameGeometry().y() << " "
        << finestra.frameGeometry().width() << " x " << finestra.frameGeometry().height();
    const std::vector<std::string> tagliati = ControlliTagliati(finestra);
    EXPECT_TRUE(tagliati.empty()) << Righe(tagliati);
    Schermata(finestra, nome);
    const std::vector<std::string> voci = VociTagliate(finestra);
    EXPECT_TRUE(voci.empty()) << Righe(voci);
}

class SchermoPiccolo;

struct CasoSchermo {
    std::string nome;
    std::function<void(SchermoPiccolo&)> prova;
};

class SchermoPiccolo : public ProgrammaWm, public ::testing::WithParamInterface<CasoSchermo> {
protected:
    void SetUp() override
    {
        ProgrammaWm::SetUp();
        ApriDalMenu(CopiaEsempio());
    }

public:
    // "Parametri sismici" opened from the menu on its page `pagina`.
    void ParametriSismici(int pagina, const std::string& nome)
    {
        Scegli(ID_DATI_PARAMETRISISMICI);
        FrmDatiSismici* sismici = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&sismici] {
            for (QWidget* finestra : QApplication::topLevelWidgets())
                if ((sismici = dynamic_cast<FrmDatiSismici*>(finestra)) && finestra->isVisible())
                    return true;
            return false;
        }, 5000));
        sismici->MostraPagina(pagina);
        ASSERT_EQ(sismici->PaginaVisibile(), pagina);
        SulloSchermo(*sismici, nome);
        sismici->close();
    }

    // "Materiale" opened by "Nuovo" of the material list, for existing masonry when `esistente`.
    void Materiale(bool esistente, const std::string& nome)
    {
        bool vista = false;
        AllaProssimaModale([&](QWidget* elenco) {
            AllaProssimaModale(
                [&](QWidget* finestra) {
                    auto* materiale = dynamic_cast<materials::FrmMaterialiNuovo*>(finestra);
                    ASSERT_NE(materiale, nullptr);
                    auto* opzione = materiale->findChild<QRadioButton*>(QStringLiteral("Opt2"));
                    ASSERT_NE(opzione, nullptr);
                    if (esistente)  // on its round button
                        QTest::mouseClick(opzione, Qt::LeftButton, {}, QPoint(opzione->height() / 2, opzione->height() / 2));
                    ASSERT_EQ(opzione->isChecked(), esistente);
                    SulloSchermo(*materiale, nome);
                    vista = true;
                    materiale->reject();
                },
                elenco);
            PremiPerNome(elenco, "xpCmdNuovo");
            static_cast<QDialog*>(elenco)->reject();
        });
        Scegli(ID_DATI_MATERIALI);
        EXPECT_TRUE(vista);
    }

    // The main window as it opens on the sample, with `materiale` the active material's name
    // where one is given: its frame over the free screen, its status bar's panels side by side
    // within the bar, none of their texts cut; each text whole but such a name, longer than the
    // bar has room for, which alone is shortened with "…".
    void Principale(const std::string& nome, const std::string& materiale = {})
    {
        const QRect area = principale->screen()->availableGeometry();
        ASSERT_EQ(principale->screen()->geometry().size(), Schermo);
        EXPECT_TRUE(QTest::qWaitFor([this, area] { return principale->frameGeometry() == area; }, 5000))
            << "frame " << principale->frameGeometry().x() << "," << principale->frameGeometry().y() << " "
            << principale->frameGeometry().width() << " x " << principale->frameGeometry().height();
        if (!materiale.empty()) {
            globals::MaterialeAttivo = materiale;
            steelgenerale::AggiornaBarraStato();
        }
        QStatusBar& barra = *principale->statusBar();
        // Each panel's label: the one showing its whole text, or holding it as its tool tip.
        std::vector<QLabel*> pannelli;
        for (int n = 1; n <= 6; ++n) {
            const QString testo = QString::fromStdString(principale->BarraStato().Text(n));
            for (QLabel* etichetta : barra.findChildren<QLabel*>())
                if (etichetta->isVisibleTo(&barra) && (etichetta->text() == testo || etichetta->toolTip() == testo))
                    pannelli.push_back(etichetta);
        }
        ASSERT_EQ(pannelli.size(), 6u) << "panels found by their texts";
        for (int n = 1; n <= 6; ++n) {
            const QLabel& etichetta = *pannelli[static_cast<std::size_t>(n - 1)];
            if (!materiale.empty() && n == steelgenerale::PannelloMateriale) {
                EXPECT_TRUE(QTest::qWaitFor([&etichetta] { return etichetta.text().endsWith(u'…'); }, 5000))
                    << etichetta.text().toStdString();
            } else {
                EXPECT_EQ(etichetta.text().toStdString(), principale->BarraStato().Text(n)) << "panel " << n;
            }
        }
        std::sort(pannelli.begin(), pannelli.end(), [&barra](QLabel* a, QLabel* b) {
            return a->mapTo(&barra, QPoint()).x() < b->mapTo(&barra, QPoint()).x();
        });
        for (std::size_t i = 0; i < pannelli.size(); ++i) {
            const QRect posto(pannelli[i]->mapTo(&barra, QPoint()), pannelli[i]->size());
            EXPECT_TRUE(barra.rect().contains(posto)) << pannelli[i]->text().toStdString() << " beyond the bar";
            if (i + 1 < pannelli.size()) {
                EXPECT_LE(posto.right(), pannelli[i + 1]->mapTo(&barra, QPoint()).x())
                    << pannelli[i]->text().toStdString() << " under " << pannelli[i + 1]->text().toStdString();
            }
        }
        std::vector<std::string> tagliati;
        for (const dialogs::TestoTagliato& t : dialogs::TestiTagliati(&barra))
            tagliati.push_back(t.testo.toStdString() + " lacks " + std::to_string(t.mancano) + " px");
        EXPECT_TRUE(tagliati.empty()) << Righe(tagliati);
        Schermata(*principale, nome);
    }
};

TEST_P(SchermoPiccolo, TheWindowAndEveryControlOfItFitTheScreen) { GetParam().prova(*this); }

std::vector<CasoSchermo> Casi()
{
    std::vector<CasoSchermo> casi;
    const char* pagine[] = {"Edificio", "Sisma", "Spettro di risposta", "Masse Associate"};
    for (int pagina = 0; pagina < 4; ++pagina) {
        const std::string nome = std::string("Parametri sismici ") + pagine[pagina];
        casi.push_back({nome, [pagina, nome](SchermoPiccolo& prova) { prova.ParametriSismici(pagina, nome); }});
    }
    casi.push_back({"Materiale muratura nuova", [](SchermoPiccolo& prova) {
                        prova.Materiale(false, "Materiale muratura nuova");
                    }});
    casi.push_back({"Materiale muratura esistente", [](SchermoPiccolo& prova) {
                        prova.Materiale(true, "Materiale muratura esistente");
                    }});
    casi.push_back({"Finestra principale", [](SchermoPiccolo& prova) { prova.Principale("Finestra principale"); }});
    casi.push_back({"Finestra principale con un materiale dal nome lungo", [](SchermoPiccolo& prova) {
                        prova.Principale("Finestra principale con un materiale dal nome lungo",
                                         "Muratura in pietrame disordinato (ciottoli, pietre erratiche e irregolari) "
                                         "con malta di calce di scarse caratteristiche");
                    }});
    return casi;
}

INSTANTIATE_TEST_SUITE_P(, SchermoPiccolo, ::testing::ValuesIn(Casi()), PerNome());

}  // namespace
}  // namespace schermopiccolo
