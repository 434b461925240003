/*
 * Stores load conditions with their eight multipliers, and derives a tag without blanks from a
 * description. Add keeps the tag it is given, so a caller who wants the derived one calls
 * TagDaDescrizione first.
 */
#include "model/condizioni.h"

#include <algorithm>

std::string Ccdc::TagDaDescrizione(std::string_view descr)
{
    const auto first = descr.find_first_not_of(' ');
    // An empty or all-blank description gives an empty tag.
    if (first == std::string_view::npos)
        return {};
    const auto last = descr.find_last_not_of(' ');
    std::string tag(descr.substr(first, last - first + 1));
    // Blanks are replaced one for one: " Neve e  vento " becomes "Neve_e__vento", with two
    // underscores for the double blank.
    std::replace(tag.begin(), tag.end(), ' ', '_');
    return tag;
}

Ccdchi::Ptr Ccdchi::Add(const std::string& descr, float CoeffA, float CoeffB, float CoeffC,
                        float CoeffD, float CoeffE, float CoeffF, float CoeffG, float CoeffH,
                        const std::string& Spettro, const std::string& Tag,
                        const std::string& sKey)
{
    auto condizione = std::make_shared<Ccdc>();
    condizione->descr = descr;
    condizione->CoeffA = CoeffA;
    condizione->CoeffB = CoeffB;
    condizione->CoeffC = CoeffC;
    condizione->CoeffD = CoeffD;
    condizione->CoeffE = CoeffE;
    condizione->CoeffF = CoeffF;
    condizione->CoeffG = CoeffG;
    condizione->CoeffH = CoeffH;
    condizione->Spettro = Spettro;
    condizione->Tag = Tag;
    return Append(std::move(condizione), sKey);
}
