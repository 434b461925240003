// The main window on the X server: its toolbar rows as the user sees them at 16 and 24 px, saved
// for review, and the standard keys pressed as the user presses them.
#include "ambiente.h"
#include "applicazionegl.h"

#include "mainwindow/barrecomandi.h"
#include "mainwindow/princ.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <map>
#include <memory>
#include <set>

using mainwindow::PRINC;

namespace {

class BarreMostrate : public Ambiente {
protected:
    BarreMostrate()
    {
        provavista::ApplicazioneGL();
        principale = std::make_unique<PRINC>();
        principale->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(principale.get()));
    }

    void ImpostaLato(int lato)
    {
        for (QToolBar* barra : principale->findChildren<QToolBar*>())
            barra->setIconSize(QSize(lato, lato));
        // The window lays its rows out again at a later pass of the event loop.
        const auto disposte = [this] {
            for (QToolBar* barra : principale->findChildren<QToolBar*>())
                if (barra->isVisible() && barra->orientation() == Qt::Horizontal &&
                    barra->height() != barra->sizeHint().height())
                    return false;
            return true;
        };
        EXPECT_TRUE(QTest::qWaitFor(disposte, 30000)) << "the toolbar rows not laid out again at " << lato << " px";
    }

    // The part of the window that holds the toolbar rows.
    QImage Righe() const
    {
        QRect righe;
        for (QToolBar* barra : principale->findChildren<QToolBar*>())
            righe |= barra->geometry();
        return principale->grab(righe).toImage();
    }

    std::unique_ptr<PRINC> principale;
};

}  // namespace

TEST_F(BarreMostrate, TheToolbarRowsAtSixteenAndTwentyFourPixelsAreSavedForReview)
{
    const QString cartella = QStringLiteral(LAPIDARA_BINARY_DIR "/screenshots");
    ASSERT_TRUE(QDir().mkpath(cartella));
    std::map<int, int> altezze;
    for (int lato : {16, 24}) {
        ImpostaLato(lato);
        const QImage righe = Righe();
        ASSERT_FALSE(righe.isNull());
        const QString file = cartella + QStringLiteral("/barre-%1.png").arg(lato);
        ASSERT_TRUE(righe.save(file));
        EXPECT_EQ(QImage(file).size(), righe.size());
        altezze[lato] = righe.height();
    }
    EXPECT_GT(altezze[24], altezze[16]);
}

TEST_F(BarreMostrate, ButtonsOfCommandsWithDifferentCaptionsLookDifferent)
{
    ImpostaLato(16);
    // What each button draws, by the caption of its command.
    std::map<QByteArray, QString> viste;
    std::set<QString> captions;
    for (QToolBar* barra : principale->findChildren<QToolBar*>()) {
        for (QAction* azione : barra->actions()) {
            auto* pulsante = qobject_cast<QToolButton*>(barra->widgetForAction(azione));
            if (!pulsante || !azione->data().isValid())
                continue;
            const QImage immagine = azione->icon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
            const QByteArray pixel(reinterpret_cast<const char*>(immagine.constBits()), immagine.sizeInBytes());
            captions.insert(azione->text());
            const auto [vista, nuova] = viste.try_emplace(pixel, azione->text());
            if (!nuova) {
                EXPECT_EQ(vista->second, azione->text()) << "same picture";
            }
        }
    }
    // One picture per caption: the two "Help" buttons share theirs.
    EXPECT_EQ(viste.size(), captions.size());
    EXPECT_GT(captions.size(), 70u);
}

TEST_F(BarreMostrate, CtrlSSavesThroughSaveAsWhenTheProjectHasNoPath)
{
    // Shortcuts reach the active window only: made so at once, not waited for from the X server.
    QApplication::setActiveWindow(principale.get());
    ASSERT_EQ(QApplication::activeWindow(), principale.get());
    piattaforma.fileDialogs.Answer(Cartella() / "tasti");
    QTest::keyClick(principale.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(piattaforma.fileDialogs.Calls().size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(Cartella() / "tasti.mur"));
}
