// The pictures of the editing dialogs, offscreen: the axes in the node dialogs, the wall from
// "Ini" to "Fin" of the numeric panel input, the opening with its sizes and the blinding strip.
#include "ambienteediting.h"
#include "applicazione.h"
#include "editing/formattributi.h"
#include "editing/formnodi.h"
#include "editing/formtrasformazioni.h"
#include "editing/frminspannellonum.h"
#include "model/globals.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>

#include <set>

namespace editing {
namespace {

class Figure : public AmbienteEditing {
protected:
    void SetUp() override
    {
        ApplicazioneDiProva();
        AmbienteEditing::SetUp();
        Nodo(0, 0);  // the node edited
        Piano();     // the active storey of the numeric input
        globals::QuotaAttiva = 1;
    }

    // The dialog shown with its picture drawn at `misura`: a good part of it inked, in
    // several colours (a blank, a flat fill or a missing resource fails).
    static void Controlla(QDialog& dialogo, const QLabel* figura, QSize misura)
    {
        SCOPED_TRACE(dialogo.windowTitle().toStdString());
        dialogo.show();
        ASSERT_NE(figura, nullptr);
        EXPECT_TRUE(figura->isVisible());
        const QImage immagine = figura->pixmap().toImage();
        ASSERT_EQ(immagine.size(), misura);
        int inchiostro = 0;
        std::set<QRgb> colori;
        for (int y = 0; y < immagine.height(); ++y)
            for (int x = 0; x < immagine.width(); ++x) {
                const QColor c = immagine.pixelColor(x, y);
                if (c.alpha() > 128 && c != QColor(Qt::white)) {
                    ++inchiostro;
                    colori.insert(c.rgb());
                }
            }
        const int pixel = misura.width() * misura.height();
        EXPECT_GT(inchiostro, pixel / 20);
        EXPECT_LT(inchiostro, pixel);
        EXPECT_GE(colori.size(), 4u);
        dialogo.close();
    }
};

TEST_F(Figure, NodeDialogsShowTheAxes)
{
    const QSize misura(160, 120);
    frminseriscinodi inserisci;
    Controlla(inserisci, inserisci.Assi(), misura);
    frmmodificanodo modifica(1);
    Controlla(modifica, modifica.Assi(), misura);
    frmspostanodi sposta;
    Controlla(sposta, sposta.Assi(), misura);
    frmcopianodi copia;
    Controlla(copia, copia.Assi(), misura);
}

TEST_F(Figure, PanelDialogsShowTheirSketches)
{
    FrmInsPannelloNum numerico({});
    Controlla(numerico, numerico.Schizzo(), QSize(240, 120));
    FrmBucature bucature;
    Controlla(bucature, bucature.Schizzo(), QSize(240, 160));
    FrmFondazione fondazione;
    Controlla(fondazione, fondazione.Figura(), QSize(240, 160));
}

}  // namespace
}  // namespace editing
