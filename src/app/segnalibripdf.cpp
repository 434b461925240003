/*
 * Reads just enough of a finished PDF to append new objects after its last byte, leaving the bytes
 * already there untouched. The last trailer gives the catalogue and the cross-reference table, and
 * through that table the page tree becomes a list of page object numbers, which turns page indexes
 * into references. The catalogue, the matching link annotations and the outline then gather in one
 * map from object number to body. That map is written out with its own cross-reference section,
 * chained to the old one. Every check that returns false comes before the single append that
 * changes the string.
 */
#include "app/segnalibripdf.h"

#include "textio/numbers.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <regex>

namespace manuale {

namespace {

// What the update needs of the old trailer: `size` is the first object number free for new
// objects, `radice` the catalogue's number and `xref` the byte offset of the table.
struct Trailer {
    long size = 0, radice = 0, xref = 0;
    std::optional<long> info;
};

// The first match's group 1 as a number, so `schema` must capture the digits there; nothing when
// the pattern is not found.
std::optional<long> Numero(const std::string& testo, const std::regex& schema)
{
    std::smatch m;
    if (!std::regex_search(testo, m, schema))
        return std::nullopt;
    return std::stol(m[1].str());
}

std::optional<Trailer> LeggiTrailer(const std::string& pdf)
{
    // Searched from the end, since a PDF updated before holds several trailers and the last one is
    // in force.
    const auto inizio = pdf.rfind("trailer");
    const auto xref = pdf.rfind("startxref");
    if (inizio == std::string::npos || xref == std::string::npos || xref < inizio)
        return std::nullopt;
    const std::string trailer = pdf.substr(inizio, xref - inizio);
    const auto size = Numero(trailer, std::regex(R"(/Size\s+(\d+))"));
    const auto radice = Numero(trailer, std::regex(R"(/Root\s+(\d+)\s+0\s+R)"));
    const auto posizione = Numero(pdf.substr(xref), std::regex(R"(startxref\s+(\d+))"));
    if (!size || !radice || !posizione)
        return std::nullopt;
    return Trailer{*size, *radice, *posizione, Numero(trailer, std::regex(R"(/Info\s+(\d+)\s+0\s+R)"))};
}

// The text of object `numero` from "N 0 obj" to "endobj", through the cross-reference table.
std::optional<std::string> Oggetto(const std::string& pdf, long xref, long numero)
{
    // One header is read, so an object is found only when the table's first subsection covers it.
    // The trailing `\s+` takes the line end too, which makes the match length the distance to the
    // first entry.
    static const std::regex sezione(R"(^xref\s+(\d+)\s+(\d+)\s+)");
    std::smatch m;
    const std::string testa = pdf.substr(static_cast<std::size_t>(xref), 64);
    if (!std::regex_search(testa, m, sezione))
        return std::nullopt;
    const long primo = std::stol(m[1].str()), quanti = std::stol(m[2].str());
    if (numero < primo || numero >= primo + quanti)
        return std::nullopt;
    // Entries are 20 bytes each. With the header "xref\n0 50\n", 10 bytes long, object 7 has its
    // entry at xref + 10 + 140.
    const std::size_t voce = static_cast<std::size_t>(xref + m.length(0) + 20 * (numero - primo));
    if (voce + 20 > pdf.size())
        return std::nullopt;
    std::size_t posizione = 0;
    // The first 10 characters of an entry are the object's offset, padded with zeros.
    std::from_chars(pdf.data() + voce, pdf.data() + voce + 10, posizione);
    const std::string atteso = std::to_string(numero) + " 0 obj";
    const auto fine = pdf.find("endobj", posizione);
    // The offset counts only if the expected object header stands right there; this also turns
    // away free entries and generations other than 0.
    if (pdf.compare(posizione, atteso.size(), atteso) != 0 || fine == std::string::npos)
        return std::nullopt;
    return pdf.substr(posizione, fine - posizione);
}

// The page objects in order, through the page tree under `nodo`.
bool Pagine(const std::string& pdf, long xref, long nodo, std::vector<long>& pagine, int profondita = 0)
{
    const auto oggetto = Oggetto(pdf, xref, nodo);
    // The depth limit ends the descent when a damaged tree refers back to itself.
    if (!oggetto || profondita > 32)
        return false;
    const auto kids = oggetto->find("/Kids");
    // A node without /Kids is taken as a page. Its place in `pagine` is the page index that the
    // bookmarks and anchors use.
    if (kids == std::string::npos) {
        pagine.push_back(nodo);
        return true;
    }
    const auto apre = oggetto->find('[', kids), chiude = oggetto->find(']', kids);
    if (apre == std::string::npos || chiude == std::string::npos)
        return false;
    static const std::regex riferimento(R"((\d+)\s+0\s+R)");
    const std::string figli = oggetto->substr(apre, chiude - apre);
    for (std::sregex_iterator i(figli.begin(), figli.end(), riferimento), fine; i != fine; ++i)
        if (!Pagine(pdf, xref, std::stol((*i)[1].str()), pagine, profondita + 1))
            return false;
    return true;
}

// A PDF hexadecimal string in big-endian UTF-16 after its byte order mark: "A" gives <FEFF0041>.
// Hexadecimal needs no escaping of parentheses or backslashes, and surrogate pairs pass through as
// two units.
std::string TestoPdf(const std::u16string& testo)
{
    std::string esadecimale = "<FEFF";
    char cifre[5];
    for (const char16_t c : testo) {
        std::snprintf(cifre, sizeof cifre, "%04X", static_cast<unsigned>(c));
        esadecimale += cifre;
    }
    return esadecimale + ">";
}

std::string Rif(long numero) { return std::to_string(numero) + " 0 R"; }

// A destination that opens the page at the point's height, written with a point whatever the
// locale.
std::string Destinazione(const std::vector<long>& pagine, const Punto& punto)
{
    // The index is not checked here: AggiungiSegnalibri has already refused pages out of range.
    // The two nulls leave the reader's horizontal position and zoom as they are.
    return '[' + Rif(pagine[static_cast<std::size_t>(punto.pagina)]) + " /XYZ null " +
           textio::FixedToText(punto.alto, 1) + " null]";
}

// The outline's objects, numbered from `primo` (the root), each entry's children after it.
std::vector<std::string> Schema(const std::vector<Segnalibro>& voci, const std::vector<long>& pagine, long primo)
{
    // Each entry's parent, as an index of `voci`; -1 for the root.
    const std::size_t n = voci.size();
    std::vector<long> genitore(n, -1);
    // `capitolo` is the last chapter met, n while there is none. A section with no chapter before
    // it becomes a chapter itself: levels 2, 2, 1, 2 give parents -1, 0, -1, 2.
    for (std::size_t i = 0, capitolo = n; i < n; ++i) {
        if (voci[i].livello > 1 && capitolo < n)
            genitore[i] = static_cast<long>(capitolo);
        else
            capitolo = i;
    }
    // The root takes `primo`, so entry 0 is object primo + 1. The returned vector keeps this
    // order, and the caller numbers the objects by position.
    const auto numero = [primo](long indice) { return primo + 1 + indice; };
    const auto figli = [&](long g) {
        std::vector<long> f;
        for (std::size_t i = 0; i < n; ++i)
            if (genitore[i] == g)
                f.push_back(static_cast<long>(i));
        return f;
    };
    const auto primoUltimo = [&](const std::vector<long>& f, long conteggio) {
        if (f.empty())
            return std::string();
        return "/First " + Rif(numero(f.front())) + " /Last " + Rif(numero(f.back())) +
               " /Count " + std::to_string(conteggio) + " ";
    };
    const std::vector<long> capitoli = figli(-1);
    // The root's count is positive, meaning open, and counts the chapters alone because their
    // sections start hidden.
    std::vector<std::string> oggetti{"<< /Type /Outlines " +
                                     primoUltimo(capitoli, static_cast<long>(capitoli.size())) + ">>"};
    for (std::size_t i = 0; i < n; ++i) {
        const long g = genitore[i];
        const std::vector<long> fratelli = figli(g), propri = figli(static_cast<long>(i));
        std::string voce = "<< /Title " + TestoPdf(voci[i].titolo) + " /Parent " + Rif(g < 0 ? primo : numero(g)) + " ";
        // Finds the entry among its siblings to link it to its neighbours; the first gets no /Prev
        // and the last no /Next.
        for (std::size_t k = 0; k < fratelli.size(); ++k) {
            if (fratelli[k] != static_cast<long>(i))
                continue;
            if (k > 0)
                voce += "/Prev " + Rif(numero(fratelli[k - 1])) + " ";
            if (k + 1 < fratelli.size())
                voce += "/Next " + Rif(numero(fratelli[k + 1])) + " ";
        }
        // A chapter opens closed on its sections.
        voce += primoUltimo(propri, -static_cast<long>(propri.size()));
        voce += "/Dest " + Destinazione(pagine, {voci[i].pagina, voci[i].alto}) + " >>";
        oggetti.push_back(voce);
    }
    return oggetti;
}

// Each link annotation the writer made to "#nome" as a web address, into `nuovi` as a jump to
// the place of the anchor `nome`; a name with no anchor stays as it was.
void Collegamenti(const std::string& pdf, const Trailer& trailer, const std::vector<long>& pagine,
                  const std::map<std::string, Punto>& ancore, std::map<long, std::string>& nuovi)
{
    // `[^>]*` keeps the match inside the action's own dictionary, and /URI must be its last key.
    static const std::regex azione(R"(/A\s*<<[^>]*/URI\s*\(#([^)]*)\)\s*>>)");
    for (long numero = 1; numero < trailer.size; ++numero) {
        const auto oggetto = Oggetto(pdf, trailer.xref, numero);
        std::smatch m;
        if (!oggetto || oggetto->find("/Annot") == std::string::npos || !std::regex_search(*oggetto, m, azione))
            continue;
        const auto ancora = ancore.find(m[1].str());
        if (ancora == ancore.end())
            continue;
        const auto testo = oggetto->find("<<");
        // The action gives way to a /Dest, while what stands before and after it, the closing ">>"
        // included, is kept. The object keeps its number, so the page's references to it still
        // hold.
        nuovi[numero] = oggetto->substr(testo, static_cast<std::size_t>(m.position(0)) - testo) + "/Dest " +
                        Destinazione(pagine, ancora->second) + m.suffix().str();
    }
}

// Exactly 20 bytes, the entry length that Oggetto counts on: 10 digits, a space, 5 digits, a
// space, "n", a space and the line feed.
std::string VoceXref(std::size_t posizione)
{
    char voce[24];
    std::snprintf(voce, sizeof voce, "%010zu 00000 n \n", posizione);
    return voce;
}

}  // namespace

bool AggiungiSegnalibri(std::string& pdf, const std::vector<Segnalibro>& voci, const std::map<std::string, Punto>& ancore)
{
    const auto trailer = LeggiTrailer(pdf);
    if (!trailer)
        return false;
    const auto catalogo = Oggetto(pdf, trailer->xref, trailer->radice);
    const auto pagineRif = catalogo ? Numero(*catalogo, std::regex(R"(/Pages\s+(\d+)\s+0\s+R)")) : std::nullopt;
    std::vector<long> pagine;
    if (!pagineRif || !Pagine(pdf, trailer->xref, *pagineRif, pagine))
        return false;
    const auto fuori = [&](int pagina) { return pagina < 0 || static_cast<std::size_t>(pagina) >= pagine.size(); };
    for (const Segnalibro& voce : voci)
        if (fuori(voce.pagina))
            return false;
    for (const auto& ancora : ancore)
        if (fuori(ancora.second.pagina))
            return false;
    // The last ">>" closes the catalogue's outer dictionary, so cutting there lets the new keys go
    // in before it is closed again.
    const auto apre = catalogo->find("<<"), chiude = catalogo->rfind(">>");
    if (apre == std::string::npos || chiude == std::string::npos || chiude < apre)
        return false;

    // The objects written anew, by number: the catalogue, the links, the outline.
    std::map<long, std::string> nuovi{{trailer->radice, catalogo->substr(apre, chiude - apre) + "/Outlines " +
                                                            Rif(trailer->size) + "\n/PageMode /UseOutlines\n>>"}};
    Collegamenti(pdf, *trailer, pagine, ancore, nuovi);
    const std::vector<std::string> schema = Schema(voci, pagine, trailer->size);
    for (std::size_t i = 0; i < schema.size(); ++i)
        nuovi[trailer->size + static_cast<long>(i)] = schema[i];

    // The cross-reference section: a subsection for each run of consecutive numbers.
    std::string aggiunta = "\n", xref = "xref\n";
    // The map is sorted, so runs show as consecutive keys: objects 1, 7, 8, 50 and 51 give the
    // subsections "1 1", "7 2" and "50 2".
    for (auto primo = nuovi.begin(); primo != nuovi.end();) {
        auto fine = primo;
        long quanti = 0;
        for (; fine != nuovi.end() && fine->first == primo->first + quanti; ++fine)
            ++quanti;
        xref += std::to_string(primo->first) + " " + std::to_string(quanti) + "\n";
        for (; primo != fine; ++primo) {
            // The offset is taken before the object is appended, and counts from the start of the
            // whole file.
            xref += VoceXref(pdf.size() + aggiunta.size());
            aggiunta += std::to_string(primo->first) + " 0 obj\n" + primo->second + "\nendobj\n";
        }
    }
    const std::size_t posizioneXref = pdf.size() + aggiunta.size();
    // /Prev leads readers to the old table for the objects not rewritten. /Size grows by the
    // outline's objects alone, since the others reuse existing numbers.
    aggiunta += xref + "trailer\n<< /Size " + std::to_string(trailer->size + static_cast<long>(schema.size())) +
                " /Root " + Rif(trailer->radice) + (trailer->info ? " /Info " + Rif(*trailer->info) : "") +
                " /Prev " + std::to_string(trailer->xref) + " >>\nstartxref\n" + std::to_string(posizioneXref) +
                "\n%%EOF\n";
    pdf += aggiunta;
    return true;
}

}  // namespace manuale
