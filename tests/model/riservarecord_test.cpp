#include "model/riservarecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

struct Record {
    std::string testo;
    double valore = 0;
};

// Records over several slabs, half of them freed and made again: each keeps its own values,
// lies on its own aligned block and is freed whole.
TEST(RiservaRecord, RecordsOverSeveralSlabsKeepTheirValues)
{
    std::vector<std::shared_ptr<Record>> record;
    for (int i = 0; i < 1000; ++i)
        record.push_back(riservarecord::Nuovo<Record>(Record{"record numero " + std::to_string(i), i * 0.5}));
    for (std::size_t i = 0; i < record.size(); i += 2)
        record[i].reset();
    for (std::size_t i = 0; i < record.size(); i += 2)
        record[i] = riservarecord::Nuovo<Record>(Record{"nuovo " + std::to_string(i), -1.0 * i});

    std::set<const Record*> indirizzi;
    for (std::size_t i = 0; i < record.size(); ++i) {
        const std::string atteso = i % 2 == 0 ? "nuovo " + std::to_string(i) : "record numero " + std::to_string(i);
        EXPECT_EQ(record[i]->testo, atteso);
        EXPECT_EQ(record[i]->valore, i % 2 == 0 ? -1.0 * i : i * 0.5);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(record[i].get()) % alignof(std::max_align_t), 0u);
        indirizzi.insert(record[i].get());
    }
    EXPECT_EQ(indirizzi.size(), record.size());

    const std::weak_ptr<Record> osservato = record.front();
    record.clear();
    EXPECT_TRUE(osservato.expired());
}

// A record made without arguments on blocks that held others before starts from its own
// initialisers, not from what the blocks held.
TEST(RiservaRecord, RecordMadeWithoutArgumentsStartsFromItsInitialisers)
{
    struct Inizializzato {
        std::string testo;
        double valore = 7;
        int32_t intero = -3;
        bool scelto = true;
    };
    std::vector<std::shared_ptr<Inizializzato>> record;
    for (int i = 0; i < 600; ++i)
        record.push_back(riservarecord::Nuovo<Inizializzato>(
            Inizializzato{std::string(40, 'x'), 1e300, 123456, false}));
    record.clear();
    for (int i = 0; i < 600; ++i)
        record.push_back(riservarecord::Nuovo<Inizializzato>());
    for (const auto& r : record) {
        EXPECT_EQ(r->testo, "");
        EXPECT_EQ(r->valore, 7);
        EXPECT_EQ(r->intero, -3);
        EXPECT_TRUE(r->scelto);
    }
}

}  // namespace
