// The material editor without its window: the fields of FrmMaterialiNuovo and the handling
// of every event, run in the window's order. Setting a list's entry runs that list's
// handling, changing a box's text runs the box's, as the user's own action does; so one
// call here is one action of the user, with everything it sets off.
#pragma once

#include "materials/controllieditor.h"
#include "materials/rigamateriale.h"
#include "model/materiali.h"
#include "model/tipisisma.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace materials {

class ListaMateriali;

// The picture of the element class.
enum class ImmagineElemento { Pieno, Semipieno, Forato };

inline constexpr const char* PromptNome = "Inserisci una nuova muratura o seleziona dall'elenco";

// The eleven types of existing masonry, in the order of the rows of Esistente.txt.
const std::vector<std::string>& TipiEsistenti();

// The project's code edition, Csisma::Decreto.
Normativa DecretoProgetto();

class EditorMateriale {
public:
    // The editor writes its material as a row of `lista`.
    explicit EditorMateriale(ListaMateriali& lista);

    bool Nuovo = true;        // false: editing the material named Descrizione
    std::string Descrizione;  // for editing
    int16_t Indice = 0;       // 1-based archive position of the last pick; 0 before one

    // The loading: the archive read into globals::ArchivioMateriali and the pick list, then
    // the reset of a new material, or the material to edit: the list's selected row of that
    // name, else the archive's entry. False when neither has it: the warning has been shown
    // and the editor is to close.
    bool Carica();

    // The user's actions.
    void Digita(Casella c, const std::string& testo);
    void DigitaElenco(Elenco e, const std::string& testo);  // CmbM6, CmbM1
    void Scegli(Elenco e, int posizione);
    void ScegliMuraturaNuova();      // Opt1
    void ScegliMuraturaEsistente();  // Opt2

    // "Inserisci Materiale" / "Modifica Materiale": true when the row is written and the
    // editor is to close.
    bool Inserisci();
    // "Verifiche di normativa": the lines to show, or nothing when a box stopped the checks.
    std::optional<std::vector<std::string>> Verifiche();
    // "Inserisci nell'archivio generale", "Elimina dall'archivio generale".
    void InserisciInArchivio();
    void EliminaDaArchivio();

    // What the window shows.
    const StatoCasella& Stato(Casella c) const;
    const StatoElenco& Stato(Elenco e) const;
    bool MuraturaNuova() const { return muraturaNuova_; }
    std::string Didascalia() const;             // window caption
    std::string TestoInserisci() const;         // xpCmd3
    std::string TestoOpzioneNuova() const;      // Opt1
    ImmagineElemento Immagine() const { return immagine_; }
    bool CoefficientiAbilitati() const { return coefficientiAbilitati_; }  // xpCmd5
    bool VerificheAbilitate() const { return verificheAbilitate_; }        // xpCmd8
    // Why fk, fkvo, E and G are empty after the last look-up in the table of fk: the fbk the
    // table covers. Empty when the look-up gave fk, or ran for no fbk.
    const std::string& AvvisoFbk() const { return avvisoFbk_; }
    // The control that is to have the focus after the last action, if any.
    std::optional<Controllo> Fuoco() const { return fuoco_; }

    // The material as the archives store it, from the fields.
    Cmateriale Record() const;

private:
    StatoCasella& C(Casella c);
    StatoElenco& E(Elenco e);
    const std::string& T(Casella c) const { return Stato(c).testo; }
    int P(Elenco e) const { return Stato(e).scelta; }
    std::string Testo(Elenco e) const { return Stato(e).testo; }

    // The rule of events.
    void ImpostaTesto(Casella c, const std::string& testo);
    void ImpostaScelta(Elenco e, int posizione);
    bool ScegliVoce(Elenco e, const std::string& testo);  // false when no entry has the text
    void Riempi(Elenco e, const std::vector<std::string>& voci);
    void AlCambio(Casella c);
    void AlScelta(Elenco e);

    // Resets (ImpostaValori).
    void ImpostaValori(int valore);
    void ResetNuova();
    void ResetEsistente();
    void ImpostaMuratura(bool nuova);

    // Handlers of the lists.
    void AlSceltaClasse();
    void AlSceltaSpecificaMalta();
    void AlSceltaLivello();
    void AlSceltaTipo();
    void AlSceltaClasseMalta();
    void AlCambioFbk();

    // Strengths from the tables, moduli, partial factors and design strengths.
    void CalcolaDaTabelle(int tipo);
    void SvuotaResistenze();
    void AggiornaModuli();
    void ImpostaGammaM();
    void AggiornaResistenzeCalcolo();
    void ResistenzeNuova(Normativa decreto);
    void ResistenzeEsistente();
    bool ClasseRifiutata() const;
    void RifiutaForato();

    // Checks and the row.
    bool ControlloDati();
    bool ControllaNome();
    bool ControllaCasella(Casella c);
    bool Rifiuta(Controllo c, const std::string& messaggio = {});
    RigaMateriale Riga(const std::string& nome) const;
    void SbiancaCaselle();

    // The archive.
    void LeggiArchivio();
    void RiempiNomi();
    void Preleva(int posizione, int normativa);
    void Copia(const Cmateriale& m, int16_t normativa);
    void PrelevaNuova(const Cmateriale& m);
    void SegnaGammaRdRifiutati(const Cmateriale& m);
    void PrelevaEsistente(const Cmateriale& m);

    ListaMateriali& lista_;
    std::array<StatoCasella, NumeroCaselle> caselle_;
    std::array<StatoElenco, NumeroElenchi> elenchi_;
    bool muraturaNuova_ = true;
    ImmagineElemento immagine_ = ImmagineElemento::Pieno;
    bool coefficientiAbilitati_ = true;
    bool verificheAbilitate_ = true;
    bool prelievo_ = false;  // a pick is filling the fields: no refusal box
    std::optional<Controllo> fuoco_;
    std::string avvisoFbk_;
};

}  // namespace materials
