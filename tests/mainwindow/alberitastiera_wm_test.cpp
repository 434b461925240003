// The trees of the windows answer the keyboard as a click, in the whole program under a window
// manager with keys pressed on the X server's keyboard: in each window opened from its menu, the
// arrows down to a node leave the window as a click on that node leaves it, and the node that
// becomes current as the tree takes the keyboard, when the window opens or by Tab, changes
// nothing.
#include "nomicasi.h"
#include "programmawm.h"
#include "tastierax.h"

#include "model/carichicasi.h"
#include "model/pannelli.h"
#include "model/quote.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTreeWidget>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace idcomandi;

struct Caso {
    const char* nome;
    const char* titolo;
    int32_t comando;
    const char* pulsante;  // the button of the command's window that opens the window, or none
    std::function<void(QWidget&)> prepara;  // what the user does in the window first
    int frecce;  // Down presses from the node current once the tree has the keyboard
};

void PrintTo(const Caso& caso, std::ostream* os) { *os << caso.nome; }

// What the user sees of a window: each control shown or not, enabled or not, and what it holds;
// the control with the keyboard apart.
struct Fotografia {
    std::vector<std::string> controlli;
    std::string fuoco;
};

// What a control holds; none for a widget that is no control of the window.
std::optional<std::string> Contenuto(const QWidget& w)
{
    if (const auto* casella = qobject_cast<const QLineEdit*>(&w))
        return casella->text().toStdString();
    if (const auto* pulsante = qobject_cast<const QAbstractButton*>(&w))
        return pulsante->text().toStdString() + (pulsante->isChecked() ? " [x]" : "");
    if (const auto* lista = qobject_cast<const QComboBox*>(&w))
        return lista->currentText().toStdString();
    if (const auto* etichetta = qobject_cast<const QLabel*>(&w))
        return etichetta->text().toStdString();
    if (const auto* riquadro = qobject_cast<const QGroupBox*>(&w))
        return riquadro->title().toStdString();
    if (const auto* pile = qobject_cast<const QStackedWidget*>(&w))
        return std::to_string(pile->currentIndex());
    if (const auto* albero = qobject_cast<const QTreeWidget*>(&w)) {
        std::string scelti;
        for (const QTreeWidgetItem* nodo : albero->selectedItems())
            scelti += nodo->text(0).toStdString() + ";";
        return scelti;
    }
    return std::nullopt;
}

std::string Nome(const QWidget& w, const std::string& contenuto)
{
    return std::string(w.metaObject()->className()) + " " + w.objectName().toStdString() + " \"" + contenuto + "\"";
}

Fotografia Foto(QWidget& finestra)
{
    Fotografia foto;
    for (const QWidget* w : finestra.findChildren<QWidget*>())
        if (const auto contenuto = Contenuto(*w))
            foto.controlli.push_back(Nome(*w, *contenuto) + (w->isVisibleTo(&finestra) ? " shown" : " hidden") +
                                     (w->isEnabled() ? "" : " disabled"));
    std::sort(foto.controlli.begin(), foto.controlli.end());  // a page brought forward moves among its siblings
    const QWidget* fuoco = QApplication::focusWidget();
    foto.fuoco = fuoco ? Nome(*fuoco, Contenuto(*fuoco).value_or("")) : "nothing";
    return foto;
}

// The controls that differ between two pictures of one window, each as the two show it.
std::string Differenze(const Fotografia& a, const Fotografia& b)
{
    std::string testo;
    for (std::size_t i = 0; i < std::max(a.controlli.size(), b.controlli.size()); ++i) {
        const std::string x = i < a.controlli.size() ? a.controlli[i] : "none";
        const std::string y = i < b.controlli.size() ? b.controlli[i] : "none";
        if (x != y)
            testo += "\n  " + x + "  /  " + y;
    }
    if (a.fuoco != b.fuoco)
        testo += "\n  keyboard on " + a.fuoco + "  /  " + b.fuoco;
    return testo;
}

// The controls of the window titled `titolo` as it shows, before it has the keyboard.
class AlMostrarsi : public QObject {
public:
    explicit AlMostrarsi(const char* titolo) : titolo_(QString::fromUtf8(titolo)) { qApp->installEventFilter(this); }
    ~AlMostrarsi() override { qApp->removeEventFilter(this); }

    std::optional<Fotografia> foto;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        auto* finestra = qobject_cast<QWidget*>(oggetto);
        if (evento->type() == QEvent::Show && finestra && finestra->isWindow() && finestra->windowTitle() == titolo_ &&
            !foto)
            foto = Foto(*finestra);
        return false;
    }

private:
    QString titolo_;
};

class AlberiTastiera : public ProgrammaWm, public ::testing::WithParamInterface<Caso> {
protected:
    void SetUp() override
    {
        ProgrammaWm::SetUp();
        ApriDalMenu(CopiaEsempio());
        // A panel with more than one load, alone selected, as the load commands ask.
        bool scelto = false;
        for (const auto& quota : *globals::QuoteEdificio)
            for (const auto& pannello : *quota->Muro) {
                pannello->Sel = !scelto && Carichi(*pannello) > 1;
                scelto = scelto || pannello->Sel;
            }
        ASSERT_TRUE(scelto);
    }

    static std::ptrdiff_t Carichi(const Cpannello& pannello)
    {
        std::ptrdiff_t carichi = 0;
        for (int16_t k = 1; k <= NumeroCasiCarico; ++k)
            carichi += std::distance(pannello.Carico(k)->begin(), pannello.Carico(k)->end());
        return carichi;
    }

    // The window of the row, opened from its menu, handed to `agisci` and then closed.
    void ConLaFinestra(const std::function<void(QWidget&)>& agisci)
    {
        const Caso& caso = GetParam();
        bool aperta = false;
        AlMostrarsi mostrata(caso.titolo);
        const auto dentro = [&](QWidget* finestra) {
            aperta = true;
            ASSERT_TRUE(Attiva(finestra));
            ASSERT_TRUE(mostrata.foto.has_value());
            Fotografia attiva = Foto(*finestra);
            attiva.fuoco = mostrata.foto->fuoco;
            EXPECT_EQ(Differenze(attiva, *mostrata.foto), "") << "the window took the keyboard";
            if (caso.prepara)
                caso.prepara(*finestra);
            agisci(*finestra);
        };
        if (caso.comando == ID_DATI_PARAMETRISISMICI) {  // the one window that is not modal
            Scegli(caso.comando);
            for (QWidget* finestra : QApplication::topLevelWidgets())
                if (finestra->isVisible() && finestra->windowTitle() == QStringLiteral("Parametri sismici")) {
                    dentro(finestra);
                    finestra->close();
                }
        } else if (caso.pulsante) {
            AllaProssimaModale([&](QWidget* elenco) {
                AllaProssimaModale([&](QWidget* finestra) {
                    dentro(finestra);
                    static_cast<QDialog*>(finestra)->reject();
                },
                                   elenco);
                PremiPerNome(elenco, caso.pulsante);
                static_cast<QDialog*>(elenco)->reject();
            });
            Scegli(caso.comando);
        } else {
            AllaProssimaModale([&](QWidget* finestra) {
                dentro(finestra);
                static_cast<QDialog*>(finestra)->reject();
            });
            Scegli(caso.comando);
        }
        EXPECT_TRUE(aperta);
    }

    static bool Attiva(QWidget* finestra)
    {
        finestra->activateWindow();
        return QTest::qWaitFor([finestra] { return QApplication::activeWindow() == finestra; }, 10000);
    }

    static QTreeWidget* Albero(QWidget& finestra)
    {
        auto* albero = finestra.findChild<QTreeWidget*>();
        EXPECT_NE(albero, nullptr) << finestra.windowTitle().toStdString();
        return albero;
    }

    // Tab pressed until the tree has the keyboard.
    static void TabFinoAllAlbero(QWidget& finestra, QTreeWidget& albero)
    {
        TastieraX tab("Tab");
        for (int passi = 0; passi < 100 && !albero.hasFocus(); ++passi)
            tab.Premi();
        ASSERT_TRUE(albero.hasFocus()) << finestra.windowTitle().toStdString();
    }
};

TEST_P(AlberiTastiera, TheArrowsToANodeDoWhatAClickOnItDoes)
{
    Fotografia prima, tasti, clic;
    QString nodo;
    std::vector<int> posto;  // of the node: its position among its parent's, up from the root
    ConLaFinestra([&](QWidget& finestra) {
        QTreeWidget* albero = Albero(finestra);
        ASSERT_NE(albero, nullptr);
        NuoviMessaggi();
        prima = Foto(finestra);
        TabFinoAllAlbero(finestra, *albero);
        ASSERT_NE(albero->currentItem(), nullptr);
        Fotografia preso = Foto(finestra);
        preso.fuoco = prima.fuoco;
        EXPECT_EQ(Differenze(preso, prima), "") << "the tree took the keyboard";
        TastieraX giu("Down");
        for (int i = 0; i < GetParam().frecce; ++i)
            giu.Premi();
        tasti = Foto(finestra);
        tasti.controlli.push_back("messages " + std::to_string(NuoviMessaggi().size()));
        nodo = albero->currentItem()->text(0);
        for (QTreeWidgetItem* n = albero->currentItem(); n; n = n->parent())
            posto.push_back(n->parent() ? n->parent()->indexOfChild(n) : albero->indexOfTopLevelItem(n));
    });
    ConLaFinestra([&](QWidget& finestra) {
        QTreeWidget* albero = Albero(finestra);
        ASSERT_NE(albero, nullptr);
        NuoviMessaggi();
        ASSERT_FALSE(posto.empty());
        QTreeWidgetItem* n = albero->topLevelItem(posto.back());
        for (auto i = posto.rbegin() + 1; n && i != posto.rend(); ++i)
            n = n->child(*i);
        ASSERT_NE(n, nullptr);
        ASSERT_EQ(n->text(0), nodo);
        Clic(albero, n);
        clic = Foto(finestra);
        clic.controlli.push_back("messages " + std::to_string(NuoviMessaggi().size()));
    });
    EXPECT_NE(clic.controlli, prima.controlli) << "a click on " << nodo.toStdString() << " changes nothing";
    EXPECT_EQ(Differenze(tasti, clic), "") << "keys / click on " << nodo.toStdString();
}

// The nominal life of the first kind of work, 10 years at most, typed as 60.
void VitaIncongruente(QWidget& finestra)
{
    auto* vita = finestra.findChild<QLineEdit*>(QStringLiteral("TxtVN"));
    ASSERT_NE(vita, nullptr);
    auto* tipo = finestra.findChild<QComboBox*>(QStringLiteral("CmbVitaNominale"));
    ASSERT_NE(tipo, nullptr);
    tipo->setCurrentIndex(0);
    Scrivi(vita, QStringLiteral("60"));
}

const Caso Casi[] = {
    {"Inserimento Nuovo Carico", "Inserimento Nuovo Carico", ID_CARICHI_DEFINISCICARICHIBASE, "CmdNuovo", nullptr,
     2},
    {"Scelta carico da assegnare", "Scelta carico da assegnare", ID_CARICHI_ASSEGNACARICHIALLETRAVI, nullptr,
     nullptr, 1},
    {"Modifica o Elimina Carico", "Modifica o Elimina Carico", ID_CARICHI_AZZERACARICHISUIPANNELLI, nullptr,
     nullptr, 1},
    {"Parametri sismici", "Parametri sismici", ID_DATI_PARAMETRISISMICI, nullptr, nullptr, 3},
    {"Parametri sismici with a nominal life its kind of work refuses", "Parametri sismici",
     ID_DATI_PARAMETRISISMICI, nullptr, VitaIncongruente, 2},
};

INSTANTIATE_TEST_SUITE_P(Finestre, AlberiTastiera, ::testing::ValuesIn(Casi), PerNome());

}  // namespace
