// The program under Xvfb in an Italian locale, where the decimal separator of the system is a
// comma: ag typed "2,57" in "Parametri sismici" reaches the project file as 2.57.
#include "programmaxvfb.h"

#include "mainwindow/idcomandi.h"
#include "model/globals.h"
#include "model/sisma.h"
#include "seismic/frmdatisismici.h"
#include "textio/recordreader.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QTreeWidget>

#include <clocale>
#include <fstream>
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

}  // namespace
