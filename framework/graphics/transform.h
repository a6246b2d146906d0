// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A 2D affine transform that stays in a cheap form (translations around a
// single rotation or scale) as long as it can, so that the common cases draw
// through the fast image paths; anything richer falls back to a matrix.

#include "framework/graphics/matrix.h"

namespace Qorlu {

class Transform {
public:
    Transform() = default;

    void Reset();
    void Translate(float tx, float ty);
    void RotateRad(float radians);
    void RotateDeg(float degrees);
    void Scale(float sx, float sy);

    // The whole transform as a matrix, whichever form it is in.
    const Matrix3& GetMatrix() const;

    mutable Matrix3 matrix;          // built on demand while in the fast form
    mutable bool needsCalc = false;  // matrix is stale
    bool complex = false;            // the matrix is the transform
    bool hasRotation = false;
    bool hasScale = false;
    float transX1 = 0, transY1 = 0;  // applied before the rotation or scale
    float transX2 = 0, transY2 = 0;  // applied after it
    float scaleX = 1, scaleY = 1;
    float rotation = 0;  // radians

private:
    Matrix3 FastFormMatrix() const;
    void MakeComplex();
};

}  // namespace Qorlu
