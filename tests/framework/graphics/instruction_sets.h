// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs a test once with the kernels of each instruction set the processor
// has, so that the baseline kernels are held to the formulas on machines
// that would otherwise always pick AVX2.

#include <gtest/gtest.h>

#include <string>

#include "framework/graphics/row_kernels.h"

namespace Qorlu::Testing {

class EachInstructionSet : public ::testing::TestWithParam<RowKernels::InstructionSet> {
protected:
    void SetUp() override {
        before = RowKernels::InstructionSetInUse();
        if (!RowKernels::UseInstructionSet(GetParam())) GTEST_SKIP() << "the processor lacks this instruction set";
    }
    void TearDown() override { RowKernels::UseInstructionSet(before); }

private:
    RowKernels::InstructionSet before = RowKernels::InstructionSet::Baseline;
};

inline std::string InstructionSetName(const ::testing::TestParamInfo<RowKernels::InstructionSet>& info) {
    return info.param == RowKernels::InstructionSet::Avx2 ? "Avx2" : "Baseline";
}

}  // namespace Qorlu::Testing

#define QORLU_FOR_EACH_INSTRUCTION_SET(suite)                                                                        \
    INSTANTIATE_TEST_SUITE_P(                                                                                        \
        , suite,                                                                                                     \
        ::testing::Values(::Qorlu::RowKernels::InstructionSet::Baseline, ::Qorlu::RowKernels::InstructionSet::Avx2), \
        ::Qorlu::Testing::InstructionSetName)
