// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/graphics/transform.h"

#include <numbers>

namespace Qorlu {

void Transform::Reset() { *this = Transform(); }

void Transform::Translate(float tx, float ty) {
    // Premultiplying makes the new step apply after every earlier one.
    if (complex) {
        matrix = Matrix3::Translation(tx, ty) * matrix;
    } else if (!hasRotation && !hasScale) {
        transX1 += tx;
        transY1 += ty;
        needsCalc = true;
    } else {
        transX2 += tx;
        transY2 += ty;
        needsCalc = true;
    }
}

void Transform::RotateRad(float radians) {
    if (complex) {
        matrix = Matrix3::Rotation(radians) * matrix;
    } else if (!hasScale) {
        rotation += radians;
        hasRotation = true;
        needsCalc = true;
    } else {
        MakeComplex();
        matrix = Matrix3::Rotation(radians) * matrix;
    }
}

void Transform::RotateDeg(float degrees) { RotateRad(degrees * std::numbers::pi_v<float> / 180.0f); }

void Transform::Scale(float sx, float sy) {
    bool mirrorOfUnit = sx == -1.0f && scaleX == 1.0f;
    // The fast form takes a scale only with no rotation and no first translation, and only with
    // non-negative factors or a mirror of an x scale of exactly 1: Scale(2,1) then Scale(-1,1)
    // turns complex.
    bool fastScale = !complex && !hasRotation && transX1 == 0 && transY1 == 0 && (sx >= 0 || mirrorOfUnit) && sy >= 0;
    if (fastScale) {
        scaleX *= sx;
        scaleY *= sy;
        hasScale = true;
        needsCalc = true;
        return;
    }
    if (!complex) MakeComplex();
    matrix = Matrix3::Scaling(sx, sy) * matrix;
}

Matrix3 Transform::FastFormMatrix() const {
    // Builds trans2 · scale · rotation · trans1, so a point takes trans1 first.
    Matrix3 m = Matrix3::Translation(transX1, transY1);
    if (hasRotation) m = Matrix3::Rotation(rotation) * m;
    if (hasScale) m = Matrix3::Scaling(scaleX, scaleY) * m;
    return Matrix3::Translation(transX2, transY2) * m;
}

void Transform::MakeComplex() {
    matrix = FastFormMatrix();
    complex = true;
    needsCalc = false;
}

const Matrix3& Transform::GetMatrix() const {
    // Rebuilt lazily through mutable members, which lets this stay const.
    if (!complex && needsCalc) {
        matrix = FastFormMatrix();
        needsCalc = false;
    }
    return matrix;
}

}  // namespace Qorlu
