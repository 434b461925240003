// A property grid on a QTreeWidget: captioned categories holding rows of caption and value, a row
// under a category or under another row. The value column holds the row's editor: a line for
// text and numbers, a check box for Booleans, a drop-down list for a choice list. Only a value the
// user commits is reported; values set by the program are not.
#pragma once

#include "platform/proprieta.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace platform::qt {

class RigaProprieta {
public:
    RigaProprieta(const DescrizioneRiga& descrizione, QTreeWidgetItem& voce, QWidget& editor);

    int32_t Id() const { return id_; }
    const std::string& Didascalia() const { return didascalia_; }
    TipoProprieta Tipo() const { return tipo_; }

    // A choice list shows the entry whose data is the value; a value no entry holds, and a text,
    // stand as the list's placeholder with no entry chosen.
    ValoreProprieta Valore() const;
    void ImpostaValore(const ValoreProprieta& valore);

    bool SolaLettura() const { return solaLettura_; }
    void ImpostaSolaLettura(bool solaLettura);
    bool Espansa() const;
    void Espandi(bool espansa);
    bool Selezionata() const;
    void Seleziona();

    const std::vector<SceltaProprieta>& Scelte() const { return scelte_; }
    void SvuotaScelte();
    void AggiungiScelta(const SceltaProprieta& scelta);

    QTreeWidgetItem& Voce() const { return voce_; }
    QWidget& Editor() const { return editor_; }

    // True when a line's text differs from the text last set or committed, which it becomes:
    // only such a text is a commit.
    bool NuovoTesto(const QString& testo);

private:
    QLineEdit* Linea() const;
    QCheckBox* Casella() const;
    QComboBox* Elenco() const;

    int32_t id_;
    std::string didascalia_;
    TipoProprieta tipo_;
    bool solaLettura_ = false;
    QTreeWidgetItem& voce_;
    QWidget& editor_;
    std::vector<SceltaProprieta> scelte_;
    QString ultimoTesto_;
};

class GrigliaProprieta : public QWidget {
public:
    explicit GrigliaProprieta(QWidget* genitore = nullptr);
    ~GrigliaProprieta() override;

    // The row, after its category (made at first mention) or the row it stands under, with the
    // description's value, flags and choices.
    RigaProprieta& AggiungiRiga(const DescrizioneRiga& descrizione);
    // Every row of `righe` in order; then every category and every row holding rows is expanded.
    void Costruisci(const std::vector<DescrizioneRiga>& righe);

    RigaProprieta* TrovaRiga(const std::string& didascalia) const;
    QTreeWidgetItem* Categoria(const std::string& didascalia) const;
    const std::vector<std::unique_ptr<RigaProprieta>>& Righe() const { return righe_; }

    // Called with the row whenever the user commits a new value in it.
    void AlCambioValore(std::function<void(RigaProprieta&)> gestore) { gestore_ = std::move(gestore); }

    QTreeWidget& Albero() const { return *albero_; }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    // The captions take what they need, leaving the values room for a number; the values the rest.
    void AdattaColonne();
    QTreeWidgetItem& CategoriaDi(const std::string& didascalia);
    QWidget* CreaEditor(const DescrizioneRiga& descrizione);
    void Collega(RigaProprieta& riga);
    void Notifica(RigaProprieta& riga);

    QTreeWidget* albero_ = nullptr;
    std::vector<QTreeWidgetItem*> categorie_;
    std::vector<std::unique_ptr<RigaProprieta>> righe_;
    std::function<void(RigaProprieta&)> gestore_;
};

}  // namespace platform::qt
