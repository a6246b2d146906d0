// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Builds ".psi" bytes field by field, so that the tests do not share the
// reader's idea of the layout.

#include <cstdint>
#include <cstring>
#include <vector>

namespace Qorlu::Testing {

class PsiBytes {
public:
    PsiBytes& U8(uint8_t v) {
        bytes.push_back(v);
        return *this;
    }
    PsiBytes& I32(int32_t v) {
        const uint32_t u = static_cast<uint32_t>(v);
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(u >> shift));
        return *this;
    }
    PsiBytes& F32(float f) {
        int32_t v;
        std::memcpy(&v, &f, 4);
        return I32(v);
    }
    // The 128-byte record with field k (0..31) holding value(k).
    template <class Value>
    PsiBytes& Record(Value value) {
        for (int k = 0; k < 32; ++k) {
            if (k == 0 || k == 1 || k == 7)
                I32(static_cast<int32_t>(value(k)));
            else
                F32(static_cast<float>(value(k)));
        }
        return *this;
    }
    std::vector<uint8_t> bytes;
};

// A record with everything zero except what the test sets, in file order.
struct PsiRecord {
    int32_t emission = 0;
    float lifetime = 0, lifeMin = 0, lifeMax = 0, direction = 0, spread = 0;
    int32_t relative = 0;
    float speedMin = 0, speedMax = 0, gravityMin = 0, gravityMax = 0, radialMin = 0, radialMax = 0, tangentialMin = 0,
          tangentialMax = 0;
    float sizeStart = 0, sizeEnd = 0, sizeVar = 0, spinStart = 0, spinEnd = 0, spinVar = 0;
    float colourStart[4] = {1, 1, 1, 1};
    float colourEnd[4] = {1, 1, 1, 1};
    float colourVar = 0, alphaVar = 0;

    std::vector<uint8_t> Bytes(bool additive = false) const {
        PsiBytes b;
        b.I32(0).I32(emission);
        for (float f : {lifetime, lifeMin, lifeMax, direction, spread}) b.F32(f);
        b.I32(relative);
        for (float f : {speedMin, speedMax, gravityMin, gravityMax, radialMin, radialMax, tangentialMin, tangentialMax,
                        sizeStart, sizeEnd, sizeVar, spinStart, spinEnd, spinVar})
            b.F32(f);
        for (float f : colourStart) b.F32(f);
        for (float f : colourEnd) b.F32(f);
        b.F32(colourVar).F32(alphaVar);
        b.U8(0).U8(additive ? 1 : 0);
        return b.bytes;
    }
};

}  // namespace Qorlu::Testing
