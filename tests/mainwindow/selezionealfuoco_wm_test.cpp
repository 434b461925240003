// The boxes of the windows of the menus, in the whole program under a window manager with keys
// pressed on the X server's keyboard: a box that takes the keyboard as its window opens holds its
// text selected, so that what the user types replaces it; so does a box the window sends the user
// back to after refusing what was typed there. A box the keyboard comes back to, from a pop-up or
// with its window, keeps its text and its cursor.
#include "nomicasi.h"
#include "programmawm.h"
#include "tastierax.h"

#include "editing/formattributi.h"
#include "editing/formcopie.h"
#include "editing/formnodi.h"
#include "editing/formselezione.h"
#include "editing/frminspannellonum.h"
#include "model/pannelli.h"
#include "model/quote.h"
#include "results/frmnummodo.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <functional>
#include <string>

namespace {

using namespace idcomandi;

// A window opened as the user opens it, handed to `agisci` while it is open.
using Apertura = std::function<void(const std::function<void(QWidget&)>& agisci)>;

class SelezioneAlFuoco;

struct CasoSelezione {
    std::string nome;  // window and box
    std::function<Apertura(SelezioneAlFuoco&)> apertura;
    std::function<QLineEdit*(QWidget&)> casella;
};

class SelezioneAlFuoco : public ProgrammaWm, public ::testing::WithParamInterface<CasoSelezione> {
protected:
    void SetUp() override
    {
        ProgrammaWm::SetUp();
        ApriDalMenu(CopiaEsempio());
        // A panel selected, as the commands on a selection ask.
        globals::QuoteEdificio->Item(1)->Muro->Item(2)->Sel = true;
    }

public:
    // "Dati generali struttura" opened from its menu, the keyboard in its box "Comune" and End
    // pressed there: the window, the box and the text it held, handed to `agisci`.
    void AllaFineDiComune(const std::function<void(QWidget&, QLineEdit* comune, const QString& prima)>& agisci);

    // The modal window the command `id` opens.
    Apertura DalMenu(int32_t id)
    {
        return [this, id](const std::function<void(QWidget&)>& agisci) {
            bool aperta = false;
            AllaProssimaModale([&](QWidget* finestra) {
                aperta = true;
                agisci(*finestra);
                if (finestra->isVisible())
                    static_cast<QDialog*>(finestra)->reject();
            });
            Scegli(id);
            EXPECT_TRUE(aperta) << "command " << id << " opened no window";
        };
    }

    // The mode picker of "Spostamenti modali di piano", over the main window.
    Apertura ModoDiVibrazione()
    {
        return [this](const std::function<void(QWidget&)>& agisci) {
            risultati::FrmNumModo modo(risultati::MarcaModo::Piani, [](risultati::FinestraTabella) {},
                                       principale.get());
            AllaProssimaModale([&](QWidget* finestra) {
                agisci(*finestra);
                static_cast<QDialog*>(finestra)->reject();
            });
            modo.exec();
        };
    }
};

template <class Finestra>
Finestra& Di(QWidget& finestra)
{
    return dynamic_cast<Finestra&>(finestra);
}

// The box that `etichetta` names.
QLineEdit* NominataDa(QWidget& finestra, const char* etichetta)
{
    for (QLabel* didascalia : finestra.findChildren<QLabel*>())
        if (didascalia->text() == QString::fromUtf8(etichetta))
            return qobject_cast<QLineEdit*>(didascalia->buddy());
    return nullptr;
}

TEST_P(SelezioneAlFuoco, WhatIsTypedAtOpeningReplacesTheBoxsText)
{
    GetParam().apertura(*this)([](QWidget& finestra) {
        ASSERT_TRUE(Attiva(&finestra));
        QLineEdit* casella = GetParam().casella(finestra);
        ASSERT_NE(casella, nullptr);
        ASSERT_FALSE(casella->text().isEmpty());
        ASSERT_TRUE(QTest::qWaitFor([casella] { return casella->hasFocus(); }, 5000))
            << "the window opens with the keyboard elsewhere";
        Digita("7");
        EXPECT_EQ(casella->text(), QStringLiteral("7"));
    });
}

const CasoSelezione CasiSelezione[] = {
    {"Dati generali struttura Comune", [](SelezioneAlFuoco& p) { return p.DalMenu(ID_DATI_DATIGENERALI); },
     [](QWidget& f) { return NominataDa(f, "Comune:"); }},
    {"Spessore Attivo", [](SelezioneAlFuoco& p) { return p.DalMenu(ID_PANNELLO_SPESSOREATTIVO); },
     [](QWidget& f) { return Di<editing::FrmSpessore>(f).Spessore(); }},
    {"Copia Pannelli numero di copie",
     [](SelezioneAlFuoco& p) { return p.DalMenu(ID_PANNELLO_COPIAPANNELLI); },
     [](QWidget& f) { return Di<editing::FrmCopiaPannelli>(f).Copie(); }},
    {"Assegna Bucature L",
     [](SelezioneAlFuoco& p) { return p.DalMenu(ID_PANNELLO_FORATURAPANNELLI); },
     [](QWidget& f) { return Di<editing::FrmBucature>(f).Misure()[0]; }},
    {"Selezione nodo singolo numericamente",
     [](SelezioneAlFuoco& p) {
         return p.DalMenu(ID_SELEZIONE_SELEZIONASINGOLONODONUMERICAMENTE);
     },
     [](QWidget& f) { return Di<editing::FrmSelezioneNodoTxt>(f).Chiave(); }},
    {"Selezione singolo pannello numericamente",
     [](SelezioneAlFuoco& p) {
         return p.DalMenu(ID_SELEZIONE_SELEZIONASINGOLAASTANUMERICAMENTE);
     },
     [](QWidget& f) { return Di<editing::frmselezioneastatxt>(f).Chiave(); }},
    {"Spostamenti modali di piano numero del modo",
     [](SelezioneAlFuoco& p) { return p.ModoDiVibrazione(); },
     [](QWidget& f) { return f.findChild<QLineEdit*>(QStringLiteral("Txt1")); }},
};

INSTANTIATE_TEST_SUITE_P(, SelezioneAlFuoco, ::testing::ValuesIn(CasiSelezione), PerNome());

// "Pannello (Input Numerico)": a node the project lacks typed in "Ini", "Inserisci" clicked; the
// window sends the keyboard back to "Ini", and the next node typed replaces the refused one.
TEST_F(SelezioneAlFuoco, ANodeTypedAfterARefusedOneReplacesIt)
{
    DalMenu(ID_PANNELLO_PANNELLOINPUTNUMERICO)([this](QWidget& finestra) {
        ASSERT_TRUE(Attiva(&finestra));
        auto& pannello = Di<editing::FrmInsPannelloNum>(finestra);
        QLineEdit* ini = pannello.Ini();
        ini->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([ini] { return ini->hasFocus(); }, 5000));
        ini->selectAll();
        Digita("99");
        ASSERT_EQ(ini->text(), QStringLiteral("99"));
        NuoviMessaggi();
        QTest::mouseClick(finestra.findChild<QPushButton*>(QStringLiteral("CmdOk")), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([ini] { return ini->hasFocus(); }, 5000)) << "the refused box lacks the keyboard";
        Digita("5");
        EXPECT_EQ(ini->text(), QStringLiteral("5"));
    });
}

void SelezioneAlFuoco::AllaFineDiComune(const std::function<void(QWidget&, QLineEdit*, const QString&)>& agisci)
{
    DalMenu(ID_DATI_DATIGENERALI)([&agisci](QWidget& finestra) {
        ASSERT_TRUE(Attiva(&finestra));
        QLineEdit* comune = NominataDa(finestra, "Comune:");
        ASSERT_NE(comune, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([comune] { return comune->hasFocus(); }, 5000));
        const QString prima = comune->text();
        TastieraX("End").Premi();
        agisci(finestra, comune, prima);
    });
}

// "Dati generali struttura": in the box "Comune", End, the context menu from the keyboard,
// "Incolla", then a key: the box holds its text, the text pasted and the key.
TEST_F(SelezioneAlFuoco, AKeyTypedAfterAPasteFromTheContextMenuFollowsThePastedText)
{
    QApplication::clipboard()->setText(QStringLiteral("Nuovo"));
    AllaFineDiComune([](QWidget&, QLineEdit* comune, const QString& prima) {
        TastieraX("Menu").Premi();
        QMenu* menu = nullptr;
        const auto aperto = [&menu] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())); };
        ASSERT_TRUE(QTest::qWaitFor(aperto, 5000)) << "no context menu";
        QAction* incolla = nullptr;
        for (QAction* voce : menu->actions())
            if (voce->text().remove(QLatin1Char('&')).startsWith(QStringLiteral("Incolla")))
                incolla = voce;
        ASSERT_NE(incolla, nullptr) << "no \"Incolla\" in the context menu";
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(incolla).center());
        ASSERT_TRUE(QTest::qWaitFor([comune] { return comune->hasFocus(); }, 5000));
        Digita("7");
        EXPECT_EQ(comune->text().toStdString(), (prima + QStringLiteral("Nuovo7")).toStdString());
    });
}

// "Dati generali struttura": in the box "Comune", End, then another window in front and closed
// again and the window brought back, then a key: the box holds its text and the key.
TEST_F(SelezioneAlFuoco, AKeyTypedAfterAnotherWindowWasInFrontFollowsTheText)
{
    AllaFineDiComune([](QWidget& finestra, QLineEdit* comune, const QString& prima) {
        {
            QWidget altra(&finestra, Qt::Window);
            altra.resize(200, 100);
            altra.show();
            ASSERT_TRUE(Attiva(&altra));
        }
        // The user brings the window back, as the window manager may give the keyboard elsewhere.
        ASSERT_TRUE(Attiva(&finestra));
        ASSERT_TRUE(QTest::qWaitFor([comune] { return comune->hasFocus(); }, 5000))
            << "the window is not back in front on its box";
        Digita("7");
        EXPECT_EQ(comune->text().toStdString(), (prima + QStringLiteral("7")).toStdString());
    });
}

}  // namespace
