// The section PARAMETRI SISMICI of the input report: one paragraph per parameter, the texts of
// the coded values, and the two tables of mass coefficients.
#include "model/carichicasi.h"
#include "model/globals.h"
#include "model/sisma.h"
#include "reports/relazioneinput.h"
#include "reports/rtf.h"
#include "verticalloads/coefficienticasi.h"

#include <array>
#include <string>
#include <vector>

namespace reports {
namespace {

// \pard resets the paragraph and \plain the character format, so text after this prefix inherits
// no bold, subscript or tab stops. \fs counts half points: \fs18 is 9 pt. The final blank ends \ql
// and is not printed.
const std::string Apertura = "\\deflang1040\\pard\\plain\\f2\\fs18 \\ql ";
const std::string AperturaCentrata = "\\deflang1040\\pard\\plain\\f2\\fs18 \\qc ";

std::string Etichetta(const std::string& gruppo) { return Apertura + "{\\b " + gruppo + "}"; }
std::string Bianchi(int n) { return std::string(n, ' '); }
// The first blank ends \ql, so Valore(20, x) shows 19 blanks before x. bianchi has to be at least
// 1, or the text would run into the control word. With an empty text it serves as a gap.
std::string Valore(int bianchi, const std::string& testo) { return "\\ql" + Bianchi(bianchi) + testo; }
// A "{\b" group whose text starts after `bianchi` blanks, the one ending the word included.
std::string EtichettaSpaziata(int bianchi, const std::string& testo) { return Apertura + "{\\b" + Bianchi(bianchi) + testo + "}"; }

// The text of a coded value, or nullptr outside the table.
const char* Codice(const std::vector<const char*>& testi, double valore)
{
    // The comparison is made in double, so 1.0 finds the second text, while 1.5, a negative value
    // or a code past the end matches nothing. Callers test for nullptr and leave the entry out.
    for (std::size_t i = 0; i < testi.size(); ++i)
        if (valore == static_cast<double>(i))
            return testi[i];
    return nullptr;
}

// In these tables the position is the code and counts from 0, whatever number the text itself
// carries: code 1 gives "2 - Opere ordinarie". Reordering entries changes what existing codes
// print.
const std::vector<const char*> VitaNominale = {"1 - Opere provvisorie VN <=10 anni ", "2 - Opere ordinarie VN >= 50 anni",
                                               "3 - Grandi opere VN >=100 anni"};
const std::vector<const char*> ClasseUso = {
    "I - Costruzione con presenza occasionale di persone",
    "II - Costruzione ordinarie, Industrie non pericolose, Ponti secondari",
    "III - Costruzione con grande affollamento, Infratrutture Importanti",
    "IV - Costruzione ed infrastrutture strategiche"};
const std::vector<const char*> Destinazione = {"Abitazioni, Uffici",
                                               "Uffici aperti al pubblico, Scuole, Negozi, Autorimesse",
                                               "Tetti e coperture con neve", "Magazzini, Archivi, Scale", "Vento"};
const std::vector<const char*> CategorieImportanza = {"Categoria I - Edificio Fondamentale - ",
                                                      "Categoria II - Edificio Importante - ",
                                                      "Categoria III - Edificio Ordinario - "};
// Runs parallel to CategorieImportanza and needs the same length, because Importanza looks up both
// with one code and checks just the first result.
const std::vector<const char*> FattoriImportanza = {"= 1.4", "= 1.2", "= 1.0"};
const std::vector<const char*> Suolo = {
    "A - Ammassi rocciosi affioranti o terreni molto rigidi",
    "B - Rocce tenere, terreni a grana grossa molto addensati",
    "C - Depositi di terreni a grana grossa mediamente addensati",
    "D - Depositi di terreni a grana grossa scarsamente addensati",
    "E - Terreni dei sottosuoli di tipo C o D per spessore non superiore a 20 m"};
const std::vector<const char*> Topografia = {
    "T1 - Superficie pianeggiante, pendii e rilievi isolati con i<= 15°", "T2 - Pendii con i>15°",
    "T3 - Rilievi, larghezza in cresta molto minore che alla base 15°<=i<= 30°",
    "T4 - Rilievi, larghezza in cresta molto minore che alla base i>30°"};
const std::vector<const char*> TipoAnalisi = {"Analisi Statica ", "Analisi Sismica Statica Lineare ",
                                              "Analisi Dinamica Modale "};
const std::vector<const char*> Tipologia = {"di un edificio Nuovo", "di un edificio Esistente"};
// Code 0 means SI and 1 means NO, the reverse of the usual boolean reading.
const std::vector<const char*> SiNo = {"SI", "NO"};

// The function has the same name as the type Normativa. Normativa::NTC2005 still finds the type,
// because lookup of a name before :: ignores functions. Under any other decree just the heading is
// written.
void Normativa(Rtf& rtf, const Csisma& s)
{
    rtf.Riga(AperturaCentrata + "{\\b Normativa di riferimento: } ");
    if (s.Decreto == Normativa::NTC2005)
        rtf.Riga("\\ql Norme Tecniche per le Costruzioni del 14 Settembre del 2005");
    else if (s.Decreto == Normativa::NTC2008)
        rtf.Riga("\\ql Norme Tecniche per le Costruzioni del 14 Gennaio del 2008");
}

void VitaEClasse(Rtf& rtf, const Csisma& s)
{
    rtf.Paragrafi(2);
    // The VN figure belongs to the same condition: a code outside the table drops both the text
    // and the years, while the paragraph breaks above remain.
    if (const char* vita = Codice(VitaNominale, s.VitaNominale()))
        rtf.Riga(Etichetta("Vita Nominale: ") + Valore(20, vita) + Valore(22, "") + Apertura +
                 "{\\b V\\sub\\b N \\pard\\plain\\f2\\fs18 = } " + Numero(s.VN) + "\\ql  anni");
    rtf.Paragrafi(2);
    if (const char* classe = Codice(ClasseUso, s.ClasseUso()))
        rtf.Riga(Etichetta("Classe D'Uso: ") + Valore(21, classe));
    if (s.Decreto == Normativa::NTC2008) {
        rtf.Paragrafi(2);
        // \plain inside the bold group ends both the subscript and the bold, so the equals sign is
        // printed in normal type. The later labels with a subscript use the same device.
        rtf.Riga(Etichetta("Coefficiente d'uso    C\\sub\\b u \\pard\\plain\\f2\\fs18 = ") + Numero(s.Cu) + Valore(31, "") +
                 Apertura + "{\\b Periodo di Riferimento   V\\sub\\b R \\pard\\plain\\f2\\fs18 = } " + Numero(s.VR));
    }
}

void Analisi(Rtf& rtf, const Csisma& s)
{
    rtf.Paragrafi(2);
    // The numeric value of the Verifica enumerator is the index, so TipoAnalisi has to keep the
    // order of the enumeration.
    if (const char* tipo = Codice(TipoAnalisi, static_cast<int16_t>(s.Verifica))) {
        rtf.Riga(AperturaCentrata + "{\\b Tipo di Analisi: } ");
        rtf.Riga(Valore(18, tipo));
    }
    if (const char* tipologia = Codice(Tipologia, s.Tipologia))
        rtf.Riga("\\ql " + std::string(tipologia));
    // The combination rule is a fixed text, written for modal analysis alone; the direction line
    // below is fixed too but is written in every case.
    if (s.Verifica == AnalisiSismica::Modale) {
        rtf.Paragrafi(2);
        rtf.Riga(Etichetta("Composizione Modale: ") + Valore(6, "SRSS"));
    }
    rtf.Paragrafi(2);
    rtf.Riga(Etichetta("Direzione sisma:  ") + Valore(16, "Dirx + Diry"));
    rtf.Paragrafi(2);
    if (const char* uso = Codice(Destinazione, s.Destinazione))
        rtf.Riga(Etichetta("Destinazione D'uso: ") + Valore(11, uso));
}

void Importanza(Rtf& rtf, const Csisma& s)
{
    // Returns before writing anything, so under another decree the section leaves no blank
    // paragraphs.
    if (s.Decreto != Normativa::NTC2005)
        return;
    rtf.Paragrafi(2);
    rtf.Riga(Etichetta("Fattore di importanza: "));
    if (const char* categoria = Codice(CategorieImportanza, s.Importanza)) {
        rtf.Riga("\\deflang1040\\pard\\plain\\f2\\fs18 \\ql" + Bianchi(7) + categoria);
        rtf.Riga("\\deflang1040\\pard\\plain\\f2\\fs20 \\ql γ\\pard\\plain\\f2\\fs18 \\ql\\sub\\ I ");
        // Codice cannot return nullptr here: the code was found in CategorieImportanza, and both
        // tables have three entries. Code 1, for example, gives "Categoria II" and "= 1.2".
        rtf.Riga("\\deflang1040\\pard\\plain\\f2\\fs18 \\ql " + std::string(Codice(FattoriImportanza, s.Importanza)));
    }
}

void Regolarita(Rtf& rtf, const Csisma& s)
{
    rtf.Paragrafi(2);
    if (const char* pianta = Codice(SiNo, s.RegolarePianta))
        rtf.Riga(Etichetta("Edificio Regolare in Pianta: ") + Valore(2, pianta));
    if (const char* altezza = Codice(SiNo, s.RegolareAltezza))
        rtf.Riga(EtichettaSpaziata(23, "Edificio Regolare in Altezza: ") + Valore(2, altezza) + Valore(8, "") +
                 "{\\b K\\sub\\b R \\pard\\plain\\f2\\fs20 = }" + (s.RegolareAltezza == 0 ? " \\ 1" : " \\ 0.8"));
}

void Sovraresistenza(Rtf& rtf, const Csisma& s)
{
    rtf.Paragrafi(2);
    // Past this test alfa is 0 or 1, so the two-way choices below are exact: 0 gives one storey
    // and 1.4, 1 gives two or more storeys and 1.8. Other codes leave just the paragraph breaks.
    if (s.alfa != 0 && s.alfa != 1)
        return;
    rtf.Riga(Etichetta(s.alfa == 0 ? "Edificio in muratura ordinaria ad un piano:      "
                                   : "Edificio in muratura ordinaria a due o più piani:      "));
    rtf.Riga("\\deflang1040\\pard\\plain\\f2\\fs20 \\ql α\\pard\\plain\\f2\\fs20 \\ql\\sub\\ U");
    rtf.Riga("\\deflang1040\\pard\\plain\\f2\\fs20 \\ql /α\\pard\\plain\\f2\\fs20 \\ql\\sub\\ 1");
    rtf.Riga(std::string("\\deflang1040\\pard\\plain\\f2\\fs18 \\ql ") + (s.alfa == 0 ? "=1.4" : "=1.8"));
}

void SuoloEZona(Rtf& rtf, const Csisma& s)
{
    rtf.Paragrafi(2);
    if (const char* suolo = Codice(Suolo, s.Suolo))
        rtf.Riga(Etichetta("Categoria di Sottosuolo: ") + Valore(4, suolo));
    if (s.Decreto == Normativa::NTC2008) {
        rtf.Paragrafi(2);
        if (const char* topografia = Codice(Topografia, s.Topografia()))
            rtf.Riga(Etichetta("Categoria Topografica: ") + Valore(6, topografia));
    }
    if (s.Decreto == Normativa::NTC2005) {
        rtf.Paragrafi(2);
        static const std::array<const char*, 4> Accelerazioni = {"0.35", "0.25", "0.15", "0.05"};
        // The range check protects the array index. Zona counts from 0 and is printed from 1: a
        // value of 1 gives zone 2 with ag = 0.25 * g.
        if (s.Zona >= 0 && s.Zona <= 3) {
            rtf.Riga(Etichetta("Zona sismica:") + " ");
            rtf.Riga("\\ql " + std::to_string(s.Zona + 1) + Bianchi(46));
            rtf.Riga((s.Zona <= 1 ? Apertura : AperturaCentrata) + "{\\b Accelerazione} ");
            rtf.Riga("\\ql ag = " + std::string(Accelerazioni[s.Zona]) + " * g ");
        }
    }
    rtf.Paragrafi(2);
    // Collected in one string so that, under NTC2008, the municipality follows on the same line.
    // Comune is project data and goes through TestoRtf, unlike the fixed texts, which carry their
    // own control words.
    std::string struttura = Etichetta("Fattore di struttura q = ") + Numero(s.FattStruttura);
    if (s.Decreto == Normativa::NTC2008)
        struttura += EtichettaSpaziata(30, "Comune di riferimento: ") + TestoRtf(s.Comune);
    rtf.Riga(struttura);
}

// The values of one limit state, so that one routine can print both. Sito fills it by position,
// and since the numbers share the type float, a swapped pair would compile and print under the
// wrong label.
struct Spettro {
    const char* statoLimite;
    const char* mascheraPeriodo;  // of PVR and TR
    float PVR, TR, ag, Fo, TcAsterisco, TB, TC, TD, ss, st, cc, S;
};

void LineeSpettro(Rtf& rtf, const Spettro& p)
{
    const auto m3 = [](float v) { return Maschera(v, "##0.##0"); };
    // Follows a subscript: \plain returns to normal type before the equals sign. The blank in
    // front ends nothing but the label text before it.
    const std::string sub = " \\pard\\plain\\f2\\fs18 = ";
    rtf.Paragrafi(2);
    rtf.Riga(Etichetta("Stati Limite:") + " " + Valore(26, p.statoLimite));
    // PVR and TR share the mask from the struct, the one format that differs between the two limit
    // states.
    rtf.Riga(EtichettaSpaziata(11, "P\\sub\\b VR" + sub) + Maschera(p.PVR, p.mascheraPeriodo) + "\\ql  %" + Bianchi(12) +
             Apertura + "{\\b T\\sub\\b R \\pard\\plain\\f2\\fs18 =} " + Maschera(p.TR, p.mascheraPeriodo) + "\\ql  anni");
    rtf.Paragrafi(2);
    rtf.Riga(Etichetta("ag = ") + m3(p.ag) + "\\ql  m/s²" + Bianchi(12) + Apertura + "{\\b Fo = } " +
             Maschera(p.Fo, "##.##0") + Valore(12, "") + Apertura + "{\\b T* = } " + m3(p.TcAsterisco) + "\\ql  sec");
    rtf.Riga(EtichettaSpaziata(12, "T\\sub\\b B" + sub) + m3(p.TB) + "\\ql  s" + Bianchi(12) + Apertura +
             "{\\b T\\sub\\b C" + sub + "} " + m3(p.TC) + "\\ql  s" + Bianchi(12) + Apertura + "{\\b T\\sub\\b D" + sub +
             "} " + m3(p.TD) + "\\ql  s");
    rtf.Paragrafi(2);
    rtf.Riga(Etichetta("S\\sub\\b S" + sub) + m3(p.ss) + Valore(12, "") + Apertura + "{\\b S\\sub\\b T" + sub + "} " +
             m3(p.st) + Valore(12, "") + Apertura + "{\\b C\\sub\\b C" + sub + "} " + m3(p.cc));
    rtf.Riga(EtichettaSpaziata(15, "Coefficiente S = ") + m3(p.S));
}

void Sito(Rtf& rtf, const Csisma& s)
{
    // Coordinates and spectra are written for NTC2008 alone; as in Importanza, the return comes
    // before any output.
    if (s.Decreto != Normativa::NTC2008)
        return;
    rtf.Paragrafi(2);
    rtf.Riga(Etichetta("Latitudine = ") + Numero(s.Latitudine) + Valore(25, "") + Apertura + "{\\b Longitudine = } " +
             Numero(s.Longitudine));
    // The order has to follow the fields of Spettro. The second call passes the SLD members in the
    // same sequence.
    LineeSpettro(rtf, {"SLV - Salvaguardia della Vita", "######", s.PVR, s.TR, s.ag, s.Fo, s.TcAsterisco, s.TB, s.TC,
                       s.TD, s.ss, s.st, s.cc, s.S});
    LineeSpettro(rtf, {"SLD - Stato Limite di Danno", "#####", s.PVRSLD, s.TRSLD, s.agSLD, s.FoSLD, s.TcAsteriscoSLD,
                       s.TBSLD, s.TCSLD, s.TDSLD, s.ssSLD, s.stSLD, s.ccSLD, s.SSLD});
}

void CoefficientiMassa(Rtf& rtf, const char* titolo, const char* separatore, const std::array<float, NumeroCasiCarico>& valori)
{
    // Eight stops 700 twips apart, from 700 to 5600. \tqr makes the stop that follows it
    // right-aligned, so it is repeated before each \tx.
    const std::string stop = "\\tqr\\tx700\\tqr\\tx1400\\tqr\\tx2100\\tqr\\tx2800\\tqr\\tx3500\\tqr\\tx4200\\tqr\\tx4900\\tqr\\tx5600";
    rtf.Paragrafi(2);
    rtf.Sottotitolo(titolo);
    rtf.Riga("\\deflang1040\\pard\\plain\\f2\\fs20\\chshdng1500\\chcfpat0\\chcbpat16");
    rtf.Riga(stop);
    std::string testa = "\\par \\b A";
    // A is already in the string, so the loop adds the seven letters B to H, each after a tab.
    // separatore has to begin with a blank to end \tab; a second blank, as the SLU table passes,
    // is printed.
    for (char lettera = 'B'; lettera <= 'H'; ++lettera)
        testa += std::string(" \\tab") + separatore + lettera;
    rtf.Riga(testa);
    // \pard clears the heading's shading along with its tab stops, and \plain its bold, which is
    // why the stops are written again below.
    rtf.Riga("\\deflang1040\\pard\\plain\\f2\\fs20 \\ql");
    rtf.Riga(stop);
    std::string prima = "\\par ";
    std::string seconda;
    // The first five values go to prima and the rest to seconda, with a tab after each value but
    // the last. The fifth value's tab closes prima and seconda has no \par, so both strings form
    // one table row: eight values split as five and three.
    for (std::size_t i = 0; i < valori.size(); ++i)
        (i < 5 ? prima : seconda) += Numero(valori[i]) + (i + 1 < valori.size() ? " \\tab " : "");
    rtf.Riga(prima);
    rtf.Riga(seconda);
}

}  // namespace

void ParametriSismici(Rtf& rtf)
{
    const Csisma& s = globals::Required(globals::ParametriSismici);
    // The calls below run in print order. The parts write their own leading paragraph breaks, so
    // they can be left out or moved without touching their neighbours.
    rtf.Riga(Par);
    Normativa(rtf, s);
    VitaEClasse(rtf, s);
    Analisi(rtf, s);
    Importanza(rtf, s);
    Regolarita(rtf, s);
    Sovraresistenza(rtf, s);
    SuoloEZona(rtf, s);
    Sito(rtf, s);
    // Analisi:: names the scope and not the function Analisi above, which lookup before ::
    // ignores.
    CoefficientiMassa(rtf, "Parametri massa sismica SLU", "  ", Analisi::CoefficientiSlu(s));
    CoefficientiMassa(rtf, "Parametri massa sismica SLD", " ", Analisi::CoefficientiSld(s));
    rtf.Paragrafi(3);
}

}  // namespace reports
