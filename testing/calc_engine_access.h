// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What tests may set in the engine beyond what keys reach: the memory register holding an
// amount the entry box could not show or that no single keying gives.

#include "engine/calc_engine.h"

namespace tallyrow {

class CalcEngineTestAccess {
public:
    static void setMemory(CalcEngine& engine, double memory) { engine.mdblMemory = memory; }
};

} // namespace tallyrow
