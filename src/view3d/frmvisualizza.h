// The view-parameters pane "Parametri di Visualizzazione": solid or wire-frame walls, what is
// shown, the grid, the node size, the minimum node distance and the label offsets and size.
// Every change is written to the view settings at once and the scene redrawn; after each frame
// the main window has the pane show the settings the frame was drawn with.
#pragma once

#include <QWidget>

#include <vector>

class QAbstractButton;
class QLineEdit;
class QRadioButton;
struct Cvista;

namespace FrmVisualizza {

class Pannello : public QWidget {
public:
    explicit Pannello(QWidget* genitore = nullptr);

    QLineEdit& Passi() const { return *npassi_; }
    QLineEdit& Passo() const { return *passo_; }
    QLineEdit& DistanzaMinima() const { return *distanzaMin_; }

    // "Vista modello" and the check boxes set to the view settings as they are now: commands
    // and tools change them too.
    void MostraImpostazioni();

private:
    struct SpuntaVista {
        QAbstractButton* controllo;
        bool Cvista::*campo;
    };

    QRadioButton* filo_ = nullptr;
    QRadioButton* solido_ = nullptr;
    std::vector<SpuntaVista> spunte_;
    QLineEdit* npassi_ = nullptr;
    QLineEdit* passo_ = nullptr;
    QLineEdit* distanzaMin_ = nullptr;
};

}  // namespace FrmVisualizza
