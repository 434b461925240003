// The project material list's window: a list of 27 columns over ListaMateriali, the active
// material, and the buttons that open the material editor.
#pragma once

#include "materials/listamateriali.h"

#include <QDialog>

#include <functional>

class QLabel;
class QTreeWidget;

namespace materials {

class FrmMateriali : public QDialog {
public:
    // `aggiornaListe` refills the main window's toolbar lists of storeys and materials.
    explicit FrmMateriali(std::function<void()> aggiornaListe, QWidget* genitore = nullptr);

    QTreeWidget* Lista() const { return lista_; }
    void reject() override;  // "Annulla" and the close box

private:
    void AggiungiPulsante(const char* nome, const char* testo, void (FrmMateriali::*azione)());
    void Aggiorna();
    void Seleziona();
    void Attiva();
    void Nuovo();
    void Modifica();
    void Elimina();
    void Chiudi();
    void ApriEditore(bool nuovo, const std::string& descrizione);

    ListaMateriali righe_;
    std::function<void()> aggiornaListe_;
    QLabel* attivo_ = nullptr;
    QTreeWidget* lista_ = nullptr;
    QWidget* pulsanti_ = nullptr;
};

}  // namespace materials
