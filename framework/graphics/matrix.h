// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A 3 x 3 matrix for 2D affine transforms of column vectors (x, y, 1).
// Screen y grows downwards; a positive rotation angle turns counter-clockwise
// as seen on the screen, the same sense as Graphics::DrawImageRotated.

#include <cmath>

namespace Qorlu {

struct Matrix3 {
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

    static Matrix3 Identity() { return Matrix3(); }
    static Matrix3 Translation(float tx, float ty) {
        Matrix3 r;
        r.m[0][2] = tx;
        r.m[1][2] = ty;
        return r;
    }
    static Matrix3 Scaling(float sx, float sy) {
        Matrix3 r;
        r.m[0][0] = sx;
        r.m[1][1] = sy;
        return r;
    }
    static Matrix3 Rotation(float radians) {
        Matrix3 r;
        float c = std::cos(radians);
        float s = std::sin(radians);
        r.m[0][0] = c;
        r.m[0][1] = s;
        r.m[1][0] = -s;
        r.m[1][1] = c;
        return r;
    }

    // (a * b) applies b first, then a.
    friend Matrix3 operator*(const Matrix3& a, const Matrix3& b) {
        Matrix3 r;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                r.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j];
        return r;
    }

    void Apply(float x, float y, float& outX, float& outY) const {
        outX = m[0][0] * x + m[0][1] * y + m[0][2];
        outY = m[1][0] * x + m[1][1] * y + m[1][2];
    }

    // Inverse of the affine part; false (and identity) when it is singular.
    bool InvertAffine(Matrix3& out) const {
        float det = m[0][0] * m[1][1] - m[0][1] * m[1][0];
        if (std::fabs(det) < 1e-12f) {
            out = Matrix3();
            return false;
        }
        float inv = 1.0f / det;
        out = Matrix3();
        out.m[0][0] = m[1][1] * inv;
        out.m[0][1] = -m[0][1] * inv;
        out.m[1][0] = -m[1][0] * inv;
        out.m[1][1] = m[0][0] * inv;
        out.m[0][2] = -(out.m[0][0] * m[0][2] + out.m[0][1] * m[1][2]);
        out.m[1][2] = -(out.m[1][0] * m[0][2] + out.m[1][1] * m[1][2]);
        return true;
    }
};

}  // namespace Qorlu
