/*
 * Builds seismic wall records and stores them under keys numbered over the whole building. Both
 * forms of Add end in the one that takes sKey, which settles the key, fills the wall and appends
 * it last, so a value that fails to convert stores nothing. Apart from hSetto and Sigmasetto,
 * which pass through a conversion, the figures are copied as given.
 */
#include "model/setti.h"

#include "model/narrow.h"
#include "model/storeykeys.h"
#include "textio/numbers.h"

// The getter returns a double, but its value has only the precision of the float kept here.
void CSetto::SetSigmasetto(double value) { sigmasetto_ = NarrowToSingle(value); }

CSetti::Ptr CSetti::Add(const std::string& ini, const std::string& fin, int16_t Muro,
                        int16_t spessore, int16_t Lunghezza, int32_t Area, float hSetto,
                        const std::string& Material, float ModulE, float ModulG,
                        float MomentoI, float k, float Kx, float Ky, int16_t CdcSisma,
                        float Sigmasetto, float Mu, float Vu, float alfa, bool Sel, bool Ved,
                        std::string& sKey)
{
    // A generated key lies above those of every storey; a key passed in is compared only with this
    // list, on Append.
    if (sKey.empty())
        sKey = std::to_string(ultimachiave());
    auto wall = std::make_shared<CSetto>();
    wall->ini = ini;
    wall->fin = fin;
    wall->Muro = Muro;
    wall->spessore = spessore;
    wall->Lunghezza = Lunghezza;
    wall->Area = Area;
    // Half to even: 300.5 becomes 300 and 301.5 becomes 302.
    wall->hSetto = textio::RoundToInt32(hSetto);
    wall->Material = Material;
    wall->ModulE = ModulE;
    wall->ModulG = ModulG;
    wall->MomentoI = MomentoI;
    wall->k = k;
    wall->Kx = Kx;
    wall->Ky = Ky;
    wall->CdcSisma = CdcSisma;
    wall->SetSigmasetto(Sigmasetto);
    wall->Mu = Mu;
    wall->Vu = Vu;
    wall->alfa = alfa;
    wall->Sel = Sel;
    wall->Ved = Ved;
    wall->IDCHIAVE = sKey;
    return Append(std::move(wall), sKey);
}

CSetti::Ptr CSetti::Add(const std::string& ini, const std::string& fin, int16_t Muro,
                        int16_t spessore, int16_t Lunghezza, int32_t Area, float hSetto,
                        const std::string& Material, float ModulE, float ModulG,
                        float MomentoI, float k, float Kx, float Ky, int16_t CdcSisma,
                        float Sigmasetto, float Mu, float Vu, float alfa, bool Sel, bool Ved)
{
    // The generated key reaches the caller only as IDCHIAVE of the returned wall.
    std::string sKey;
    return Add(ini, fin, Muro, spessore, Lunghezza, Area, hSetto, Material, ModulE, ModulG,
               MomentoI, k, Kx, Ky, CdcSisma, Sigmasetto, Mu, Vu, alfa, Sel, Ved, sKey);
}

int16_t CSetti::ultimachiave()
{
    // Picks the list to scan in each storey, by reference so that no walls are copied.
    return NextKeyOverStoreys([](const Cquota& quota) -> const CSetti& { return *quota.Setto; });
}
