/*
 * Turns the results of one storey's static analysis from floats into text and appends them to the
 * keyed list as one record. No value is calculated or checked here: each number goes through
 * SingleToText on its own, so the record keeps exactly what the caller passed, rounded to the
 * text's digits.
 */
#include "model/sismastatici.h"

#include "textio/numbers.h"

// Every argument before the key is a float, so two swapped ones compile without a warning. A new
// value has to take the same place in the declaration, in this list and in the calls.
CSismaStatici::Ptr CSismaStatici::Add(
    float Wi, float Zi, float Fi, float MtxEff, float MtyEff, float MtxAcc, float MtyAcc,
    float Xg, float Yg, float Kxi, float Kyi, float XR, float YR, float ex, float ey, float e1x,
    float e1y, float expos, float exneg, float eypos, float eyneg, float UxR, float UyR,
    float MxPos, float MxNeg, float MyPos, float MyNeg, float TetaxPos, float TetaxNeg,
    float TetayPos, float TetayNeg, float MStaticoXR, float MStaticoYR, float MPolare,
    float UxRSLD, float UyRSLD, float MStaticoX, float MStaticoY, const std::string& sKey)
{
    using textio::SingleToText;
    auto r = std::make_shared<CSismaStatico>();
    r->Wi = SingleToText(Wi);
    r->Zi = SingleToText(Zi);
    r->Fi = SingleToText(Fi);
    r->MtxEff = SingleToText(MtxEff);
    r->MtyEff = SingleToText(MtyEff);
    r->MtxAcc = SingleToText(MtxAcc);
    r->MtyAcc = SingleToText(MtyAcc);
    r->Xg = SingleToText(Xg);
    r->Yg = SingleToText(Yg);
    r->Kxi = SingleToText(Kxi);
    r->Kyi = SingleToText(Kyi);
    r->XR = SingleToText(XR);
    r->YR = SingleToText(YR);
    r->ex = SingleToText(ex);
    r->ey = SingleToText(ey);
    r->e1x = SingleToText(e1x);
    r->e1y = SingleToText(e1y);
    r->expos = SingleToText(expos);
    r->exneg = SingleToText(exneg);
    r->eypos = SingleToText(eypos);
    r->eyneg = SingleToText(eyneg);
    r->UxR = SingleToText(UxR);
    r->UyR = SingleToText(UyR);
    r->MxPos = SingleToText(MxPos);
    r->MxNeg = SingleToText(MxNeg);
    r->MyPos = SingleToText(MyPos);
    r->MyNeg = SingleToText(MyNeg);
    r->TetaxPos = SingleToText(TetaxPos);
    r->TetaxNeg = SingleToText(TetaxNeg);
    r->TetayPos = SingleToText(TetayPos);
    r->TetayNeg = SingleToText(TetayNeg);
    r->MStaticoXR = SingleToText(MStaticoXR);
    r->MStaticoYR = SingleToText(MStaticoYR);
    r->MPolare = SingleToText(MPolare);
    r->UxRSLD = SingleToText(UxRSLD);
    r->UyRSLD = SingleToText(UyRSLD);
    r->MStaticoX = SingleToText(MStaticoX);
    r->MStaticoY = SingleToText(MStaticoY);
    // Unlike CVerSetti::Add, this makes no key for an empty sKey but hands it on as given. The
    // move empties r, so fields must be set before this line.
    return Append(std::move(r), sKey);
}
