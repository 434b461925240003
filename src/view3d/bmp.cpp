#include "view3d/bmp.h"

#include "platform/messageboxes.h"
#include "textio/files.h"

namespace cadgl {

namespace {

constexpr int32_t InizioPixel = 58;  // 14 + 40 + one colour-table entry

void Scrivi16(std::string& s, uint16_t v)
{
    s.push_back(static_cast<char>(v & 0xFF));
    s.push_back(static_cast<char>(v >> 8));
}

void Scrivi32(std::string& s, uint32_t v)
{
    for (int k = 0; k < 4; ++k)
        s.push_back(static_cast<char>((v >> (8 * k)) & 0xFF));
}

}  // namespace

RettangoloVista RitagliaRettangolo(int32_t W, int32_t H, const RettangoloVista& chiesto)
{
    RettangoloVista r = chiesto;
    r.larghezza += 1;
    if (r.x + r.larghezza > W)
        r.larghezza = W - r.x;
    if (r.y + r.altezza > H)
        r.altezza = H - r.y;
    return r;
}

int32_t PassoRiga(int32_t larghezza)
{
    const int32_t passo = 3 * larghezza;
    return passo % 4 == 0 ? passo : passo + 4 - passo % 4;
}

std::string FileBmp(int32_t larghezza, int32_t altezza, const std::vector<uint8_t>& righeRgb)
{
    const int32_t passo = PassoRiga(larghezza);
    const uint32_t dimensioneImmagine = static_cast<uint32_t>(passo) * static_cast<uint32_t>(altezza);
    std::string s;
    s.reserve(InizioPixel + dimensioneImmagine);
    Scrivi16(s, 0x4D42);  // "BM"
    Scrivi32(s, dimensioneImmagine + InizioPixel);
    Scrivi16(s, 0);
    Scrivi16(s, 0);
    Scrivi32(s, InizioPixel);
    Scrivi32(s, 40);
    Scrivi32(s, static_cast<uint32_t>(larghezza));
    Scrivi32(s, static_cast<uint32_t>(altezza));
    Scrivi16(s, 1);
    Scrivi16(s, 24);
    Scrivi32(s, 0);
    Scrivi32(s, dimensioneImmagine);
    Scrivi32(s, 2952);
    Scrivi32(s, 2952);
    Scrivi32(s, 0);
    Scrivi32(s, 0);
    Scrivi32(s, 0);  // the unused colour-table entry
    std::string pixel(righeRgb.begin(), righeRgb.end());
    pixel.resize(dimensioneImmagine, '\0');
    for (int32_t riga = 0; riga < altezza; ++riga)
        for (int32_t i = 0; i < larghezza; ++i)
            std::swap(pixel[riga * passo + 3 * i], pixel[riga * passo + 3 * i + 2]);
    return s + pixel;
}

bool ScriviBmp(const std::filesystem::path& percorso, const std::string& byte)
{
    try {
        textio::WriteFileAtomic(percorso, byte);
        return true;
    } catch (const textio::FileError&) {
        platform::ShowMessage("Impossibile scrivere il File " + percorso.string(), platform::ButtonSet::Ok,
                              platform::Icon::Critical);
        return false;
    }
}

}  // namespace cadgl
