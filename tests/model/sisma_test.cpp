// The seismic data record: defaults and the single-precision properties held as integers.
#include "model/sisma.h"
#include "textio/numbers.h"

#include <gtest/gtest.h>

namespace {

// A record just constructed reads zero in each field and getter listed, and its Comune is empty.
TEST(Csisma, NewRecordIsAStaticProjectUnderThe2005Code)
{
    const Csisma sisma;
    // A braced list in a range-for needs one element type, so the fields that are not float are
    // cast or multiplied by 1.0f.
    for (float value : {static_cast<float>(sisma.Verifica), static_cast<float>(sisma.Decreto), sisma.KWinkler,
                        sisma.ag, sisma.Fo, sisma.TcAsterisco, sisma.FattStruttura, sisma.S, sisma.TC, sisma.SluA,
                        sisma.SluH, sisma.SldA, sisma.PVR, sisma.PVRSLD, sisma.Zona * 1.0f,
                        sisma.Suolo * 1.0f, sisma.Modale * 1.0f, sisma.RegolareAltezza * 1.0f,
                        sisma.StatiLimite(), sisma.Topografia(), sisma.ClasseUso(),
                        sisma.VitaNominale()})
        EXPECT_EQ(value, 0.0f);
    EXPECT_TRUE(sisma.Comune.empty());
}

using Getter = float (Csisma::*)() const;
using Setter = void (Csisma::*)(float);
// One property as a getter and setter pair, so that the same cases run on each; the name tells in
// a failure which one broke.
struct IntegerHeld {
    const char* name;
    Getter get;
    Setter set;
};

const IntegerHeld kIntegerHeld[] = {
    {"StatiLimite", &Csisma::StatiLimite, &Csisma::SetStatiLimite},
    {"Topografia", &Csisma::Topografia, &Csisma::SetTopografia},
    {"ClasseUso", &Csisma::ClasseUso, &Csisma::SetClasseUso},
    {"VitaNominale", &Csisma::VitaNominale, &Csisma::SetVitaNominale},
};

TEST(Csisma, IntegerHeldPropertiesRoundHalvesToEven)
{
    // Ties go to the even neighbour: 2.5 reads back as 2 but 3.5 as 4, and -1.5 as -2. 32767.4
    // still fits, since it rounds down to 32767.
    const struct {
        float set;
        float read;
    } cases[] = {{2.5f, 2}, {3.5f, 4}, {1.4f, 1}, {-0.5f, 0}, {-1.5f, -2}, {32767.4f, 32767},
                 {3, 3}};
    for (const auto& property : kIntegerHeld)
        for (const auto& c : cases) {
            Csisma sisma;
            (sisma.*property.set)(c.set);
            EXPECT_EQ((sisma.*property.get)(), c.read) << property.name << " set to " << c.set;
        }
}

TEST(Csisma, IntegerHeldOverflowKeepsTheOldValue)
{
    // The limit applies to the rounded value: 32767.5 ties to 32768 and -32768.6 goes to -32769,
    // both just outside 16 bits. The 3 set beforehand tells a kept value from the zero of a new
    // record.
    for (const auto& property : kIntegerHeld)
        for (float tooLarge : {32767.5f, 40000.0f, -32768.6f, -1e9f}) {
            Csisma sisma;
            (sisma.*property.set)(3);
            EXPECT_THROW((sisma.*property.set)(tooLarge), textio::OverflowError) << property.name;
            EXPECT_EQ((sisma.*property.get)(), 3.0f) << property.name;
        }
}

TEST(Csisma, IntegerHeldPropertiesAreSeparate)
{
    // Four different values, read only after all are set, show a setter that writes into another
    // property's place.
    Csisma sisma;
    sisma.SetStatiLimite(1);
    sisma.SetTopografia(2);
    sisma.SetClasseUso(3);
    sisma.SetVitaNominale(4);
    EXPECT_EQ(sisma.StatiLimite(), 1.0f);
    EXPECT_EQ(sisma.Topografia(), 2.0f);
    EXPECT_EQ(sisma.ClasseUso(), 3.0f);
    EXPECT_EQ(sisma.VitaNominale(), 4.0f);
}

}  // namespace
