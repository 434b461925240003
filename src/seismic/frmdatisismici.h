// The window "Parametri sismici": four pages chosen in a tree, the lists and boxes of the
// seismic data, the suggested mass coefficients and the spectral table. Its controls are its
// own copy: the project's seismic record takes them, with what is derived from them, only on a
// completed OK (the behaviour factor derived at opening aside), so a save or a run while it is
// open finds the data as last confirmed. It closes with the project it was opened on.
#pragma once

#include "model/carichicasi.h"
#include "model/progettoaperto.h"
#include "seismic/dialogosismico.h"

#include <QDialog>

#include <array>
#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

class FrmDatiSismici : public QDialog {
public:
    using RigaMasse = std::array<QLineEdit*, NumeroCasiCarico>;  // load cases A..H

    // `invalida` runs when a confirmation finds a value changed.
    explicit FrmDatiSismici(std::function<void()> invalida, QWidget* parent = nullptr);

    // Page "Edificio", "Coefficienti", "Spettro di Risposta", "Coefficienti sismici"; -1 none.
    int PaginaVisibile() const;
    void MostraPagina(int pagina);  // the tree click on that page's node, with its check
    Analisi::ValoriDialogoSismico Valori() const;
    QLineEdit* CasellaVN() const { return TxtVN_; }
    // Txtsld(1..8) 0..7, then Txtslu(1..8) 8..15.
    QLineEdit* CasellaMassa(int casella) const
    {
        return casella < NumeroCasiCarico ? sld_[casella] : slu_[casella - NumeroCasiCarico];
    }
    QComboBox* Lista(int indice) const { return liste_[indice]; }
    QString Banner() const;

    // List indices of Lista().
    enum ListaSismica { VitaNominale, ClasseUso, Edificio, Destinazione, Importanza, RegolaritaPianta,
                        RegolaritaAltezza, Alfa, Suolo, Topografia, Zona, Verifica, NumeroListe };

private:
    QWidget* PaginaEdificio();
    QWidget* PaginaCoefficienti();
    QWidget* PaginaSpettro();
    QWidget* PaginaMasse();
    void CostruisciAlbero();
    void Riempi(const Analisi::ValoriDialogoSismico& v);
    void AggiornaPeriodoRiferimento();
    void AlberoCliccato(QTreeWidgetItem* nodo);
    void Aiuto();
    void CoefficientiConsigliati();
    void VediSpettro();
    // Every box in the confirmation's numbering.
    std::vector<QLineEdit*> Caselle() const;
    // The page of the refused box, the box red with the focus.
    void MostraCasellaErrata(const dialogs::EsitoCaselle& esito);
    void Conferma();
    void CollegaDerivazioni();

    std::function<void()> invalida_;
    QTreeWidget* albero_ = nullptr;
    std::array<QWidget*, 4> pagine_{};
    std::array<QComboBox*, NumeroListe> liste_{};
    QLineEdit *TxtVN_ = nullptr, *TxtCu_ = nullptr, *TxtVR_ = nullptr, *TxtComune_ = nullptr;
    QLineEdit *TxtLatitudine_ = nullptr, *TxtLongitudine_ = nullptr;
    QLineEdit *Txtag_ = nullptr, *TxtFo_ = nullptr, *TxtTc_ = nullptr;
    QLineEdit *TxtagSLD_ = nullptr, *TxtFoSLD_ = nullptr, *TxtTcSLD_ = nullptr;
    RigaMasse sld_{}, slu_{};  // Txtsld(1..8), Txtslu(1..8)
    QLabel* banner_ = nullptr;
    globals::SeguiProgetto progetto_;
};
