/*
 * Builds a DXF drawing in memory as pairs of lines, a group code and then its value, and writes it
 * to disk in one go. Apri or Appendi has to come first, because they open the buffer testo_; the
 * entity methods then add their records through Coppia and Numero, which end in Riga. Chiudi
 * closes the section, writes the file and leaves the object ready for another drawing.
 */
#include "plans/clsfiledxf.h"

#include "plans/intestazionedxf.h"
#include "platform/messageboxes.h"
#include "textio/cp1252.h"
#include "textio/files.h"
#include "textio/numbers.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace plans {

bool clsfiledxf::Inizia(std::string inizio)
{
    if (Nome.empty()) {
        platform::ShowMessage("Nome del file DXF non specificato!", platform::ButtonSet::Ok,
                              platform::Icon::Critical);
        return false;
    }
    testo_ = std::move(inizio);
    return true;
}

bool clsfiledxf::Apri()
{
    if (!Inizia({}))
        return false;
    // The header pairs leave the ENTITIES section open, so entities can follow directly.
    for (const CoppiaDxf& coppia : IntestazioneDxf())
        Coppia(coppia.codice, coppia.valore);
    return true;
}

bool clsfiledxf::Appendi()
{
    std::error_code ec;
    // Nome is tested before the disk is touched, so an empty name reads nothing and goes on to the
    // message in Inizia.
    if (!Inizia(!Nome.empty() && std::filesystem::exists(Nome, ec) ? textio::ReadFileBytes(Nome) : std::string()))
        return false;
    Coppia("  0", "SECTION");
    Coppia("  2", "ENTITIES");
    return true;
}

void clsfiledxf::Chiudi()
{
    Coppia("  0", "ENDSEC");
    Coppia("  0", "EOF");
    const std::string testo = std::move(*testo_);
    // The buffer is closed before the write, so even if the write throws, no drawing stays open
    // and a second Chiudi fails in Riga.
    testo_.reset();
    textio::WriteFileAtomic(Nome, testo);
}

void clsfiledxf::Riga(const std::string& riga)
{
    if (!testo_)
        throw textio::FileError("Impossibile scrivere il File ", Nome);
    testo_->append(riga).append("\r\n");
}

void clsfiledxf::Coppia(const char* codice, const std::string& valore)
{
    Riga(codice);
    Riga(valore);
}

void clsfiledxf::Numero(const char* codice, double valore) { Coppia(codice, textio::FixedToText(valore, 3)); }

void clsfiledxf::Linea(double Xi, double Yi, double Zi, double Xf, double Yf, double Zf, const std::string& Layer)
{
    Coppia("  0", "LINE");
    // The layer name is converted because the drawing is written in Windows-1252, not UTF-8.
    Coppia("  8", textio::Utf8ToCp1252(Layer));
    Numero(" 10", Xi);
    Numero(" 20", Yi);
    Numero(" 30", Zi);
    Numero(" 11", Xf);
    Numero(" 21", Yf);
    Numero(" 31", Zf);
}

void clsfiledxf::Testo(const std::string& Testo, double AltCar, double Xi, double Yi, double Zi, double AngRot,
                       const std::string& Layer)
{
    Coppia("  0", "TEXT");
    Coppia("  8", textio::Utf8ToCp1252(Layer));
    Numero(" 10", Xi);
    Numero(" 20", Yi);
    Numero(" 30", Zi);
    Numero(" 40", AltCar);
    Coppia("  1", textio::Utf8ToCp1252(Testo));
    Numero(" 50", AngRot);
}

void clsfiledxf::Cerchio(double Xi, double Xf, double raggio, const std::string& Layer)
{
    Coppia("  0", "CIRCLE");
    Coppia("  8", textio::Utf8ToCp1252(Layer));
    Numero(" 10", Xi);
    Numero(" 20", Xf);
    Numero(" 40", raggio);
}

// DXF arcs run counterclockwise from code 50 to code 51: 0 to 90 draws a quarter circle, 90 to 0
// the other three quarters.
void clsfiledxf::Arco(double Xi, double Xf, double raggio, double alfaini, double alfafin, const std::string& Layer)
{
    Coppia("  0", "ARC");
    Coppia("  8", textio::Utf8ToCp1252(Layer));
    Numero(" 10", Xi);
    Numero(" 20", Xf);
    Numero(" 40", raggio);
    Numero(" 50", alfaini);
    Numero(" 51", alfafin);
}

}  // namespace plans
