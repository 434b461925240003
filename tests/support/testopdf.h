// The text of a PDF as poppler (pdftotext) places it on its pages, a region of a page as poppler
// draws it, and the build's manual tool run on a made-up manual.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testopdf {

// What the command writes on its standard output.
std::string UscitaDi(const std::string& comando);

// Tags dropped, entities the manual uses read, blanks collapsed.
std::string TestoDiHtml(std::string html);

// A word of a line, its left and right in points from the page's left.
struct ParolaDelPdf {
    double sinistra = 0, destra = 0;
    std::string testo;
};

// A line of text of the PDF: its page (from 0), its top and bottom in points from the page's top,
// its words joined by blanks and its words one by one (ligatures written out as their letters).
struct RigaDelPdf {
    int pagina = 0;
    double alto = 0, basso = 0;
    std::string testo;
    std::vector<ParolaDelPdf> parole{};
};

struct TestoDelPdf {
    std::vector<RigaDelPdf> righe;
    std::vector<double> altezzePagine;  // points
    std::vector<double> larghezzePagine;
};

TestoDelPdf LeggiTesto(const std::filesystem::path& pdf);

// The top of the first line of the page (from 0), points from its top; its height when it has none.
double CimaDellaPagina(const TestoDelPdf& testo, int pagina);

// A page (from 0) of the PDF as poppler draws it in grey, a pixel a point.
class PaginaDisegnata {
public:
    PaginaDisegnata(const std::filesystem::path& pdf, int pagina);

    // How many pixels of the rectangle, points from the page's top left, are darker than mid-grey.
    int Scuri(double sinistra, double alto, double destra, double basso) const;

private:
    int larghezza_ = 0, altezza_ = 0;
    std::string pixel_;  // a byte a pixel, row by row
};

// The manual's PDF beside the built program.
std::filesystem::path PdfDelManuale();

// The PDF the build's manual tool writes of a made-up manual `html`, in a folder of the temporary
// one named by `nome` and the process, removed with it; its pictures found where the build finds
// the manual's, the tool run under the locale `localita` when one is given.
class PdfDiProva {
public:
    PdfDiProva(const std::string& nome, const std::string& html, const std::string& localita = {});
    ~PdfDiProva();
    PdfDiProva(const PdfDiProva&) = delete;
    PdfDiProva& operator=(const PdfDiProva&) = delete;

    const std::filesystem::path& Percorso() const { return pdf_; }
    bool Scritto() const { return scritto_; }

private:
    std::filesystem::path cartella_, pdf_;
    bool scritto_ = false;
};

}  // namespace testopdf
