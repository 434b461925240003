/*
 * Reads DXF text in a single pass into layer colours and drawing entities. LeggiDxf decodes the
 * bytes from Windows-1252, LeggiTestoDxf joins the lines into code and value pairs, and Lettore
 * gathers the pairs into records. A record has no end mark of its own: the next group 0 closes it,
 * so Fine must follow the last pair to store what is still open.
 */
#include "plans/letturadxf.h"

#include "textio/cercariga.h"
#include "textio/cp1252.h"
#include "textio/files.h"
#include "textio/numbers.h"

#include <optional>
#include <sstream>

namespace plans {

namespace {

struct Coppia {
    int codice = -1;
    std::string valore;
};

float Numero(const std::string& valore) { return static_cast<float>(textio::ParseNumber(valore).value_or(0)); }

// One entity being read: every group it may carry.
struct EntitaInLettura {
    std::string tipo;
    // DXF's default layer, kept when the entity carries no group 8.
    std::string layer = "0";
    std::string testo;
    // Shared between kinds: `altezza` is the text height or the radius, both group 40, and
    // `angolo` the text rotation or the arc's start, both group 50.
    float x = 0, y = 0, x2 = 0, y2 = 0, altezza = 0, angolo = 0, angolo2 = 0;

    void Gruppo(const Coppia& c)
    {
        switch (c.codice) {
        case 8: layer = c.valore; break;
        case 1: testo = c.valore; break;
        case 10: x = Numero(c.valore); break;
        case 20: y = Numero(c.valore); break;
        case 11: x2 = Numero(c.valore); break;
        case 21: y2 = Numero(c.valore); break;
        case 40: altezza = Numero(c.valore); break;
        case 50: angolo = Numero(c.valore); break;
        case 51: angolo2 = Numero(c.valore); break;
        default: break;
        }
    }

    // Record types outside these four, such as SECTION or ENDSEC, give nullopt and add nothing to
    // the drawing.
    std::optional<EntitaDxf> Entita() const
    {
        if (tipo == "LINE")
            return LineaDxf{{x, y}, {x2, y2}, layer};
        if (tipo == "TEXT")
            return TestoDxf{testo, altezza, {x, y}, angolo, layer};
        if (tipo == "CIRCLE")
            return CerchioDxf{{x, y}, altezza, layer};
        if (tipo == "ARC")
            return ArcoDxf{{x, y}, altezza, angolo, angolo2, layer};
        return std::nullopt;
    }
};

class Lettore {
public:
    void Leggi(const Coppia& c)
    {
        // The order of the tests matters: group 2 names a section only straight after SECTION,
        // while in a LAYER record it is the layer's name.
        if (c.codice == 0)
            Chiudi(c.valore);
        else if (c.codice == 2 && attesoNomeSezione_) {
            sezione_ = c.valore;
            attesoNomeSezione_ = false;
        } else if (sezione_ == "ENTITIES")
            entita_.Gruppo(c);
        else if (sezione_ == "TABLES" && entita_.tipo == "LAYER")
            Layer(c);
    }

    DisegnoDxf Fine()
    {
        // Closes the last record even if the text stops without its own EOF. The drawing is moved
        // out, so this is called once.
        Chiudi("EOF");
        return std::move(disegno_);
    }

private:
    // Stores the finished record first, then resets the state for `prossimo`. After a LAYER named
    // TESTO with group 62 equal to 3, the next group 0 sets ColoreLayer["TESTO"] to 3.
    void Chiudi(const std::string& prossimo)
    {
        if (sezione_ == "ENTITIES")
            if (auto e = entita_.Entita())
                disegno_.Entita.push_back(std::move(*e));
        if (entita_.tipo == "LAYER" && !layer_.empty())
            disegno_.ColoreLayer[layer_] = colore_;
        attesoNomeSezione_ = prossimo == "SECTION";
        if (prossimo == "ENDSEC")
            sezione_.clear();
        entita_ = EntitaInLettura{};
        entita_.tipo = prossimo;
        layer_.clear();
        // Colour 7 stands for a layer that states none.
        colore_ = 7;
    }

    void Layer(const Coppia& c)
    {
        if (c.codice == 2)
            layer_ = c.valore;
        else if (c.codice == 62)
            colore_ = static_cast<int>(Numero(c.valore));
    }

    DisegnoDxf disegno_;
    std::string sezione_;
    bool attesoNomeSezione_ = false;
    EntitaInLettura entita_;
    std::string layer_;
    int colore_ = 7;
};

}  // namespace

DisegnoDxf LeggiTestoDxf(const std::string& testo)
{
    std::istringstream righe(testo);
    Lettore lettore;
    std::string codice, valore;
    // Both lines are consumed even when the code is unreadable, so the pairs after it stay
    // aligned. A last code without a value line is dropped.
    while (textio::LeggiRiga(righe, codice) && textio::LeggiRiga(righe, valore)) {
        if (const auto numero = textio::ParseNumber(codice))
            lettore.Leggi({static_cast<int>(*numero), valore});
    }
    return lettore.Fine();
}

DisegnoDxf LeggiDxf(const std::filesystem::path& file)
{
    return LeggiTestoDxf(textio::Cp1252ToUtf8(textio::ReadFileBytes(file)));
}

}  // namespace plans
