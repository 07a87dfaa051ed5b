#pragma once

#include <QVector4D>

// How a drawn fragment is mixed with what lies behind it.
enum class TBlendingMode {
    Opaque,       // no blending
    Transparency, // source alpha, one minus source alpha
};

// Front-face material of a scene object, colours as red, green, blue, alpha.
// The defaults are the usual OpenGL material defaults.
struct TSceneMaterial {
    QVector4D ambient{0.2f, 0.2f, 0.2f, 1.0f};
    QVector4D diffuse{0.8f, 0.8f, 0.8f, 1.0f};
    QVector4D emission{0.0f, 0.0f, 0.0f, 1.0f};
    QVector4D specular{0.0f, 0.0f, 0.0f, 1.0f};
    float shininess = 0.0f;
    TBlendingMode blending = TBlendingMode::Opaque;

    bool operator==(const TSceneMaterial&) const = default;
};
