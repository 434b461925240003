// A DXF drawing read by ezdxf as a CAD program reads it: the errors reported by readfile,
// audit and recover (and any table holding a number of entries other than it declares), the
// entities per type and layer, and the texts.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

struct AuditDxf {
    std::vector<std::string> errori;
    std::map<std::string, int> conteggi;  // "LINE ASSI" -> 7
    std::vector<std::string> testi;       // "TESTO Quota n°1"
};

// Runs Debian's python3 with ezdxf on the file; a failure to run it is an error of the result.
AuditDxf LeggiConEzdxf(const std::filesystem::path& file);
