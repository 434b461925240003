// What a screen reader calls the controls that show no caption of their own, or share one: the
// storey list, the result grids, the floor-width boxes of the load windows, the ψ boxes, the
// description of a load condition and the mass boxes of "Parametri sismici". Each has a name of
// its own, which no control of its window that the keyboard reaches bears besides.
#include "applicazione.h"
#include "cartellarisultati.h"
#include "nomicasi.h"

#include "editing/frmquote.h"
#include "loads/condizionicarico.h"
#include "loads/elencocarichibase.h"
#include "loads/frmcaricononuovo.h"
#include "loads/frmcdc.h"
#include "loads/frmeditaassegnacarichi.h"
#include "loads/frmsceglicarico.h"
#include "results/frmtabella.h"
#include "results/tabellemodali.h"
#include "results/tabellestatiche.h"
#include "seismic/frmdatisismici.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTableWidget>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace nomiaccessibili {
namespace {

// The window a row opens, with whatever it works on.
struct Finestra {
    std::shared_ptr<void> dati;
    std::unique_ptr<QWidget> widget;
};

struct CasoNome {
    std::string nome;  // window and control
    std::function<Finestra()> apri;
    std::function<QWidget*(QWidget&)> controllo;
    std::string atteso;
};

std::string NomeAccessibile(QWidget* controllo)
{
    QAccessibleInterface* accessibile = QAccessible::queryAccessibleInterface(controllo);
    return accessibile ? accessibile->text(QAccessible::Name).toStdString() : std::string();
}

template <class Classe>
Classe& Di(QWidget& finestra)
{
    return static_cast<Classe&>(finestra);
}

Finestra Quote() { return {nullptr, std::make_unique<editing::FrmQuote>([] {})}; }

Finestra Tabella(risultati::Tabella (*crea)())
{
    return {nullptr, std::make_unique<risultati::FrmTabella>(crea(), [](const std::string&) {})};
}

QWidget* Griglia(QWidget& finestra, int numero)
{
    return finestra.findChild<QTableWidget*>(QStringLiteral("MSHFlexGrid%1").arg(numero));
}

Finestra Carico()
{
    auto elenco = std::make_shared<carichi::ElencoCarichiBase>(carichi::ElencoCarichiBase::DaModello());
    return {elenco, std::make_unique<FrmCaricoNuovo>(*elenco, std::nullopt)};
}

Finestra Condizione()
{
    auto elenco = std::make_shared<carichi::ElencoCondizioni>(carichi::ElencoCondizioni::DaModello());
    return {elenco, std::make_unique<FrmCdcNuova>(*elenco, 0)};
}

Finestra DatiSismici() { return {nullptr, std::make_unique<FrmDatiSismici>(nullptr)}; }

std::vector<CasoNome> Casi()
{
    std::vector<CasoNome> casi{
        {"Gestione QUOTE elenco", Quote, [](QWidget& f) { return Di<editing::FrmQuote>(f).Elenco(); }, "Quote"},
        {"Parametri modali griglia X", [] { return Tabella(risultati::TabellaParametriModali); },
         [](QWidget& f) { return Griglia(f, 1); }, "Sisma in direzione X"},
        {"Parametri modali griglia massa", [] { return Tabella(risultati::TabellaParametriModali); },
         [](QWidget& f) { return Griglia(f, 2); }, "Massa totale"},
        {"Parametri modali griglia Y", [] { return Tabella(risultati::TabellaParametriModali); },
         [](QWidget& f) { return Griglia(f, 3); }, "Sisma in direzione Y"},
        {"Dati Muratura griglia", [] { return Tabella(risultati::TabellaDatiMuratura); },
         [](QWidget& f) { return Griglia(f, 1); }, "Dati Muratura"},
        {"Scelta carico Incidenza", [] { return Finestra{nullptr, std::make_unique<FrmScegliCarico>()}; },
         [](QWidget& f) { return Di<FrmScegliCarico>(f).Larghezza(); }, "Incidenza solaio"},
        {"Modifica o Elimina Carico Incidenza",
         [] { return Finestra{nullptr, std::make_unique<FrmEditaAssegnaCarichi>()}; },
         [](QWidget& f) { return Di<FrmEditaAssegnaCarichi>(f).Larghezza(); },
         "Incidenza Carico (cm), attivo solo per carico solaio"},
        {"Modifica Condizione di carico descrizione", Condizione,
         [](QWidget& f) { return Di<FrmCdcNuova>(f).Descrizione(); }, "Descrizione C. di C.:"},
    };
    for (int i = 0; i < 3; ++i) {
        const std::string psi = "\u03c8" + std::to_string(i) + "j";
        casi.push_back({"Nuovo Carico psi" + std::to_string(i), Carico,
                        [i](QWidget& f) { return Di<FrmCaricoNuovo>(f).Psi()[static_cast<std::size_t>(i)]; }, psi});
    }
    for (int casella = 0; casella < 2 * NumeroCasiCarico; ++casella) {
        const std::string massa = std::string(casella < NumeroCasiCarico ? "SLD " : "SLU ") +
                                  char('A' + casella % NumeroCasiCarico);
        casi.push_back({"Masse Associate " + massa, DatiSismici,
                        [casella](QWidget& f) { return Di<FrmDatiSismici>(f).CasellaMassa(casella); }, massa});
    }
    return casi;
}

class NomeAccessibileProprio : public CartellaRisultati, public ::testing::WithParamInterface<CasoNome> {
protected:
    void SetUp() override
    {
        ApplicazioneDiProva();
        CartellaRisultati::SetUp();
        Apri("modale");
    }
};

TEST_P(NomeAccessibileProprio, NamesTheControlAndNoOtherOfItsWindow)
{
    const Finestra finestra = GetParam().apri();
    finestra.widget->show();
    QWidget* controllo = GetParam().controllo(*finestra.widget);
    ASSERT_NE(controllo, nullptr);
    EXPECT_EQ(NomeAccessibile(controllo), GetParam().atteso);
    for (QWidget* altro : finestra.widget->findChildren<QWidget*>())
        if (altro != controllo && (altro->focusPolicy() & Qt::TabFocus)) {
            EXPECT_NE(NomeAccessibile(altro), GetParam().atteso)
                << altro->metaObject()->className() << " " << altro->objectName().toStdString();
        }
}

INSTANTIATE_TEST_SUITE_P(, NomeAccessibileProprio, ::testing::ValuesIn(Casi()), PerNome());

}  // namespace
}  // namespace nomiaccessibili
