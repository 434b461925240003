// "Vedi Deformate Modali - Spettro Stato Limite di Danno": a tool window over the 3-D view that
// shows one damage-limit-state mode shape, still or blinking. No command opens it yet.
#pragma once

#include <QWidget>

#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTimer;

namespace risultati {

class FrmVediVibrazione : public QWidget {
public:
    explicit FrmVediVibrazione(QWidget* parent = nullptr);

private:
    // The scale typed; a refused one turns the box red with the focus.
    std::optional<float> ScalaLetta();
    void Mostra(bool animazione);
    void Ripeti();
    void Applica();
    void CambiaScala(bool ingrandisci);
    void Esci();

    QPushButton* modo_;
    QPushButton* animazione_;
    QComboBox* cmbcdc_;
    QLineEdit* txtsc_;
    QTimer* anima_;
};

}  // namespace risultati
