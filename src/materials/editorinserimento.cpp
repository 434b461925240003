// The editor's data check and the row it writes into the project material list.
#include "materials/editormateriale.h"

#include "dialogs/letturacaselle.h"
#include "materials/listamateriali.h"
#include "materials/numerieditor.h"
#include "materials/tabelleresistenze.h"
#include "materials/verificheblocco.h"
#include "model/regolemateriale.h"
#include "platform/messageboxes.h"
#include "textio/numbers.h"
#include "textio/trim.h"

namespace materials {

namespace {

// Boxes under the common number check, in the order they are tested, which decides the one refused
// first. TxtM15, TxtM17, TxtM18 and TxtGammaTens are absent because ControlloDati tests them by
// rules of their own.
constexpr std::array CaselleNumeriche{Casella::TxtM2,  Casella::TxtM3,  Casella::TxtM4,  Casella::TxtM5,
                                      Casella::TxtM6,  Casella::TxtM7,  Casella::TxtM8,  Casella::TxtM9,
                                      Casella::TxtM10, Casella::TxtM11, Casella::TxtM12, Casella::TxtM13,
                                      Casella::TxtM14, Casella::TxtM16};

// The boxes of the row's numeric columns 4 to 22, in column order but LC (column 10).
constexpr std::array CaselleRigaPrima{Casella::TxtM2, Casella::TxtM3, Casella::TxtM4, Casella::TxtM5, Casella::TxtM6};

// The boxes after LC and the record's fields they fill.
struct CampoCasella {
    Casella casella;
    float Cmateriale::*campo;
};
// The order is that of columns 11 to 22 of the row, counted from 0. Riga writes the boxes in this
// order and Record fills the fields through the pointers, so moving an entry shifts the columns of
// the list.
constexpr std::array CampiRigaDopo{
    CampoCasella{Casella::TxtM7, &Cmateriale::FattoreConfidenza}, CampoCasella{Casella::TxtM18, &Cmateriale::CoeffCorr},
    CampoCasella{Casella::TxtM8, &Cmateriale::fk},                CampoCasella{Casella::TxtM9, &Cmateriale::fkvo},
    CampoCasella{Casella::TxtM10, &Cmateriale::PesoSpecifico},    CampoCasella{Casella::TxtM11, &Cmateriale::ModuloE},
    CampoCasella{Casella::TxtM12, &Cmateriale::ModuloG},          CampoCasella{Casella::TxtM13, &Cmateriale::GammM},
    CampoCasella{Casella::TxtM14, &Cmateriale::GammaRdTensioni},  CampoCasella{Casella::TxtM16, &Cmateriale::GammaRdSlu},
    CampoCasella{Casella::TxtM15, &Cmateriale::fdTensioni},       CampoCasella{Casella::TxtM17, &Cmateriale::fdSlu}};

// A number its field can hold: a Single (the hole percentage a 16-bit integer), never negative.
bool NumeroDelCampo(Casella c, const std::string& testo)
{
    const auto valore = dialogs::LeggiSingolo(testo);
    return valore && NumeroMaterialeAmmesso(*valore) && (c != Casella::TxtM2 || dialogs::Arrotonda16(*valore));
}

float Singolo(const std::string& testo) { return static_cast<float>(NumeroIniziale(testo)); }

// A number too large for 16 bits gives 0 instead of an exception: 40000 is over 32767 and becomes
// 0. Record can thus be built from boxes that have not been checked.
int16_t Intero(const std::string& testo)
{
    try {
        return textio::RoundToInt16(NumeroIniziale(testo));
    } catch (const textio::OverflowError&) {
        return 0;
    }
}

}  // namespace

// Marks the control red and remembers it in `fuoco_`. It returns false in every case, so a check
// can refuse and end in one statement; an empty message leaves just the red mark, with no message
// box.
bool EditorMateriale::Rifiuta(Controllo c, const std::string& messaggio)
{
    if (const auto* casella = std::get_if<Casella>(&c))
        C(*casella).rossa = true;
    else
        E(std::get<Elenco>(c)).rosso = true;
    fuoco_ = c;
    if (!messaggio.empty())
        platform::ShowMessage(messaggio, platform::ButtonSet::Ok, platform::Icon::Exclamation);
    return false;
}

bool EditorMateriale::ControllaNome()
{
    // The prompt text still standing in the list counts as no name, as do blanks alone.
    const std::string& nome = Testo(Elenco::CmbM6);
    if (nome == PromptNome || textio::TrimBlanks(nome).empty())
        return Rifiuta(Elenco::CmbM6, "Inserire la descrizione del materiale.");
    if (nome.find('"') != std::string::npos)
        return Rifiuta(Elenco::CmbM6, "La descrizione del materiale non può contenere le virgolette (\").");
    E(Elenco::CmbM6).rosso = false;
    return true;
}

// A box of a number: enabled boxes must hold one, fbk within the table of fk.
bool EditorMateriale::ControllaCasella(Casella c)
{
    StatoCasella& casella = C(c);
    // A disabled box passes whatever text it holds, and its red mark is left as it is.
    if (!casella.abilitata)
        return true;
    if (!NumeroDelCampo(c, casella.testo))
        return Rifiuta(c);
    // fbk has two limits, tested from the wider to the narrower: first the range of the whole
    // table, then the maximum for the chosen mortar. With M2,5 a value of 35 passes the first and
    // is refused by the second, whose limit is 30.
    if (c == Casella::TxtM5 && muraturaNuova_) {
        const double fbk = NumeroIniziale(casella.testo);
        if (fbk < FbkMinimo || fbk > FbkMassimo)
            return Rifiuta(c, "La resistenza caratteristica fbk deve essere compresa tra 2 e 40 N/mm2.");
        if (fbk > FbkCoperto(P(Elenco::CmbM4)).massimo)
            return Rifiuta(c, "Con la malta M2,5 la resistenza caratteristica fbk non può superare 30 N/mm2.");
    }
    casella.rossa = false;
    return true;
}

// Stops at the first refusal, so one control at a time is marked and gets the focus. The name
// comes first, then the lists, the number boxes, the two factors that must exceed zero and last
// the design strengths.
bool EditorMateriale::ControlloDati()
{
    if (!ControllaNome())
        return false;
    // The class is required for new masonry alone, while the list after it is required for both
    // kinds.
    if (muraturaNuova_ && Testo(Elenco::CmbM2).empty())
        return Rifiuta(Elenco::CmbM2);
    E(Elenco::CmbM2).rosso = false;
    if (Testo(Elenco::CmbM3).empty())
        return Rifiuta(Elenco::CmbM3);
    E(Elenco::CmbM3).rosso = false;
    for (Casella c : CaselleNumeriche)
        if (!ControllaCasella(c))
            return false;
    // The text must be a valid number before its value is compared, and a disabled box passes.
    // Zero is refused here.
    const auto positivo = [this](Casella c) {
        return !Stato(c).abilitata || (NumeroDelCampo(c, T(c)) && NumeroIniziale(T(c)) > 0);
    };
    if (!positivo(Casella::TxtM18))
        return Rifiuta(Casella::TxtM18, "Il coefficiente correttivo deve essere un numero maggiore di zero.");
    if (!positivo(Casella::TxtGammaTens))
        return Rifiuta(Casella::TxtGammaTens,
                       "Il coefficiente di sicurezza delle tensioni ammissibili deve essere un numero maggiore di zero.");
    const auto calcolata = [this](Casella c) { return !Stato(c).abilitata || EUnNumero(T(c)); };
    // The refusal needs both strengths to be missing: one number, or one disabled box, is enough
    // to go on. No single box is at fault, so there is a message but no red mark or focus.
    if (!calcolata(Casella::TxtM15) && !calcolata(Casella::TxtM17)) {
        platform::ShowMessage("Resistenze di progetto non calcolate: controllare fk e i coefficienti di sicurezza.",
                              platform::ButtonSet::Ok, platform::Icon::Exclamation);
        return false;
    }
    return true;
}

void EditorMateriale::SbiancaCaselle()
{
    for (auto& casella : caselle_)
        casella.rossa = false;
    for (Elenco e : {Elenco::CmbM6, Elenco::CmbM2, Elenco::CmbM3})
        E(e).rosso = false;
}

// False means that something was refused and the list is unchanged. Marks and focus of the
// previous attempt are cleared first, so what remains afterwards belongs to this one.
bool EditorMateriale::Inserisci()
{
    fuoco_.reset();
    SbiancaCaselle();
    if (!ControlloDati())
        return false;
    // The name is trimmed before the search, so blanks around it cannot make a second material of
    // the same name.
    const std::string nome(textio::TrimBlanks(Testo(Elenco::CmbM6)));
    const int esistente = lista_.IndiceDi(nome);
    if (Nuovo) {
        if (esistente >= 0)
            return Rifiuta(Elenco::CmbM6, "Attenzione Materiale esistente.");
        lista_.AggiungiRiga(Riga(nome));
        return true;
    }
    const auto selezionata = lista_.Selezionata();
    // With no row selected there is nothing to rewrite; the result is still true, as nothing was
    // refused.
    if (!selezionata)
        return true;
    // The material being edited may keep its own name. With row 3 selected, the name found at row
    // 3 passes and at row 5 is refused.
    if (esistente >= 0 && esistente != *selezionata)
        return Rifiuta(Elenco::CmbM6, "Attenzione Materiale esistente.");
    lista_.RiscriviRiga(*selezionata, Riga(nome));
    return true;
}

// Fills the columns strictly in order through `k`, so a step added or moved shifts all those after
// it. Numbers go in as typed, without conversion, and an empty box becomes "0".
RigaMateriale EditorMateriale::Riga(const std::string& nome) const
{
    const auto numero = [this](Casella c) { return T(c).empty() ? std::string("0") : T(c); };
    RigaMateriale riga;
    std::size_t k = 0;
    riga[k++] = nome;
    for (Elenco e : {Elenco::CmbM1, Elenco::CmbM2, Elenco::CmbM3})
        riga[k++] = Testo(e);
    for (Casella c : CaselleRigaPrima)
        riga[k++] = numero(c);
    riga[k++] = Testo(Elenco::CmbM4);
    // The list position counts from 0 and the knowledge level from 1, so the first entry is
    // written as 1.
    riga[k++] = std::to_string(P(Elenco::CmbM5) + 1);
    for (const CampoCasella& c : CampiRigaDopo)
        riga[k++] = numero(c.casella);
    riga[k++] = TestoNormativa(muraturaNuova_ ? 1 : 2);
    for (Elenco e : {Elenco::CmbCategoria, Elenco::CmbMalta, Elenco::CmbEsecuzione})
        riga[k++] = Testo(e);
    return riga;
}

// Builds the record from the controls as they stand, without checking them. Unlike Riga, it blanks
// the class and hole direction and zeroes the block's values for existing masonry, whatever the
// boxes still show.
Cmateriale EditorMateriale::Record() const
{
    const bool nuova = muraturaNuova_;
    const auto blocco = [&](Casella c) { return nuova ? Singolo(T(c)) : 0.0f; };
    Cmateriale m;
    m.descr = std::string(textio::TrimBlanks(Testo(Elenco::CmbM6)));
    m.TipoComponente = Testo(Elenco::CmbM1);
    m.Categoria = nuova ? Testo(Elenco::CmbM2) : "";
    m.DirezioneForatura = nuova ? Testo(Elenco::CmbM3) : "";
    m.PercFori = nuova ? Intero(T(Casella::TxtM2)) : int16_t{0};
    m.AreaBlocco = blocco(Casella::TxtM3);
    m.AreaFori = blocco(Casella::TxtM4);
    m.fbk = blocco(Casella::TxtM5);
    m.f1bk = blocco(Casella::TxtM6);
    m.TipoMalta = Testo(Elenco::CmbM4);
    m.LivelloConoscenza = static_cast<int16_t>(P(Elenco::CmbM5) + 1);
    // The same table that orders the row's columns names the field for each box, so row and record
    // stay in step.
    for (const CampoCasella& c : CampiRigaDopo)
        m.*c.campo = Singolo(T(c.casella));
    m.Normativa = nuova ? 1 : 2;
    m.TipoCategoria = Testo(Elenco::CmbCategoria);
    m.Malta = Testo(Elenco::CmbMalta);
    m.Esecuzione = Testo(Elenco::CmbEsecuzione);
    return m;
}

// Gives the block's checks a snapshot of the boxes and lists and returns their lines of text. When
// the checks name a control in error, it is marked and given the focus through Rifiuta, and the
// result is empty.
std::optional<std::vector<std::string>> EditorMateriale::Verifiche()
{
    fuoco_.reset();
    // TxtM18 and TxtGammaTens keep their marks, and the lists are not touched either. The boxes
    // are told apart by address, since C returns a reference into `caselle_`.
    for (auto& casella : caselle_)
        if (&casella != &C(Casella::TxtM18) && &casella != &C(Casella::TxtGammaTens))
            casella.rossa = false;
    DatiBlocco dati;
    dati.nuova = muraturaNuova_;
    dati.percentuale = Stato(Casella::TxtM2);
    dati.areaBlocco = Stato(Casella::TxtM3);
    dati.areaFori = Stato(Casella::TxtM4);
    dati.fbk = Stato(Casella::TxtM5);
    dati.f1bk = Stato(Casella::TxtM6);
    dati.descrizione = Testo(Elenco::CmbM6);
    dati.tipo = Testo(Elenco::CmbM1);
    dati.posizioneTipo = P(Elenco::CmbM1);
    dati.classe = Testo(Elenco::CmbM2);
    dati.posizioneClasse = P(Elenco::CmbM2);
    dati.malta = Testo(Elenco::CmbM4);
    dati.posizioneMalta = P(Elenco::CmbM4);
    const EsitoVerifica esito = VerificheBlocco(dati);
    if (esito.errata) {
        Rifiuta(*esito.errata);
        return std::nullopt;
    }
    return esito.righe;
}

}  // namespace materials
