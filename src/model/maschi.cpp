#include "model/maschi.h"

#include "model/globals.h"
#include "model/keyscan.h"
#include "model/narrow.h"
#include "model/pannelli.h"
#include "model/quote.h"
#include "textio/numbers.h"

std::string CMaschio::Snellezza() const { return textio::SingleToText(snellezza_); }
void CMaschio::SetSnellezza(std::string_view text) { snellezza_ = textio::TextToSingle(text); }
std::string CMaschio::mat() const { return textio::SingleToText(mat_); }
void CMaschio::SetMat(std::string_view text) { mat_ = textio::TextToSingle(text); }

// Only whole numbers are ever stored, so the rounding gives back the value set.
int16_t CMaschio::Lunghezza() const { return textio::RoundToInt16(lunghezza_); }
int16_t CMaschio::spessore() const { return textio::RoundToInt16(spessore_); }

CMaschi::Ptr CMaschi::Add(const std::string& ini, const std::string& fin, float spessore,
                          float Lunghezza, double Area, int16_t mat, float Snellezza, bool Sel,
                          bool Ved, std::string& sKey)
{
    if (sKey.empty())
        sKey = std::to_string(ultimachiave());
    auto pier = std::make_shared<CMaschio>();
    pier->ini = ini;
    pier->fin = fin;
    pier->SetSpessore(textio::RoundToInt16(spessore));
    pier->SetLunghezza(textio::RoundToInt16(Lunghezza));
    pier->SetArea(NarrowToSingle(Area));
    pier->SetMat(std::to_string(mat));
    pier->SetSnellezza(textio::SingleToText(Snellezza));
    pier->Sel = Sel;
    pier->Ved = Ved;
    pier->IDCHIAVE = sKey;
    return Append(std::move(pier), sKey);
}

CMaschi::Ptr CMaschi::Add(const std::string& ini, const std::string& fin, float spessore,
                          float Lunghezza, double Area, int16_t mat, float Snellezza, bool Sel,
                          bool Ved)
{
    std::string sKey;
    return Add(ini, fin, spessore, Lunghezza, Area, mat, Snellezza, Sel, Ved, sKey);
}

// The derivation empties every pier list of the storey and fills the panels in order, so
// the scan stops at the first panel without piers: the one being built or the next.
int16_t CMaschi::ultimachiave()
{
    const Cquota& quota = *globals::Required(globals::QuoteEdificio).Item(globals::QuotaInCalcolo);
    const auto filledPanels = [&quota](auto visit) {
        for (const auto& pannello : *quota.Muro) {
            const CMaschi& piers = *pannello->MaschioPannello;
            if (piers.Count() == 0)
                break;
            visit(piers);
        }
    };
    return static_cast<int16_t>(NextKeyOverLists(filledPanels, NextKeyScan::Start::AtZero));
}
