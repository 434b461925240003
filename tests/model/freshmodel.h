// Fixture: every test starts from a newly created global model.
#pragma once

#include "model/globals.h"

#include <gtest/gtest.h>

class FreshModel : public ::testing::Test {
protected:
    void SetUp() override { globals::InizializzaModello(); }
};
