// Fixture of the tests that work the whole program under Xvfb with a window manager: the main
// window of ProgrammaXvfb, the sample house opened from the "File" menu, the panes reached by
// their tabs, and the picture the view shows read back as it is, without drawing it again.
#pragma once

#include "programmaxvfb.h"
#include "tastierax.h"

#include "model/globals.h"
#include "model/nodi.h"
#include "view3d/proiezione.h"
#include "view3d/vistagl.h"

#include <QApplication>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QImage>
#include <QSignalSpy>
#include <QTabBar>

#include <GL/gl.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ProgrammaWm : public ProgrammaXvfb {
protected:
    // "Apri" with the path of a project typed into its file dialog; back once the view has drawn
    // the project, which under a window manager may happen after the command has returned.
    void ApriDalMenu(const std::filesystem::path& percorso)
    {
        piattaforma.fileDialogs.Answer(percorso);
        Scegli(idcomandi::ID_FILE_OPEN);
        ASSERT_EQ(globals::FileAperto, percorso.string());
        QSignalSpy frame(&principale->Vista(), &QOpenGLWidget::frameSwapped);
        principale->Vista().update();
        ASSERT_TRUE(frame.wait());
    }

    // A click on the tab of the pane `id` (its group's tabs are the main window's).
    void ClicSullaLinguetta(int id) const
    {
        const QString titolo = principale->Pannello(id).windowTitle();
        for (QTabBar* linguette : principale->findChildren<QTabBar*>())
            for (int k = 0; k < linguette->count(); ++k)
                if (linguette->isVisible() && linguette->tabText(k) == titolo) {
                    QTest::mouseClick(linguette, Qt::LeftButton, {}, linguette->tabRect(k).center());
                    return;
                }
        FAIL() << "no tab " << titolo.toStdString();
    }

    // The window position (y down) of a model point with the matrices picking uses.
    static QPoint InVista(double x, double y, double z)
    {
        const auto& matrici = OpenGL::UltimeMatrici();
        EXPECT_TRUE(matrici.has_value());
        if (!matrici)
            return {};
        const auto p = OpenGL::Proietta(*matrici, x, y, z);
        EXPECT_TRUE(p.has_value());
        return p ? QPoint(int(std::lround(p->x)), int(std::lround(matrici->viewport[3] - p->y - 1))) : QPoint();
    }
    static QPoint NodoInVista(const std::string& chiave)
    {
        const Cnodo& nodo = *globals::NodiEdificio->Item(chiave);
        return InVista(nodo.X, nodo.Y, nodo.Z);
    }

    // A click of the left button on the view, as the user's.
    void ClicVista(QPoint punto) const { QTest::mouseClick(&principale->Vista(), Qt::LeftButton, {}, punto); }

    // A key typed as the user does: to whatever has the keyboard in the main window.
    void Digita(Qt::Key tasto) const { QTest::keyClick(principale->windowHandle(), tasto); }
    // Each character of `testo` typed on the keyboard of the X server (letters, digits, "-._/").
    // With `intervalli`, a key every so many ms, taken in turn, as a hand types.
    static void Digita(std::string_view testo, const std::vector<int>& intervalli = {})
    {
        QElapsedTimer ultimo;
        for (std::size_t k = 0; k < testo.size(); ++k) {
            if (k > 0 && !intervalli.empty())
                QTest::qWait(std::max(0, intervalli[(k - 1) % intervalli.size()] - int(ultimo.elapsed())));
            ultimo.start();
            TastieraX(NomeTastoX(testo[k]).c_str()).Premi();
        }
    }

    // `finestra` made the active window, as the window manager shows it.
    static bool Attiva(QWidget* finestra)
    {
        finestra->activateWindow();
        return QTest::qWaitFor([finestra] { return QApplication::activeWindow() == finestra; }, 10000);
    }

    // The picture the view shows now: its last frame, read back without drawing it again.
    QImage FrameMostrato() const
    {
        OpenGL::VistaGL& vista = principale->Vista();
        vista.makeCurrent();
        const qreal scala = vista.devicePixelRatioF();
        const QSize dimensioni(int(vista.width() * scala), int(vista.height() * scala));
        QImage immagine(dimensioni, QImage::Format_RGBA8888);
        glReadPixels(0, 0, dimensioni.width(), dimensioni.height(), GL_RGBA, GL_UNSIGNED_BYTE, immagine.bits());
        vista.doneCurrent();
        return immagine.mirrored();
    }
    // The same view drawn afresh now.
    QImage FrameNuovo() const
    {
        principale->Vista().repaint();
        return FrameMostrato();
    }
};
