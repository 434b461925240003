// Materials: the 27 fields in record order, keyless storage, duplicate names.
#include "model/materiali.h"
#include "freshmodel.h"

namespace {

using MaterialiTest = FreshModel;

// Puts one fully filled material into the given list and returns the stored item; only the
// description varies between tests. The numbers differ from one another except the two 2s,
// LivelloConoscenza and GammaRdSlu, so nearly all swapped arguments would show up when the fields
// are read back.
Cmateriali::Ptr AddSample(Cmateriali& materiali, const std::string& descr)
{
    return materiali.Add(descr, "Laterizio", "Pieno", "Verticale", 45, 300.5f, 12.25f, 20.5f,
                         7.5f, "M10", 2, 1.2f, 0.8f, 6.4f, 0.2f, 18.0f, 6000, 2400, 2.5f, 3.0f,
                         2.0f, 2.13f, 2.56f, 1, "Categoria I", "A prestazione garantita",
                         "1 - Personale qualificato");
}

TEST_F(MaterialiTest, EveryFieldReadsBackUnchanged)
{
    // Floats are compared exactly, which holds as long as a value is stored without conversion or
    // rounding: 0.2f must come back as the same 0.2f.
    const auto m = AddSample(*globals::MaterialiEdificio, "Muratura piena");
    EXPECT_EQ(m->descr, "Muratura piena");
    EXPECT_EQ(m->TipoComponente, "Laterizio");
    EXPECT_EQ(m->Categoria, "Pieno");
    EXPECT_EQ(m->DirezioneForatura, "Verticale");
    EXPECT_EQ(m->PercFori, 45);
    EXPECT_EQ(m->AreaBlocco, 300.5f);
    EXPECT_EQ(m->AreaFori, 12.25f);
    EXPECT_EQ(m->fbk, 20.5f);
    EXPECT_EQ(m->f1bk, 7.5f);
    EXPECT_EQ(m->TipoMalta, "M10");
    EXPECT_EQ(m->LivelloConoscenza, 2);
    EXPECT_EQ(m->FattoreConfidenza, 1.2f);
    EXPECT_EQ(m->CoeffCorr, 0.8f);
    EXPECT_EQ(m->fk, 6.4f);
    EXPECT_EQ(m->fkvo, 0.2f);
    EXPECT_EQ(m->PesoSpecifico, 18.0f);
    EXPECT_EQ(m->ModuloE, 6000.0f);
    EXPECT_EQ(m->ModuloG, 2400.0f);
    EXPECT_EQ(m->GammM, 2.5f);
    EXPECT_EQ(m->GammaRdTensioni, 3.0f);
    EXPECT_EQ(m->GammaRdSlu, 2.0f);
    EXPECT_EQ(m->fdTensioni, 2.13f);
    EXPECT_EQ(m->fdSlu, 2.56f);
    EXPECT_EQ(m->Normativa, 1);
    EXPECT_EQ(m->TipoCategoria, "Categoria I");
    EXPECT_EQ(m->Malta, "A prestazione garantita");
    EXPECT_EQ(m->Esecuzione, "1 - Personale qualificato");
}

TEST_F(MaterialiTest, EmptyValuesStayEmpty)
{
    // Zero and empty text count as ordinary values: Add must neither refuse them nor put a default
    // in their place.
    const auto m = globals::MaterialiEdificio->Add("", "", "", "", 0, 0, 0, 0, 0, "", 0, 0, 0, 0,
                                                   0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "", "", "");
    EXPECT_EQ(m->descr, "");
    EXPECT_EQ(m->PercFori, 0);
    EXPECT_EQ(m->Normativa, 0);
}

TEST_F(MaterialiTest, EmptyListAndKeylessItems)
{
    Cmateriali& materiali = *globals::MaterialiEdificio;
    EXPECT_EQ(materiali.Count(), 0);
    // Positions start at 1, so on an empty list even the first one throws.
    EXPECT_THROW(materiali.Item(1), ModelError);
    AddSample(materiali, "Tufo");
    // Text selects by key, and materials are stored without one. The description does not stand in
    // for it, so "Tufo" is found by position alone.
    EXPECT_THROW(materiali.Item("Tufo"), ModelError);
    EXPECT_EQ(materiali.Item(1)->descr, "Tufo");
}

TEST_F(MaterialiTest, TwoMaterialsMayShareADescription)
{
    Cmateriali& materiali = *globals::MaterialiEdificio;
    // Since the description is no key, the second Add succeeds and makes a separate object.
    // Insertion order is then the one way to tell the two apart through the list.
    const auto first = AddSample(materiali, "Tufo");
    const auto later = AddSample(materiali, "Tufo");
    EXPECT_EQ(materiali.Count(), 2);
    EXPECT_EQ(materiali.Item(1), first);
    EXPECT_EQ(materiali.Item(2), later);
    EXPECT_NE(first, later);
}

}  // namespace
