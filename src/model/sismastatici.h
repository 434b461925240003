// The equivalent static analysis of one storey and the list that holds it on the storey.
// Every value is held as text (7 significant digits).
#pragma once

#include "model/keyedcollection.h"

#include <string>

// Lengths and coordinates in cm, forces in daN, moments in daN*cm, rotations in radians,
// stiffnesses in daN/cm.
struct CSismaStatico {
    std::string Wi;  // weight of the storey
    std::string Zi;  // level used for the force distribution
    std::string Fi;  // seismic force of the storey
    std::string MtxEff;
    std::string MtyEff;
    std::string MtxAcc;
    std::string MtyAcc;
    std::string Xg;  // centre of mass
    std::string Yg;
    std::string Kxi;  // lateral stiffness of the storey
    std::string Kyi;
    std::string XR;  // centre of stiffness
    std::string YR;
    std::string ex;  // structural eccentricity
    std::string ey;
    std::string e1x;  // accidental eccentricity
    std::string e1y;
    std::string expos;
    std::string exneg;
    std::string eypos;
    std::string eyneg;
    std::string UxR;  // storey translation
    std::string UyR;
    std::string MxPos;
    std::string MxNeg;
    std::string MyPos;
    std::string MyNeg;
    std::string TetaxPos;  // storey rotation
    std::string TetaxNeg;
    std::string TetayPos;
    std::string TetayNeg;
    std::string MStaticoXR;
    std::string MStaticoYR;
    std::string MPolare;  // torsional stiffness about the centre of stiffness
    std::string UxRSLD;   // translation under the damage-limit-state force
    std::string UyRSLD;
    std::string MStaticoX;
    std::string MStaticoY;
};

// No key rule: an empty key stores the record without key.
class CSismaStatici : public KeyedCollection<CSismaStatico> {
public:
    Ptr Add(float Wi, float Zi, float Fi, float MtxEff, float MtyEff, float MtxAcc,
            float MtyAcc, float Xg, float Yg, float Kxi, float Kyi, float XR, float YR,
            float ex, float ey, float e1x, float e1y, float expos, float exneg, float eypos,
            float eyneg, float UxR, float UyR, float MxPos, float MxNeg, float MyPos,
            float MyNeg, float TetaxPos, float TetaxNeg, float TetayPos, float TetayNeg,
            float MStaticoXR, float MStaticoYR, float MPolare, float UxRSLD, float UyRSLD,
            float MStaticoX, float MStaticoY, const std::string& sKey = {});
};
