// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/particles/particle_columns.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace Qorlu {

namespace {

using F = ParticleField;

// The quick inverse square root the simulation was tuned with; kept rather
// than 1/sqrt so that radial motion matches the data files' look.
float FastInverseSqrt(float x) {
    const float y = std::bit_cast<float>(1597463007u - (std::bit_cast<uint32_t>(x) >> 1));
    return y * (1.5f - 0.4999f * x * y * y);
}

// a where pick holds, else b, bit for bit; a branch here would keep the loop
// around it scalar.
float Pick(bool pick, float a, float b) {
    const uint32_t mask = 0u - static_cast<uint32_t>(pick);
    return std::bit_cast<float>((std::bit_cast<uint32_t>(a) & mask) | (std::bit_cast<uint32_t>(b) & ~mask));
}

// The field's neighbours in the same order: red, green, blue, alpha.
constexpr F Next(F field, int n) { return static_cast<F>(static_cast<int>(field) + n); }

}  // namespace

Particle ParticleColumns::operator[](int i) const {
    const auto at = [this, i](F field) { return column[Index(field)][i]; };
    Particle p;
    p.x = at(F::X);
    p.y = at(F::Y);
    p.velocityX = at(F::VelocityX);
    p.velocityY = at(F::VelocityY);
    p.gravity = at(F::Gravity);
    p.radialAccel = at(F::RadialAccel);
    p.tangentialAccel = at(F::TangentialAccel);
    p.spin = at(F::Spin);
    p.spinDelta = at(F::SpinDelta);
    p.size = at(F::Size);
    p.sizeDelta = at(F::SizeDelta);
    for (int c = 0; c < 4; ++c) {
        p.colour[c] = at(Next(F::Red, c));
        p.colourDelta[c] = at(Next(F::RedDelta, c));
    }
    p.age = at(F::Age);
    p.terminalAge = at(F::TerminalAge);
    return p;
}

void ParticleColumns::Set(int i, const Particle& p) {
    if (i % kBlock == 0)
        for (auto& quantity : column) std::fill(quantity + i, quantity + i + kBlock, 0.0f);
    const auto at = [this, i](F field) -> float& { return column[Index(field)][i]; };
    at(F::X) = p.x;
    at(F::Y) = p.y;
    at(F::VelocityX) = p.velocityX;
    at(F::VelocityY) = p.velocityY;
    at(F::Gravity) = p.gravity;
    at(F::RadialAccel) = p.radialAccel;
    at(F::TangentialAccel) = p.tangentialAccel;
    at(F::Spin) = p.spin;
    at(F::SpinDelta) = p.spinDelta;
    at(F::Size) = p.size;
    at(F::SizeDelta) = p.sizeDelta;
    for (int c = 0; c < 4; ++c) {
        at(Next(F::Red, c)) = p.colour[c];
        at(Next(F::RedDelta, c)) = p.colourDelta[c];
    }
    at(F::Age) = p.age;
    at(F::TerminalAge) = p.terminalAge;
}

void ParticleColumns::Copy(int from, int to) {
    for (auto& quantity : column) quantity[to] = quantity[from];
}

// The loops below name their columns by constant rows of one array, from
// which the compiler sees that they never overlap.

void ParticleColumns::Accelerate(float cx, float cy, float t, int count) {
    const int n = (count + kBlock - 1) / kBlock * kBlock;
    float(&c)[kFields][kPadded] = column;
    constexpr size_t x = Index(F::X), y = Index(F::Y), vx = Index(F::VelocityX), vy = Index(F::VelocityY);
    constexpr size_t radial = Index(F::RadialAccel), tangential = Index(F::TangentialAccel);
    for (int i = 0; i < n; ++i) {
        float dx = c[x][i] - cx, dy = c[y][i] - cy;
        const float inverse = FastInverseSqrt(dx * dx + dy * dy);
        dx *= inverse;
        dy *= inverse;
        const bool pushed = (c[radial][i] != 0) | (c[tangential][i] != 0);
        c[vx][i] = Pick(pushed, c[vx][i] + (dx * c[radial][i] - dy * c[tangential][i]) * t, c[vx][i]);
        c[vy][i] = Pick(pushed, c[vy][i] + (dy * c[radial][i] + dx * c[tangential][i]) * t, c[vy][i]);
    }
}

void ParticleColumns::Advance(float t, int count) {
    const int n = (count + kBlock - 1) / kBlock * kBlock;
    float(&c)[kFields][kPadded] = column;
    constexpr size_t x = Index(F::X), y = Index(F::Y), vx = Index(F::VelocityX), vy = Index(F::VelocityY);
    constexpr size_t gravity = Index(F::Gravity), spin = Index(F::Spin), size = Index(F::Size);
    constexpr size_t colour = Index(F::Red), colourDelta = Index(F::RedDelta);
    for (int i = 0; i < n; ++i) {
        c[vy][i] += c[gravity][i] * t;
        c[x][i] += c[vx][i];
        c[y][i] += c[vy][i];
        c[spin][i] += c[Index(F::SpinDelta)][i] * t;
        c[size][i] += c[Index(F::SizeDelta)][i] * t;
        for (size_t k = 0; k < 4; ++k) c[colour + k][i] += c[colourDelta + k][i] * t;
    }
}

}  // namespace Qorlu
