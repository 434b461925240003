// The program under Xvfb in an Italian locale, where the decimal separator of the system is a
// comma: ag typed "2,57" in "Parametri sismici" reaches the project file as 2.57; in every window
// a command of the menus opens, the main window's panes too, every numeric box shows "12,5"
// typed as it shows "12.5", and every box without a key filter is one of the text boxes.
#include "finestredeicomandi.h"
#include "programmaxvfb.h"

#include "dialogs/casellenumeriche.h"
#include "mainwindow/barrecomandi.h"
#include "mainwindow/idcomandi.h"
#include "model/globals.h"
#include "model/nodi.h"
#include "model/pannelli.h"
#include "model/quote.h"
#include "model/sisma.h"
#include "seismic/frmdatisismici.h"
#include "textio/recordreader.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QTreeWidget>

#include <clocale>
#include <fstream>
#include <map>
#include <set>
#include <string>

namespace {

using namespace idcomandi;

class VirgolaXvfb : public ProgrammaXvfb {
protected:
    void SetUp() override
    {
        ASSERT_NE(std::setlocale(LC_ALL, "it_IT.UTF-8"), nullptr);
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        ProgrammaXvfb::SetUp();
    }
    void TearDown() override
    {
        ProgrammaXvfb::TearDown();
        QLocale::setDefault(QLocale::c());
        std::setlocale(LC_ALL, "C");
    }
};

// The field of the seismic file where ag lies: the sixth of the fifth record.
std::string CampoAg(const std::filesystem::path& sis)
{
    std::ifstream file(sis);
    std::string riga;
    for (int r = 0; r < 5; ++r)
        std::getline(file, riga);
    auto lettore = textio::RecordReader::OverUtf8(riga);
    for (int campo = 0; campo < 5; ++campo)
        lettore.ReadText();
    return lettore.ReadText();
}

TEST_F(VirgolaXvfb, AgTypedWithACommaIsSavedWithAPoint)
{
    EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
    piattaforma.fileDialogs.Answer(CopiaEsempio());
    Scegli(ID_FILE_OPEN);
    Scegli(ID_DATI_PARAMETRISISMICI);
    FrmDatiSismici* sismica = nullptr;
    for (QWidget* finestra : QApplication::topLevelWidgets())
        if (auto* trovata = dynamic_cast<FrmDatiSismici*>(finestra); trovata && trovata->isVisible())
            sismica = trovata;
    ASSERT_NE(sismica, nullptr);
    auto* albero = sismica->findChild<QTreeWidget*>();
    Clic(albero, albero->findItems(QStringLiteral("Spettro di risposta"), Qt::MatchExactly | Qt::MatchRecursive).value(0));
    auto* ag = sismica->findChild<QLineEdit*>(QStringLiteral("Txtag"));
    Scrivi(ag, QStringLiteral("2,57"));
    EXPECT_EQ(ag->text(), QStringLiteral("2.57"));
    Premi(sismica, "OK");
    EXPECT_EQ(globals::ParametriSismici->ag, 2.57f);

    Scegli(ID_FILE_SAVE);
    EXPECT_EQ(CampoAg(progetto / "casa-due-piani.sis"), "2.57");
}

// Commands left out: their boxes are the platform's, or they would end the test's project.
const std::set<int32_t> Esclusi = {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE_AS, ID_APP_EXIT};

// The boxes that hold a text, no number, by their window and tip.
const std::set<std::pair<std::string, std::string>> Testuali = {
    {"Dati generali struttura", "Inserisci il Comune dove è ubicata la struttura"},
    {"Dati generali struttura", "Inserisci la provincia dove è ubicata la struttura"},
    {"Dati generali struttura", "Inserisci Nominativo Progettista"},
};

// What the box shows once `testo` is typed in it over its whole text.
QString Digitato(QLineEdit* casella, const QString& testo)
{
    casella->setFocus();
    casella->selectAll();
    casella->del();
    QTest::keyClicks(casella, testo);
    return casella->text();
}

// Every box of `finestra` a user can type in, an editable list's own line aside: a numeric one
// shows "12,5" as "12.5", any other is one of the text boxes.
void VerificaCaselle(QWidget& finestra, std::map<std::string, int>& numeriche)
{
    const std::string titolo = finestra.windowTitle().toStdString();
    for (QLineEdit* casella : finestra.findChildren<QLineEdit*>()) {
        if (!casella->isEnabled() || casella->isReadOnly() || qobject_cast<QComboBox*>(casella->parentWidget()))
            continue;
        const std::string suggerimento = casella->toolTip().toStdString();
        SCOPED_TRACE(titolo + " / '" + casella->objectName().toStdString() + "' tip '" + suggerimento + "'");
        if (!dialogs::FiltroDi(casella)) {
            EXPECT_TRUE(Testuali.count({titolo, suggerimento})) << "a box without a key filter";
            continue;
        }
        const QString prima = casella->text();
        const QString punto = Digitato(casella, QStringLiteral("12.5"));
        EXPECT_EQ(Digitato(casella, QStringLiteral("12,5")), punto);
        casella->setText(prima);
        ++numeriche[titolo];
    }
}

TEST_F(VirgolaXvfb, EveryNumericBoxOfEveryWindowOfTheMenusShowsACommaAsAPoint)
{
    piattaforma.fileDialogs.Answer(CopiaEsempio());
    Scegli(ID_FILE_OPEN);
    // A panel and a node selected, as the commands on a selection ask.
    globals::QuoteEdificio->Item(1)->Muro->Item(2)->Sel = true;
    globals::NodiEdificio->Item(1)->Sel = true;
    std::map<std::string, int> numeriche;
    VerificaCaselle(*principale, numeriche);
    for (const barrecomandi::Barra& menu : barrecomandi::Menu())
        for (const barrecomandi::ControlloComando& controllo : menu.Controlli)
            if (!Esclusi.count(controllo.Id))
                FinestreDelComando(*principale, controllo.Id,
                                   [&numeriche](QWidget& finestra) { VerificaCaselle(finestra, numeriche); });
    std::string raggiunte;
    for (const auto& [finestra, caselle] : numeriche)
        raggiunte += finestra + ": " + std::to_string(caselle) + "\n";
    for (const char* finestra : {"Spessore attivo", "Inserimento Pannello Singolo", "Parametri Fondazione",
                                 "Parametri sismici"})
        EXPECT_GT(numeriche[finestra], 0) << finestra << " not reached among\n" << raggiunte;
}

}  // namespace
