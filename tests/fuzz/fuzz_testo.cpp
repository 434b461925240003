// The text records and number conversions every file of the program goes through: a record
// reader over any bytes, and the number and code-page conversions, whose written forms must
// read back to the same written form.
#include "ambientefuzz.h"
#include "textio/cp1252.h"
#include "textio/fixedcolumns.h"
#include "textio/numbers.h"
#include "textio/recordreader.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

void Controlla(bool condizione, const char* cosa)
{
    if (!condizione) {
        std::fprintf(stderr, "%s\n", cosa);
        std::abort();
    }
}

// Fields of every kind, chosen in turn by the input's own bytes.
void Record(const std::string& byte)
{
    textio::RecordReader r(byte);
    for (std::size_t i = 0; !r.AtEnd(); ++i) {
        try {
            switch (static_cast<unsigned char>(byte[i % byte.size()]) % 7) {
            case 0: r.ReadText(); break;
            case 1: r.ReadSingle(); break;
            case 2: r.ReadDouble(); break;
            case 3: r.ReadInt16(); break;
            case 4: r.ReadInt32(); break;
            case 5: r.ReadBoolean(); break;
            default: r.ReadLine(); break;
            }
        } catch (const textio::RecordError&) {
        }
    }
}

// The value as a field of the kind reads it, or nothing when the field refuses the text.
template <class Leggi>
auto Valore(Leggi leggi) -> std::optional<decltype(leggi())>
{
    try {
        return leggi();
    } catch (const textio::ConversionError&) {
    } catch (const textio::OverflowError&) {
    }
    return std::nullopt;
}

void Numeri(const std::string& testo)
{
    Valore([&] { return textio::LeadingNumber(testo); });
    if (const auto doppio = Valore([&] { return textio::TextToDouble(testo); })) {
        const std::string scritto = textio::DoubleToText(*doppio);
        Controlla(textio::DoubleToText(textio::TextToDouble(scritto)) == scritto, "Double written form");
    }
    if (const auto singolo = Valore([&] { return textio::TextToSingle(testo); })) {
        const std::string scritto = textio::SingleToText(*singolo);
        Controlla(textio::SingleToText(textio::TextToSingle(scritto)) == scritto, "Single written form");
    }
    if (const auto intero = Valore([&] { return textio::TextToInt16(testo); }))
        Controlla(textio::TextToInt16(textio::IntegerToText(*intero)) == *intero, "Integer written form");
}

void CodePage(const std::string& byte)
{
    const std::string utf8 = textio::Cp1252ToUtf8(byte);
    Controlla(textio::Cp1252ToUtf8(textio::Utf8ToCp1252(utf8)) == utf8, "Windows-1252 round trip");
    textio::Utf8ToCp1252(byte);
    for (int inizio : {1, 4, 10})
        textio::FixedField(byte, inizio, 6);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string byte = Testo(data, size);
    Record(byte);
    Numeri(byte);
    CodePage(byte);
    return 0;
}
