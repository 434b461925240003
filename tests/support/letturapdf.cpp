/*
 * Follows a PDF's cross-reference chain from the last startxref back along /Prev, then finds
 * pages, outline and links with regular expressions over the raw text of single objects. LeggiXref
 * must run first: the other public functions take its Xref, through which Oggetto turns an object
 * number into text. Pagine gives the order in which LeggiDestinazione looks up a target, so Indice
 * and Collegamenti report page indexes rather than object numbers. Defects found in the sections
 * are collected as messages in Xref::errori.
 */
#include "letturapdf.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <regex>

namespace letturapdf {

namespace {

// The number written after "/chiave"; with `riferimento`, that of the object "/chiave N G R"
// refers to.
std::optional<long> Valore(const std::string& testo, const std::string& chiave, bool riferimento = false)
{
    // The blank required after the key keeps longer names out: "/First" does not match "/FirstChar
    // 32". The first match in the text is taken. "/Count -3" gives -3; as a reference, "/First 12
    // 0 R" gives 12.
    const std::regex schema("/" + chiave + (riferimento ? R"(\s+(\d+)\s+\d+\s+R)" : R"(\s+(-?\d+))"));
    std::smatch m;
    if (!std::regex_search(testo, m, schema))
        return std::nullopt;
    return std::stol(m[1].str());
}

std::optional<long> Riferimento(const std::string& testo, const std::string& chiave)
{
    return Valore(testo, chiave, true);
}

bool Spazio(char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t'; }

void SaltaSpazi(const std::string& pdf, std::size_t& i)
{
    while (i < pdf.size() && Spazio(pdf[i]))
        ++i;
}

// Reads digits from `i` and leaves `i` just after them; with no digit there, `i` stays put. It
// skips no blanks and takes no sign.
std::optional<long> Intero(const std::string& pdf, std::size_t& i)
{
    const std::size_t inizio = i;
    while (i < pdf.size() && std::isdigit(static_cast<unsigned char>(pdf[i])))
        ++i;
    if (i == inizio)
        return std::nullopt;
    return std::stol(pdf.substr(inizio, i - inizio));
}

// Where each "N G obj" of the file begins, at a line's start: the object's number by offset.
std::map<std::size_t, long> OggettiNelFile(const std::string& pdf)
{
    std::map<std::size_t, long> oggetti;
    // Each " obj" is read backwards: generation, one space, number. For "12 0 obj" starting at 100
    // the match is at 104; the first digits take `i` to 103, the space to 102, the second digits
    // to 100, which becomes the key. "endobj" is passed over, having no space before "obj".
    for (std::size_t obj = pdf.find(" obj"); obj != std::string::npos; obj = pdf.find(" obj", obj + 4)) {
        std::size_t i = obj;
        const auto cifre = [&] {
            const std::size_t fine = i;
            while (i > 0 && std::isdigit(static_cast<unsigned char>(pdf[i - 1])))
                --i;
            return i < fine;
        };
        if (!cifre() || i == 0 || pdf[--i] != ' ' || !cifre())
            continue;
        if (i == 0 || pdf[i - 1] == '\n' || pdf[i - 1] == '\r')
            oggetti[i] = std::stol(pdf.substr(i));
    }
    return oggetti;
}

// One section at `posizione`: its entries into `xref` (a newer section's entry kept), its trailer
// returned.
std::optional<std::string> LeggiSezione(const std::string& pdf, std::size_t posizione, Xref& xref)
{
    const std::string dove = " (sezione a " + std::to_string(posizione) + ")";
    if (pdf.compare(posizione, 4, "xref") != 0) {
        xref.errori.push_back("nessuna sezione" + dove);
        return std::nullopt;
    }
    std::size_t i = posizione + 4;
    // An entry is exactly 20 bytes: 10 digits, space, 5 digits, space, letter and a two-byte line
    // end. The loop below steps by 20 on that basis, so a one-byte line end is refused.
    static const std::regex voce(R"((\d{10}) (\d{5}) ([nf])(?: \r| \n|\r\n))");
    static const std::regex intestazione(R"(^(\d+) (\d+) *(?:\r\n|\n|\r))");
    // At the end of the file the header test fails on an empty string, so a section without a
    // trailer ends in an error.
    for (SaltaSpazi(pdf, i); pdf.compare(i, 7, "trailer") != 0; SaltaSpazi(pdf, i)) {
        std::smatch m;
        const std::string testa = pdf.substr(i, 48);
        if (!std::regex_search(testa, m, intestazione)) {
            xref.errori.push_back("riga che non è un'intestazione né il trailer" + dove);
            return std::nullopt;
        }
        const long primo = std::stol(m[1].str()), quanti = std::stol(m[2].str());
        i += static_cast<std::size_t>(m.length(0));
        for (long k = 0; k < quanti; ++k, i += 20) {
            std::smatch v;
            const std::string riga = pdf.substr(i, 20);
            if (!std::regex_match(riga, v, voce)) {
                xref.errori.push_back("la sottosezione da " + std::to_string(primo) + " conta " +
                                      std::to_string(quanti) + " voci e ne ha " + std::to_string(k) + dove);
                return std::nullopt;
            }
            // emplace does not overwrite and sections come newest first, so the first entry seen
            // for an object wins. Free entries are stored too, as npos: an object freed in the
            // last section stays free though an older section gives it an offset.
            if (v[3].str() == "n")
                xref.posizioni.emplace(primo + k, std::stoul(v[1].str()));
            else
                xref.posizioni.emplace(primo + k, std::string::npos);
        }
    }
    const std::size_t fine = pdf.find("startxref", i);
    return pdf.substr(i, fine == std::string::npos ? std::string::npos : fine - i);
}

std::string Utf8(const std::u16string& testo)
{
    std::string utf8;
    for (std::size_t i = 0; i < testo.size(); ++i) {
        char32_t c = testo[i];
        // A surrogate pair becomes one code point, in hexadecimal: D83D DE00 gives 10000 + (3D <<
        // 10) + 200 = 1F600. The ++i consumes the second unit.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < testo.size())
            c = 0x10000 + ((c - 0xD800) << 10) + (testo[++i] - 0xDC00);
        if (c < 0x80) {
            utf8 += static_cast<char>(c);
        } else if (c < 0x800) {
            utf8 += static_cast<char>(0xC0 | (c >> 6));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            utf8 += static_cast<char>(0xE0 | (c >> 12));
            utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            utf8 += static_cast<char>(0xF0 | (c >> 18));
            utf8 += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return utf8;
}

// A title written as UTF-16 in hexadecimal (<FEFF...>) or as a literal string of ASCII.
std::string Titolo(const std::string& voce)
{
    std::smatch m;
    if (std::regex_search(voce, m, std::regex(R"(/Title\s*<FEFF([0-9A-Fa-f]*)>)"))) {
        std::u16string testo;
        const std::string cifre = m[1].str();
        // Four digits make one UTF-16 unit; a shorter remainder is dropped. The byte order mark
        // FEFF lies outside the captured group, so 00C8 after it gives the bytes C3 88.
        for (std::size_t i = 0; i + 4 <= cifre.size(); i += 4)
            testo += static_cast<char16_t>(std::stoul(cifre.substr(i, 4), nullptr, 16));
        return Utf8(testo);
    }
    if (std::regex_search(voce, m, std::regex(R"(/Title\s*\(([^)]*)\))")))
        return m[1].str();
    return {};
}

// The page (from 0, -1 when not in `pagine`) and the top of the object's /Dest [P G R /XYZ x top z],
// left as they are unless x, top and z are PDF numbers, x and z maybe null: a number has a point,
// and "581,0" is none.
void LeggiDestinazione(const std::string& testo, const std::vector<long>& pagine, int& pagina, double& alto)
{
    static const std::string numero = R"(([-+]?(?:\d+\.?\d*|\.\d+)))";
    // Group 1 is the page's object number, 2 is x, 3 the top, 4 the zoom. "[12 0 R /XYZ null 581.5
    // null]" gives object 12 and top 581.5; "581,0" fails because a blank must follow the number.
    static const std::regex destinazione(R"(/Dest\s*\[\s*(\d+)\s+\d+\s+R\s*/XYZ\s+(?:null|)" + numero + R"()\s+)" +
                                         numero + R"(\s+(?:null|)" + numero + R"()\s*\])");
    std::smatch m;
    if (!std::regex_search(testo, m, destinazione))
        return;
    const auto trovata = std::find(pagine.begin(), pagine.end(), std::stol(m[1].str()));
    pagina = trovata == pagine.end() ? -1 : static_cast<int>(trovata - pagine.begin());
    const std::string cifre = m[3].str();
    // from_chars expects a decimal point whatever the locale, but refuses a leading plus, which is
    // stepped over here.
    const char* inizio = cifre.data() + (cifre.front() == '+');
    std::from_chars(inizio, cifre.data() + cifre.size(), alto);
}

// Adds an entry before its children, which the recursion reaches through /First, then goes on to
// its siblings through /Next. An empty `voce` adds nothing, which ends the recursion at a
// childless entry. The limit cuts a chain of siblings at 10000 entries, so a /Next that points
// back cannot run forever.
void Voci(const std::string& pdf, const Xref& xref, const std::vector<long>& pagine, std::optional<long> voce,
          int livello, std::vector<VoceIndice>& voci)
{
    for (int limite = 0; voce && limite < 10000; ++limite) {
        const std::string testo = Oggetto(pdf, xref, *voce);
        VoceIndice letta{livello, Titolo(testo)};
        LeggiDestinazione(testo, pagine, letta.pagina, letta.alto);
        letta.conteggio = Valore(testo, "Count").value_or(0);
        voci.push_back(letta);
        Voci(pdf, xref, pagine, Riferimento(testo, "First"), livello + 1, voci);
        voce = Riferimento(testo, "Next");
    }
}

// A node without /Kids is taken as a page; /Type is not read. Children are visited in array order,
// so an index in `pagine` is the page number from 0. The descent stops 32 levels below the root,
// which bounds it when /Kids lead back to an ancestor.
void PagineSotto(const std::string& pdf, const Xref& xref, long nodo, std::vector<long>& pagine, int profondita)
{
    const std::string oggetto = Oggetto(pdf, xref, nodo);
    const auto kids = oggetto.find("/Kids");
    if (kids == std::string::npos) {
        pagine.push_back(nodo);
        return;
    }
    const auto apre = oggetto.find('[', kids), chiude = oggetto.find(']', kids);
    const std::string figli = oggetto.substr(apre, chiude - apre);
    static const std::regex riferimento(R"((\d+)\s+\d+\s+R)");
    for (std::sregex_iterator i(figli.begin(), figli.end(), riferimento), fine; i != fine; ++i)
        if (profondita < 32)
            PagineSotto(pdf, xref, std::stol((*i)[1].str()), pagine, profondita + 1);
}

}  // namespace

Xref LeggiXref(const std::string& pdf)
{
    Xref xref;
    const auto startxref = pdf.rfind("startxref");
    std::size_t i = startxref == std::string::npos ? pdf.size() : startxref + 9;
    SaltaSpazi(pdf, i);
    std::optional<long> posizione = Intero(pdf, i);
    if (!posizione)
        xref.errori.push_back("nessun startxref");
    for (bool ultima = true; posizione && xref.errori.empty(); ultima = false) {
        const auto trailer = LeggiSezione(pdf, static_cast<std::size_t>(*posizione), xref);
        if (!trailer)
            break;
        // The first trailer read is the newest, so its /Size and /Root are the ones kept.
        if (ultima) {
            xref.size = Valore(*trailer, "Size").value_or(0);
            xref.radice = Riferimento(*trailer, "Root").value_or(0);
        }
        posizione = Valore(*trailer, "Prev");
    }
    // The checks below need the whole chain: after a break they would also report objects that are
    // listed in sections not yet read.
    if (!xref.errori.empty())
        return xref;
    // Object 0 is left out because it heads the list of free entries. A freed object counts as
    // present through its npos entry.
    for (long n = 1; n < xref.size; ++n)
        if (!xref.posizioni.count(n))
            xref.errori.push_back("oggetto " + std::to_string(n) + " in nessuna sezione");
    for (const auto& [numero, dove] : xref.posizioni) {
        std::size_t inizio = dove;
        if (dove != std::string::npos && (dove >= pdf.size() || Intero(pdf, inizio) != numero))
            xref.errori.push_back("la voce dell'oggetto " + std::to_string(numero) + " indica " +
                                  std::to_string(dove) + ", dove non comincia");
    }
    std::map<long, std::size_t> ultime;  // each object's last copy in the file
    // The map runs by ascending offset, so a later copy replaces an earlier one.
    for (const auto& [dove, numero] : OggettiNelFile(pdf))
        ultime[numero] = dove;
    for (const auto& [numero, dove] : ultime) {
        const auto voce = xref.posizioni.find(numero);
        if (voce == xref.posizioni.end() || numero >= xref.size)
            xref.errori.push_back("oggetto " + std::to_string(numero) + " a " + std::to_string(dove) +
                                  " fuori dalle sezioni");
        else if (voce->second != dove)
            xref.errori.push_back("oggetto " + std::to_string(numero) + " posto a " + std::to_string(voce->second) +
                                  ", la sua ultima copia è a " + std::to_string(dove));
    }
    return xref;
}

std::string Oggetto(const std::string& pdf, const Xref& xref, long numero)
{
    const auto voce = xref.posizioni.find(numero);
    // The size test also catches npos, the mark of a free object.
    if (voce == xref.posizioni.end() || voce->second >= pdf.size())
        return {};
    std::size_t i = voce->second;
    if (Intero(pdf, i) != numero)
        return {};
    const auto fine = pdf.find("endobj", i);
    return pdf.substr(voce->second, fine == std::string::npos ? std::string::npos : fine - voce->second);
}

std::vector<long> Pagine(const std::string& pdf, const Xref& xref)
{
    std::vector<long> pagine;
    if (const auto albero = Riferimento(Oggetto(pdf, xref, xref.radice), "Pages"))
        PagineSotto(pdf, xref, *albero, pagine, 0);
    return pagine;
}

std::vector<VoceIndice> Indice(const std::string& pdf, const Xref& xref)
{
    std::vector<VoceIndice> voci;
    const auto radice = Riferimento(Oggetto(pdf, xref, xref.radice), "Outlines");
    if (radice)
        Voci(pdf, xref, Pagine(pdf, xref), Riferimento(Oggetto(pdf, xref, *radice), "First"), 1, voci);
    return voci;
}

std::vector<Collegamento> Collegamenti(const std::string& pdf, const Xref& xref)
{
    const std::vector<long> pagine = Pagine(pdf, xref);
    std::vector<Collegamento> collegamenti;
    // The links come out by object number, not by page. A free object reads as empty text and
    // drops out at the /Subtype test, which wants exactly one space between the names.
    for (const auto& voce : xref.posizioni) {
        const std::string testo = Oggetto(pdf, xref, voce.first);
        if (testo.find("/Subtype /Link") == std::string::npos)
            continue;
        Collegamento collegamento;
        std::smatch m;
        // Requiring a parenthesis passes over the action type in "/S /URI" and finds the key
        // holding the address.
        if (std::regex_search(testo, m, std::regex(R"(/URI\s*\(([^)]*)\))")))
            collegamento.indirizzo = m[1].str();
        LeggiDestinazione(testo, pagine, collegamento.pagina, collegamento.alto);
        collegamenti.push_back(collegamento);
    }
    return collegamenti;
}

}  // namespace letturapdf
