/*
 * Runs a Python script through the shell and sorts its output into the result by the word each
 * line begins with. A line with no known prefix becomes an error, and so does the lack of a "file
 * " line.
 */
#include "auditdxf.h"

#include <cstdio>
#include <memory>

namespace {

struct ChiudiProcesso {
    void operator()(std::FILE* f) const { pclose(f); }
};

std::string Dopo(const std::string& riga, const std::string& inizio) { return riga.substr(inizio.size()); }

}  // namespace

AuditDxf LeggiConEzdxf(const std::filesystem::path& file)
{
    AuditDxf audit;
    // Standard error is merged in, so a message from the shell or from Python ends up among the
    // errors.
    const std::string comando = std::string(LAPIDARA_PYTHON) + " " + LAPIDARA_SOURCE_DIR
                                + "/tests/support/auditdxf.py '" + file.string() + "' 2>&1";
    std::unique_ptr<std::FILE, ChiudiProcesso> processo(popen(comando.c_str(), "r"));
    if (!processo) {
        audit.errori.push_back("impossibile avviare " + comando);
        return audit;
    }
    bool letto = false;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, processo.get())) {
        std::string riga(buffer);
        while (!riga.empty() && (riga.back() == '\n' || riga.back() == '\r'))
            riga.pop_back();
        if (riga.rfind("file ", 0) == 0)
            letto = true;
        else if (riga.rfind("count ", 0) == 0) {
            const std::string resto = Dopo(riga, "count ");
            // The key has spaces of its own, so the last one splits it: "LINE ASSI 7" gives "LINE
            // ASSI" and 7.
            const auto spazio = resto.rfind(' ');
            audit.conteggi[resto.substr(0, spazio)] = std::stoi(resto.substr(spazio + 1));
        } else if (riga.rfind("text ", 0) == 0)
            audit.testi.push_back(Dopo(riga, "text "));
        else
            audit.errori.push_back(riga);
    }
    if (!letto)
        audit.errori.push_back("ezdxf non ha letto " + file.string());
    return audit;
}
