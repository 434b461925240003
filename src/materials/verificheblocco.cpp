/*
 * Turns the texts of the block editor's boxes into lines of a report. VerificheBlocco first tests
 * the boxes one after the other and stops at the first that fails, before any line is written.
 * Only then do the description, the rules of the element type and class and the common rules
 * append to the same vector, in that order. A rule that is not met adds a line and stops nothing.
 */
#include "materials/verificheblocco.h"

#include "materials/numerieditor.h"
#include "platform/messageboxes.h"
#include "textio/numbers.h"

namespace materials {

namespace {

// The limit itself belongs to the smaller blocks, which are allowed a tenth of their area.
constexpr double AreaLimiteCalcestruzzo = 900;  // cm²
constexpr double FbkMinimoSismico = 5;
constexpr double F1bkMinimoSismico = 1.5;

void Avviso(const char* testo)
{
    platform::ShowMessage(testo, platform::ButtonSet::Ok, platform::Icon::Exclamation, "Materiali");
}

double Valore(const StatoCasella& c) { return NumeroIniziale(c.testo); }

// A box that may be empty only while disabled: the warning, then a stop when it is enabled
// and holds no number.
bool Ammessa(const StatoCasella& c, const char* avviso)
{
    // The warning appears for a disabled box as well, but there the checks go on.
    if (c.testo.empty())
        Avviso(avviso);
    // A disabled box passes whatever it holds, even text that is no number; ResistenzaAmmessa
    // stops on such text in either state.
    return !(c.abilitata && !EUnNumero(c.testo));
}

// A strength of the block: empty gives its warning and stops when enabled; text that is no
// number stops too.
bool ResistenzaAmmessa(const StatoCasella& c, const char* avviso)
{
    if (c.testo.empty()) {
        Avviso(avviso);
        // Returning here lets an empty disabled box through without putting its text to the number
        // test below.
        return !c.abilitata;
    }
    return EUnNumero(c.testo);
}

// The value passes through single precision for the printed text only; the rules read the box
// again through Valore.
std::string Numero(const StatoCasella& c) { return textio::SingleToText(static_cast<float>(Valore(c))); }

std::string Percentuale(const StatoCasella& c)
{
    // Rounding affects the printed line only: 15.4 is shown as 15, while RegolaPercentuale
    // compares 15.4 with a limit of 15 and finds it exceeded. A value too large for a 32-bit
    // integer is printed as a single instead.
    try {
        return textio::IntegerToText(textio::RoundToInt32(Valore(c)));
    } catch (const textio::OverflowError&) {
        return Numero(c);
    }
}

void Descrizione(const DatiBlocco& d, std::vector<std::string>& righe)
{
    righe.insert(righe.end(),
                 {"  CARATTERISTICHE DEL BLOCCO", "", "", "  Descrizione: " + d.descrizione,
                  "  Tipo elemento: " + d.tipo, "  Elemento: " + d.classe,
                  "  Percentuale fori: " + Percentuale(d.percentuale) + " %",
                  "  Areo del singolo blocco: " + Numero(d.areaBlocco) + " cmq",
                  "  Area del foro: " + Numero(d.areaFori) + " cmq",
                  "  Resistenza caratteristica normale al foro: " + Numero(d.fbk) + " N/mmq",
                  "  Resistenza caratteristica parallela al foro: " + Numero(d.f1bk) + " N/mmq",
                  "  Malta tipo: " + d.malta, "", "", "  VERIFICHE DEL BLOCCO", "", ""});
}

std::string RegolaPercentuale(const DatiBlocco& d, int limite)
{
    // The limit is included: with 45, a percentage of 45 passes and 45.5 does not.
    if (Valore(d.percentuale) <= limite)
        return "Percentuale di foratura soddisfatta";
    return "Percentuale di foratura non soddisfatta - deve essere minore del " + std::to_string(limite) + "%";
}

std::string RegolaAreaLaterizio(const DatiBlocco& d, int limite)
{
    if (Valore(d.areaFori) <= limite)
        return "Area foro ammissibile";
    return "Area foro non ammissibile - deve essere minore di " + std::to_string(limite) + " cmq";
}

// The admissible hole area of a concrete block: a tenth of the block area up to 900 cm²
// of block, 15 % above.
std::string RegolaAreaCalcestruzzo(const DatiBlocco& d)
{
    const float areaBlocco = static_cast<float>(Valore(d.areaBlocco));
    // The share applies to the whole block area, so the result jumps at the limit: 900 cm² admits
    // 90 cm² of holes, 1000 cm² admits 150.
    const float ammissibile = areaBlocco * (areaBlocco <= AreaLimiteCalcestruzzo ? 0.10f : 0.15f);
    return static_cast<float>(Valore(d.areaFori)) <= ammissibile ? "Area fori soddisfatta" : "Area fori non soddisfatta";
}

constexpr const char* BloccoForato = "Blocchi forati non ammessi in ambiente sismico";

void RegoleBlocco(const DatiBlocco& d, std::vector<std::string>& righe)
{
    const int classe = d.posizioneClasse;
    // Clay has fixed limits for both hole measures, chosen by class. Natural stone and an
    // unselected type (-1) match neither branch and get only the common rules.
    if (d.posizioneTipo == 0) {
        if (classe == 0 || classe == 1) {
            righe.push_back(RegolaPercentuale(d, classe == 0 ? 15 : 45));
            righe.push_back(RegolaAreaLaterizio(d, classe == 0 ? 9 : 12));
        } else if (classe == 2) {
            righe.push_back(BloccoForato);
        }
    } else if (d.posizioneTipo == 1) {
        // This limit depends on the block area and not on the class, so it is reported for hollow
        // blocks too, ahead of their refusal.
        righe.push_back(RegolaAreaCalcestruzzo(d));
        if (classe == 0 || classe == 1)
            righe.push_back(RegolaPercentuale(d, classe == 0 ? 15 : 45));
        else if (classe == 2)
            righe.push_back(BloccoForato);
    }
}

void RegoleComuni(const DatiBlocco& d, std::vector<std::string>& righe)
{
    // An unselected mortar (-1) adds no line.
    if (d.posizioneMalta == 0)
        righe.push_back("Malta M2,5 non accettabile in ambiente sismico");
    if (Valore(d.fbk) < FbkMinimoSismico)
        righe.push_back("Resistenza caratteristica del blocco inferiore al valore minimo - deve essere maggiore di 5 N/mmq");
    // A value of exactly 1.5 gets this line, whereas an fbk of exactly 5 passes the test above.
    if (Valore(d.f1bk) <= F1bkMinimoSismico)
        righe.push_back(
            "Resistenza caratteristica parallela inferiore al valore minimo - deve essere maggiore di 1.5 N/mmq");
}

}  // namespace

EsitoVerifica VerificheBlocco(const DatiBlocco& d)
{
    EsitoVerifica esito;
    if (d.nuova) {
        // Since the first failure returns, the warnings of the later boxes are not shown; empty
        // disabled boxes can still give several in a row.
        if (!Ammessa(d.percentuale, "Inserisci la percentuale di foratura"))
            return {{}, Casella::TxtM2};
        if (!Ammessa(d.areaFori, "Inserisci l'area del foro"))
            return {{}, Casella::TxtM4};
        if (!ResistenzaAmmessa(d.fbk, "Resistenza caratteristica del blocco nulla"))
            return {{}, Casella::TxtM5};
        if (!ResistenzaAmmessa(d.f1bk, "Resistenza caratteristica parallela del blocco nulla"))
            return {{}, Casella::TxtM6};
        // The block area may be empty, even when enabled, and gives no warning; only text that is
        // no number stops the checks.
        if (!d.areaBlocco.testo.empty() && !EUnNumero(d.areaBlocco.testo))
            return {{}, Casella::TxtM3};
        Descrizione(d, esito.righe);
        RegoleBlocco(d, esito.righe);
        RegoleComuni(d, esito.righe);
    }
    // Existing masonry arrives here directly, so its report is just these two lines.
    esito.righe.push_back("");
    esito.righe.push_back("Verifica terminata");
    return esito;
}

}  // namespace materials
