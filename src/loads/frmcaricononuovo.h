// The base-load editor "Inserimento Nuovo Carico" / "Edita carico esistente": the type tree,
// the parameter frames, category with its psi, load set with its three buttons, load case.
// EditorCaricoBase decides; the form mirrors it.
#pragma once

#include "loads/editorcaricobase.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLineEdit;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

class FrmCaricoNuovo : public QDialog {
    Q_OBJECT

public:
    // New mode without `riga`, otherwise the edit of that row of `elenco`.
    FrmCaricoNuovo(carichi::ElencoCarichiBase& elenco, std::optional<int64_t> riga, QWidget* parent = nullptr);

    carichi::EditorCaricoBase& Editor() { return editor_; }
    QTreeWidget* Albero() const { return Treesezioni_; }
    QLineEdit* Parametro(int16_t tipo, int k) const { return txtp_[static_cast<std::size_t>(tipo)][static_cast<std::size_t>(k)]; }
    QLineEdit* DescrizioneCarico() const { return descr_; }
    QComboBox* Categorie() const { return CmbCategoria_; }
    QComboBox* Casi() const { return cmbverifica_; }
    QComboBox* Set() const { return CmbSet_; }
    std::array<QLineEdit*, 3> Psi() const { return {TxtY0_, TxtY1_, TxtY2_}; }

    void ScegliNodo(QTreeWidgetItem* nodo);
    void ScegliCategoria(int categoria);
    void ScegliCaso(int caso);
    void NuovoSet();
    void ModificaSet();
    void EliminaSet();
    void Ok();

private:
    QWidget* CreaAlbero();
    QWidget* CreaColonna();
    QWidget* CreaTelaio(int16_t tipo);
    QWidget* CreaPulsanti();
    void ApriEditor();
    void RiempiSet();
    void MostraStato();
    void LeggiCategoria(int16_t categoria);

    carichi::EditorCaricoBase editor_;
    QTreeWidget* Treesezioni_ = nullptr;
    QLineEdit* descr_ = nullptr;
    QComboBox* CmbCategoria_ = nullptr;
    QLineEdit* TxtY0_ = nullptr;
    QLineEdit* TxtY1_ = nullptr;
    QLineEdit* TxtY2_ = nullptr;
    QComboBox* CmbSet_ = nullptr;
    QStackedWidget* telai_ = nullptr;
    std::array<std::array<QLineEdit*, 5>, 4> txtp_{};
    QComboBox* cmbverifica_ = nullptr;
};
