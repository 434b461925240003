/*
 * Stores wall checks in a storey's list and numbers those that come without a key. The shorter Add
 * passes an empty key to the longer one, which asks ultimachiave for the next number over the
 * building.
 */
#include "model/versetti.h"

#include "model/storeykeys.h"

CVerSetti::Ptr CVerSetti::Add(float Uxi, float Uyi, float Fxi, float Fyi, float Vxi, float Vyi,
                              float Mxi, float Myi, float Mu, float Vu, std::string& sKey)
{
    // Must come before the record is filled, since IDCHIAVE and Append both take this key. If the
    // largest key is 7, sKey becomes "8".
    if (sKey.empty())
        sKey = std::to_string(ultimachiave());
    auto check = std::make_shared<CVerSetto>();
    check->Uxi = Uxi;
    check->Uyi = Uyi;
    check->Fxi = Fxi;
    check->Fyi = Fyi;
    check->Vxi = Vxi;
    check->Vyi = Vyi;
    check->Mxi = Mxi;
    check->Myi = Myi;
    check->Mu = Mu;
    check->Vu = Vu;
    check->IDCHIAVE = sKey;
    return Append(std::move(check), sKey);
}

CVerSetti::Ptr CVerSetti::Add(float Uxi, float Uyi, float Fxi, float Fyi, float Vxi, float Vyi,
                              float Mxi, float Myi, float Mu, float Vu)
{
    std::string sKey;
    return Add(Uxi, Uyi, Fxi, Fyi, Vxi, Vyi, Mxi, Myi, Mu, Vu, sKey);
}

int16_t CVerSetti::ultimachiave()
{
    return NextKeyOverStoreys(
        [](const Cquota& quota) -> const CVerSetti& { return *quota.VerSetto; });
}
