// A name or a path typed at a hand's speed into the file dialog of "Salva Con Nome" or "Apri",
// on the X server's keyboard under a window manager: while it is typed the dialog's completion
// list opens and closes, and the name typed, whole, is the project the program saves or opens,
// there and nowhere else.
#include "casaduepiani.h"
#include "nomicasi.h"
#include "programmawm.h"
#include "tastierax.h"

#include "mainwindow/idcomandi.h"
#include "model/globals.h"
#include "platform/qt/qtfiledialogs.h"

#include <QFileDialog>
#include <QLineEdit>

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

struct CasoNome {
    std::string nome;
    int32_t comando;
    std::string progetto;  // the project meant, from the fixture's project folder
    bool percorso;         // typed with its whole path, not its name alone
};

void PrintTo(const CasoNome& caso, std::ostream* os) { *os << caso.nome; }

// The project folder holds the folders "p7" and "p8", each with a copy of the sample; the program
// has opened the one of "p7".
class NomeDigitato : public ProgrammaWm, public ::testing::WithParamInterface<CasoNome> {
protected:
    void SetUp() override
    {
        ProgrammaWm::SetUp();
        for (const char* cartella : {"p7", "p8"}) {
            fs::create_directory(progetto / cartella);
            CopiaCasaDuePiani(progetto / cartella);
        }
        ApriDalMenu(progetto / "p7" / "casa-due-piani.mur");
    }

    // The projects of the project folder and of its folders.
    std::set<fs::path> Progetti() const
    {
        std::set<fs::path> progetti;
        for (const auto& file : fs::recursive_directory_iterator(progetto))
            if (file.path().extension() == ".mur")
                progetti.insert(file.path());
        return progetti;
    }

    // `testo` typed into the name box of the file dialog, then Return once the box holds it whole;
    // otherwise the dialog closed without a choice.
    static void DigitaNelDialogo(QWidget* finestra, const std::string& testo)
    {
        auto* dialogo = qobject_cast<QFileDialog*>(finestra);
        ASSERT_NE(dialogo, nullptr) << "no file dialog";
        auto* nome = dialogo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        const bool pronta = nome && Attiva(dialogo) &&
                            QTest::qWaitFor([nome] { return nome->hasFocus(); }, 5000);
        if (pronta)
            Digita(testo, {80, 115, 150, 95, 130});
        if (!pronta || nome->text().toStdString() != testo) {
            ADD_FAILURE() << "the name box holds \"" << (nome ? nome->text().toStdString() : "") << "\"";
            dialogo->reject();
            return;
        }
        TastieraX("Return").Premi();
        if (!QTest::qWaitFor([dialogo] { return !dialogo->isVisible(); }, 5000)) {
            ADD_FAILURE() << "Return left the dialog open";
            dialogo->reject();
        }
    }
};

TEST_P(NomeDigitato, TheNameTypedIsTheProjectUsed)
{
    const fs::path voluto = progetto / GetParam().progetto;
    std::set<fs::path> attesi = Progetti();
    attesi.insert(voluto);
    const std::string testo = GetParam().percorso ? voluto.string() : voluto.filename().string();
    platform::qt::QtFileDialogs dialoghi;
    platform::Services servizi = piattaforma.AsServices();
    servizi.fileDialogs = &dialoghi;
    const platform::ServicesGuard guardia(servizi);
    AllaProssimaModale([&testo](QWidget* finestra) { DigitaNelDialogo(finestra, testo); });
    Scegli(GetParam().comando);
    EXPECT_EQ(globals::FileAperto, voluto.string());
    EXPECT_EQ(Progetti(), attesi);
}

using namespace idcomandi;

const CasoNome CasiNome[] = {
    {"Salva Con Nome a name beside a project it begins like", ID_FILE_SAVE_AS, "p7/casa-nuova.mur", false},
    {"Salva Con Nome a path into another folder", ID_FILE_SAVE_AS, "p8/altro.mur", true},
    {"Apri a path to a project whose name the folder shown holds", ID_FILE_OPEN, "p8/casa-due-piani.mur", true},
};

INSTANTIATE_TEST_SUITE_P(, NomeDigitato, ::testing::ValuesIn(CasiNome), PerNome());

}  // namespace
